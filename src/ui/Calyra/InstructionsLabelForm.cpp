/*
 * Keeps a set of controls and one shared directions label in step. SetupForm takes the label,
 * fills the options, shows the label's values in the controls and only then binds the listeners.
 * From there each listener changes the label and calls UpdateLabelText, which redraws the texts
 * and tells the requester. SetupForm has to run before SetProduct and SetLabels, which work on the
 * label it puts in place, and the dose options have to be built before SetupForm.
 */
#include "ui/Calyra/InstructionsLabelForm.h"

#include "core/SafeLocalize.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/InvariantNumber.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "pharmacy/DrugForms.h"
#include "pharmacy/InstructionsLabel.h"
#include "pharmacy/TakeableProduct.h"

#include <algorithm>

namespace Calyra {

ENGINE_REGISTER_TYPE(Calyra::InstructionsLabelForm, Engine::Behaviour, "Calyra.InstructionsLabelForm") {
    type.Field("doseDropdown", &InstructionsLabelForm::doseDropdown)
        .Field("freqDropdown", &InstructionsLabelForm::freqDropdown)
        .Field("durationInput", &InstructionsLabelForm::durationInput)
        .Field("thenToggle", &InstructionsLabelForm::thenToggle)
        .Field("thenDoseDropdown", &InstructionsLabelForm::thenDoseDropdown)
        .Field("thenFreqDropdown", &InstructionsLabelForm::thenFreqDropdown)
        .Field("verbText", &InstructionsLabelForm::verbText)
        .Field("formText", &InstructionsLabelForm::formText)
        .Field("thenVerbText", &InstructionsLabelForm::thenVerbText)
        .Field("thenFormText", &InstructionsLabelForm::thenFormText)
        .Field("labelText", &InstructionsLabelForm::labelText)
        .Field("freqTerms", &InstructionsLabelForm::freqTerms)
        .Method("OnLanguageChanged", &InstructionsLabelForm::OnLanguageChanged);
}

namespace {
using Engine::Dropdown;

// Text that isn't among the options gives index 0, which for the doses is "1".
int IndexOf(const std::vector<std::string>& options, const std::string& wanted) {
    const auto found = std::find(options.begin(), options.end(), wanted);
    return found == options.end() ? 0 : static_cast<int>(found - options.begin());
}

void ReplaceOptions(Dropdown* dropdown, const std::vector<std::string>& texts) {
    if (!dropdown) return;
    dropdown->ClearOptions();
    dropdown->AddOptions(texts);
}

// The frequency code of an option's term; empty for a term without the prefix.
std::string CodeOf(const std::string& term) {
    // "Instructions/Abbreviations/" followed by "xy" gives "xy"; the prefix on its own gives an
    // empty code, just like a term without it.
    const std::string_view prefix = InstructionsLabelForm::FrequencyTermPrefix;
    return term.starts_with(prefix) ? term.substr(prefix.size()) : "";
}

void Show(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* shown = text.Get()) shown->SetText(value);
}
} // namespace

void InstructionsLabelForm::Awake() {
    BuildDoseOptions();
}

void InstructionsLabelForm::BuildDoseOptions() {
    // 10 listed doses, 16 whole numbers from 4 to 19 and 17 steps of five from 20 to 100 make 43.
    // The assignment drops earlier contents, so a second call doesn't double the list. "1" stands
    // first because IndexOf falls back to the first entry.
    doses = {"1", "0.25", "0.5", "0.75", "1-2", "2", "2-3", "2.5", "3", "3-4"};
    for (int whole = 4; whole <= 19; ++whole) doses.push_back(std::to_string(whole));
    for (int fives = 20; fives <= 100; fives += 5) doses.push_back(std::to_string(fives));
}

void InstructionsLabelForm::SetupForm(std::shared_ptr<InstructionsLabel> il, std::function<void()> requesting) {
    // Stored before the closing UpdateLabelText, so the requester is already called once during
    // the setup and must be ready for that.
    requestingDirectionsForm = std::move(requesting);
    instructionsLabel = il ? std::move(il) : std::make_shared<InstructionsLabel>();
    ReplaceOptions(doseDropdown.Get(), doses);
    ReplaceOptions(thenDoseDropdown.Get(), doses);
    FillFrequencyOptions(freqDropdown.Get());
    FillFrequencyOptions(thenFreqDropdown.Get());

    // One code per term, in the order of the options, so that an index means the same in both. A
    // term without the prefix adds an empty code and keeps its place.
    std::vector<std::string> codes;
    for (const std::string& term : freqTerms) codes.push_back(CodeOf(term));
    const InstructionsLabel& label = *instructionsLabel;
    // Values are set without notifying because listeners from an earlier setup are still attached
    // until Bind; they would write the controls' values into the new label while it is being
    // loaded.
    if (Dropdown* d = doseDropdown.Get()) d->SetValueWithoutNotify(IndexOf(doses, label.dose));
    if (Dropdown* d = thenDoseDropdown.Get()) d->SetValueWithoutNotify(IndexOf(doses, label.thenDose));
    if (Dropdown* d = freqDropdown.Get()) d->SetValueWithoutNotify(IndexOf(codes, label.freq));
    if (Dropdown* d = thenFreqDropdown.Get()) d->SetValueWithoutNotify(IndexOf(codes, label.thenFreq));
    if (Engine::InputField* field = durationInput.Get())
        field->SetTextWithoutNotify(Engine::InvariantNumber::Format(label.duration));
    if (Engine::Toggle* toggle = thenToggle.Get()) toggle->SetIsOnWithoutNotify(label.thenToggle);
    Bind();
    UpdateLabelText();
}

void InstructionsLabelForm::FillFrequencyOptions(Dropdown* dropdown) {
    if (!dropdown) return;
    // The choice is saved and restored by index: the options keep the order of freqTerms, and only
    // their wording changes with the language.
    const int chosen = dropdown->value();
    std::vector<std::string> shown;
    for (const std::string& term : freqTerms) shown.push_back(Velmora::SafeLocalize::Localize(term));
    ReplaceOptions(dropdown, shown);
    dropdown->SetValueWithoutNotify(chosen);
}

// Set up again for another label, each control keeps one listener.
void InstructionsLabelForm::Bind() {
    // One helper serves both dose dropdowns, with the member pointer saying which field of the
    // label to write. The listener copies that pointer, so it stays usable after Bind has
    // returned.
    const auto chooseDose = [this](Engine::Ref<Dropdown>& dropdown, std::string InstructionsLabel::*field) {
        if (Dropdown* d = dropdown.Get()) {
            d->onValueChanged.RemoveAllListeners();
            d->onValueChanged.AddListener(*this, [this, field](int index) {
                // An index outside the list leaves the dose as it was; the text is refreshed
                // either way.
                if (index >= 0 && static_cast<std::size_t>(index) < doses.size())
                    (*instructionsLabel).*field = doses[static_cast<std::size_t>(index)];
                UpdateLabelText();
            });
        }
    };
    chooseDose(doseDropdown, &InstructionsLabel::dose);
    chooseDose(thenDoseDropdown, &InstructionsLabel::thenDose);
    if (Dropdown* d = freqDropdown.Get()) {
        d->onValueChanged.RemoveAllListeners();
        d->onValueChanged.AddListener(*this, [this](int index) {
            // The label is looked up when the event arrives, so the code goes into whichever label
            // the form holds by then.
            ChooseFrequency(index, instructionsLabel->freq, "InstructionsLabelForm::FreqDropdown");
        });
    }
    if (Dropdown* d = thenFreqDropdown.Get()) {
        d->onValueChanged.RemoveAllListeners();
        d->onValueChanged.AddListener(*this, [this](int index) {
            ChooseFrequency(index, instructionsLabel->thenFreq, "InstructionsLabelForm::ThenFreqDropdown");
        });
    }
    if (Engine::InputField* field = durationInput.Get()) {
        field->onValueChanged.RemoveAllListeners();
        field->onValueChanged.AddListener(*this, [this, field](const std::string& typed) {
            // An empty field counts as typing in progress: the duration keeps its last value and
            // nothing is refreshed.
            if (typed.empty()) return;
            // Text that doesn't parse as a whole number empties the field and leaves the duration
            // alone: after 7, an entry of "7x" still means 7 days in the label.
            if (const auto days = Engine::InvariantNumber::ParseInt32(typed))
                instructionsLabel->duration = *days;
            else
                field->SetTextWithoutNotify("");
            UpdateLabelText();
        });
    }
    if (Engine::Toggle* toggle = thenToggle.Get()) {
        toggle->onValueChanged.RemoveAllListeners();
        toggle->onValueChanged.AddListener(*this, [this](bool on) {
            instructionsLabel->thenToggle = on;
            UpdateLabelText();
        });
    }
}

// Writes the code of the chosen term through the reference, which is the first or second stage's
// frequency in the label. Either refusal below is logged and keeps the earlier code.
void InstructionsLabelForm::ChooseFrequency(int index, std::string& into, const char* where) {
    const std::string term =
        index >= 0 && static_cast<std::size_t>(index) < freqTerms.size() ? freqTerms[static_cast<std::size_t>(index)] : "";
    const std::string code = CodeOf(term);
    // An index out of range produced an empty term above, so it ends up here together with terms
    // that lack the prefix.
    if (code.empty()) {
        Engine::Log::Error(std::string(where) + "::Wasn't localized??");
    } else if (!InstructionsLabel::IsCodedField(code)) {
        Engine::Log::Error(std::string(where) + ":: The code of " + term + " would break the label's coded text.");
    } else {
        into = code;
    }
    UpdateLabelText();
}

void InstructionsLabelForm::SetProduct(TakeableProduct* tp) {
    // The product is kept in the label itself; UpdateLabelText reads its dosage form from there to
    // pick the verb and noun.
    instructionsLabel->product = tp;
    UpdateLabelText();
}

std::string InstructionsLabelForm::BuildInstructions() const {
    // May be called before SetupForm, when there is no label yet; the result is then empty.
    return instructionsLabel ? instructionsLabel->GetInstructionsLabel() : "";
}

// Accepted codes are gathered first and then replace the old list as a whole, keeping their order
// and any repeats. An empty list clears the extra codes.
void InstructionsLabelForm::SetLabels(const std::vector<std::string>& list) {
    std::vector<std::string> codes;
    for (const std::string& code : list) {
        if (InstructionsLabel::IsCodedField(code))
            codes.push_back(code);
        else
            Engine::Log::Error("InstructionsLabelForm::SetLabels:: Left out the code " + code +
                               ", which would break the label's coded text.");
    }
    instructionsLabel->labels = std::move(codes);
    UpdateLabelText();
}

void InstructionsLabelForm::UpdateLabelText() {
    if (!instructionsLabel) return;
    Show(labelText, instructionsLabel->GetInstructionsLabel());
    // Without a product the verb and noun texts keep what they last showed; only the label text is
    // redrawn.
    if (const TakeableProduct* product = instructionsLabel->product.Get()) {
        const std::string verb = DrugForms::GetVerb(product->form);
        const std::string noun = DrugForms::GetNoun(product->form, false);
        Show(verbText, verb);
        Show(thenVerbText, verb);
        Show(formText, noun);
        Show(thenFormText, noun);
    }
    // Called last, so the requester finds the label and the texts already up to date.
    if (requestingDirectionsForm) requestingDirectionsForm();
}

// Only the frequency options are refilled, as the dose options are plain numbers that don't pass
// through localisation.
void InstructionsLabelForm::OnLanguageChanged() {
    FillFrequencyOptions(freqDropdown.Get());
    FillFrequencyOptions(thenFreqDropdown.Get());
}

} // namespace Calyra
