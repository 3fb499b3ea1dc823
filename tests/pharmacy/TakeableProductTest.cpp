/*
 * Runs a product's menu verbs inside a running scenario and checks what they leave behind in the
 * inventory, the carried object, the score events, the sounds and the session actions. The fixture
 * diverts sounds and actions into its own lists through static hooks before any verb runs.
 * Products are built from small XML entries by LoadFromXml, with the player's avatar as the entity
 * acting on them. The last test goes on to what remains of a product once its game object is
 * destroyed.
 */
#include "pharmacy/TakeableProduct.h"

#include "core/GameSounds.h"
#include "core/SafeLocalize.h"
#include "core/SessionActions.h"
#include "core/UserSettings.h"
#include "engine/core/GameObject.h"
#include "pharmacy/InstructionsLabel.h"
#include "pharmacy/ProductProvision.h"
#include "scenario/RunningScenario.h"
#include "scenario/Score.h"
#include "world/CarriedObject.h"
#include "world/Conversationalist.h"
#include "world/PlayerManager.h"
#include "world/VerbTables.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace Testing {
namespace {

using Calyra::TakeableProduct;
using Velmora::InteractiveObject;

// A catalogue product standing on a shelf in a running scenario, the player's avatar acting on it.
class TakeableProductTest : public RunningScenario {
protected:
    TakeableProductTest() {
        Velmora::UserSettings::gamerControls = false;
        player = scenario->gameObject().AddComponent<Velmora::PlayerManager>();
        player->avatar = Engine::GameObject::Create("Player");
        Velmora::GameSounds::SetOutput({nullptr, [this](const std::string& effect) { sounds.push_back(effect); }});
        // An action and its value are joined by a colon, so tasting is recorded as "used
        // product:Paracetamol [20]".
        Velmora::SessionActions::SetSink(
            [this](const std::string& action, const std::string& value) { actions.push_back(action + ":" + value); });
        product = Product("Paracetamol", "20", -3, false);
        Step();
    }
    ~TakeableProductTest() override {
        // The world goes first, while the sound list can still take what it plays. SetOutput then
        // drops the callback that captured this fixture, which would otherwise outlive it in
        // static state.
        world.reset();
        Velmora::GameSounds::SetOutput({});
    }

    // The id is the name and pack run together, "Paracetamol20", while the object's name becomes
    // "Paracetamol [20]". The canAdminister element is written only when true, so the other
    // products cover an entry that lacks it.
    TakeableProduct* Product(const std::string& name, const std::string& pack, int score, bool canAdminister) {
        pugi::xml_document document;
        const std::string xml = "<product id=\"" + name + pack + "\"><shelf>0</shelf><pack_size>" + pack +
                                "</pack_size><name>" + name + "</name><default_score>" + std::to_string(score) +
                                "</default_score>" + (canAdminister ? "<canAdminister>1</canAdminister>" : "") +
                                "</product>";
        document.load_string(xml.c_str());
        auto* made = Engine::GameObject::Create("Products")->AddComponent<TakeableProduct>();
        made->LoadFromXml(document.first_child());
        made->interactingEntity = player->avatar;
        return made;
    }

    // The verbs keep their menu order, so the comparisons check the order as well as the choice.
    static std::vector<std::string> Offered(InteractiveObject& object) { return Verbs(object.getMenuOptions(false)); }

    Velmora::PlayerManager* player = nullptr;
    TakeableProduct* product = nullptr;
    std::vector<std::string> sounds;
    std::vector<std::string> actions;
};

TEST_F(TakeableProductTest, AShelfProductIsExaminedTakenTastedGivenAndAdministeredOnlyWhenItsEntryAllows) {
    EXPECT_EQ(Offered(*product), (std::vector<std::string>{"examine", "take", "use", "give to"}));
    TakeableProduct* injection = Product("Adrenaline", "1", -5, true);
    EXPECT_EQ(Offered(*injection), (std::vector<std::string>{"examine", "take", "use", "give to", "administer"}));

    // Kept from before the take, because taking must leave the parent unchanged: the product
    // enters the inventory as a reference and is not moved in the scene.
    const Engine::Transform* shelfPlace = product->transform().parent();
    EXPECT_EQ(RunVerb(*product, "take"),
              "Paracetamol [20] " + Velmora::SafeLocalize::Localize("Objects/added to your inventory") + ".");
    EXPECT_TRUE(product->isTaken);
    EXPECT_EQ(product->transform().parent(), shelfPlace) << "it stays where it stands";
    ASSERT_EQ(player->inventory.size(), 1u);
    EXPECT_EQ(player->inventory.front().Get(), product);
    EXPECT_EQ(sounds, (std::vector<std::string>{"Take"}));
    // Once taken, the product no longer offers "take", and the other verbs keep their order.
    EXPECT_EQ(Offered(*product), (std::vector<std::string>{"examine", "use", "give to"}));

    // The injection has not been taken, so administering does not depend on its being in the
    // inventory.
    RunVerb(*injection, "administer");
    EXPECT_EQ(Velmora::CarriedObject::carrying.Get(), injection);
    EXPECT_TRUE(injection->isAdministering);
}

TEST_F(TakeableProductTest, TastingScoresThreeTimesTheDefaultScoreOnceAndSwallowsEveryTime) {
    const std::string used = Velmora::SafeLocalize::Localize("Functions/used") + " Paracetamol [20]";
    EXPECT_EQ(RunVerb(*product, "use"), used);
    RunVerb(*product, "use");

    ASSERT_EQ(scenario->scoreEvents.size(), 1u) << "the same taste is scored once";
    const Velmora::ScoreEvent& tasted = scenario->scoreEvents.begin()->second;
    // The fixture's product has a default score of -3, and three times that is -9. The second
    // taste adds neither an event nor points, though its sound and its session action are both
    // recorded again.
    EXPECT_EQ(tasted.score->score, -9);
    EXPECT_EQ(tasted.context, used);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Swallow"), 2);
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "used product:Paracetamol [20]"), 2);
}

TEST_F(TakeableProductTest, GivenToACharacterTheCaptionReadsGiveToAndTheSameNameAndPackAreOneProduct) {
    auto* character = Engine::GameObject::Create("Customer");
    // The Conversationalist beside the body is what makes this a character to give to. The counter
    // has an InteractiveObject alone, so the product is used with it instead.
    character->AddComponent<Velmora::Conversationalist>();
    auto* body = character->AddComponent<InteractiveObject>();
    auto* counter = Engine::GameObject::Create("Counter")->AddComponent<InteractiveObject>();
    using Velmora::SafeLocalize;
    EXPECT_EQ(product->GetVerb(body), SafeLocalize::Localize("Objects/Give"));
    EXPECT_EQ(product->GetPreposition(body), SafeLocalize::Localize("Objects/to"));
    EXPECT_EQ(product->GetVerb(counter), SafeLocalize::Localize("Objects/Use"));
    EXPECT_EQ(product->GetPreposition(counter), SafeLocalize::Localize("Objects/with"));
    // If both terms gave the same words, the caption checks above could not tell giving from
    // using.
    EXPECT_NE(SafeLocalize::Localize("Objects/Give"), SafeLocalize::Localize("Objects/Use"));

    // Giving takes two steps: the menu verb, then UseOn with the chosen character. The event is
    // recorded under the product's name in lower case, and nothing is carried afterwards.
    RunVerb(*product, "give to");
    product->UseOn(body);
    EXPECT_TRUE(Velmora::Scenario::usedEvents.contains("player.paracetamol [20].given"));
    EXPECT_FALSE(Velmora::CarriedObject::carrying);

    // The id and the default score both differ here and the products are still equal. A pack of
    // 100 instead of 20 is enough to make them different.
    TakeableProduct* sameBox = Product("Paracetamol", "20", -1, false);
    sameBox->id = "another id";
    EXPECT_TRUE(product->Equals(*sameBox));
    EXPECT_FALSE(product->Equals(*Product("Paracetamol", "100", -3, false)));
}

// What a patient keeps of a product handed over is assessed at the end, after the catalogue was
// unloaded and its products destroyed.
TEST_F(TakeableProductTest, AHandedOverProductIsAssessedFromItsSnapshotAfterTheShelfProductIsGone) {
    // The label, dose and route are not in the product's XML, so a snapshot that merely reloaded
    // the entry would lose them.
    product->instructionsLabel = std::make_shared<Calyra::InstructionsLabel>();
    product->administeringDose = 2.5f;
    product->administeringRoute = 1;
    const std::shared_ptr<TakeableProduct> kept = product->Snapshot();
    // From here on the product pointer dangles and only the snapshot may be read. The snapshot
    // therefore has to be taken first and must not lean on the destroyed game object.
    Engine::Object::DestroyImmediate(&product->gameObject());
    Step();

    EXPECT_EQ(kept->id, "Paracetamol20");
    EXPECT_EQ(kept->objectName, "Paracetamol [20]");
    EXPECT_EQ(kept->displayName, "Paracetamol [20]");
    EXPECT_EQ(kept->defaultScore->score, -3);
    EXPECT_EQ(kept->administeringDose, 2.5f);
    EXPECT_EQ(kept->administeringRoute, 1);
    ASSERT_TRUE(kept->instructionsLabel);

    pugi::xml_document rule;
    rule.load_string("<provided_product id='Paracetamol20' type='0' strength='0'><score modifier='4'>Right.</score>"
                     "</provided_product>");
    Calyra::ProductProvision provision;
    provision.LoadFromXml(rule.first_child());
    // The rule and the snapshot carry the same id, "Paracetamol20". Nothing earlier in this test
    // has scored, so the single event comes from this evaluation.
    EXPECT_TRUE(provision.Evaluate(*kept, true));
    EXPECT_EQ(scenario->scoreEvents.size(), 1u);
}

} // namespace
} // namespace Testing
