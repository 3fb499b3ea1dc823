/*
 * Edits an InputField through direct calls, clicks and injected input, and checks the text, what
 * is displayed and what is reported. The field takes text only between activation and the end of
 * an edit, which can come from Return, Escape, a click elsewhere or a call. Two listeners record
 * changes and finished edits separately, so a test can tell typing from ending. Typed characters
 * pass through the content type, the limit and the validator before they reach the text.
 */
#include "engine/ui/InputField.h"

#include "UITestScene.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/CodePoints.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

using namespace Engine;
using ::testing::ElementsAre;

class InputFieldTest : public Testing::UITestScene {
protected:
    InputFieldTest() {
        field = Add<InputField>("Field", {100.f, 100.f, 300.f, 40.f});
        label = Add<Text>("Label", {100.f, 100.f, 300.f, 40.f}, &field->gameObject());
        hint = Add<Text>("Placeholder", {100.f, 100.f, 300.f, 40.f}, &field->gameObject());
        // The field is given its label and placeholder before the first Step.
        field->textComponent = label;
        field->placeholder = hint;
        field->onValueChanged.AddListener([this](std::string text) { changes.push_back(std::move(text)); });
        field->onEndEdit.AddListener([this](std::string text) { ends.push_back(std::move(text)); });
        Step();
    }
    // Tearing the world down ends a running edit; the records are gone by then.
    ~InputFieldTest() override {
        field->onValueChanged.RemoveAllListeners();
        field->onEndEdit.RemoveAllListeners();
    }

    // Types the text into an empty field of the given type and returns what was kept. The previous
    // edit is ended first, so the type changes between edits and not during one.
    std::string TypeAs(InputField::ContentType type, std::string_view typed) {
        field->DeactivateInputField();
        field->SetTextWithoutNotify("");
        field->contentType = type;
        field->ActivateInputField();
        // One character at a time, as from a keyboard, so each is judged against the text kept so
        // far.
        for (char32_t c : CodePoints::FromUtf8(typed))
            field->ProcessText(CodePoints::ToUtf8(std::u32string(1, c)));
        return field->text();
    }

    InputField* field = nullptr;
    Text* label = nullptr;
    Text* hint = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

// The placeholder shows while the text is empty. A second deactivation reports no second end.
TEST_F(InputFieldTest, TypingNeedsFocusAndEveryKeystrokeIsReported) {
    field->ProcessText("ignored");
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(hint->enabled());

    Click({150.f, 120.f});
    ASSERT_TRUE(field->isFocused());
    field->ProcessText("a");
    field->ProcessText("b");
    field->ProcessKey("backspace");
    EXPECT_THAT(changes, ElementsAre("a", "ab", "a"));
    EXPECT_EQ(label->text, "a");
    EXPECT_FALSE(hint->enabled());

    field->ProcessKey("return");
    EXPECT_FALSE(field->isFocused());
    field->DeactivateInputField();
    EXPECT_THAT(ends, ElementsAre("a"));

    // Focus moving elsewhere ends the edit too.
    field->ActivateInputField();
    // The new edit goes on at the end of the text left by the last one, which gives "ac".
    field->ProcessText("c");
    Click({700.f, 500.f});
    EXPECT_FALSE(field->isFocused());
    EXPECT_THAT(ends, ElementsAre("a", "ac"));
}

TEST_F(InputFieldTest, ContentTypesFilterWhatIsTyped) {
    using Type = InputField::ContentType;
    // The kept text shows what each type drops. Integer takes a minus only in front; Decimal takes
    // one point; Alphanumeric drops the accented letter. Name sets the case of each word and drops
    // the second space and the second apostrophe. Email drops the second @ and a dot right after a
    // dot.
    struct Case {
        Type type;
        const char* typed;
        const char* kept;
    } cases[] = {
        {Type::Standard, "Any <b>thing</b> \u00E9", "Any <b>thing</b> \u00E9"},
        {Type::Integer, "-12-3a4", "-1234"},
        {Type::Decimal, "-1.2.3", "-1.23"},
        {Type::Alphanumeric, "ab c-1\u00E9", "abc1"},
        {Type::Name, "jOHN  o'neil's", "John O'neils"},
        {Type::Email, "a@b@c..d", "a@bc.d"},
        {Type::Password, "se cret", "se cret"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypeAs(c.type, c.typed), c.kept) << c.typed;
    // The password is shown masked, one mark per character.
    TypeAs(Type::Password, "p\u00E4ss");
    EXPECT_EQ(label->text, "****");
    // What was typed is shown as typed, tags and all.
    TypeAs(Type::Standard, "<b>x</b>");
    EXPECT_FALSE(label->richText);
    EXPECT_EQ(label->visibleText(), "<b>x</b>");
}

// The three characters kept take 2, 3 and 4 bytes in UTF-8, 9 in all. Backspace removes the whole
// 4-byte one, and SetText is cut to the limit as typing is.
TEST_F(InputFieldTest, CharacterLimitCountsCharactersNotBytes) {
    field->characterLimit = 3;
    field->ActivateInputField();
    field->ProcessText("\u00E9\u20AC\U0001F600\u00FC\u00FC");
    EXPECT_EQ(field->text(), "\u00E9\u20AC\U0001F600");
    field->ProcessKey("backspace");
    EXPECT_EQ(field->text(), "\u00E9\u20AC");
    field->SetText("abcdef");
    EXPECT_EQ(field->text(), "abc");
}

TEST_F(InputFieldTest, ValidatorMayRefuseOrChangeCharacters) {
    // Returning 0 refuses the character; any other result is inserted in its place. Thus a1x2b
    // loses its digits and x becomes X.
    field->onValidateInput = [](const std::string&, std::size_t, char32_t added) -> char32_t {
        if (added >= U'0' && added <= U'9') return 0;
        return added == U'x' ? U'X' : added;
    };
    field->ActivateInputField();
    field->ProcessText("a1x2b");
    EXPECT_EQ(field->text(), "aXb");
}

TEST_F(InputFieldTest, EscapeRestoresTheTextFromBeforeTheEdit) {
    field->SetTextWithoutNotify("kept");
    field->ActivateInputField();
    // Home puts the caret before the k, so delete leaves "ept" and the K is inserted in front.
    field->ProcessKey("home");
    field->ProcessKey("delete");
    field->ProcessText("K");
    EXPECT_EQ(field->text(), "Kept");
    field->ProcessKey("escape");
    EXPECT_EQ(field->text(), "kept");
    EXPECT_FALSE(field->isFocused());
    // Leaving with Escape is still reported as an end, with the restored text.
    EXPECT_THAT(ends, ElementsAre("kept"));
}

TEST_F(InputFieldTest, SilentSetterDoesNotNotify) {
    field->SetTextWithoutNotify("quiet");
    field->SetText("loud");
    // Setting the same text again is no change, so it is reported once only.
    field->SetText("loud");
    EXPECT_THAT(changes, ElementsAre("loud"));
    EXPECT_EQ(label->text, "loud");
}

TEST_F(InputFieldTest, TakesTypedTextAndKeysFromTheInputLayerWhileFocused) {
    // Text that arrives without focus is gone and not saved up: it does not appear once the field
    // is activated.
    InputInjector::TypeText("lost");
    Step();
    EXPECT_EQ(field->text(), "");

    field->ActivateInputField();
    InputInjector::TypeText("h\u00E9y");
    Step();
    EXPECT_EQ(field->text(), "h\u00E9y");
    InputInjector::PressKey("backspace");
    Step();
    InputInjector::ReleaseKey("backspace");
    EXPECT_EQ(field->text(), "h\u00E9");
    InputInjector::PressKey("return");
    Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_THAT(ends, ElementsAre("h\u00E9"));
    // The same Return arriving as a submit does not start a new edit; a later submit does.
    BaseEventData submit;
    field->OnSubmit(submit);
    EXPECT_FALSE(field->isFocused());
    Step();
    field->OnSubmit(submit);
    EXPECT_TRUE(field->isFocused());
}
