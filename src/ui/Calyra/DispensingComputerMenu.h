#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "pharmacy/DispensingScreens.h"
#include "ui/Calyra/IProductDatabasePopulator.h"
#include "ui/Menu.h"

#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Button;
}

namespace Calyra {

class DispensingHistoryPopulator;
class DispensingRobot;
class InstructionsLabelForm;
class PatientHistoryPopulator;
class PharmacyPatientNPC;
class ProductSearchForm;
class TakeableProduct;

// The dispensing computer's screen: the current patient's name, notes and dispensing history, the
// catalogue search, the directions label, and the order that has the robot fetch the labelled product.
class DispensingComputerMenu : public Velmora::Menu, public IProductDatabasePopulator, public DispensingScreen {
public:
    // The device setting naming the web browser's start page.
    static constexpr std::string_view BrowserAddressSetting = "dispensing_browser_url";
    static constexpr std::string_view DefaultBrowserAddress = "https://duckduckgo.com/";

    Engine::Ref<PharmacyPatientNPC> selectedPatient;
    Engine::Ref<TakeableProduct> selectedProduct;
    // The scene's robot when not set.
    Engine::Ref<DispensingRobot> robot;
    std::string robotDispensaryWaypointName;
    Engine::Ref<Engine::Transform> robotDispensaryDropOffPoint;
    Engine::Ref<DispensingHistoryPopulator> dispensingHistoryPopulator;
    Engine::Ref<PatientHistoryPopulator> patientHistoryPopulator;
    Engine::Ref<ProductSearchForm> productSearchForm;
    Engine::Ref<InstructionsLabelForm> instructionsLabelForm;
    Engine::Ref<Engine::Button> fetchAndLabelButton;

    void Awake() override;
    void open(bool playSound) override;

    void SetSelectedProduct(TakeableProduct* tp) override;
    void SetSelectedATCCode(const std::pair<std::string, std::string>& kvp) override;
    void SetSelectedGeneric(const std::string& s) override;

    // Has the robot fetch the selected product with the directions label as it now stands.
    void FetchProduct();

    bool Showing() const override;
    void Show(bool playSound) override;
    void SetDropOffPoint(Engine::Transform& point) override;
    void SetRobotWaypointName(const std::string& name) override;
    void SetShelvesToSearch(const std::vector<bool>& shelves) override;
    void OpenBrowser() override;
    void SetPatient(PharmacyPatientNPC* npc) override;
    PharmacyPatientNPC* GetPatient() const override;
    void Reset() override;

    // The screen on the registry's menu object; null without one.
    static DispensingComputerMenu* OnMenuObject();

private:
    void FindRobot();
    // Puts a copy of the directions label as it now stands and the patient's name on the product.
    void LabelProduct(TakeableProduct& product) const;
};

} // namespace Calyra
