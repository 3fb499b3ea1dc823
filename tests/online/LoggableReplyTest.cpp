/*
 * Runs replies of many shapes through Mask and compares the loggable text character for character.
 * Secrets are found by the name they stand beside or by equality with a value stored on the
 * device, and a reply that is not text is replaced by a note of its size.
 */
#include "online/LoggableReply.h"

#include "core/DevicePrefsHelper.h"
#include "engine/io/KeyValueStore.h"
#include "support/EngineTest.h"

using Velmora::LoggableReply;

namespace {

class LoggableReplyTest : public Testing::EngineTest {};

TEST_F(LoggableReplyTest, SecretValuesAreHiddenWhateverTheReplysShape) {
    // A secret string keeps its quotes around the mark, while a secret object is replaced together
    // with its braces. Where a reply breaks off, no closing quote or brace is added.
    struct Case {
        std::string reply;
        std::string logged;
    } cases[] = {
        {R"({"session_id":"0123456789","player_id":"1"})", R"({"session_id":"[hidden]","player_id":"1"})"},
        // A sign-in reply cut short, in a string and in an object.
        {R"({"player_id":"1","session_id":"01234567)", R"({"player_id":"1","session_id":"[hidden])"},
        {R"({"user":{"persistent_login_token": {"v":"abc)", R"({"user":{"persistent_login_token": [hidden])"},
        {R"({"session":{"id":"abc","n":[1,2]},"ok":true})", R"({"session":[hidden],"ok":true})"},
        // JSON inside a string, and names spelled with escapes.
        {R"({"payload":"{\"Session_ID\":\"abc\"}"})", R"({"payload":"{\"Session_ID\":\"[hidden]\"}"})"},
        {R"({"\u0070assword":"pw"})", R"({"password":"[hidden]"})"},
        // Forms, cookies and pages.
        {"user=ann&password=pw1&x=2", "user=ann&password=[hidden]&x=2"},
        {"ci_session_sg=abc; Path=/", "ci_session_sg=[hidden]; Path=/"},
        {"<p>token: abc</p>", "<p>token: [hidden]</p>"},
        // Mentions that are no name of a value stay as they are.
        {R"({"message":"Your session has expired","code":3})", R"({"message":"Your session has expired","code":3})"},
        {"Wrong password", "Wrong password"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LoggableReply::Mask(c.reply), c.logged) << c.reply;
}

TEST_F(LoggableReplyTest, TheDevicesOwnSecretsAreCutOutAndNonTextIsNotLogged) {
    const std::string token(39, 'k');
    // No secret name stands near the token in the reply, so only the stored value can cause the
    // cut. It must be stored before Mask runs.
    Engine::KeyValueStore::SetString(Velmora::DevicePrefsHelper::PrefPersistentLoginToken, token);
    EXPECT_EQ(LoggableReply::Mask("echo " + token + " echo"), "echo [hidden] echo");

    // The length is given because the literal contains zero bytes; without it the string would end
    // after five characters. 8 + 100 makes 108.
    const std::string package = std::string("PK\x03\x04\x14\0\0\0", 8) + std::string(100, '\x9c');
    EXPECT_EQ(LoggableReply::Mask(package), "[108 bytes that are not text, not logged]");
    // A single escape character makes the reply count as not text, whereas accented UTF-8 letters,
    // tabs and line ends pass unchanged.
    EXPECT_EQ(LoggableReply::Mask("text\x1b[31m"), "[9 bytes that are not text, not logged]");
    EXPECT_EQ(LoggableReply::Mask("caf\xc3\xa9\tline\r\n"), "caf\xc3\xa9\tline\r\n");
}

} // namespace
