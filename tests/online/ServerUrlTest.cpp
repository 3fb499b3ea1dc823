#include "core/DevicePrefsHelper.h"
#include "engine/io/KeyValueStore.h"
#include "online/OnlineTest.h"
#include "online/ServerUrlPolicy.h"

using namespace Velmora;
using Engine::KeyValueStore;

namespace {

TEST(ServerUrlPolicyTest, PlainHttpOnlyToThisMachine) {
    const std::pair<const char*, bool> cases[] = {
        {"https://service.example/", true},
        {"HTTPS://service.example", true},
        {"http://127.0.0.1:8080/", true},
        {"http://127.255.3.4/", true},
        {"http://localhost:9000", true},
        {"http://[::1]:9000/", true},
        {"http://10.0.0.5/", false},
        {"http://service.example/", false},
        {"http://127.0.0.1.evil.example/", false},
        {"http://127.0.0.256/", false},
        {"http://localhost@evil.example/", false},
        {"https://user:pw@service.example/", false},
        {"ftp://127.0.0.1/", false},
        {"http:///path", false},
        {"", false},
    };
    for (const auto& [url, acceptable] : cases)
        EXPECT_EQ(ServerUrlPolicy::IsAcceptable(url), acceptable) << url;
    EXPECT_EQ(ServerUrlPolicy::ForLog("https://user:pw@service.example/a?k=v"),
              "https://[hidden]@service.example/a");
}

class WebserverManagerAddressTest : public Testing::OnlineTest {
protected:
    WebserverManagerAddressTest() { webserver->productionUrl = "https://service.example/"; }
    // A manager made now reads the settings afresh.
    std::string ApiBase() {
        auto* fresh = managers->AddComponent<Testing::TestWebserverManager>();
        return fresh->ApiCallBaseUrl();
    }
};

TEST_F(WebserverManagerAddressTest, DeviceSettingAndCommandLineOverrideTheEditionsAddress) {
    EXPECT_EQ(ApiBase(), "https://service.example/api/");
    KeyValueStore::SetString(DevicePrefsHelper::PrefServerUrl, "https://staging.example");
    EXPECT_EQ(ApiBase(), "https://staging.example/api/");
    WebserverManager::SetCommandLineServerUrl("http://127.0.0.1:8123");
    EXPECT_EQ(ApiBase(), "http://127.0.0.1:8123/api/");
    EXPECT_TRUE(
        Logged("WebserverManager::ServerUrl::Using the service at http://127.0.0.1:8123/ from the command "
               "line."));
}

TEST_F(WebserverManagerAddressTest, PlainHttpElsewhereIsRefusedAndTheDefaultKept) {
    KeyValueStore::SetString(DevicePrefsHelper::PrefServerUrl, "http://10.0.0.5/");
    WebserverManager::SetCommandLineServerUrl("http://user:hunter2@service.example/");
    EXPECT_EQ(ApiBase(), "https://service.example/api/");
    EXPECT_TRUE(
        AnyLineContains("WebserverManager::ServerUrl::Refused the service address http://10.0.0.5/ from "
                        "the device setting \"server_url\": only https, or plain http to this machine"));
    EXPECT_TRUE(AnyLineContains(
        "Refused the service address http://[hidden]@service.example/ from the command line"));
    EXPECT_FALSE(AnyLineContains("hunter2"));
}

} // namespace
