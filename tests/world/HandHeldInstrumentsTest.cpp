/*
 * Tests what happens when a held projectile weapon or thermometer is equipped, used on a target
 * and put away. The fixture builds an avatar with a chain of bones ending in the right hand and
 * records session actions and on-screen text in vectors. Each test drives an instrument through
 * its methods and then reads those vectors, the instrument's flags, the log or
 * Scenario::usedEvents. CarriedObject::carrying, PG13mode, isHeld and usedEvents are static state
 * shared with the code under test, so the order of statements within a test matters.
 */
#include "world/TakeableProjectileWeapon.h"

#include "core/GameScreen.h"
#include "core/SafeLocalize.h"
#include "core/SessionActions.h"
#include "core/UserSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "scenario/PatientVitals.h"
#include "scenario/ResponseFixture.h"
#include "world/AttackableEntity.h"
#include "world/CarriedObject.h"
#include "world/ControlSchemeHandler.h"
#include "world/PlayerManager.h"
#include "world/TakeableThermometer.h"
#include "world/WeaponManager.h"
#include "world/WeaponsSystem.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace Velmora;

namespace {

// The player's avatar with a right hand, a character "bob" (shown as "Bob Reyes") with a body that
// can be shot, and the session log and the game text recorded.
class HandHeldInstrumentsTest : public Testing::ResponseFixture {
protected:
    HandHeldInstrumentsTest() {
        auto* player = scenario->gameObject().AddComponent<PlayerManager>();
        avatar = Engine::GameObject::Create("PlayerMale");
        Engine::Transform* bone = &avatar->transform();
        // Each part becomes the child of the one before it, so the loop leaves `bone` at the right
        // hand, the last name in the list. Reordering the names would change which bone the equip
        // test takes for the hand.
        for (const char* part : {"mixamorig:Hips", "mixamorig:Spine", "mixamorig:Spine1", "mixamorig:Spine2",
                                 "mixamorig:RightShoulder", "mixamorig:RightArm", "mixamorig:RightForeArm",
                                 "mixamorig:RightHand"}) {
            Engine::GameObject* child = Engine::GameObject::Create(part);
            child->transform().SetParent(bone, false);
            child->transform().localPosition = {0.f, 0.1f, 0.f};
            bone = &child->transform();
        }
        hand = bone;
        player->avatar = avatar;
        Globals::playerManager = player;
        // An entry is stored as "action:value", for example "equipped:pistol", in the order the
        // actions arrive.
        SessionActions::SetSink([this](const std::string& action, const std::string& value) {
            actions.push_back(action + ":" + value);
        });
        // Install hands back the views that were in place, and the destructor needs them to undo
        // this.
        previous = GameScreen::Install({[this](const std::string& text) { shown.push_back(text); },
                                        [](const std::string&) { return false; }});
    }
    ~HandHeldInstrumentsTest() override {
        // The world goes first, while the callbacks and the vectors they push into still exist;
        // only then do the earlier views return.
        world.reset();
        GameScreen::Install(previous);
    }

    // Makes an instrument that already counts as taken. The flag is set directly instead of
    // through a pick-up, so the recorded actions hold only what the test itself causes. The name
    // goes to both the scene object and objectName.
    template <typename T> T& Instrument(const std::string& name) {
        auto* instrument = Engine::GameObject::Create(name)->AddComponent<T>();
        instrument->objectName = name;
        instrument->isTaken = true;
        return *instrument;
    }

    // The distance is bob's z coordinate, so it is his range from an instrument left at the
    // origin. His id and shown name differ, which tells apart the events built from each:
    // "bob.shot" uses the id, "player.pistol.fire.bob reyes" the shown name in lower case.
    Testing::JournalCharacter& Bob(float distance) {
        Testing::JournalCharacter& bob = Character("bob", true, true);
        bob.npcID = "bob";
        bob.objectName = "Bob Reyes";
        bob.transform().SetPosition({0.f, 0.f, distance});
        auto* body = bob.gameObject().AddComponent<AttackableEntity>();
        body->SetNpc(&bob);
        return bob;
    }

    // What the context menu finds on a character's body.
    static InteractiveObject& Pointed(Testing::JournalCharacter& character) {
        auto* object = character.gameObject().GetComponent<InteractiveObject>();
        // Adds the component only when there is none, so a second call for the same character
        // returns the same object.
        if (!object) object = character.gameObject().AddComponent<InteractiveObject>();
        object->objectName = character.objectName;
        return *object;
    }

    // Keeps the order of the menu, so the comparisons check the order of the verbs as well as
    // their presence. Passing false asks for the verbs on offer now, not for all of them.
    static std::vector<std::string> Verbs(InteractiveObject& object) {
        std::vector<std::string> verbs;
        for (const auto& [verb, handler] : object.getMenuOptions(false)) verbs.push_back(verb);
        return verbs;
    }

    // An event stays in this static container until it is cleared, so a test that fires twice has
    // to clear it in between.
    static bool Fired(const std::string& id) { return Scenario::usedEvents.contains(id); }

    Engine::GameObject* avatar = nullptr;
    // The last bone of the chain, where an equipped weapon is expected to be parented.
    Engine::Transform* hand = nullptr;
    std::vector<std::string> actions;
    std::vector<std::string> shown;
    GameScreen::Views previous;
};

TEST_F(HandHeldInstrumentsTest, EquippingPutsTheWeaponInTheHandUnlessFamilyModeOrTheHandIsFull) {
    auto& pistol = Instrument<TakeableProjectileWeapon>("pistol");
    EXPECT_FALSE(pistol.canUse) << "no generic use, use-with or give";
    EXPECT_EQ(Verbs(pistol), (std::vector<std::string>{"highlight", "equip"}));

    UserSettings::PG13mode = true;
    // A refusal comes back as a localized message and changes nothing; success is the empty
    // string, as further down.
    EXPECT_EQ(pistol.equip(nullptr), SafeLocalize::Localize("ErrorMessage/PG13 mode is active"));
    EXPECT_FALSE(pistol.isEquipped);
    UserSettings::PG13mode = false;

    auto& other = Instrument<TakeableProjectileWeapon>("other");
    // Any other object in the hand blocks equipping. The reset below is needed before the next
    // equip can succeed.
    CarriedObject::carrying = &other;
    EXPECT_EQ(pistol.equip(nullptr), SafeLocalize::Localize("ErrorMessage/You already have something equipped"));
    CarriedObject::carrying.Reset();

    // Equipping moves the weapon to the hand, so its place is noted here to check that unequip
    // brings it back.
    const Engine::Vector3 before = pistol.transform().position();
    EXPECT_EQ(pistol.equip(nullptr), "");
    EXPECT_TRUE(pistol.isEquipped);
    EXPECT_EQ(pistol.transform().parent(), hand);
    EXPECT_EQ(CarriedObject::carrying.Get(), &pistol);
    EXPECT_EQ(Verbs(pistol), (std::vector<std::string>{"highlight", "unequip"})) << "the player fires by pointing";
    // The avatar is built without an animator. That is logged, but the weapon is equipped all the
    // same.
    EXPECT_TRUE(logs.Contains("TakeableProjectileWeapon::UpdateAnimationState::Could not animate equipping the "
                              "weapon. Couldn't find the animator for the interacting entity."));

    pistol.unequip(nullptr);
    EXPECT_FALSE(pistol.isEquipped);
    EXPECT_FALSE(CarriedObject::carrying);
    EXPECT_EQ(pistol.transform().position(), before);
    // Exactly two entries: the two refused attempts above recorded no action.
    EXPECT_EQ(actions, (std::vector<std::string>{"equipped:pistol", "unequipped:pistol"}));

    // A character may hold one in family mode, and fires it through its verb.
    UserSettings::PG13mode = true;
    Testing::JournalCharacter& bob = Bob(2.f);
    // The interacting entity decides who holds the weapon. It was unset above, which made the
    // player the holder and let family mode refuse him.
    pistol.interactingEntity = &bob.gameObject();
    EXPECT_EQ(pistol.equip(nullptr), "");
    EXPECT_TRUE(bob.gameObject().GetComponent<WeaponsSystem>());
    // A holder without a hand bone is logged, not refused: equip has already returned the empty
    // string.
    EXPECT_TRUE(logs.Contains("Couldn't find right hand mount point on bob"));
    EXPECT_EQ(Verbs(pistol), (std::vector<std::string>{"highlight", "unequip", "fire"}));
}

TEST_F(HandHeldInstrumentsTest, AShotReachesOnlyTargetsInRangeAndItsEventNamesHolderWeaponAndTarget) {
    struct Case {
        float distance;
        bool hit;
    };
    // The range limit is exclusive: at 19.9 the shot lands, at exactly 20 it does not. The fire
    // event is expected in both cases, since it records the shot and not the hit.
    for (const Case c : {Case{19.9f, true}, Case{20.f, false}}) {
        Testing::JournalCharacter& bob = Bob(c.distance);
        auto& pistol = Instrument<TakeableProjectileWeapon>("pistol");
        pistol.UseOn(&Pointed(bob));
        EXPECT_EQ(Fired("bob.shot"), c.hit) << c.distance;
        EXPECT_TRUE(Fired("player.pistol.fire.bob reyes")) << c.distance;
        // Without this, "bob.shot" from the first case would still be there in the second and make
        // a miss look like a hit. Bob and the pistol go too, because the next round makes new ones
        // under the same names.
        Scenario::usedEvents.clear();
        Engine::Object::DestroyImmediate(&bob.gameObject());
        Engine::Object::DestroyImmediate(&pistol.gameObject());
    }

    // A target without an interactive object is named by its scene object; one that is gone is
    // no target any more.
    auto& pistol = Instrument<TakeableProjectileWeapon>("pistol");
    Engine::GameObject* crate = Engine::GameObject::Create("Crate");
    pistol.FireAt(crate);
    EXPECT_TRUE(Fired("player.pistol.fire.crate"));
    Engine::Object::DestroyImmediate(crate);
    // The weapon does not keep its target alive: the reference turns false once the crate is
    // destroyed, and the next event has no target part.
    EXPECT_FALSE(pistol.targeted);
    pistol.UseOn(nullptr);
    EXPECT_TRUE(Fired("player.pistol.fire"));

    Scenario::usedEvents.clear();
    // Using the weapon on nothing keeps a target set beforehand, so the event names the player
    // twice, first as holder and last as target.
    pistol.TargetPlayer(nullptr);
    pistol.UseOn(nullptr);
    EXPECT_TRUE(Fired("player.pistol.fire.player"));
}

TEST_F(HandHeldInstrumentsTest, FiringLastsWhileTheInputIsHeldAndEndsAtTheEndOfTheCurrentWait) {
    auto& pistol = Instrument<TakeableProjectileWeapon>("pistol");
    Engine::GameObject* flash = Engine::GameObject::Create("Flash");
    pistol.firedParticles.emplace_back(flash);
    // The component existed before its particle list was filled, so Awake is called by hand to
    // switch the listed flash off.
    pistol.Awake();
    EXPECT_FALSE(flash->activeSelf());

    ControlSchemeHandler::isHeld = true;
    pistol.UseOn(nullptr);
    EXPECT_TRUE(flash->activeSelf());
    // Waits last 0.5 s, so after 1.2 s the third one is running and ends at 1.5 s. Releasing now
    // clears `firing` by 1.3 s, but the flash stays on until that wait ends, which the five steps
    // to 1.8 s cover.
    Step(12, 0.1f);
    EXPECT_TRUE(pistol.firing) << "still held after 1.2 s";
    ControlSchemeHandler::isHeld = false;
    Step(1, 0.1f);
    EXPECT_FALSE(pistol.firing);
    EXPECT_TRUE(flash->activeSelf()) << "the current 0.5 s wait runs out first";
    Step(5, 0.1f);
    EXPECT_FALSE(flash->activeSelf());

    // With automatic fire off, holding the input adds no further waits: the flash is on at 0.4 s
    // and off by 0.6 s although isHeld is still true.
    pistol.automatic = false;
    ControlSchemeHandler::isHeld = true;
    pistol.UseOn(nullptr);
    Step(4, 0.1f);
    EXPECT_TRUE(flash->activeSelf());
    Step(2, 0.1f);
    EXPECT_FALSE(flash->activeSelf()) << "one use, half a second";
    // The flag is static and would otherwise stay set after this test.
    ControlSchemeHandler::isHeld = false;
}

TEST_F(HandHeldInstrumentsTest, TheThermometerReadsACharactersTemperatureAndIsNoWeapon) {
    auto& thermometer = Instrument<TakeableThermometer>("thermometer");
    EXPECT_EQ(Verbs(thermometer), (std::vector<std::string>{"use"}));
    thermometer.equip(nullptr);
    EXPECT_EQ(Verbs(thermometer), (std::vector<std::string>{"unequip"}));

    auto& box = Instrument<TakeableProjectileWeapon>("box");
    // A target that is no character gives a message instead of a reading, and the thermometer
    // stays in the hand.
    thermometer.UseOn(&box);
    EXPECT_EQ(shown.back(), SafeLocalize::Localize("ErrorMessage/Cant get a reading"));
    EXPECT_TRUE(thermometer.isEquipped);

    Testing::JournalCharacter& bob = Bob(1.f);
    // The reading comes from the vitals, so they must exist before the thermometer is used. It is
    // shown with one decimal, 37 as "37.0".
    bob.vitals = std::make_unique<PatientVitals>(nullptr);
    bob.vitals->temperature = 37.f;
    const float germs = Globals::playerManager->GetHandGerms();
    thermometer.UseOn(&Pointed(bob));
    EXPECT_EQ(shown.back(), "Temperature: 37.0");
    EXPECT_TRUE(Fired("player.temperature.bob"));
    // A successful reading puts the thermometer away by itself, unlike the failed one above.
    EXPECT_FALSE(thermometer.isEquipped);
    EXPECT_FLOAT_EQ(Globals::playerManager->GetHandGerms(), germs + 0.5f) << "the learner touched the patient";

    // Shot is called directly with the thermometer as the weapon, so it is the body that has to
    // tell it from a gun.
    bob.gameObject().GetComponent<AttackableEntity>()->Shot(&thermometer.gameObject());
    EXPECT_FALSE(Fired("bob.shot")) << "pointing the thermometer is no attack";
}

TEST_F(HandHeldInstrumentsTest, TheWeaponManagerFindsAWeaponByItsObjectName) {
    auto* manager = scenario->gameObject().AddComponent<WeaponManager>();
    auto& fists = Instrument<TakeableProjectileWeapon>("Fists");
    // The references stay valid because the scene objects own the components; the manager's list
    // only points at them.
    manager->weapons = {&Instrument<TakeableProjectileWeapon>("Pistol"), &fists};
    EXPECT_EQ(manager->GetWeapon("Fists"), &fists);
    // Names are compared with exact case, and a name that is not found gives null.
    EXPECT_EQ(manager->GetWeapon("fists"), nullptr);
}

} // namespace
