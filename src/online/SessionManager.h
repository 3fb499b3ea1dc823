#pragma once

#include "engine/core/Behaviour.h"
#include "online/LogStore.h"
#include "online/SessionLog.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

class SavePreferenceRequest;
class ScenarioScore;
class SimWebRequest;

// Who is signed in, their preferences (kept on the service and mirrored on the device) and sign-out.
// A user is signed in exactly while `username` is not empty. One per process, on the managers object;
// it receives every session action written anywhere in the program.
class SessionManager : public Engine::Behaviour {
public:
    // Sign-out waits this long, in real time, for the upload of outstanding session logs.
    static constexpr double LogUploadWaitSeconds = 3.0;
    static constexpr float LogUploadPollSeconds = 0.1f;
    // Each log's upload waits, in real time, for the one before it for at most this many polls.
    static constexpr float PreviousUploadPollSeconds = 0.5f;
    static constexpr int PreviousUploadPolls = 13;

    std::string username;
    // The activity log of the current scenario run; not begun until a run starts.
    std::shared_ptr<SessionLog> sessionLog = std::make_shared<SessionLog>();
    LogStore logStore;
    // The session log upload started last; absent until the first upload.
    std::shared_ptr<SimWebRequest> currentRecordSessionRequest;
    // The signed-in user's preferences as the service sent them, plus any saved since.
    std::map<std::string, std::string, std::less<>> playerPreferences;
    bool logoutActive = false;
    // The scores of the session's runs; empty at start and emptied when a session starts.
    std::vector<std::shared_ptr<ScenarioScore>> scenarioScores;
    // The scene a sign-out returns to.
    std::string firstScene = "Start";

    void Awake() override;
    void OnDestroy() override;

    // Signed out: the device store; signed in: `playerPreferences`. Never both in one call.
    bool HasPreference(std::string_view name) const;
    std::optional<std::string> GetPreference(std::string_view name) const;
    // Saves on the device and in the map, and on the service while a user is signed in.
    std::shared_ptr<SavePreferenceRequest> SavePreference(const std::string& name, const std::string& value);
    // Has every settings menu of the main menu object read its values again.
    void LoadPreferences();

    // Entries are kept only in the activity log of a scenario run while that log is open.
    void LogAction(const std::string& action, const std::string& value);
    // Opens the log of a scenario run (finalising one still open) and uploads the outstanding logs.
    void StartSession(const std::string& newUsername);
    // Finalises the open log, if any, and uploads the outstanding logs.
    void EndSession();

    // A second call while a sign-out is under way changes nothing.
    void Logout(bool clearStoredCredentials);

private:
    Engine::Routine SignOut(bool clearStoredCredentials);
    bool LogUploadFinished() const;
    void FinaliseOpenLog();
    Engine::Routine SubmitOutstandingLogs();
};

} // namespace Velmora
