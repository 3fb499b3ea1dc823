/*
 * Sets up and reads back what program journeys share. A guest is registered over the service's
 * API, its preferences are saved under its session, and its name and token go into the device
 * store file. Session logs come straight from the service's database.
 */
#include "apps/JourneyProgramTest.h"

#include <map>

#include "localservice/Database.h"
#include "localservice/Statement.h"

#include <fstream>

namespace Testing {

std::string ReadText(const std::filesystem::path& path) {
    // A failed open makes the first iterator equal the end one, which gives the empty text.
    std::ifstream file(path);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void JourneyProgramTest::RememberGuest(const std::filesystem::path& dataFolder,
                                       const std::map<std::string, std::string>& preferences) {
    // A guest needs no password, so no slow hashing; its token is what a remembered sign-in stores.
    const auto guest = Api("register_guest", {{"simulationID", std::to_string(SimulationId)}});
    ASSERT_TRUE(guest);
    ASSERT_EQ(guest->status, 201) << guest->body;
    const auto session = SetCookie(guest, "ci_session_sg");
    const auto token = SetCookie(guest, "sg_persistent_login");
    // A failed assertion leaves only this function; the calling test runs on.
    ASSERT_TRUE(session && token);
    std::map<std::string, std::string> stored = preferences;
    // emplace keeps a value the caller already gave under this name.
    stored.emplace("FirstTimeSetupCompleted", "1");
    for (const auto& [name, value] : stored) {
        const auto saved = Api("save_preference", {{"name", name}, {"value", value}}, session);
        ASSERT_TRUE(saved);
        ASSERT_EQ(saved->status, 200) << saved->body;
    }
    nlohmann::json store;
    store["user"] = {{"type", "string"}, {"value", Json(guest).value("username", "")}};
    store["persistent_login_token"] = {{"type", "string"}, {"value", *token}};
    std::filesystem::create_directories(dataFolder);
    // Opening truncates the file, so a second call replaces the remembered guest.
    std::ofstream(dataFolder / "device_prefs.json") << store.dump();
}

std::vector<std::string> JourneyProgramTest::StoredSessionLogs() {
    std::vector<std::string> payloads;
    service->Inspect([&](Velmora::LocalService::ServiceContext& context) {
        // The query sets no order, so callers cannot rely on one.
        auto select = context.database.Prepare("SELECT payload FROM session_logs");
        while (select.Step())
            payloads.push_back(select.Text(0));
    });
    return payloads;
}

} // namespace Testing
