/*
 * Starts the service with a mail folder and checks which mails registering, changing an address
 * and asking for a password reset leave there. The fixture reads the mails back as files and picks
 * the confirmation link out of their text. A test then requests that link through the client and
 * asks the API, with the account's session, whether the address now counts as confirmed.
 */
#include "local-service/LocalServiceTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <unistd.h>

namespace Testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The service with a mail folder: every mail it would send is a file there.
class LocalServiceMailTest : public LocalServiceTest {
protected:
    LocalServiceMailTest() {
        // The name holds only the process id, so an earlier process with the same id may have left
        // mails here. They must go before the service starts, or the mail counts would be wrong.
        fs::remove_all(folder);
        auto settings = DefaultSettings();
        settings.mailFolder = folder.string();
        Start(std::move(settings));
    }
    ~LocalServiceMailTest() override { fs::remove_all(folder); }

    std::vector<std::string> Mails() const {
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folder))
            files.push_back(entry.path());
        // A directory is listed in no particular order. The tests take mails[0] as the first one
        // written and mails[1] as the next, so they rely on file names that sort in the order of
        // writing.
        std::sort(files.begin(), files.end());
        std::vector<std::string> mails;
        for (const auto& file : files) {
            std::ifstream in(file);
            mails.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return mails;
    }

    // The path and query of the confirmation link in a mail, "" when it holds none.
    std::string LinkIn(const std::string& mail) const {
        // The dots of the service URL are escaped so that they match only dots. That URL ends in a
        // slash, so the captured group starts at "api/" and the return puts the slash back:
        // "/api/confirm_email?token=..." is what the client requests.
        std::smatch found;
        if (!std::regex_search(mail, found,
                               std::regex(std::regex_replace(ServiceUrl(), std::regex(R"([.])"), R"(\.)") +
                                          R"((api/confirm_email\?token=[A-Za-z0-9]{32}))")))
            return {};
        return "/" + found[1].str();
    }

    bool Confirmed(const std::string& session) {
        return Json(Api("check_email_confirmation", {}, session))["email_confirmed"] == true;
    }

    const fs::path folder = fs::temp_directory_path() / ("velmora-mail-" + std::to_string(::getpid()));
};

TEST_F(LocalServiceMailTest, TheConfirmationLinkOfTheMailConfirmsItsAddressOnce) {
    const std::string session = RegisterPlayer("ada", "ada@example.org");
    auto mails = Mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_THAT(mails[0], HasSubstr("To: ada@example.org\nSubject: Confirm your e-mail address\n"));
    const std::string link = LinkIn(mails[0]);
    ASSERT_FALSE(link.empty()) << mails[0];
    EXPECT_THAT(notices.str(),
                HasSubstr("confirmation link for account 'ada': " + ServiceUrl() + link.substr(1)));
    EXPECT_FALSE(Confirmed(session));

    EXPECT_EQ(client->Get(link)->status, 200);
    EXPECT_TRUE(Confirmed(session));
    EXPECT_EQ(client->Get(link)->status, 404) << "used";
    // A token of the right length that was not issued and a request with no token at all get the
    // same 404 as a used link.
    EXPECT_EQ(client->Get("/api/confirm_email?token=" + std::string(32, 'a'))->status, 404);
    EXPECT_EQ(client->Get("/api/confirm_email")->status, 404);
}

// A new address gets its own mail; the link of the old one no longer confirms anything.
TEST_F(LocalServiceMailTest, ANewAddressIsConfirmedOnlyByItsOwnLink) {
    const std::string session = RegisterPlayer("ada", "ada@example.org");
    ASSERT_EQ(Json(Api("update_email_and_resend_confirmation", {{"new_email", "ada@example.net"}},
                       session))["successful"],
              true);
    const auto mails = Mails();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_THAT(mails[1], HasSubstr("To: ada@example.net\n"));
    // This link was never used, so the 404 comes from the address change alone. The account must
    // still be unconfirmed before the second link is tried.
    EXPECT_EQ(client->Get(LinkIn(mails[0]))->status, 404);
    EXPECT_FALSE(Confirmed(session));
    EXPECT_EQ(client->Get(LinkIn(mails[1]))->status, 200);
    EXPECT_TRUE(Confirmed(session));
}

TEST_F(LocalServiceMailTest, APasswordResetWritesItsMailOnlyForAKnownAddress) {
    RegisterPlayer("ada", "ada@example.org");
    ASSERT_EQ(Api("iforgot", {{"email", "nobody@example.org"}})->status, 200);
    ASSERT_EQ(Api("iforgot", {{"email", "ada@example.org"}})->status, 200);
    const auto mails = Mails();
    // One mail is from the registration and one from the reset of the known address. The unknown
    // address was answered 200 as well but left no file.
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_THAT(mails[1], HasSubstr("To: ada@example.org\nSubject: Password reset\n"));
}

} // namespace
} // namespace Testing
