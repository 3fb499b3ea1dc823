/*
 * Checks how script text becomes commands and errors. Three tests hand Script::Parse a text
 * together with a name, which then begins each reported error; the fourth goes through
 * Script::Load, which takes a path and uses that path as the name. Faults are gathered in
 * script.errors in line order instead of ending the parse, so one text can exercise many of them.
 * Where a test indexes into errors or lines, it asserts the size first, because an index past the
 * end would be undefined.
 */
#include "script/Script.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace Velmora;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Key and button names come from the shipped input map, so the content folder must be set.
class ScriptParseTest : public Testing::EngineTest {};

TEST_F(ScriptParseTest, EveryFaultyLineIsReportedWithItsFileAndLineNumber) {
    const Script script = Script::Parse("# a comment\n"
                                        "\n"
                                        "wait-menu\n"
                                        "jump 3\n"
                                        "wait soon\n"
                                        "click \"Main Menu/unterminated\n"
                                        "press nokey\n"
                                        "click A timeout=2\n"
                                        "expect-log x timeout=0\n"
                                        "wait 1 2\n"
                                        "wait-frames 2\n",
                                        "login.txt");
    EXPECT_FALSE(script.ok());
    ASSERT_EQ(script.errors.size(), 8u);
    EXPECT_EQ(script.errors[0], "login.txt:3: 'wait-menu' takes CLASS, got 0 arguments");
    // Only the start and one entry of the list are matched, so adding a step to the language does
    // not break this test.
    EXPECT_THAT(script.errors[1], HasSubstr("login.txt:4: unknown step 'jump' (known steps: "));
    EXPECT_THAT(script.errors[1], HasSubstr(" click, "));
    EXPECT_EQ(script.errors[2], "login.txt:5: 'wait' needs a number of seconds, not 'soon'");
    EXPECT_EQ(script.errors[3], "login.txt:6: a quoted text has no closing quote");
    EXPECT_THAT(script.errors[4], HasSubstr("login.txt:7: 'nokey' is neither a key name"));
    EXPECT_EQ(script.errors[5], "login.txt:8: 'click' does not wait, so it takes no time-out");
    EXPECT_EQ(script.errors[6], "login.txt:9: the time-out needs a positive number of seconds, not '0'");
    EXPECT_EQ(script.errors[7], "login.txt:10: 'wait' takes SECONDS, got 2 arguments");
}

TEST_F(ScriptParseTest, AFloorTapTakesThreeNumbersOrOnePathAndAGiftTakesTwoNames) {
    const Script script = Script::Parse("tap-floor 1 0 1.5\n"
                                        "tap-floor \"Dispensary Waypoint\"\n"
                                        "tap-floor 1 0\n"
                                        "tap-floor 1 zero 2\n"
                                        "give paracetamol Jess Arden\n"
                                        "give paracetamol\n"
                                        "use-with cup Sink timeout=3\n",
                                        "walk.txt");
    ASSERT_EQ(script.errors.size(), 3u);
    EXPECT_EQ(script.errors[0],
              "walk.txt:3: tap-floor takes X Y Z (\".\" decimals) or the path of a scene object");
    EXPECT_EQ(script.errors[1],
              "walk.txt:4: tap-floor takes X Y Z (\".\" decimals) or the path of a scene object");
    EXPECT_EQ(script.errors[2], "walk.txt:6: 'give' takes OBJECT CHARACTER, got 1 argument");
}

TEST_F(ScriptParseTest, QuotesCommentsTimeoutsAndTrailingWords) {
    const Script script = Script::Parse("type \"Main Menu/Name \\\"Field\\\"\" two  words # a note\n"
                                        "  expect-log \"a # b\" timeout=2.5\r\n"
                                        "click Main Menu/Login Canvas/Panel/Login Button\n"
                                        "press Submit\n",
                                        "s.txt");
    // The streamed message is evaluated only when the assertion fails, so front() is not called on
    // an empty list.
    ASSERT_TRUE(script.ok()) << script.errors.front();
    ASSERT_EQ(script.lines.size(), 4u);
    const ScriptCommand& type = script.lines[0].command;
    EXPECT_EQ(type.lineNumber, 1);
    // The text keeps the line as written, with its quotes, escapes and double blank, but without
    // the trailing note. The arguments are the processed form: escapes are read and the unquoted
    // trailing words are joined by single blanks.
    EXPECT_EQ(type.text, "type \"Main Menu/Name \\\"Field\\\"\" two  words");
    EXPECT_THAT(type.arguments, ElementsAre("Main Menu/Name \"Field\"", "two words"));
    EXPECT_FALSE(type.timeout);
    const ScriptCommand& log = script.lines[1].command;
    EXPECT_THAT(log.arguments, ElementsAre("a # b"));
    // 2.5 has an exact binary form, so comparing for equality is sound here. The carriage return
    // before the line feed must not end up in the number or in the text.
    EXPECT_EQ(log.timeout, 2.5f);
    EXPECT_EQ(log.text, "expect-log \"a # b\" timeout=2.5");
    EXPECT_THAT(script.lines[2].command.arguments, ElementsAre("Main Menu/Login Canvas/Panel/Login Button"));
}

TEST_F(ScriptParseTest, AFileThatHoldsNoStepsIsAnError) {
    const std::string missing = "/nonexistent/velmora/script.txt";
    const std::string folder = dataDir.string();
    const std::string comments = (dataDir / "comments.txt").string();
    std::ofstream(comments) << "# nothing to do\n\n";
    const std::string empty = (dataDir / "empty.txt").string();
    // The temporary stream creates the file and closes it at the end of the statement, leaving it
    // with zero bytes.
    std::ofstream{empty};
    const std::pair<std::string, std::string> cases[] = {
        {missing, missing + ": the script cannot be read"},
        {folder, folder + ": is a folder, not a script"},
        {empty, empty + ": the script has no steps"},
        {comments, comments + ": the script has no steps"},
    };
    for (const auto& [path, error] : cases)
        EXPECT_THAT(Script::Load(path).errors, ElementsAre(error));
}

} // namespace
