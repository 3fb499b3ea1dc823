/*
 * Follows the dispensing computer from its verbs to its menus: opening the screen, searching the
 * stock, showing a patient's history, labelling ordered products and viewing prescriptions. The
 * fixture loads the whole game system, so menus, product database and scenario are reached through
 * globals, and the tests only add products, patients and prescriptions. A patient becomes the
 * current one when its menu options are asked for, and FetchProduct then joins the selected
 * product, the form's working label and that patient. The prescription tests build on the same
 * fixture and fill the scenario's static list, which the viewer pages through.
 */
#include "conversation/DialogOption.h"
#include "core/Globals.h"
#include "core/LoadGameSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WallClock.h"
#include "engine/net/BrowserLauncher.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "pharmacy/DispensingRobot.h"
#include "pharmacy/DrugForms.h"
#include "pharmacy/InstructionsLabel.h"
#include "pharmacy/InteractiveDispensingComputer.h"
#include "pharmacy/PharmacyGlobals.h"
#include "pharmacy/PharmacyPatientNPC.h"
#include "pharmacy/PharmacyScenario.h"
#include "pharmacy/Prescription.h"
#include "pharmacy/ProductDatabase.h"
#include "pharmacy/TakeableProduct.h"
#include "scenario/ImageResponse.h"
#include "scenario/Response.h"
#include "scenario/Scenario.h"
#include "support/EngineTest.h"
#include "ui/Calyra/DispensingComputerMenu.h"
#include "ui/Calyra/DispensingHistoryPopulator.h"
#include "ui/Calyra/InstructionsLabelForm.h"
#include "ui/Calyra/PharmacyDialogMenu.h"
#include "ui/Calyra/PopulatePrescription.h"
#include "ui/Calyra/PrescriptionMenu.h"
#include "ui/Calyra/ProductSearchForm.h"
#include "ui/Calyra/ProductSearchResultsPopulator.h"
#include "ui/Menu.h"
#include "ui/MenuActivatorNode.h"
#include "world/VerbTables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace Testing {
namespace {

using Calyra::InteractiveDispensingComputer;
using Calyra::PharmacyPatientNPC;
using Calyra::Prescription;
using Calyra::TakeableProduct;
using ::testing::ElementsAre;

// The shipped game system with its menus, and a dispensing computer in the scene.
class DispensingComputerTest : public EngineTest {
protected:
    DispensingComputerTest() {
        auto* loader = Engine::GameObject::Create("Loader");
        // The loader stays inactive until gameSystem is set, so that the load begins with the name
        // already in place.
        loader->SetActive(false);
        loader->AddComponent<Velmora::LoadGameSystem>()->gameSystem = "Game System";
        loader->SetActive(true);
        screen = Calyra::DispensingComputerMenu::OnMenuObject();
        EXPECT_NE(screen, nullptr);
        computer = Engine::GameObject::Create("Dispensing Computer")->AddComponent<InteractiveDispensingComputer>();
        computer->objectName = "Dispensing Computer";
        Step();
    }
    ~DispensingComputerTest() override {
        // Edit mode, the clock and the browser spawner are global and would carry over into the
        // next test. The spawner matters most, as it can hold references to locals of a test that
        // has ended.
        Velmora::Scenario::editMode = false;
        Engine::WallClock::Set(std::nullopt);
        Engine::BrowserLauncher::SetSpawner({});
        world.reset();
    }

    TakeableProduct* AddProduct(const std::string& id, const std::string& name, int shelf) {
        Calyra::ProductDatabase* catalogue = Calyra::PharmacyGlobals::productDatabase.Get();
        auto* product = Engine::GameObject::Create("Products")->AddComponent<TakeableProduct>();
        product->id = id;
        product->objectName = name;
        product->form = "Capsule";
        product->shelf = shelf;
        // The product goes into both the lookup by id and the filing order, which have to agree.
        // Give each product its own id, because emplace does not replace an entry that is already
        // there.
        catalogue->AllProducts.emplace(id, product);
        catalogue->filingOrder.push_back(id);
        return product;
    }

    PharmacyPatientNPC* AddPatient(const std::string& givenNames, const std::string& lastName) {
        auto* patient = Engine::GameObject::Create(lastName)->AddComponent<PharmacyPatientNPC>();
        // The last name doubles as the id and the object's name, so patients in one test need
        // different ones. Adding a patient does not yet make it the current one.
        patient->npcID = lastName;
        patient->givenNames = givenNames;
        patient->lastName = lastName;
        return patient;
    }

    std::vector<std::string> Offered() const { return Verbs(computer->getMenuOptions(false)); }

    std::string ScreenText(const std::string& path) const {
        Engine::Transform* found = screen->canvasUI->transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found ? found->GetComponent<Engine::Text>()->text : "";
    }

    Calyra::DispensingComputerMenu* screen = nullptr;
    InteractiveDispensingComputer* computer = nullptr;
};

TEST_F(DispensingComputerTest, UsingItOpensTheScreenWhoseSearchOffersOnlyTheShopShelves) {
    // Both names match the search text, so only the shelf can tell them apart: shelf 5 is offered
    // and shelf 6 is not.
    AddProduct("front", "Amoxicillin 250mg capsules [20]", 5);
    AddProduct("back", "Amoxicillin 500mg capsules [20]", 6);
    auto* dropOff = Engine::GameObject::Create("Drop Off");
    computer->RobotWaypointName = "Robot Dispensary Waypoint";

    // A missing drop-off point is logged but does not stop the screen from opening.
    EXPECT_EQ(computer->use(nullptr), "");
    EXPECT_TRUE(logs.Contains("InteractiveDispensingComputer::use::No box drop off position assigned."));
    EXPECT_TRUE(screen->isOpen);
    EXPECT_EQ(screen->robotDispensaryWaypointName, "Robot Dispensary Waypoint");
    // Used again while open, it only reports the use; closed, the next use takes the drop-off point.
    computer->boxDropOffPosition = &dropOff->transform();
    computer->use(nullptr);
    EXPECT_FALSE(screen->robotDispensaryDropOffPoint);
    screen->close(false, true);
    computer->use(nullptr);
    EXPECT_EQ(screen->robotDispensaryDropOffPoint.Get(), &dropOff->transform());

    screen->productSearchForm->searchInput->SetText("amoxicillin");
    Step();
    std::vector<std::string> offered;
    // Inactive children are searched too, so the name and the empty-text check are needed to leave
    // just the product names.
    for (auto* row : screen->productSearchForm->resultsPopulator->gameObject().GetComponentsInChildren<Engine::Text>(true))
        if (row->gameObject().name == "Text" && !row->text.empty()) offered.push_back(row->text);
    EXPECT_THAT(offered, ElementsAre("Amoxicillin 250mg capsules [20]"));
}

TEST_F(DispensingComputerTest, TheEditVerbIsOfferedOnlyInEditModeOnceAPatientWasPointedAt) {
    const std::vector<std::string> always{"use computer", "open browser"};
    const std::vector<std::string> editing{"use computer", "open browser", "edit dispensing history"};
    EXPECT_THAT(Offered(), ::testing::IsSupersetOf(always));
    // Edit mode alone is not enough; the verb appears once the getMenuOptions call below has made
    // a patient current, and goes again with edit mode although the patient stays.
    Velmora::Scenario::editMode = true;
    EXPECT_THAT(Offered(), ::testing::Not(::testing::Contains("edit dispensing history")));
    AddPatient("Jess", "Arden")->getMenuOptions(false);
    EXPECT_THAT(Offered(), ::testing::IsSupersetOf(editing));
    Velmora::Scenario::editMode = false;
    EXPECT_THAT(Offered(), ::testing::Not(::testing::Contains("edit dispensing history")));
    EXPECT_THAT(Offered(), ::testing::Not(::testing::Contains("review patient data")));

    // Called directly, the handler runs even though its verb is no longer offered, and all that is
    // checked is the message it logs.
    computer->edit_history(nullptr);
    EXPECT_TRUE(logs.Contains("InteractiveDispensingComputer::edit_history::The dispensing history editor is not "
                              "available in this build; the history cannot be edited here."));
}

// A chart object offering the chart's review verb.
class ReviewableChart : public Velmora::InteractiveObject {
public:
    VerbTable getMenuOptions(bool fetchAll) override {
        VerbTable verbs = InteractiveObject::getMenuOptions(fetchAll);
        // The count and the returned text let a test see that this very handler ran, and how
        // often.
        verbs.emplace_back("review chart", [this](InteractiveObject*) {
            ++reviews;
            return std::string("reviewed");
        });
        return verbs;
    }
    int reviews = 0;
};

TEST_F(DispensingComputerTest, ReviewingPatientDataWithoutAChartSaysThereIsNone) {
    EXPECT_EQ(computer->patient_chart(nullptr), "There is no patient data to review.");
    auto* chart = Engine::GameObject::Create("Chart")->AddComponent<ReviewableChart>();
    computer->patientChart = chart;
    EXPECT_THAT(Offered(), ::testing::Contains("review patient data"));
    // The computer passes the request on to the chart's own verb and returns its answer. The count
    // of 1 also shows that listing the verbs above did not run it.
    EXPECT_EQ(computer->patient_chart(nullptr), "reviewed");
    EXPECT_EQ(chart->reviews, 1);
}

TEST_F(DispensingComputerTest, ThePatientPointedAtLastIsShownWithHerHistory) {
    PharmacyPatientNPC* patient = AddPatient("Jess", "Arden");
    patient->notes = "Asthma.";
    Calyra::DispensingHistoryItem inhaler;
    inhaler.date = "18/11/25";
    inhaler.drugName = "Salbutamol inhaler";
    inhaler.instructions = "Inhale TWO puffs";
    inhaler.quantity = 1;
    inhaler.repeats = 5;
    inhaler.dispensed = 2;
    inhaler.pharmacist = "RK";
    patient->dispensingHistory = {inhaler};
    // Asking for the options stands for pointing at the patient; the screen is read after the step
    // that follows.
    patient->getMenuOptions(false);
    Step();

    EXPECT_EQ(screen->GetPatient(), patient);
    EXPECT_EQ(ScreenText("Panel/Patient/Patient name/Patient Name"), "Arden, Jess");
    EXPECT_EQ(ScreenText("Panel/Patient/Notes Right side"), "Notes: Asthma.");
    Engine::Transform& list = screen->dispensingHistoryPopulator->transform();
    // The heading is a child of the list as well, so one history item makes two children and its
    // row is at index 1.
    ASSERT_EQ(list.childCount(), 2);
    EXPECT_EQ(list.GetChild(0)->gameObject().name, "Heading");
    Engine::Transform& row = *list.GetChild(1);
    EXPECT_EQ(row.gameObject().name, "DspHst Salbutamol inhaler");
    const auto cell = [&](const char* name) { return row.Find(name)->GetComponent<Engine::Text>()->text; };
    EXPECT_EQ(cell("Date"), "18/11/25");
    EXPECT_EQ(cell("Instructions"), "Inhale TWO puffs");
    EXPECT_EQ(cell("Quantity"), "1");
    // Repeats come first and the number already dispensed second: 5 and 2 give "5/2".
    EXPECT_EQ(cell("RptDsp"), "5/2");
    EXPECT_EQ(cell("By"), "RK");

    // Loading a scenario forgets her.
    ASSERT_NE(dynamic_cast<Calyra::PharmacyScenario*>(Velmora::Globals::scenario.Get()), nullptr);
    Velmora::Globals::scenario->LoadSpecific();
    Step();
    EXPECT_EQ(screen->GetPatient(), nullptr);
    // The patient's row is gone while the heading stays, so an empty history still counts one
    // child.
    EXPECT_EQ(list.childCount(), 1);
}

TEST_F(DispensingComputerTest, EachFetchedProductGetsTheLabelAndPatientNameOfItsOrder) {
    Calyra::DrugForms::verbs = {{"Capsule", "Take"}};
    TakeableProduct* amoxicillin = AddProduct("au-0501", "Amoxicillin 500mg capsules [20]", 5);
    TakeableProduct* cefalexin = AddProduct("au-0502", "Cefalexin 500mg capsules [20]", 5);
    // This is the form's own label, edited in place between the orders. Each product must get a
    // copy of it: if the products shared it, the later change to "qid" would show up on the
    // amoxicillin as well.
    Calyra::InstructionsLabel& working = *screen->instructionsLabelForm->instructionsLabel;

    // Without a robot nothing is ordered and nothing labelled.
    screen->SetSelectedProduct(amoxicillin);
    screen->FetchProduct();
    EXPECT_FALSE(amoxicillin->instructionsLabel);

    screen->robot = Engine::GameObject::Create("Robot")->AddComponent<Calyra::DispensingRobot>();
    AddPatient("Jess", "Arden")->getMenuOptions(false);
    working.dose = "1";
    working.freq = "tds";
    working.duration = 5;
    screen->FetchProduct();
    screen->SetSelectedProduct(cefalexin);
    // Only the frequency changes, so dose 1 and duration 5 carry over from the first order and the
    // second label reads "1//qid//5".
    working.freq = "qid";
    AddPatient("", "Vance")->getMenuOptions(false);
    screen->FetchProduct();

    ASSERT_TRUE(amoxicillin->instructionsLabel && cefalexin->instructionsLabel);
    EXPECT_EQ(amoxicillin->instructionsLabel->ToCodedText(), "1//tds//5//False//1//d");
    EXPECT_EQ(amoxicillin->instructions, "Take ONE capsule THREE times a day for 5 days");
    EXPECT_EQ(amoxicillin->patientName, "Jess Arden");
    EXPECT_EQ(cefalexin->instructionsLabel->ToCodedText(), "1//qid//5//False//1//d");
    EXPECT_EQ(cefalexin->patientName, "No patient is selected.") << "a patient without given names";
    screen->Reset();
    screen->SetSelectedProduct(cefalexin);
    screen->FetchProduct();
    EXPECT_EQ(cefalexin->patientName, "No patient is selected.") << "no patient";
}

TEST_F(DispensingComputerTest, OpeningTheBrowserOpensTheConfiguredStartPage) {
    std::vector<std::string> opened;
    Engine::BrowserLauncher::SetSpawner([&](const std::vector<std::string>& arguments) {
        opened = arguments;
        return true;
    });
    EXPECT_EQ(computer->browser(nullptr), "");
    EXPECT_THAT(opened, ::testing::Contains("https://duckduckgo.com/"));
    EXPECT_TRUE(logs.Contains("DispensingComputerMenu::OpenBrowser::Opening phone version of web browser."));
}

// The shipped prescription viewer over the scenario's prescriptions.
class PrescriptionViewerTest : public DispensingComputerTest {
protected:
    PrescriptionViewerTest() {
        viewer = Calyra::PrescriptionMenu::Registered();
        EXPECT_NE(viewer, nullptr);
    }

    // The list and the caller share the same object, so a test can change a prescription after
    // adding it and the viewer sees the change. The class "au" is also the region the tests show.
    std::shared_ptr<Prescription> Add(bool unlocked, const std::string& directions = "") {
        auto p = std::make_shared<Prescription>();
        p->prescription_class = "au";
        p->unlocked = unlocked;
        p->directions = directions;
        Calyra::PharmacyScenario::allPrescriptions.push_back(p);
        return p;
    }

    // Reads from the canvas of the current region, so a region has to be chosen before this is
    // called.
    std::string Shown(const std::string& child) const {
        Engine::Transform* found = viewer->currentRegionCanvasUI->transform().Find(child);
        EXPECT_NE(found, nullptr) << child;
        return found ? found->GetComponent<Engine::Text>()->text : "";
    }

    Calyra::PrescriptionMenu* viewer = nullptr;
};

TEST_F(PrescriptionViewerTest, TheArrowsWrapRoundToTheOnlyUnlockedPrescription) {
    for (const int step : {1, -1}) {
        SCOPED_TRACE(step);
        // The list is static, so it is emptied to give both passes the same indices, 0 to 2.
        Calyra::PharmacyScenario::allPrescriptions.clear();
        Add(false, "first");
        Add(true, "second");
        Add(false, "third");
        viewer->UpdateRegionData("au");
        // Going forward from 1, entry 2 is locked, the search wraps to 0, which is locked too, and
        // ends at 1 again. Going back it passes 0 and then 2 and also returns to 1.
        viewer->currentIndex = 1;
        if (step > 0)
            viewer->NextPrescription();
        else
            viewer->PrevPrescription();
        EXPECT_EQ(viewer->currentIndex, 1);
        EXPECT_EQ(Shown("UsageInstructions"), "second");
    }
    // Left past the end of a longer list, going back starts from the last prescription.
    viewer->currentIndex = 7;
    // Index 7 lies beyond the three entries, so the search begins at 2, finds it locked and stops
    // at 1.
    viewer->PrevPrescription();
    EXPECT_EQ(viewer->currentIndex, 1);
}

TEST_F(PrescriptionViewerTest, TheButtonIsShownOnlyWhileAPrescriptionIsUnlocked) {
    Engine::Transform* button = Velmora::Globals::MenuObject->transform().Find("Main Menu Canvas/Panel/Buttons/Prescription");
    ASSERT_NE(button, nullptr);
    auto* activator = button->GetComponent<Velmora::MenuActivatorNode>();
    const std::shared_ptr<Prescription> locked = Add(false);
    activator->Activated();
    EXPECT_FALSE(button->gameObject().activeSelf());
    viewer->currentIndex = 0;
    // With every entry locked the search has to give up after going round, or it would never end.
    viewer->NextPrescription();
    EXPECT_EQ(viewer->currentIndex, 0) << "no unlocked prescription: the arrows do nothing";
    Add(true);
    // The new prescription does not show the button by itself; its visibility is worked out again
    // when the node is activated.
    activator->Activated();
    EXPECT_TRUE(button->gameObject().activeSelf());
}

TEST_F(PrescriptionViewerTest, TheDocumentShowsTheSchemeTheIssueDateAndAMissingProduct) {
    using namespace std::chrono;
    // The clock is fixed because the issue date is counted back from today: 10 March less 3 days
    // is shown as 07/03/2025, day first.
    Engine::WallClock::Set(sys_days{year{2025} / March / 10} + hours{12});
    const std::shared_ptr<Prescription> p = Add(true, "Take one capsule three times a day");
    p->prescription_type = Prescription::RPBS;
    p->days_since_script_issued = 3;
    p->substitution_permitted = false;
    p->quantity = 20;
    p->product = AddProduct("au-0501", "Amoxicillin 500mg capsules [20]", 6);
    viewer->UpdateRegionData("au");
    viewer->PopulateWith(*p);
    EXPECT_EQ(Shown("Date"), "07/03/2025");
    EXPECT_EQ(Shown("RPBS"), "X");
    EXPECT_EQ(Shown("PBS"), "");
    // This box is marked when substitution_permitted is false, so the X stands for a refusal in
    // spite of the box's name.
    EXPECT_EQ(Shown("GenericAllowed"), "X");
    EXPECT_EQ(Shown("ProductName"), "Amoxicillin 500mg capsules [20]");
    EXPECT_EQ(Shown("Quantity"), "20");
    // The message must be absent here, so that finding it later proves that the second
    // PopulateWith call logged it.
    EXPECT_FALSE(logs.Contains("Displaying Error Message " + std::string(Calyra::PopulatePrescription::InvalidProductMessage)));

    // Another region's form keeps its layout's scheme boxes; a prescription without a product still
    // fills the document, after the error box.
    Engine::Transform* pbs = viewer->regionCanvasObjects["au"]->transform().Find("PBS");
    // A marker text that the viewer would not write itself, so any change to the box can be
    // noticed.
    pbs->GetComponent<Engine::Text>()->SetText("layout");
    p->prescription_class = "us";
    p->product = nullptr;
    // The canvas for "au" stays the current one while the prescription is now of class "us". The
    // missing product empties the name but does not stop the directions from being filled in.
    viewer->PopulateWith(*p);
    EXPECT_EQ(pbs->GetComponent<Engine::Text>()->text, "layout");
    EXPECT_TRUE(logs.Contains("Displaying Error Message " + std::string(Calyra::PopulatePrescription::InvalidProductMessage)));
    EXPECT_EQ(Shown("ProductName"), "");
    EXPECT_EQ(Shown("UsageInstructions"), "Take one capsule three times a day");
}

TEST_F(PrescriptionViewerTest, AResponsePictureNamingAPrescriptionUnlocksAndShowsItAfterItsDelay) {
    auto* dialog = Velmora::Globals::MenuObject->GetComponentInChildren<Calyra::PharmacyDialogMenu>(true);
    ASSERT_NE(dialog, nullptr) << "the pharmacy's dialogue menu is the shipped one";
    PharmacyPatientNPC* patient = AddPatient("Jess", "Arden");
    const std::shared_ptr<Prescription> first = Add(false, "first");
    const std::shared_ptr<Prescription> second = Add(false, "second");
    patient->prescriptions = {first, second};
    dialog->requesting = patient;
    Velmora::DialogOption option;
    const struct {
        // The number after the dot counts from 1, so ".2" means the second prescription, and the
        // word before it may begin with either case. The "x" cannot be read as a number and falls
        // back to 1, the first prescription, which is still locked when its turn comes.
        const char* image;
        const std::shared_ptr<Prescription>& unlocked;
    } cases[] = {{"Prescription.2", second}, {"prescription.x", first}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.image);
        auto* response = Engine::GameObject::Create("Response")->AddComponent<Velmora::Response>();
        response->imageResponse = std::make_shared<Velmora::ImageResponse>();
        response->imageResponse->imageName = c.image;
        // The delay ends between the two checks: it has not run out after 30 steps, and it has
        // after 70.
        response->imageResponse->delay = 1.f;
        dialog->DoSpecificActions(option, response);
        Step(30);
        EXPECT_FALSE(c.unlocked->unlocked) << "not before the picture's delay";
        Step(40);
        EXPECT_TRUE(c.unlocked->unlocked);
        // No region is chosen in this test, so "au" must come from the prescription that was
        // unlocked.
        EXPECT_EQ(viewer->currentRegion, "au");
        EXPECT_EQ(Shown("UsageInstructions"), c.unlocked->directions);
    }
    EXPECT_TRUE(logs.Contains("PharmacyImageResponse::Fire:: Could not parse the prescription ID, must be in form "
                              "'prescription.ID'. Assumed 1. [prescription.x]"));
}

} // namespace
} // namespace Testing
