/*
 * Collects the route and dose for one product and gives it to a character. SetupForm stores the
 * product, the character and the menu that asked, then rebinds the controls, whose listeners write
 * straight into the product. The administer button stays off until a typed dose passes validation.
 * Administer then checks the dose once more, gives the product and sends the asking menu back.
 */
#include "ui/Calyra/DoseAdministrationForm.h"

#include "core/Globals.h"
#include "core/SafeLocalize.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "pharmacy/DrugForms.h"
#include "pharmacy/TakeableProduct.h"
#include "scenario/ScenarioManager.h"
#include "ui/FormValidation.h"
#include "ui/Menu.h"
#include "world/Conversationalist.h"

namespace Calyra {

ENGINE_REGISTER_TYPE(Calyra::DoseAdministrationForm, Engine::Behaviour, "Calyra.DoseAdministrationForm") {
    type.Field("routeAdminDropdown", &DoseAdministrationForm::routeAdminDropdown)
        .Field("doseInput", &DoseAdministrationForm::doseInput)
        .Field("formText", &DoseAdministrationForm::formText)
        .Field("administerButton", &DoseAdministrationForm::administerButton);
}

namespace {
constexpr const char* InvalidDoseHint = "invalid dose";

// Typing goes straight into the dose once the screen has settled.
Engine::Routine FocusAfterTwoFrames(Engine::Ref<Engine::InputField> field) {
    co_await Engine::EndOfFrame();
    co_await Engine::EndOfFrame();
    // The field is held by a Ref and tested again here because it may have been destroyed during
    // the two frames of waiting.
    if (!field) co_return;
    field->ActivateInputField();
    field->Select();
}

// Null both for a missing field and for a field without a placeholder, so callers test the result
// before using it.
Engine::Text* Placeholder(const Engine::Ref<Engine::InputField>& field) {
    return field ? field->placeholder.Get() : nullptr;
}
} // namespace

void DoseAdministrationForm::SetupForm(TakeableProduct* tp, Velmora::Conversationalist* character,
                                       Velmora::Menu* requestingMenu) {
    // The product is stored before anything is bound, because ShowNoun reads its form and
    // BindRoute writes the route into it at once.
    product = tp;
    npc = character;
    requesting = requestingMenu;
    ShowNoun(false);
    BindRoute();
    BindDose();
    // The routine runs on the scenario manager and not on this form, which the dose menu sets up
    // before it opens. Without a manager the field simply isn't given the focus.
    if (Velmora::ScenarioManager* manager = Velmora::Globals::scenarioManager.Get())
        manager->StartCoroutine(FocusAfterTwoFrames(doseInput));
    BindAdministerButton();
}

void DoseAdministrationForm::ShowNoun(bool plural) {
    Engine::Text* shown = formText.Get();
    if (shown && product) shown->SetText(DrugForms::GetNoun(product->form, plural));
}

// The dropdown keeps its choice between openings; the new product takes it.
void DoseAdministrationForm::BindRoute() {
    Engine::Dropdown* routes = routeAdminDropdown.Get();
    if (!routes) return;
    // SetupForm runs again for each opening, so the old listener has to go first; otherwise one
    // choice would be handled several times.
    routes->onValueChanged.RemoveAllListeners();
    if (product) product->administeringRoute = routes->value();
    routes->onValueChanged.AddListener(*this, [this](int index) {
        if (product) product->administeringRoute = index;
    });
}

void DoseAdministrationForm::BindDose() {
    Engine::InputField* dose = doseInput.Get();
    if (!dose) return;
    dose->onValueChanged.RemoveAllListeners();
    dose->SetTextWithoutNotify("");
    if (Engine::Text* hint = Placeholder(doseInput))
        hint->SetText(Velmora::SafeLocalize::Localize("Menus/Dose Administration/Dose Placeholder"));
    // Text that fails validation turns the button off and leaves the last valid dose in the
    // product. The noun turns plural only above one: 0.5 and 1 take the singular, 2 the plural.
    dose->onValueChanged.AddListener(*this, [this](const std::string& typed) {
        float value = 0.f;
        const bool valid = Velmora::Helpers::FormValidation::ValidateAsFloat(typed, value);
        if (valid && product) {
            product->administeringDose = value;
            ShowNoun(value > 1.f);
        }
        if (Engine::Button* button = administerButton.Get()) button->interactable = valid;
    });
}

void DoseAdministrationForm::BindAdministerButton() {
    Engine::Button* button = administerButton.Get();
    if (!button) return;
    button->onClick.RemoveAllListeners();
    // The dose starts out empty, so the button starts unusable; the dose listener is what turns it
    // on.
    button->interactable = false;
    button->onClick.AddListener(*this, [this] { Administer(); });
}

void DoseAdministrationForm::Administer() {
    // Both references are read at the moment of the click, since either object may have gone since
    // SetupForm.
    TakeableProduct* given = product.Get();
    Velmora::Conversationalist* character = npc.Get();
    if (!given || !character) {
        Engine::Log::Error("DoseAdministrationForm::Administer::The product or the patient is gone; nothing is given.");
        return;
    }
    // Passing validation only makes the button usable; a dose of zero or less is refused here, and
    // the early return keeps the screen open.
    if (given->administeringDose <= 0.f) {
        if (Engine::Text* hint = Placeholder(doseInput)) hint->SetText(InvalidDoseHint);
        return;
    }
    given->AdministerTo(*character);
    if (Velmora::Menu* menu = requesting.Get()) menu->openLastMenu();
}

} // namespace Calyra
