/*
 * Checks how long a line of on-screen text stays up, when it hides and how outside text is
 * displayed. The fixture instantiates the shipped line templates, runs one frame and keeps the
 * "Game Text" controller. The tests then call SetText, advance time with Step and read isOpen,
 * countdown and the canvas state. The reading speed is a static setting, so a test that changes it
 * has to put it back.
 */
#include "ui/TextController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"
#include "ui/AccessibilitySettingsMenu.h"

using namespace Velmora;
using Engine::GameObject;

namespace {

class TextControllerTest : public Testing::EngineTest {
protected:
    TextControllerTest() {
        // A missing template is skipped. Without "Game Text", gameText stays null and the tests
        // that use it stop at their ASSERT_NE.
        for (const char* name : {"Game Text", "Object Text"})
            if (const auto* shipped = Engine::Template::Find(name)) Engine::Object::Instantiate(*shipped);
        auto* object = GameObject::Find("Game Text");
        gameText = object ? object->GetComponent<TextController>() : nullptr;
        Step();
    }

    // Seconds of frames until the line hides, up to a bound.
    float SecondsShown(float bound = 20.f) {
        const float dt = 1.f / 100.f;
        float shown = 0;
        // The bound ends the loop when a line never hides, so such a failure shows up as a wrong
        // time and not as a hang.
        while (gameText->isOpen && shown < bound) {
            Step(1, dt);
            shown += dt;
        }
        return shown;
    }

    TextController* gameText = nullptr;
};

TEST_F(TextControllerTest, BothShippedLinesStartClosedAndIgnoredInTheMenuCount) {
    ASSERT_NE(gameText, nullptr);
    auto* objectText = GameObject::Find("Object Text")->GetComponent<TextController>();
    ASSERT_NE(objectText, nullptr);
    for (auto* line : {gameText, objectText}) {
        EXPECT_FALSE(line->isOpen);
        EXPECT_TRUE(line->ignoreInCount);
        ASSERT_TRUE(line->canvasUI);
        EXPECT_FALSE(line->canvasUI->activeSelf());
        ASSERT_TRUE(line->textElement);
    }
}

TEST_F(TextControllerTest, TheDisplayTimeCountsSixteenBitUnitsAndScalesWithTheReadingSpeed) {
    ASSERT_NE(gameText, nullptr);
    // 20 two-byte characters and 10 four-byte ones: 80 bytes, 30 characters, 40 units.
    std::string line;
    for (int i = 0; i < 20; ++i)
        line += "\xC3\xA9";
    for (int i = 0; i < 10; ++i)
        line += "\xF0\x9F\x98\x80";
    ASSERT_EQ(Engine::Utf8::Utf16Length(line), 40u);

    // The expected times fit 3 s plus 0.015 s per UTF-16 unit, multiplied by readSpeed: 40 units
    // give 3 + 0.6 = 3.6 s, and 7.2 s at speed 2. Counting bytes would give 4.2 s and counting
    // characters 3.45 s.
    struct Case {
        float readSpeed;
        float seconds;
    };
    for (const Case& c : {Case{1.f, 3.6f}, Case{2.f, 7.2f}}) {
        AccessibilitySettingsMenu::readSpeed = c.readSpeed;
        gameText->SetText(line);
        EXPECT_TRUE(gameText->isOpen);
        EXPECT_TRUE(gameText->canvasUI->activeSelf());
        EXPECT_FLOAT_EQ(gameText->countdown, c.seconds);
        EXPECT_NEAR(SecondsShown(), c.seconds, 0.02f);
        EXPECT_FALSE(gameText->canvasUI->activeSelf());
        gameText->SetText(""); // the next line counts as new
    }
    AccessibilitySettingsMenu::readSpeed = 1.f;
    gameText->SetText(std::string(150, 'a'));
    // 150 units at 0.015 s each. This is the part that depends on the length, without the fixed 3
    // s.
    EXPECT_FLOAT_EQ(gameText->additionalTime, 2.25f);
}

TEST_F(TextControllerTest, TheSameTextAgainRestartsTheTimeAndAnEmptyTextHidesAtOnce) {
    ASSERT_NE(gameText, nullptr);
    gameText->SetText("Blood pressure taken.");
    const float full = gameText->countdown;
    // Two seconds use up part of the roughly 3.3 s this line gets, so a countdown equal to full
    // afterwards can only come from a restart.
    Step(100, 1.f / 50.f);
    ASSERT_TRUE(gameText->isOpen);
    gameText->SetText("Blood pressure taken.");
    EXPECT_FLOAT_EQ(gameText->countdown, full);
    EXPECT_TRUE(gameText->isOpen);

    gameText->SetText("");
    EXPECT_FALSE(gameText->isOpen);
    EXPECT_FALSE(gameText->canvasUI->activeSelf());
    EXPECT_EQ(gameText->textElement->text, "");
}

TEST_F(TextControllerTest, OutsideTextIsShownWithoutMarkup) {
    ASSERT_NE(gameText, nullptr);
    // Switched on first, so that SetText has to turn it off for the tags to appear as plain
    // characters.
    gameText->textElement->richText = true;
    gameText->SetText("<color=red>Patient</color> refused");
    EXPECT_FALSE(gameText->textElement->richText);
    EXPECT_EQ(gameText->textElement->visibleText(), "<color=red>Patient</color> refused");
    EXPECT_EQ(gameText->heading.text, "<color=red>Patient</color> refused");
}

TEST_F(TextControllerTest, WithoutATextElementTheLineIsLoggedAndStillTimed) {
    auto* bare = GameObject::Create("Bare Text")->AddComponent<TextController>();
    Step();
    bare->SetText("Hello");
    EXPECT_TRUE(logs.Contains("TextController::SetText::Bare Text has no text element to show the text in."));
    EXPECT_TRUE(bare->isOpen);
    // Four seconds outlast the 3.075 s that five units get.
    Step(400, 1.f / 100.f);
    EXPECT_FALSE(bare->isOpen);
}

} // namespace
