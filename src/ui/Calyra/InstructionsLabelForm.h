#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Dropdown;
class InputField;
class Text;
class Toggle;
} // namespace Engine

namespace Calyra {

class InstructionsLabel;
class TakeableProduct;

// The widget a directions label is put together in: dose and frequency, days, a second stage and the
// extra label codes, with the readable label shown as it is built. Every change goes into the label
// at once; whoever passed the label in sees it.
class InstructionsLabelForm : public Engine::Behaviour {
public:
    static constexpr std::string_view FrequencyTermPrefix = "Instructions/Abbreviations/";

    std::shared_ptr<InstructionsLabel> instructionsLabel;
    Engine::Ref<Engine::Dropdown> doseDropdown;
    Engine::Ref<Engine::Dropdown> freqDropdown;
    Engine::Ref<Engine::InputField> durationInput;
    Engine::Ref<Engine::Toggle> thenToggle;
    Engine::Ref<Engine::Dropdown> thenDoseDropdown;
    Engine::Ref<Engine::Dropdown> thenFreqDropdown;
    Engine::Ref<Engine::Text> verbText;
    Engine::Ref<Engine::Text> formText;
    Engine::Ref<Engine::Text> thenVerbText;
    Engine::Ref<Engine::Text> thenFormText;
    Engine::Ref<Engine::Text> labelText;
    // The frequency options of both frequency dropdowns: terms of FrequencyTermPrefix + a code.
    std::vector<std::string> freqTerms;
    std::vector<std::string> doses;

    void Awake() override;

    // The 43 dose options, rebuilt from empty.
    void BuildDoseOptions();
    // Edits `il` (a new label when empty); `requesting` hears of every change.
    void SetupForm(std::shared_ptr<InstructionsLabel> il, std::function<void()> requesting = {});
    void SetProduct(TakeableProduct* tp);
    std::string BuildInstructions() const;
    // Replaces the extra codes; a code that would break the coded text is left out (logged).
    void SetLabels(const std::vector<std::string>& list);
    void UpdateLabelText();
    void OnLanguageChanged();

private:
    void FillFrequencyOptions(Engine::Dropdown* dropdown);
    void Bind();
    void ChooseFrequency(int index, std::string& into, const char* where);

    std::function<void()> requestingDirectionsForm;
};

} // namespace Calyra
