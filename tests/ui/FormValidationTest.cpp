/*
 * Checks how typed text becomes a float or an integer, or passes as a name, and what is shown when
 * it does not. The fixture hangs the error box under a main menu object and gathers each "error"
 * action in a list. The two number tables compare the verdict, the value written back and the
 * exact error texts in their order. A further test follows the box and a form through opening,
 * covering and replacing each other. The last table runs two independent name checks over the same
 * texts and expects the error list to stay empty.
 */
#include "ui/FormValidation.h"
#include "core/SessionActions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "support/LocalisationContent.h"
#include "ui/ErrorMenu.h"

#include <gmock/gmock.h>

#include <limits>

using namespace Velmora;
using ::testing::ElementsAreArray;
using Velmora::Helpers::FormValidation;

namespace {

const std::string NotDecimal = "Bitte eine Dezimalzahl eingeben";
const std::string NotWhole = "Bitte eine ganze Zahl eingeben";
// The term table has no row for this text, so it is expected in English even while German is
// selected. Whole bounds print without decimals for floats too: 10.f reads "10".
std::string Range(const std::string& min, const std::string& max) {
    return "Value outside accepted range\nMust be between " + min + " and " + max + ".";
}

// The shipped error box on the main menu object, a German term table for the number messages, and
// every error shown collected from the session log.
class FormValidationTest : public Testing::EngineTest {
protected:
    FormValidationTest() {
        Testing::UseLocalisationContent(
            dataDir / "content", "Name,Code\nEnglish,en\nGerman,de\n",
            "Key,English,German\n"
            "ErrorMessage/Must enter a decimal value,Must enter a decimal value," +
                NotDecimal + "\n" + "ErrorMessage/Must enter integer value,Must enter integer value," +
                NotWhole + "\n");
        Engine::Localization::SetCurrentLanguage("German");
        // The sink holds a pointer to the fixture and keeps the value of "error" actions alone, so
        // other actions cannot disturb the comparisons.
        SessionActions::SetSink([this](const std::string& action, const std::string& value) {
            if (action == "error") shown.push_back(value);
        });
        auto* mainMenu = Engine::GameObject::Create("Main Menu");
        Engine::Object::Instantiate(*Engine::Template::Find("Error Box"), &mainMenu->transform());
        errorBox = mainMenu->GetComponentInChildren<ErrorMenu>(true);
        Step();
    }
    // Members of this class are destroyed before those of the base. Ending the world here means an
    // action reported during its teardown still finds `shown` alive.
    ~FormValidationTest() override { world.reset(); }

    ErrorMenu* errorBox = nullptr;
    std::vector<std::string> shown;
};

// One row type serves both number tables: a double holds each float and each 32-bit integer
// exactly, so casting the bounds back loses nothing.
struct NumberCase {
    std::string text;
    double min, max;
    bool accepted;
    // What the out parameter holds afterwards, on refusal too: "11" against 0 to 10 is refused but
    // leaves 11, while unreadable text leaves 0.
    double value;
    // The error texts in the order they are shown; empty when the text is accepted.
    std::vector<std::string> boxes;
};

TEST_F(FormValidationTest, DecimalsReadAsAustralianEnglishWithinTheirRange) {
    // With the whole float range as bounds no finite float is out of range, so "1e39", which is
    // above the largest float, must be refused as a non-number.
    constexpr double lowest = std::numeric_limits<float>::lowest(),
                     highest = std::numeric_limits<float>::max();
    // Unreadable text counts as 0 and the range check still runs: "1,5" gives one error for 0 to
    // 10, but two for 1 to 10 because 0 lies below 1. A lone "-" passes as 0 only where the
    // minimum is negative. "1e-50" is too small for a float and becomes an accepted 0.
    const std::vector<NumberCase> cases = {
        {"", 0, 10, true, 0, {}},
        {"-", -5, 5, true, 0, {}},
        {"-", 0, 10, false, 0, {NotDecimal}},
        {" 2.5 ", 0, 10, true, 2.5, {}},
        {"+1e1", 0, 10, true, 10, {}},
        {".5", 0, 10, true, 0.5, {}},
        {"-3", -5, 5, true, -3, {}},
        {"1e-50", lowest, highest, true, 0, {}},
        {"1,5", 0, 10, false, 0, {NotDecimal}},
        {"1,5", 1, 10, false, 0, {NotDecimal, Range("1", "10")}},
        {"11", 0, 10, false, 11, {Range("0", "10")}},
        {"-0.5", 0, 10, false, -0.5, {Range("0", "10")}},
        {"1.2.3", 0, 10, false, 0, {NotDecimal}},
        {"--1", -5, 5, false, 0, {NotDecimal}},
        {"0x10", 0, 100, false, 0, {NotDecimal}},
        {"1e", 0, 10, false, 0, {NotDecimal}},
        // Not numbers at all, though readers of the format take them.
        {"NaN", 0, 10, false, 0, {NotDecimal}},
        {"Infinity", lowest, highest, false, 0, {NotDecimal}},
        {"-Infinity", lowest, highest, false, 0, {NotDecimal}},
        {"\u221E", lowest, highest, false, 0, {NotDecimal}},
        {"inf", lowest, highest, false, 0, {NotDecimal}},
        {"1e39", lowest, highest, false, 0, {NotDecimal}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        shown.clear();
        // No row expects -1, so a check that left the out parameter untouched would fail.
        float value = -1.f;
        EXPECT_EQ(FormValidation::ValidateAsFloat(c.text, value, static_cast<float>(c.min),
                                                  static_cast<float>(c.max)),
                  c.accepted);
        EXPECT_FLOAT_EQ(value, static_cast<float>(c.value));
        EXPECT_THAT(shown, ElementsAreArray(c.boxes));
    }
}

TEST_F(FormValidationTest, WholeNumbersWithinTheirRange) {
    // The lowest 32-bit integer is still read, while 2147483648 is one above the highest and is
    // reported as not whole rather than out of range. A fraction of zero, as in "1.0", and a
    // thousands comma are refused as well.
    const std::vector<NumberCase> cases = {
        {"", 0, 10, true, 0, {}},
        {"-", -5, 5, true, 0, {}},
        {"-", 0, 10, false, 0, {NotWhole}},
        {" 7 ", 0, 10, true, 7, {}},
        {"+7", 0, 10, true, 7, {}},
        {"11", 0, 10, false, 11, {Range("0", "10")}},
        {"-2147483648", std::numeric_limits<std::int32_t>::min(), 0, true, -2147483648.0, {}},
        {"2147483648", 0, std::numeric_limits<std::int32_t>::max(), false, 0, {NotWhole}},
        {"1.0", 0, 10, false, 0, {NotWhole}},
        {"1,000", 0, 5000, false, 0, {NotWhole}},
        {"NaN", 0, 10, false, 0, {NotWhole}},
        {"x", 1, 10, false, 0, {NotWhole, Range("1", "10")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        shown.clear();
        std::int32_t value = -1;
        EXPECT_EQ(FormValidation::ValidateAsInt(c.text, value, static_cast<std::int32_t>(c.min),
                                                static_cast<std::int32_t>(c.max)),
                  c.accepted);
        EXPECT_EQ(value, static_cast<std::int32_t>(c.value));
        EXPECT_THAT(shown, ElementsAreArray(c.boxes));
    }
}

// Both errors of one check share a single box, joined by a line break, and the form underneath
// stays open. A range error alone behaves differently, as the second half shows.
TEST_F(FormValidationTest, ANonNumberShowsOnTopOfTheFormAndTheRangeJoinsIt) {
    auto* form = Engine::GameObject::Create("Form")->AddComponent<Menu>();
    form->open(true);
    Step(30, 1.f / 30.f);
    float value = 0.f;
    EXPECT_FALSE(FormValidation::ValidateAsFloat("abc", value, 1.f, 10.f));
    EXPECT_TRUE(form->isOpen) << "the form stays open behind the box";
    EXPECT_TRUE(errorBox->isOpen);
    EXPECT_EQ(errorBox->textLabel->text, NotDecimal + "\n" + Range("1", "10"));

    // Out of range alone: the box replaces the form and leads back to it.
    errorBox->close(false, true);
    // The form is named as the open menu again so that the box has something to replace and to
    // remember in `lastMenu`.
    Menu::SetCurrentlyOpen(form);
    std::int32_t whole = 0;
    EXPECT_FALSE(FormValidation::ValidateAsInt("11", whole, 0, 10));
    EXPECT_FALSE(form->isOpen);
    EXPECT_EQ(errorBox->lastMenu.Get(), form);
    // Nothing of the first check's text is carried over into the new message.
    EXPECT_EQ(errorBox->message, Range("0", "10"));
}

TEST_F(FormValidationTest, FileNamesAndPlainNames) {
    struct Case {
        std::string text;
        bool filename, plain;
    };
    // Neither check implies the other: "Café" is a file name but not plain, while the empty text
    // and the one with a line break are plain but not file names. The text with a zero character
    // is given its length of 3, since a string built from the bare literal would end at the zero
    // and hold just "a".
    const std::vector<Case> cases = {
        {"Ward round 2.xml", true, false},
        {"Mrs O'Brien [draft]", true, false},
        {"Ward_3-b", true, true},
        {"Ward 3 b", true, true},
        {"Ward:3", false, false},
        {"Ward (3)", false, false},
        {"a/b", false, false},
        {"a\\b", false, false},
        {"why?", false, false},
        {"\"quoted\"", false, false},
        // Not usable as one file or folder name.
        {"", false, true},
        {".", false, false},
        {"..", false, false},
        {std::string("a\0b", 3), false, false},
        {"line\nbreak", false, true},
        {"Caf\u00E9", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(FormValidation::ValidateAsFilename(c.text), c.filename);
        EXPECT_EQ(FormValidation::ValidateAsAlphaNumSpaces(c.text), c.plain);
    }
    EXPECT_TRUE(shown.empty()) << "name checks show nothing themselves";
}

} // namespace
