/*
 * Drives the context menu through taps, looks and button clicks, and judges it by the scenario
 * events fired, the game text shown and the rows left in its panel. Most cases set the object
 * looked at by hand and tap for one frame; the later ones turn on the camera ray and let it pick.
 * The menu's look state, the control scheme, the tap flag and the used events are static or
 * global, so the cases set or clear what they depend on before each step that reads it.
 */
#include "ui/ContextMenu.h"

#include "core/Globals.h"
#include "core/TimedDestroy.h"
#include "core/UserSettings.h"
#include "engine/animation/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/model/ModelRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenario/RunningScenario.h"
#include "ui/TextController.h"
#include "world/CarriedObject.h"
#include "world/ControlSchemeHandler.h"
#include "world/PlayerManager.h"
#include "world/Reacher.h"
#include "world/TakeableObject.h"
#include "world/TouchableObject.h"

#include <glm/geometric.hpp>

#include <string>
#include <utility>
#include <vector>

using Velmora::ContextMenu;
using Velmora::ControlSchemeHandler;
using Velmora::InteractiveObject;
using Velmora::Scenario;

namespace {

// The shipped context menu and game text over a running scenario with the player's avatar, in the
// basic scheme.
class ContextMenuTest : public Testing::RunningScenario {
protected:
    // The globals for the menu and the game text are filled before the first frame runs. The
    // avatar is a bare object here; the case about reaching replaces it with one that has
    // shoulders and hands.
    ContextMenuTest() {
        Velmora::UserSettings::gamerControls = false;
        menu = Instantiate("Context Menu")->GetComponent<ContextMenu>();
        menu->canCast = false; // the cases set what is looked at; the picking case turns it on
        Velmora::Globals::contextMenu = &menu->gameObject();
        Velmora::Globals::gameText = Instantiate("Game Text")->GetComponent<Velmora::TextController>();
        auto* player = scenario->gameObject().AddComponent<Velmora::PlayerManager>();
        player->avatar = Engine::GameObject::Create("Player");
        Step();
    }

    static Engine::GameObject* Instantiate(const char* name) {
        const Engine::Template* stored = Engine::Template::Find(name);
        EXPECT_NE(stored, nullptr) << name;
        return Engine::Object::Instantiate(*stored);
    }

    // The game object is named "BinObj" for "Bin": log messages use the first, while titles,
    // captions and event ids such as "player.bin.examine" come from the second. Each object made
    // here can be examined, so "Examine" heads the button lists and a further verb makes two.
    template <class Kind = InteractiveObject>
    static Kind* Object(const std::string& objectName) {
        auto* object = Engine::GameObject::Create(objectName + "Obj")->AddComponent<Kind>();
        object->objectName = objectName;
        object->canExamine = true;
        object->DoTranslation();
        return object;
    }

    // A tap lasts one frame, as the gesture handler reports it; returns whether it was used.
    bool Tap(InteractiveObject* at) {
        // With the camera ray off, the object set here is still the one looked at when the frame
        // runs.
        menu->SetLookingAt(at);
        ControlSchemeHandler::isTapping = true;
        Step();
        // The menu clears the flag when it uses the tap. The exchange reads what is left and
        // clears it too, so an unused tap does not run on into the next frame.
        return !std::exchange(ControlSchemeHandler::isTapping, false);
    }

    // The buttons not yet on their way out.
    std::vector<Engine::Transform*> Rows() const {
        // A removed button stays in the hierarchy until its destruction is carried out, so
        // counting it would shift the indices given to Click.
        std::vector<Engine::Transform*> rows;
        Engine::Transform& list = *menu->canvasUI->transform().Find("Panel/Buttons");
        for (int i = 0; i < list.childCount(); ++i)
            if (!list.GetChild(i)->gameObject().destroyPending()) rows.push_back(list.GetChild(i));
        return rows;
    }

    std::vector<std::string> Buttons() const {
        std::vector<std::string> captions;
        for (Engine::Transform* row : Rows())
            captions.push_back(row->Find("ButtonText")->GetComponent<Engine::Text>()->text);
        return captions;
    }

    // The handler is invoked directly, without a pointer event. An index past the last live row
    // throws from at() and fails the test.
    void Click(std::size_t button) const { Rows().at(button)->GetComponent<Engine::Button>()->onClick.Invoke(); }

    static bool Fired(const std::string& id) { return Scenario::usedEvents.contains(id); }
    static std::string GameText() { return Velmora::Globals::gameText->text; }

    // The camera stays at the origin and looks along positive z, so objects placed at x and y 0
    // lie on its ray.
    static Engine::GameObject* MainCamera() {
        auto* camera = Engine::GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        camera->AddComponent<Engine::Camera>();
        return camera;
    }

    ContextMenu* menu = nullptr;
};

TEST_F(ContextMenuTest, ASingleVerbRunsAtOnceUnlessTheObjectAlwaysWantsTheMenu) {
    InteractiveObject* bin = Object("Bin");
    Tap(bin);
    EXPECT_FALSE(menu->isOpen);
    EXPECT_EQ(GameText(), "object examined");
    EXPECT_TRUE(Fired("player.bin.examine"));
    EXPECT_TRUE(bin->isSelected);

    // The first tap fired the same event, which would make the check that nothing has run yet
    // fail.
    Scenario::usedEvents.clear();
    bin->alwaysContextMenu = true;
    Tap(bin);
    EXPECT_TRUE(menu->isOpen);
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"Examine"}));
    EXPECT_EQ(menu->canvasUI->transform().Find("Panel/Title")->GetComponent<Engine::Text>()->text, "Bin");
    EXPECT_FALSE(Fired("player.bin.examine"));
    Click(0);
    EXPECT_FALSE(menu->isOpen);
    EXPECT_TRUE(Fired("player.bin.examine"));
}

TEST_F(ContextMenuTest, AVerbChosenAfterItsObjectWasDestroyedIsSkipped) {
    InteractiveObject* bin = Object("Bin");
    // A second verb makes the tap open the menu, as a single one would run at once.
    bin->canSmell = true;
    Tap(bin);
    ASSERT_EQ(Buttons(), (std::vector<std::string>{"Examine", "Smell"}));
    // The object goes at once while its buttons remain, so the click reaches a verb whose target
    // no longer exists.
    Engine::GameObject::DestroyImmediate(&bin->gameObject());
    Click(1);
    EXPECT_TRUE(Scenario::usedEvents.empty());
    EXPECT_TRUE(logs.Contains("ContextMenu::ExecuteFunc::The object looked at is gone; \"smell\" is not run."));
}

TEST_F(ContextMenuTest, TheGamerSchemeRunsTheDefaultVerbAndIgnoresTapsForAMoment) {
    Velmora::UserSettings::gamerControls = true;
    InteractiveObject* bin = Object("Bin");
    // Two verbs would open the menu in the basic scheme; here the default one runs without it.
    bin->canSmell = true;
    bin->defaultBehaviour = "smell";
    Tap(bin);
    EXPECT_TRUE(Fired("player.bin.smell"));
    Scenario::usedEvents.clear();
    Tap(bin);
    EXPECT_TRUE(Scenario::usedEvents.empty()) << "within 0.18 s of the last tap";
    // Lets the 0.18 s pass, so that the next tap counts again.
    Step(12);

    // The object has no such verb, so the tap falls back to the menu and the failure is logged
    // under the game object's name.
    bin->defaultBehaviour = "open";
    Tap(bin);
    EXPECT_TRUE(menu->isOpen);
    EXPECT_TRUE(logs.Contains("ContextMenu::Interact::Could not perform default behaviour [open] on [BinObj]. "
                              "Does this behaviour exist? Opened context menu instead."));
}

TEST_F(ContextMenuTest, ACarriedObjectIsCaptionedOverTheTargetAndUsedOnTheNextTap) {
    // Made without the helper, so the box gets no verb of its own; it serves as the thing in the
    // player's hands.
    auto* box = Engine::GameObject::Create("BoxObj")->AddComponent<Velmora::TakeableObject>();
    box->objectName = "Box";
    box->DoTranslation();
    Velmora::CarriedObject::carrying = box;
    Velmora::Globals::objectText = Instantiate("Object Text")->GetComponent<Velmora::TextController>();
    InteractiveObject* nurse = Object("Nurse");
    // One tap both writes the caption and hands the box over, which leaves nothing carried and
    // keeps the menu closed.
    Tap(nurse);
    EXPECT_EQ(Velmora::Globals::objectText->text, "Use Box with Nurse");
    EXPECT_TRUE(Fired("player.box.given"));
    EXPECT_FALSE(Velmora::CarriedObject::carrying);
    EXPECT_FALSE(menu->isOpen);
}

TEST_F(ContextMenuTest, ATapOnNothingIsLeftForTheOtherReaders) {
    EXPECT_FALSE(Tap(nullptr));
    EXPECT_FALSE(menu->isOpen);
}

TEST_F(ContextMenuTest, TheLookPicksTheNearestInteractiveObjectOnTheCameraRayWithinReach) {
    menu->canCast = true;
    Engine::GameObject* camera = MainCamera();
    // The colliders keep their default size of one unit, so a box at z 2 has its near face at 1.5.
    const auto box = [](const char* name, float z, Engine::Transform* parent = nullptr) {
        Engine::GameObject* made = Engine::GameObject::Create(name, parent);
        made->transform().SetPosition({0.f, 0.f, z});
        made->AddComponent<Engine::BoxCollider>();
        return made;
    };
    InteractiveObject* jar = Object("Jar");
    // The jar itself has no collider; the ray can find it only through this child.
    box("Jar Lid", 2.f, &jar->transform());
    Step();
    EXPECT_EQ(ContextMenu::lookingAt.Get(), jar) << "a child's collider picks its parent's object";
    EXPECT_TRUE(jar->isSelected);

    box("Screen", 1.f);
    Step();
    EXPECT_EQ(ContextMenu::lookingAt.Get(), nullptr) << "a plain object in between hides it";
    EXPECT_FALSE(jar->isSelected);

    // From z -3 the lid at z 2 is 5 m away. The screen is destroyed at once, so that distance is
    // the only thing left that can keep the jar from being picked.
    camera->transform().SetPosition({0.f, 0.f, -3.f});
    Engine::GameObject::DestroyImmediate(Engine::GameObject::Find("Screen"));
    Step();
    EXPECT_EQ(ContextMenu::lookingAt.Get(), nullptr) << "5 m is beyond the 3 m reach";
}

// The hit-point mark shows only in the gamer scheme with the look cursor on, sits where the ray hits,
// goes at once when the ray meets nothing and a moment after it stops being renewed.
TEST_F(ContextMenuTest, TheGamerSchemesLookCursorMarksTheHitPointWhileTheRayHits) {
    menu->canCast = true;
    MainCamera();
    Engine::GameObject* wall = Engine::GameObject::Create("Wall");
    wall->transform().SetPosition({0.f, 0.f, 2.f});
    wall->AddComponent<Engine::BoxCollider>();
    Step();
    EXPECT_FALSE(menu->indicator) << "the basic scheme shows no mark";

    Velmora::UserSettings::gamerControls = true;
    // Set explicitly because the flag is static and decides, together with the scheme, whether the
    // mark appears.
    ContextMenu::lookCursor = false;
    Step();
    EXPECT_FALSE(menu->indicator) << "nor does the gamer scheme with the cursor off";

    ContextMenu::lookCursor = true;
    Step();
    Engine::GameObject* mark = menu->indicator.Get();
    ASSERT_NE(mark, nullptr);
    // The wall's centre is at z 2 and half its depth is 0.5, which puts the hit at 1.5.
    EXPECT_EQ(mark->transform().position(), Engine::Vector3(0.f, 0.f, 1.5f)) << "on the wall's near face";
    EXPECT_EQ(mark->transform().localScale, Engine::Vector3(0.015f));
    EXPECT_EQ(mark->layer, Engine::LayerMask::NameToLayer("Ignore Raycast"));
    const auto* shown = mark->GetComponent<Engine::ModelRenderer>();
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->model(), nullptr);
    EXPECT_FALSE(shown->castShadows);
    EXPECT_EQ(menu->td.Get(), mark->GetComponent<Velmora::TimedDestroy>());
    // Thirty frames are far more than the mark lasts unrenewed, as the four without a hit at the
    // end of this test show.
    Step(30);
    EXPECT_EQ(menu->indicator.Get(), mark) << "renewed each frame the ray hits";

    // At z 10 the wall is beyond the 3 m reach, so the ray meets nothing.
    wall->transform().SetPosition({0.f, 0.f, 10.f});
    Step();
    // Either state is accepted, since a destroyed object may still be there until its removal is
    // carried out.
    EXPECT_TRUE(!menu->indicator || menu->indicator->destroyPending()) << "nothing hit removes it at once";

    wall->transform().SetPosition({0.f, 0.f, 2.f});
    Step();
    mark = menu->indicator.Get();
    ASSERT_NE(mark, nullptr);
    ContextMenu::casting = false; // as while another menu is open
    Step();
    EXPECT_NE(menu->indicator.Get(), nullptr) << "it outlives the last hit by its lifetime";
    Step(3);
    EXPECT_FALSE(menu->indicator) << "then goes by itself";
}

// The hand reaching for the object looked at changes sides while its verbs are showing: the object
// stays the one looked at, so the verb chosen runs, and it is reached for with the other hand once
// the menu has closed.
TEST_F(ContextMenuTest, AHandChangedWhileTheVerbsShowKeepsTheObjectLookedAt) {
    Velmora::UserSettings::gamerControls = true; // the look stays on the screen's centre when tapping
    menu->canCast = true;
    MainCamera();
    Engine::GameObject* avatar = Instantiate("PlayerMale");
    // The fixture's avatar has no Reacher, so the player is given the shipped model before
    // anything is reached for.
    Velmora::Globals::playerManager->avatar = avatar;
    auto* reacher = avatar->GetComponent<Velmora::Reacher>();
    auto* phone = Object<Velmora::TouchableObject>("Phone");
    phone->canSmell = true;
    phone->alwaysContextMenu = true;
    phone->transform().SetPosition({0.f, 0.f, 2.f});
    phone->gameObject().AddComponent<Engine::BoxCollider>()->size = Engine::Vector3(0.1f);
    Step();
    // Kept relative to the avatar, the shoulder offsets stay usable after it is moved, as it is
    // never turned here.
    const Engine::Vector3 left = reacher->leftShoulder->position() - avatar->transform().position();
    const Engine::Vector3 right = reacher->rightShoulder->position() - avatar->transform().position();
    // The phone 0.3 m beyond one shoulder, along the line of the shoulders.
    const auto standBeside = [&](const Engine::Vector3& near, const Engine::Vector3& far) {
        // Puts the near shoulder 0.3 m short of the phone and the far one a shoulder's width
        // further off. With shoulders at x 0.2 and -0.2 and the phone at x 0, the avatar goes to
        // -0.5, the near shoulder to -0.3 and the far one to -0.7.
        avatar->transform().SetPosition(phone->transform().position() - near - glm::normalize(near - far) * 0.3f);
        Step(3);
    };
    standBeside(right, left);
    ASSERT_EQ(ContextMenu::lookingAt.Get(), phone);
    // The right hand has to be the one in use first, or the move below would change nothing.
    ASSERT_EQ(reacher->limb, Engine::AvatarIKGoal::RightHand);

    ASSERT_TRUE(Tap(phone));
    ASSERT_EQ(Buttons(), (std::vector<std::string>{"Examine", "Smell"}));
    // The avatar moves to the phone's other side while the menu is still open.
    standBeside(left, right);
    ASSERT_TRUE(logs.Contains("changing hand from right to left"));
    EXPECT_EQ(ContextMenu::lookingAt.Get(), phone);

    Click(1);
    EXPECT_TRUE(Fired("player.phone.smell"));
    EXPECT_EQ(GameText(), "object smelled");
    // The menu closed with the click; this frame lets the look and the reach carry on, now with
    // the left hand.
    Step();
    EXPECT_EQ(ContextMenu::lookingAt.Get(), phone);
    EXPECT_TRUE(phone->isSelected);
    EXPECT_EQ(reacher->limb, Engine::AvatarIKGoal::LeftHand);
    EXPECT_EQ(reacher->target.Get(), &phone->transform());
    // The hand's weight rises over several frames, so it is given time to arrive at its full value
    // of 1.
    Step(60);
    EXPECT_EQ(avatar->GetComponent<Engine::Animator>()->GetIKPositionWeight(Engine::AvatarIKGoal::LeftHand), 1.f);
}

} // namespace
