/*
 * Runs the screen on which a product is chosen, labelled for a patient and fetched by the robot.
 * Awake connects the search form to this menu; a product given to SetSelectedProduct is passed on
 * to the label form, and FetchProduct writes the label details onto it before sending the robot.
 * Other code reaches the screen through DispensingScreens and supplies the patient, the shelves,
 * the waypoint and the drop-off point. The selected patient and product are kept between calls and
 * read only when needed, so the latest choice counts.
 */
#include "ui/Calyra/DispensingComputerMenu.h"

#include "core/DevicePrefsHelper.h"
#include "core/GameScreen.h"
#include "core/Globals.h"
#include "core/SafeLocalize.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/TypeRegistry.h"
#include "engine/net/BrowserLauncher.h"
#include "engine/ui/Button.h"
#include "pharmacy/DispensingRobot.h"
#include "pharmacy/InstructionsLabel.h"
#include "pharmacy/PharmacyPatientNPC.h"
#include "pharmacy/TakeableProduct.h"
#include "ui/Calyra/DispensingHistoryPopulator.h"
#include "ui/Calyra/InstructionsLabelForm.h"
#include "ui/Calyra/PatientHistoryPopulator.h"
#include "ui/Calyra/ProductSearchForm.h"

#include <memory>

namespace Calyra {

using Engine::Log;
using Velmora::SafeLocalize;

ENGINE_REGISTER_TYPE(Calyra::DispensingComputerMenu, Velmora::Menu, "Calyra.DispensingComputerMenu") {
    type.Field("robot", &DispensingComputerMenu::robot)
        .Field("robotDispensaryWaypointName", &DispensingComputerMenu::robotDispensaryWaypointName)
        .Field("robotDispensaryDropOffPoint", &DispensingComputerMenu::robotDispensaryDropOffPoint)
        .Field("dispensingHistoryPopulator", &DispensingComputerMenu::dispensingHistoryPopulator)
        .Field("patientHistoryPopulator", &DispensingComputerMenu::patientHistoryPopulator)
        .Field("productSearchForm", &DispensingComputerMenu::productSearchForm)
        .Field("instructionsLabelForm", &DispensingComputerMenu::instructionsLabelForm)
        .Field("fetchAndLabelButton", &DispensingComputerMenu::fetchAndLabelButton)
        .Method("FetchProduct", &DispensingComputerMenu::FetchProduct)
        .Method("OpenBrowser", &DispensingComputerMenu::OpenBrowser);
}

namespace {
// Installs a lookup rather than a menu, because no menu needs to exist during static
// initialisation. The search runs at each call, so callers must expect null when there is no menu
// object or it holds no such screen.
[[maybe_unused]] const bool installed = [] {
    DispensingScreens::Install([]() -> DispensingScreen* { return DispensingComputerMenu::OnMenuObject(); });
    return true;
}();
} // namespace

DispensingComputerMenu* DispensingComputerMenu::OnMenuObject() {
    Engine::GameObject* menus = Velmora::Globals::MenuObject.Get();
    return menus ? menus->GetComponentInChildren<DispensingComputerMenu>(true) : nullptr;
}

void DispensingComputerMenu::Awake() {
    Menu::Awake();
    FindRobot();
    // A form set in the scene data is kept; the search below the canvas is only a fallback.
    if (!productSearchForm)
        if (Engine::GameObject* canvas = canvasUI.Get())
            productSearchForm = canvas->GetComponentInChildren<ProductSearchForm>(true);
    if (ProductSearchForm* search = productSearchForm.Get()) {
        // The computer dispenses products: it has no use for a picked code or ingredient.
        search->searchATC = false;
        search->searchGeneric = false;
        // Both search flags are set before this call, so they are already in place when the form
        // is set up.
        search->SetupForm(this);
    } else {
        Log::Error("DispensingComputerMenu::Awake::No product search form on the screen.");
    }
    if (InstructionsLabelForm* label = instructionsLabelForm.Get()) {
        label->BuildDoseOptions();
        label->SetupForm(nullptr);
    } else {
        Log::Error("DispensingComputerMenu::Awake::No directions label form on the screen.");
    }
    // Not an error: the computer hands its drop-off point over at each use.
    if (!robotDispensaryDropOffPoint)
        Log::Info("DispensingComputerMenu::Awake::No box drop-off point yet; the computer sets it at each use.");
    if (Engine::Button* fetch = fetchAndLabelButton.Get()) fetch->onClick.AddListener(*this, [this] { FetchProduct(); });
}

void DispensingComputerMenu::FindRobot() {
    // The screen outlives the scenes: each scene's robot is found again.
    if (!robot) robot = Engine::ObjectQueries::FindObjectOfType<DispensingRobot>();
}

// Looks for a robot before opening, which covers one that was missing at Awake or went away with
// its scene. A robot that is still there is kept.
void DispensingComputerMenu::open(bool playSound) {
    FindRobot();
    Menu::open(playSound);
}

bool DispensingComputerMenu::Showing() const {
    // Also true while ignoreReopen is set, even if isOpen is false.
    return isOpen || ignoreReopen;
}

void DispensingComputerMenu::Show(bool playSound) {
    open(playSound);
}

// Refers to the transform itself instead of noting its position, so the point must still exist
// when a product is fetched.
void DispensingComputerMenu::SetDropOffPoint(Engine::Transform& point) {
    robotDispensaryDropOffPoint = &point;
}

void DispensingComputerMenu::SetRobotWaypointName(const std::string& name) {
    robotDispensaryWaypointName = name;
}

// Without a search form the list is dropped, not kept for later.
void DispensingComputerMenu::SetShelvesToSearch(const std::vector<bool>& shelves) {
    if (ProductSearchForm* search = productSearchForm.Get()) search->shelvesToUse = shelves;
}

// Sets the patient and refreshes both displays in one place, so they cannot show someone other
// than selectedPatient. Null means no patient and is passed on to the displays too.
void DispensingComputerMenu::SetPatient(PharmacyPatientNPC* npc) {
    selectedPatient = npc;
    if (PatientHistoryPopulator* header = patientHistoryPopulator.Get()) header->PopulatePatientHistory(npc);
    if (DispensingHistoryPopulator* history = dispensingHistoryPopulator.Get())
        history->PopulateDispensingHistory(npc);
}

PharmacyPatientNPC* DispensingComputerMenu::GetPatient() const {
    return selectedPatient.Get();
}

// Clears the patient through SetPatient so that the displays follow. With the product cleared,
// FetchProduct does nothing until another is picked. The robot, waypoint and drop-off point stay
// as they are.
void DispensingComputerMenu::Reset() {
    SetPatient(nullptr);
    selectedProduct = nullptr;
    if (ProductSearchForm* search = productSearchForm.Get())
        search->SetupForm(this);
    else
        Log::Error("DispensingComputerMenu::Reset::Product search form has not been set!");
}

void DispensingComputerMenu::SetSelectedProduct(TakeableProduct* tp) {
    // Null leaves the earlier choice in place; Reset is the way to clear it.
    if (!tp) return;
    Log::Info("DispensingComputerMenu::SetSelectedProduct::" + tp->objectName + " is a " + tp->form);
    if (InstructionsLabelForm* label = instructionsLabelForm.Get()) label->SetProduct(tp);
    selectedProduct = tp;
}

// Only logs: Awake turns searchATC off, so no code is expected to be picked on this screen.
void DispensingComputerMenu::SetSelectedATCCode(const std::pair<std::string, std::string>&) {
    Log::Info("DispensingComputerMenu::SetSelectedATCCode:: This should never be called.");
}

// The same holds for ingredients, since Awake turns searchGeneric off.
void DispensingComputerMenu::SetSelectedGeneric(const std::string&) {
    Log::Info("DispensingComputerMenu::SetSelectedGeneric:: This should never be called.");
}

// Changes the product, not the menu, hence const. Without a label form, or a label in it, the
// product keeps its previous instructions and label, but the patient name is replaced in either
// case.
void DispensingComputerMenu::LabelProduct(TakeableProduct& product) const {
    if (const InstructionsLabelForm* form = instructionsLabelForm.Get(); form && form->instructionsLabel) {
        product.instructions = form->BuildInstructions();
        // A copy: the form keeps editing its own label for the next product.
        product.instructionsLabel = std::make_shared<InstructionsLabel>(*form->instructionsLabel);
    }
    const PharmacyPatientNPC* patient = selectedPatient.Get();
    // Given names "Ann" and last name "Lee" give "Ann Lee". An empty givenNames is treated like
    // having no patient, and the localized text is used.
    product.patientName = patient && !patient->givenNames.empty()
                              ? patient->givenNames + " " + patient->lastName
                              : SafeLocalize::Localize("Menus/Dispensing Computer/No patient selected");
}

void DispensingComputerMenu::FetchProduct() {
    DispensingRobot* fetcher = robot.Get();
    TakeableProduct* product = selectedProduct.Get();
    // With no robot or no product nothing happens: the screen stays as it is and no message
    // appears.
    if (!fetcher || !product) return;
    // Comes before the robot is called, so the product already carries its instructions, label and
    // patient name when it is handed over.
    LabelProduct(*product);
    // selectedProduct is not cleared here, so calling this again without a new choice asks for the
    // same product.
    fetcher->FetchProduct(*product, robotDispensaryWaypointName, robotDispensaryDropOffPoint);
    openLastMenu();
    Velmora::GameScreen::ShowGameText(SafeLocalize::Localize("Menus/Dispensing Computer/Robot Command Received"));
}

void DispensingComputerMenu::OpenBrowser() {
    // An address stored on the device takes precedence over the built-in default.
    const std::string address =
        Velmora::DevicePrefsHelper::GetStringOrDefault(BrowserAddressSetting, DefaultBrowserAddress);
    Engine::BrowserLauncher::OpenURL(address);
    Log::Info("DispensingComputerMenu::OpenBrowser::Opening phone version of web browser.");
}

} // namespace Calyra
