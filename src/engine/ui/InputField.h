#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/ISubmitHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

class Text;

// A one-line (or multi-line) text entry. While focused it takes each frame's typed text and editing
// keys from the input layer; ProcessText and ProcessKey take them directly. Unfocused, it takes none.
class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    enum class ContentType { Standard, Integer, Decimal, Alphanumeric, Name, Email, Password };
    // Return a character to insert (possibly changed), or 0 to refuse it.
    using Validator =
        std::function<char32_t(const std::string& text, std::size_t characterIndex, char32_t added)>;

    Ref<Text> textComponent;
    // Shown while the field is empty.
    Ref<Text> placeholder;
    ContentType contentType = ContentType::Standard;
    // In characters; 0 for no limit.
    int characterLimit = 0;
    // Return inserts a line break instead of ending the edit.
    bool multiLine = false;
    Validator onValidateInput;

    // Every change of the text by typing or SetText.
    UIEvent<std::string> onValueChanged;
    // When editing ends: Return, Escape, or the focus moving away.
    UIEvent<std::string> onEndEdit;

    std::string text() const { return value; }
    // Cut to the character limit. The notifying form fires onValueChanged on a real change.
    void SetText(std::string newText);
    void SetTextWithoutNotify(std::string newText);

    bool isFocused() const { return focused; }
    void ActivateInputField();
    void DeactivateInputField();
    // The caret, in characters from the start.
    std::size_t caretPosition() const { return caret; }

    void ProcessText(std::string_view typed);
    // Key names as the input layer gives them: "backspace", "delete", "left", "right", "home", "end",
    // "return", "enter", "escape"; others are ignored.
    void ProcessKey(std::string_view key);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    // The character to insert at `index`, or 0 when the content type refuses it.
    char32_t ValidateForContentType(const std::u32string& current, std::size_t index, char32_t added) const;
    bool Insert(std::u32string& characters, char32_t added);
    // Stores the cut text, shows it, and fires onValueChanged when asked and the text changed.
    void Commit(std::u32string characters, bool notify);
    void ShowText();

    std::string value;
    std::size_t caret = 0;
    bool focused = false;
    std::string textAtActivation;
    // The Return that ends an edit may also reach the field as a submit in the same frame.
    std::uint64_t frameEditEnded = static_cast<std::uint64_t>(-1);
};

} // namespace Engine
