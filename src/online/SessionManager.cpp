/*
 * Runs the user's session: preferences, the open activity log, its upload and the sign-out.
 * Actions arrive through the SessionActions sink that Awake installs and go into the current log.
 * StartSession and EndSession both close an open log and hand it to logStore, from which a
 * coroutine sends the outstanding logs in turn. Logout builds on this: it logs itself, ends the
 * session, waits a limited time for the upload, then clears the sign-in state and leads back to
 * the login menu.
 */
#include "online/SessionManager.h"

#include "core/DevicePrefsHelper.h"
#include "core/Globals.h"
#include "core/MenuNavigation.h"
#include "core/SessionActions.h"
#include "core/SessionEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/KeyValueStore.h"
#include "online/AuthenticationInfo.h"
#include "online/LogoutRequest.h"
#include "online/RecordSessionRequest.h"
#include "online/SavePreferenceRequest.h"
#include "online/SignInChain.h"
#include "online/WebserverManager.h"

#include <array>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::SessionManager, Engine::Behaviour, "Velmora.SessionManager") {
    type.Field("username", &SessionManager::username)
        .Field("firstScene", &SessionManager::firstScene)
        .Method("Logout", &SessionManager::Logout)
        .Method("StartSession", &SessionManager::StartSession)
        .Method("EndSession", &SessionManager::EndSession)
        .Method("LoadPreferences", &SessionManager::LoadPreferences);
}

namespace {

using Engine::KeyValueStore;
using Engine::Log;

// In the order their values depend on one another.
constexpr std::array<std::string_view, 8> SettingsMenus{
    "Velmora.AccessibilitySettingsMenu", "Velmora.AudioSettingsMenu",
    "Velmora.ControlSettingsMenu",       "Velmora.PlayerProfileSettingsMenu",
    "Velmora.RegionSettingsMenu",        "Velmora.VirtualRealitySettingsMenu",
    "Velmora.GraphicsSettingsMenu",      "Velmora.GraphicsQualitySettingsMenu"};

// Falls back to a search by object name. The result can still be null, which LoadPreferences tests
// for.
Engine::GameObject* MainMenuObject() {
    if (Engine::GameObject* menus = MenuNavigation::MainMenuObject()) return menus;
    return Engine::GameObject::Find("Main Menu");
}

} // namespace

void SessionManager::Awake() {
    const Engine::Ref<SessionManager> self(this);
    // The sink keeps a Ref instead of a bare pointer and asks it on every call, so an action is
    // dropped when the Ref no longer yields a manager.
    SessionActions::SetSink([self](const std::string& action, const std::string& value) {
        if (SessionManager* manager = self.Get()) manager->LogAction(action, value);
    });
}

void SessionManager::OnDestroy() {
    SessionActions::SetSink(nullptr);
}

bool SessionManager::HasPreference(std::string_view name) const {
    // An empty username means that nobody is signed in, and then the device's store answers. For a
    // signed-in user only playerPreferences counts, even if the device has a value under that
    // name. GetPreference follows the same rule.
    if (username.empty()) return KeyValueStore::HasKey(name);
    return playerPreferences.contains(name);
}

std::optional<std::string> SessionManager::GetPreference(std::string_view name) const {
    if (username.empty()) {
        // Asked first so that a missing name can be told from one stored with an empty text.
        if (!KeyValueStore::HasKey(name)) return std::nullopt;
        return KeyValueStore::GetString(name);
    }
    const auto found = playerPreferences.find(name);
    if (found == playerPreferences.end()) return std::nullopt;
    return found->second;
}

std::shared_ptr<SavePreferenceRequest> SessionManager::SavePreference(const std::string& name,
                                                                      const std::string& value) {
    // The value goes to both places whether or not a user is signed in, so GetPreference finds it
    // at once in whichever it reads, before the service has replied.
    playerPreferences.insert_or_assign(name, value);
    KeyValueStore::SetString(name, value);
    KeyValueStore::Save();
    WebserverManager* manager = Globals::webserverManager.Get();
    if (!manager) {
        // Without a signed-in user, saving on the device alone is expected, so only the other case
        // is logged. The result is null in both.
        if (!username.empty())
            Log::Error("SessionManager::SavePreference::No web server manager; " + name +
                       " is saved on this device only.");
        return nullptr;
    }
    return manager->SavePreference(name, value);
}

void SessionManager::LoadPreferences() {
    Engine::GameObject* menuObject = MainMenuObject();
    if (!menuObject) {
        Log::Warning("SessionManager::LoadPreferences::No main menu object; the settings keep their values.");
        return;
    }
    for (std::string_view typeName : SettingsMenus) {
        // Menus are looked up by registered type name and their method through the type
        // description, so no menu class has to be included here. A missing menu or method is
        // logged and skipped, and the others still load.
        Engine::Component* menu = menuObject->GetComponent(typeName);
        const Engine::MethodDescriptor* load = menu ? menu->GetType().FindMethod("LoadPreferences") : nullptr;
        if (!load) {
            Log::Warning("SessionManager::LoadPreferences::No " + std::string(typeName) +
                         " with LoadPreferences on the main menu object.");
            continue;
        }
        load->invoke(*menu, {});
    }
}

void SessionManager::LogAction(const std::string& action, const std::string& value) {
    sessionLog->LogAction(action, value);
}

void SessionManager::FinaliseOpenLog() {
    // StartSession and EndSession both come through here. After an EndSession the log is
    // completed, so the next StartSession does not add it to the store a second time.
    if (!sessionLog->started || sessionLog->completed) return;
    sessionLog->FinaliseLog();
    logStore.Add(sessionLog);
}

void SessionManager::StartSession(const std::string& newUsername) {
    username = newUsername;
    scenarioScores.clear();
    logStore.LoadSessionLogs();
    FinaliseOpenLog();
    // A new object is needed because the finished log has been handed to logStore; beginning that
    // one again would clear actions that may still have to be uploaded.
    sessionLog = std::make_shared<SessionLog>();
    const WebserverManager* manager = Globals::webserverManager.Get();
    // Without a web server manager the player id is empty and the log's uid starts with an
    // underscore.
    sessionLog->BeginSession(manager ? manager->playerID : std::string());
    if (!username.empty()) StartCoroutine(SubmitOutstandingLogs());
    // Raised last, so listeners find the new username and a begun log.
    SessionEvents::sessionStarted.Invoke();
}

void SessionManager::EndSession() {
    FinaliseOpenLog();
    StartCoroutine(SubmitOutstandingLogs());
}

Engine::Routine SessionManager::SubmitOutstandingLogs() {
    logStore.CleanLogs();
    if (username.empty()) co_return;
    // A copy, because the coroutine pauses inside the loop and another log can be added to the
    // store meanwhile.
    const LogStore::Logs outstanding = logStore.sessionLogs();
    for (const auto& log : outstanding) {
        // Real time, so a paused game does not hold the uploads; a request that failed without a
        // reply has finished too, so it is not waited on for the full time.
        for (int poll = 0; poll < PreviousUploadPolls && !LogUploadFinished(); ++poll)
            co_await Engine::WaitForSecondsRealtime(PreviousUploadPollSeconds);
        // Tested after the wait, because the log may have been acknowledged during it.
        if (log->serverReceived) continue;
        // Looked up again for each log, since the manager may have gone during a wait.
        const WebserverManager* manager = Globals::webserverManager.Get();
        if (!manager) {
            Log::Error("SessionManager::SubmitOutstandingLogs::No web server manager; the logs stay on this "
                       "device.");
            co_return;
        }
        // Kept in a member so that the next turn of the loop and SignOut can wait for it through
        // LogUploadFinished. If the polls run out first, the next request takes its place here.
        currentRecordSessionRequest = RecordSessionRequest::Create(manager->ApiCallBaseUrl(), log);
        WebserverManager::RunWebRequest(currentRecordSessionRequest);
    }
}

void SessionManager::Logout(bool clearStoredCredentials) {
    if (logoutActive) return;
    // Checked before logoutActive is set; returning with the flag up would block every later
    // sign-out.
    if (!gameObject().activeInHierarchy()) {
        Log::Error("SessionManager::Logout::The session manager is not active; can't sign out.");
        return;
    }
    logoutActive = true;
    // Must come before SignOut, which finalises the log and later clears the username; a completed
    // log ignores further actions.
    LogAction("logout", username);
    StartCoroutine(SignOut(clearStoredCredentials));
}

bool SessionManager::LogUploadFinished() const {
    // No request at all counts as finished, so a sign-out with nothing to upload does not wait.
    return !currentRecordSessionRequest || currentRecordSessionRequest->finished;
}

Engine::Routine SessionManager::SignOut(bool clearStoredCredentials) {
    // Needs the username still set, because SubmitOutstandingLogs sends nothing for an empty one.
    EndSession();
    // Real time: a paused game (time scale 0) must not hold the sign-out.
    const double start = Engine::Time::realtimeSinceStartup();
    while (!LogUploadFinished() && Engine::Time::realtimeSinceStartup() - start <= LogUploadWaitSeconds)
        co_await Engine::WaitForSecondsRealtime(LogUploadPollSeconds);

    if (const WebserverManager* manager = Globals::webserverManager.Get())
        WebserverManager::RunWebRequest(std::make_shared<LogoutRequest>(manager->ApiCallBaseUrl()));
    else
        Log::Error("SessionManager::Logout::No web server manager; signing out on this device only.");

    // Cleared after the upload wait and before signedOut is raised, so listeners already see the
    // signed-out state. From here on preferences are read from the device's store.
    username.clear();
    Globals::authenticationInfo.reset();
    // Unless the caller asks for this, the stored name and login token stay on the device.
    if (clearStoredCredentials) {
        KeyValueStore::DeleteKey(DevicePrefsHelper::PrefUsername);
        KeyValueStore::DeleteKey(DevicePrefsHelper::PrefPersistentLoginToken);
        SessionEvents::storedCredentialsCleared.Invoke();
    }
    SessionEvents::signedOut.Invoke();
    if (!Engine::SceneManager::LoadScene(firstScene))
        Log::Error("SessionManager::Logout::Could not load the first scene " + firstScene + ".");
    // Lowered before the wait below, so a new Logout call is accepted while the box is still open.
    logoutActive = false;

    // The learner reads the box that explains the sign-out before the login menu replaces it.
    while (SignInChain::ErrorBoxOrMenuChangePending())
        co_await Engine::NextFrame();
    // Closing comes before OpenLoginMenu; the other way round, the login menu would be closed with
    // the rest.
    MenuNavigation::CloseAllMenus();
    MenuNavigation::EnableTopBanner(false);
    MenuNavigation::EnableSimpleModeButtons(false);
    SignInChain::OpenLoginMenu();
}

} // namespace Velmora
