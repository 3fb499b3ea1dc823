/*
 * Drives the dose administration screen from the verb on a carried product to the dose reaching
 * the patient. The fixture hangs the screen under the global menu object and creates the player
 * and the patient. A test then makes a product with Capsules(), uses it through Administer() and
 * works the screen's own widgets by their paths. Results are read from the patient's
 * productsProvided, the player's inventory and hand germs, the scenario's score events and the
 * log. The verb has to be run before the product is used, since it decides whether the use opens
 * the screen or hands the product over.
 */
#include "core/Globals.h"
#include "core/SafeLocalize.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/text/InvariantNumber.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "pharmacy/PharmacyPatientNPC.h"
#include "pharmacy/TakeableProduct.h"
#include "scenario/RunningScenario.h"
#include "scenario/Score.h"
#include "ui/Calyra/DoseAdministrationMenu.h"
#include "world/CarriedObject.h"
#include "world/PlayerManager.h"
#include "world/VerbTables.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Testing {
namespace {

using Calyra::TakeableProduct;

// The shipped dose administration screen on the menu object, a patient at the counter and the
// player carrying amoxicillin capsules chosen for administering.
class DoseAdministrationScreenTest : public RunningScenario {
protected:
    DoseAdministrationScreenTest() {
        player = scenario->gameObject().AddComponent<Velmora::PlayerManager>();
        player->avatar = Engine::GameObject::Create("Player");
        Velmora::Globals::MenuObject = Engine::GameObject::Create("Main Menu");
        // A fatal assertion cannot be used in a constructor, so a template that is not found is
        // only reported here and menu stays null. That is why each test begins by asserting that
        // menu is set.
        const Engine::Template* stored = Engine::Template::Find("Dose Administration Menu");
        EXPECT_NE(stored, nullptr);
        if (stored) menu = Engine::Object::Instantiate(*stored, &Velmora::Globals::MenuObject->transform())
                               ->GetComponent<Calyra::DoseAdministrationMenu>();
        patient = Engine::GameObject::Create("Jess")->AddComponent<Calyra::PharmacyPatientNPC>();
        patient->npcID = "customer";
        patient->objectName = patient->displayName = "Jess Arden";
        Step();
    }

    // Each call makes a new object and puts its product in the inventory, so products of earlier
    // calls stay there until they are given or cleared.
    TakeableProduct* Capsules() {
        auto* product = Engine::GameObject::Create("Products")->AddComponent<TakeableProduct>();
        product->id = "au-0501";
        product->objectName = product->displayName = "Amoxicillin 500mg capsules [20]";
        product->form = "Capsule";
        product->canAdminister = true;
        product->interactingEntity = player->avatar;
        player->take(product);
        return product;
    }

    // The learner chooses "administer" and uses the product on `target`.
    void Administer(TakeableProduct& product, Velmora::InteractiveObject& target) {
        RunVerb(product, "administer");
        product.UseOn(&target);
        Step();
    }

    // The path starts at the screen's panel. A missing object is reported with its path and gives
    // null; the check is not fatal because a fatal assertion cannot stand in a function that
    // returns a value.
    template <typename T> T* Part(const std::string& path) const {
        Engine::Transform* found = menu->transform().Find("Dose Administration Canvas/Panel/" + path);
        EXPECT_NE(found, nullptr) << path;
        return found ? found->GetComponent<T>() : nullptr;
    }
    Engine::InputField* Dose() const { return Part<Engine::InputField>("Dose"); }
    bool Usable() const { return Part<Engine::Button>("Administer")->interactable; }
    std::string Noun() const { return Part<Engine::Text>("Form")->text; }
    void Click() const { Part<Engine::Button>("Administer")->onClick.Invoke(); }

    Velmora::PlayerManager* player = nullptr;
    Calyra::DoseAdministrationMenu* menu = nullptr;
    Calyra::PharmacyPatientNPC* patient = nullptr;
};

TEST_F(DoseAdministrationScreenTest, AdministeringToAPatientOpensTheScreenAndCountsTheHandsOnlyForPatients) {
    ASSERT_NE(menu, nullptr);
    scenario->scenarioManifestItem.enforceHandHygiene = true;
    // Starting at 2 makes the single accepted use show as 3, and the refused uses below must leave
    // it at 3.
    player->handGerms = 2;
    TakeableProduct* capsules = Capsules();
    Administer(*capsules, *patient);

    EXPECT_TRUE(menu->isOpen);
    EXPECT_EQ(menu->selectedPatient.Get(), patient);
    EXPECT_EQ(menu->selectedProduct.Get(), capsules);
    EXPECT_FALSE(Velmora::CarriedObject::carrying) << "the hand is emptied";
    EXPECT_EQ(player->handGerms, 3.f);
    // Asserting exactly one event first makes it valid to read begin() on the next line.
    ASSERT_EQ(scenario->scoreEvents.size(), 1u);
    const Velmora::ScoreEvent& unclean = scenario->scoreEvents.begin()->second;
    EXPECT_EQ(unclean.score->score, -2);
    EXPECT_EQ(unclean.context, Velmora::SafeLocalize::Localize("ScoreCard/Administered medicine"));
    EXPECT_EQ(player->inventory.size(), 1u) << "nothing is given before a dose is entered";
    // The screen has to be shut here, or isOpen would still be true from the first use when the
    // refused ones are checked.
    menu->close(false, true);

    // A caller on the telephone takes no medicine; nor does anything else. The screen stays shut.
    patient->canBeAdministeredTo = false;
    Administer(*capsules, *patient);
    auto* counter = Engine::GameObject::Create("Counter")->AddComponent<Velmora::InteractiveObject>();
    Administer(*capsules, *counter);
    EXPECT_FALSE(menu->isOpen);
    EXPECT_FALSE(Velmora::CarriedObject::carrying);
    EXPECT_EQ(player->handGerms, 3.f);

    // Administering was for that one use: the product is handed over next time.
    patient->canBeAdministeredTo = true;
    // The patient accepts medicine again, so only the other verb can be the reason that the screen
    // stays shut.
    RunVerb(*capsules, "give to");
    capsules->UseOn(patient);
    EXPECT_FALSE(menu->isOpen);
    EXPECT_TRUE(Velmora::Scenario::usedEvents.contains("customer.product_given"));
}

TEST_F(DoseAdministrationScreenTest, TheTypedDoseDecidesWhetherTheButtonGivesTheProduct) {
    ASSERT_NE(menu, nullptr);
    // Built from the localised text, so the comparison does not depend on the wording of one
    // language.
    const std::string decimalError =
        "Displaying Error Message " + Velmora::SafeLocalize::Localize("ErrorMessage/Must enter a decimal value");
    // Each entry of typed is the whole content of the field after one change, as typing would
    // leave it. "2" then "" falls back to the singular, while "2" then "2a" still shows the
    // plural. An empty or negative dose keeps the button usable and is turned down only on the
    // click.
    const struct {
        std::vector<const char*> typed;
        bool usable;
        const char* noun;
        std::optional<float> given; // none: the click gives nothing
    } cases[] = {
        {{"2", "2.", "2.5"}, true, "capsules", 2.5f},
        {{"1"}, true, "capsule", 1.f},
        {{"2", ""}, true, "capsule", std::nullopt},
        {{"-", "-3"}, true, "capsule", std::nullopt},
        {{"2", "2a"}, false, "capsules", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.back());
        TakeableProduct* capsules = Capsules();
        Administer(*capsules, *patient);
        // The same patient serves all rounds and keeps what was given, so the round is judged by
        // the growth of this count and not by its size.
        const std::size_t received = patient->productsProvided.size();
        // The route is set before any dose is typed and must reach the product at once, without
        // waiting for the button.
        Part<Engine::Dropdown>("Route")->SetValue(3);
        EXPECT_EQ(capsules->administeringRoute, 3);
        for (const char* text : c.typed) Dose()->SetText(text);

        EXPECT_EQ(Usable(), c.usable);
        EXPECT_EQ(Noun(), c.noun);
        EXPECT_EQ(logs.Contains(decimalError), !c.usable) << "only text that is no number opens the error box";
        // The "2a" round is never clicked, so its hint below is still "Dose"; the clicked rounds
        // without a valid dose show "invalid dose" instead.
        if (c.usable) Click();
        if (c.given) {
            ASSERT_EQ(patient->productsProvided.size(), received + 1);
            EXPECT_EQ(patient->productsProvided.back()->administeringDose, *c.given);
            EXPECT_EQ(patient->productsProvided.back()->administeringRoute, 3);
            EXPECT_TRUE(player->inventory.empty());
            EXPECT_FALSE(menu->isOpen) << "the screen goes back once the dose is given";
            // For the first case the line ends in "Jess Arden 2.5//3": the dose, two slashes and
            // the route.
            EXPECT_TRUE(logs.Contains("Administering Amoxicillin 500mg capsules [20] to Jess Arden " +
                                      Engine::InvariantNumber::Format(*c.given) + "//3"));
        } else {
            EXPECT_EQ(patient->productsProvided.size(), received);
            EXPECT_EQ(Dose()->placeholder->text, c.usable ? "invalid dose" : "Dose");
            menu->close(false, true);
            // The product was not given and is still held; without this the inventory of a later
            // round would not start empty.
            player->inventory.clear();
        }
        // Clears the decimal error along with the rest, so one round's messages cannot satisfy or
        // spoil the checks of the next.
        logs.Clear();
    }
}

TEST_F(DoseAdministrationScreenTest, OpeningAgainStartsWithAnEmptyDoseAndKeepsTheRouteForTheNewProduct) {
    ASSERT_NE(menu, nullptr);
    Administer(*Capsules(), *patient);
    Part<Engine::Dropdown>("Route")->SetValue(2);
    Dose()->SetText("0");
    Click();
    EXPECT_TRUE(menu->isOpen) << "a dose of 0 gives nothing";
    menu->close(false, true);

    TakeableProduct* next = Capsules();
    Administer(*next, *patient);
    EXPECT_EQ(Dose()->text(), "");
    EXPECT_FALSE(Usable());
    EXPECT_EQ(Dose()->placeholder->text, "Dose") << "the hint of a fresh dose";
    // Nobody touches the dropdown for the second product: route 2, chosen for the first one, stays
    // selected and is written to the new product as the screen opens.
    EXPECT_EQ(Part<Engine::Dropdown>("Route")->value(), 2);
    EXPECT_EQ(next->administeringRoute, 2);
    Part<Engine::Dropdown>("Route")->SetValue(0);
    EXPECT_EQ(next->administeringRoute, 0);
    EXPECT_EQ(Part<Engine::Dropdown>("Route")->options.front().text, "Oral") << "route 0 of the dose bands";
}

} // namespace
} // namespace Testing
