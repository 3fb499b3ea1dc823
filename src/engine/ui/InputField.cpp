/*
 * Edits a line or block of text from keyboard input while focused. The value is stored as UTF-8,
 * while the caret counts code points, so each edit decodes the value, changes the copy and passes
 * it to Commit, which applies the limit, stores it, refreshes the label and notifies listeners.
 * Typed characters go through Insert and its checks first. Activation remembers the text so that
 * escape can restore it, and deactivation raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/text/CaseRules.h"
#include "engine/ui/CodePoints.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::InputField, Engine::Selectable, "Engine.InputField") {
    // Writing this property goes through the silent setter, so it does not raise onValueChanged.
    type.Property("text", &InputField::text, &InputField::SetTextWithoutNotify)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("contentType", &InputField::contentType)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("multiLine", &InputField::multiLine)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Method("SetText", &InputField::SetText)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
}

namespace {
bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool IsAsciiLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// Letters beyond ASCII are taken as letters whatever their script, except the two Latin-1 signs.
bool IsLetter(char32_t c) {
    return IsAsciiLetter(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7);
}

bool Contains(const std::u32string& text, char32_t c) {
    return text.find(c) != std::u32string::npos;
}

// A sign may only lead, and nothing may go in front of it.
char32_t SignedNumberCharacter(const std::u32string& current, std::size_t index, char32_t added) {
    const bool signedAlready = !current.empty() && current.front() == U'-';
    // With "-5" and the caret at 0 even a digit is refused, since it would give "3-5".
    if (index == 0 && signedAlready) return 0;
    if (IsDigit(added)) return added;
    if (added == U'-' && index == 0) return added;
    return 0;
}
} // namespace

char32_t InputField::ValidateForContentType(const std::u32string& current, std::size_t index,
                                            char32_t added) const {
    // Zero stands for a missing neighbour at either end of the text; as a return value it means
    // the character is refused.
    const char32_t before = index > 0 ? current[index - 1] : 0;
    const char32_t after = index < current.size() ? current[index] : 0;
    switch (contentType) {
    case ContentType::Standard:
    case ContentType::Password:
        return added;
    case ContentType::Integer:
        return SignedNumberCharacter(current, index, added);
    case ContentType::Decimal:
        // Allows one point in the whole text, and none in front of a leading minus.
        if (added == U'.')
            return Contains(current, U'.') || (index == 0 && !current.empty() && current.front() == U'-')
                       ? 0
                       : added;
        return SignedNumberCharacter(current, index, added);
    case ContentType::Alphanumeric:
        return IsAsciiLetter(added) || IsDigit(added) ? added : 0;
    case ContentType::Name:
        // Words start with a capital, one blank between words, one apostrophe inside a word.
        if (IsLetter(added))
            return index == 0 || before == U' ' ? CaseRules::ToUpper(added) : CaseRules::ToLower(added);
        // The added character alone is checked and recased; its neighbours are never rewritten.
        // Typing "mARY ann" gives "Mary Ann", and a second blank in a row is dropped. An
        // apostrophe is refused once the text holds one anywhere.
        if (added == U' ') return index > 0 && before != U' ' && after != U' ' ? added : 0;
        if (added == U'\'') return index > 0 && before != U' ' && !Contains(current, U'\'') ? added : 0;
        return 0;
    case ContentType::Email:
        if (IsAsciiLetter(added) || IsDigit(added)) return added;
        if (added == U'@') return Contains(current, U'@') ? 0 : added;
        if (added == U'.') return before != U'.' && after != U'.' ? added : 0;
        return std::u32string_view(U"!#$%&'*+-/=?^_`{|}~").find(added) != std::u32string_view::npos ? added
                                                                                                    : 0;
    }
    return 0;
}

// Text set from code is cut to the limit but does not pass through ValidateForContentType or
// onValidateInput.
void InputField::SetText(std::string newText) {
    Commit(CodePoints::FromUtf8(newText), true);
}

void InputField::SetTextWithoutNotify(std::string newText) {
    Commit(CodePoints::FromUtf8(newText), false);
}

void InputField::Commit(std::u32string characters, bool notify) {
    // The limit counts code points, not bytes, and zero or less means no limit.
    if (characterLimit > 0 && characters.size() > static_cast<std::size_t>(characterLimit))
        characters.resize(static_cast<std::size_t>(characterLimit));
    // Shorter text must not leave the caret past its end, where the next insertion would be out of
    // range.
    caret = std::min(caret, characters.size());
    std::string newValue = CodePoints::ToUtf8(characters);
    // Unchanged text causes neither a label refresh nor an event. Otherwise the value is stored
    // before the event, so listeners that read the field see the new text.
    if (newValue == value) return;
    value = std::move(newValue);
    ShowText();
    if (notify) onValueChanged.Invoke(value);
}

bool InputField::Insert(std::u32string& characters, char32_t added) {
    if (characterLimit > 0 && characters.size() >= static_cast<std::size_t>(characterLimit)) return false;
    // A line break skips the content type rules but still reaches onValidateInput, which can
    // replace a character or refuse it with 0.
    char32_t accepted = added == U'\n' ? added : ValidateForContentType(characters, caret, added);
    if (accepted != 0 && onValidateInput)
        accepted = onValidateInput(CodePoints::ToUtf8(characters), caret, accepted);
    if (accepted == 0) return false;
    characters.insert(characters.begin() + static_cast<std::ptrdiff_t>(caret), accepted);
    ++caret;
    return true;
}

void InputField::ProcessText(std::string_view typed) {
    if (!focused) return;
    // All characters go into one copy that is committed once, so a batch raises at most one event.
    // With a limit of 5, "abc" and "xyz" typed at its end become "abcxy" and the z is dropped.
    std::u32string characters = CodePoints::FromUtf8(value);
    bool changed = false;
    for (char32_t c : CodePoints::FromUtf8(typed)) {
        if (c < 0x20 || c == 0x7F) continue; // line breaks and editing come as keys
        changed |= Insert(characters, c);
    }
    if (changed) Commit(std::move(characters), true);
}

void InputField::ProcessKey(std::string_view key) {
    if (!focused) return;
    std::u32string characters = CodePoints::FromUtf8(value);
    if (key == "backspace" && caret > 0) {
        // The caret steps back first, so it points at the character to erase and is already right
        // for the shortened text.
        characters.erase(--caret, 1);
        Commit(std::move(characters), true);
    } else if (key == "delete" && caret < characters.size()) {
        characters.erase(caret, 1);
        Commit(std::move(characters), true);
    } else if (key == "left") {
        caret = caret > 0 ? caret - 1 : 0;
    } else if (key == "right") {
        caret = std::min(caret + 1, characters.size());
    } else if (key == "home") {
        caret = 0;
    } else if (key == "end") {
        caret = characters.size();
    } else if (key == "return" || key == "enter") {
        // Enter ends the edit of a single-line field and adds a line break in a multi-line one.
        if (!multiLine) {
            DeactivateInputField();
        } else if (Insert(characters, U'\n')) {
            Commit(std::move(characters), true);
        }
    } else if (key == "escape") {
        // Restoring before deactivating makes onEndEdit receive the original text; onValueChanged
        // fires too if the text had changed.
        SetText(textAtActivation);
        DeactivateInputField();
    }
}

void InputField::ActivateInputField() {
    // Returning when already focused keeps a second click from overwriting the text that escape
    // restores or moving the caret.
    if (focused || !IsInteractable() || !isActiveAndEnabled()) return;
    focused = true;
    textAtActivation = value;
    caret = CodePoints::FromUtf8(value).size();
}

void InputField::DeactivateInputField() {
    if (!focused) return;
    // Focus is cleared before the event, so a listener that deactivates the field again does not
    // raise it twice.
    focused = false;
    frameEditEnded = Time::frameCount();
    onEndEdit.Invoke(value);
}

void InputField::ShowText() {
    if (auto* label = textComponent.Get()) {
        // Typed text is shown as typed: markup in it is not read.
        label->richText = false;
        // One star per code point, so a two-byte character shows as one star.
        label->SetText(contentType == ContentType::Password
                           ? std::string(CodePoints::FromUtf8(value).size(), '*')
                           : value);
    }
    if (auto* hint = placeholder.Get()) hint->SetEnabled(value.empty());
}

void InputField::OnPointerClick(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    // The key press that ended the edit may also arrive as a submit in the same frame; without
    // this check it would reopen the field.
    if (frameEditEnded != Time::frameCount()) ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    Selectable::OnDeselect(eventData);
    DeactivateInputField();
}

void InputField::Start() {
    Selectable::Start();
    // Commit refreshes the label only when the text changes, so the starting text has to be shown
    // here.
    ShowText();
}

void InputField::Update() {
    if (!focused) return;
    // Text goes in before the keys are handled, so characters typed in the same frame as enter are
    // part of the finished edit. Focus is checked again for each key, because return or escape can
    // end the edit partway through the list.
    ProcessText(Input::inputString());
    for (const char* key :
         {"backspace", "delete", "left", "right", "home", "end", "return", "enter", "escape"})
        if (focused && Input::GetKeyDown(key)) ProcessKey(key);
}

void InputField::OnDisable() {
    // Disabling a focused field ends its edit, so onEndEdit still fires.
    DeactivateInputField();
    Selectable::OnDisable();
}

} // namespace Engine
