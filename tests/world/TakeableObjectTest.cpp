/*
 * Exercises the verbs of a TakeableObject: which are offered, and what take, look at, give to and
 * interact do to the object, the inventory and the player's avatar. The fixture replaces the
 * session log sink and the game screen with recorders, so tests compare plain string lists instead
 * of a user interface. RunVerb picks a handler from the full verb table, while Verbs lists what a
 * given actor is offered. The outcome often depends on interactingEntity, which tests set before
 * they ask for verbs or run one.
 */
#include "world/TakeableObject.h"

#include "core/GameScreen.h"
#include "core/Globals.h"
#include "core/SessionActions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "scenario/RunningScenario.h"
#include "world/CarriedObject.h"
#include "world/PlayerManager.h"
#include "world/VerbTables.h"

#include <algorithm>
#include <string>
#include <vector>

using Velmora::InteractiveObject;
using Velmora::TakeableObject;

namespace {

using Testing::RunVerb;
using Testing::Verbs;

// Notes what it is handed, as a character does.
class Receiver : public InteractiveObject {
public:
    // A null object is noted as "none", so a handover without an object would still show up in the
    // list.
    void Given(TakeableObject* t) override { received.push_back(t ? t->objectName : "none"); }
    std::vector<std::string> received;
};
ENGINE_REGISTER_TYPE(Receiver, Velmora::InteractiveObject, "Testing.Receiver") {
    (void)type;
}

// A running scenario with the player's avatar, the session log and the game screen recorded.
class TakeableObjectTest : public Testing::RunningScenario {
protected:
    TakeableObjectTest() {
        auto* player = scenario->gameObject().AddComponent<Velmora::PlayerManager>();
        avatar = Engine::GameObject::Create("Player");
        player->avatar = avatar;
        Velmora::SessionActions::SetSink(
            [this](const std::string& action, const std::string& value) { actions.push_back(action + ":" + value); });
        // Install hands back the views that were in place, which the destructor needs to restore.
        previous = Velmora::GameScreen::Install(
            {[this](const std::string& text) { shown.push_back(text); },
             [this](const std::string& image) {
                 // The picture is noted even when pictureMenu is false; the returned value tells
                 // the caller whether a menu could show it.
                 pictures.push_back(image);
                 return pictureMenu;
             }});
    }
    ~TakeableObjectTest() override {
        world.reset(); // before the recorders it logs into
        // The recording views capture this fixture, so they must not stay installed after it is
        // gone.
        Velmora::GameScreen::Install(previous);
    }

    TakeableObject* Make(const std::string& objectName) {
        // The scene name differs from objectName on purpose: Make("Lid") gives the scene object
        // "LidObj". Tests can then tell which of the two names a lookup uses.
        auto* object = Engine::GameObject::Create(objectName + "Obj")->AddComponent<TakeableObject>();
        object->objectName = objectName;
        object->DoTranslation();
        return object;
    }

    static Velmora::PlayerManager& Player() { return *Velmora::Globals::playerManager; }

    Engine::GameObject* avatar = nullptr;
    std::vector<std::string> actions;
    std::vector<std::string> shown;
    std::vector<std::string> pictures;
    bool pictureMenu = true;
    Velmora::GameScreen::Views previous;
};

TEST_F(TakeableObjectTest, VerbsFollowTheFlagsAndWhoActs) {
    TakeableObject* box = Make("Box");
    // Takes "use" out of the table, which is otherwise offered, as the reset test shows.
    box->canUse = false;
    box->interactingEntity = avatar;
    EXPECT_EQ(Verbs(box->getMenuOptions(false)), (std::vector<std::string>{"take"}));
    box->interactingEntity = nullptr;
    EXPECT_EQ(Verbs(box->getMenuOptions(false)), (std::vector<std::string>{"highlight", "take"}))
        << "a character or no one acting is offered the highlight";

    box->interactingEntity = avatar;
    box->canUseWith = box->givable = true;
    box->visualInspectionImage = "label";
    EXPECT_EQ(Verbs(box->getMenuOptions(false)),
              (std::vector<std::string>{"look at", "take", "use with", "give to"}));
}

TEST_F(TakeableObjectTest, ThePlayerTakesAnObjectIntoTheInventoryUntilItIsReset) {
    Engine::GameObject* shelf = Engine::GameObject::Create("Shelf");
    TakeableObject* box = Make("Box");
    box->transform().SetParent(&shelf->transform());
    box->transform().SetPosition({1.f, 2.f, 3.f});
    // Run by hand once the shelf and the position are set, since ResetState is later expected to
    // bring back this parent and the height of 2.
    box->Awake();
    box->interactingEntity = avatar;

    EXPECT_EQ(RunVerb(*box, "take"), "Box has been added to your inventory ('i').");
    EXPECT_EQ(actions, (std::vector<std::string>{"took:Box"}));
    ASSERT_EQ(Player().inventory.size(), 1u);
    EXPECT_EQ(Player().inventory[0].Get(), box);
    EXPECT_TRUE(box->isTaken);
    EXPECT_EQ(box->transform().parent(), &avatar->transform());
    // A taken object is not destroyed; it hangs under the avatar far below the scene, out of
    // sight, and can be brought back.
    EXPECT_FLOAT_EQ(box->transform().position().y, -1000.f);
    EXPECT_EQ(box->sourceParent.Get(), &shelf->transform());
    EXPECT_EQ(Verbs(box->getMenuOptions(false)), (std::vector<std::string>{"use"}));

    box->ResetState();
    // The actor is named again before the verbs are read, because with no one acting the table
    // would also offer "highlight".
    box->interactingEntity = avatar;
    EXPECT_FALSE(box->isTaken);
    EXPECT_EQ(box->transform().parent(), &shelf->transform());
    EXPECT_FLOAT_EQ(box->transform().position().y, 2.f);
    EXPECT_EQ(Verbs(box->getMenuOptions(false)), (std::vector<std::string>{"take", "use"}));
}

// When someone other than the avatar takes the object, it is still marked as taken and parented to
// the player's avatar, but the reply and the inventory stay empty.
TEST_F(TakeableObjectTest, ACharacterTakesOutOfSightButNotIntoTheInventory) {
    TakeableObject* box = Make("Box");
    box->interactingEntity = Engine::GameObject::Create("Nurse");
    EXPECT_EQ(RunVerb(*box, "take"), "");
    EXPECT_TRUE(Player().inventory.empty());
    EXPECT_TRUE(box->isTaken);
    EXPECT_EQ(box->transform().parent(), &avatar->transform());
}

TEST_F(TakeableObjectTest, MissingAvatarOrPictureMenuLogsAndDoesNothing) {
    TakeableObject* box = Make("Box");
    box->visualInspectionImage = "label";
    pictureMenu = false;
    EXPECT_EQ(RunVerb(*box, "look at"), "");
    // Destroyed at once, so the player manager has no living avatar when "take" runs. The verb
    // must then give up before it marks, moves or logs anything as taken.
    Engine::GameObject::DestroyImmediate(avatar);
    EXPECT_EQ(RunVerb(*box, "take"), "");
    EXPECT_FALSE(box->isTaken);
    EXPECT_EQ(box->transform().parent(), nullptr);
    EXPECT_TRUE(actions.empty());
    EXPECT_TRUE(logs.Contains("TakeableObject::visuallyinspect::There is no picture menu to show Box in."));
    EXPECT_TRUE(logs.Contains("TakeableObject::take::There is no player avatar to carry Box."));
}

TEST_F(TakeableObjectTest, UsingACarriedObjectHandsItOverAndFiresGiven) {
    TakeableObject* box = Make("Box");
    box->givable = true;
    // Giving has two stages: this verb makes the box the carried object, and UseOn later passes it
    // to the receiver and clears the carrying reference.
    RunVerb(*box, "give to");
    EXPECT_EQ(Velmora::CarriedObject::carrying.Get(), box);

    auto* nurse = Engine::GameObject::Create("Nurse")->AddComponent<Receiver>();
    EXPECT_EQ(box->UseOn(nurse), "");
    EXPECT_EQ(nurse->received, (std::vector<std::string>{"Box"}));
    // The event name carries the object's name in lower case, so "Box" fires "player.box.given".
    EXPECT_TRUE(Velmora::Scenario::usedEvents.contains("player.box.given"));
    EXPECT_FALSE(Velmora::CarriedObject::carrying);

    auto* table = Engine::GameObject::Create("Table")->AddComponent<InteractiveObject>();
    // A plain InteractiveObject has no use for a gift and answers on the game screen, unlike
    // Receiver, which overrides Given.
    table->Given(box);
    EXPECT_EQ(shown, (std::vector<std::string>{"That doesn't work."}));
}

TEST_F(TakeableObjectTest, LookingAtShowsThePictureAndInteractMatchesTheSceneObjectName) {
    TakeableObject* box = Make("Box");
    box->visualInspectionImage = "label";
    box->visualInspectionMessage = "A label";
    EXPECT_EQ(RunVerb(*box, "look at"), "A label");
    EXPECT_EQ(pictures, (std::vector<std::string>{"label"}));

    // The match is on the scene name. Lid has objectName "Lid" and scene name "LidObj", so it is
    // accepted; the other has objectName "LidObj" but scene name "LidObjObj" and is refused. The
    // session log still uses objectName for both.
    box->interactableItemName = "LidObj";
    TakeableObject* lid = Make("Lid");
    TakeableObject* other = Make("LidObj");
    EXPECT_EQ(box->interact(lid), "interacted");
    EXPECT_EQ(box->interact(other), "You can't do that...");
    EXPECT_EQ(actions, (std::vector<std::string>{"looked at:Box", "used Box with:Lid",
                                                 "attempted to use Box with:LidObj"}));
}

} // namespace
