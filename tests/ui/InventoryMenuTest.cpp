/*
 * Runs the shipped inventory menu against a live scenario and checks which objects it lists, how
 * its search narrows them and what choosing one does. Carried puts objects into the player's
 * inventory, the menu's populator turns them into button rows, and Rows, Shown and Message read
 * the result back from the scene as a player would see it. Session actions are captured in a list,
 * which lets a test count how often the menu really opened.
 */
#include "ui/InventoryMenu.h"

#include "core/Globals.h"
#include "core/SessionActions.h"
#include "core/UserSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "scenario/RunningScenario.h"
#include "ui/ContextMenu.h"
#include "world/InteractiveInventory.h"
#include "ui/InventoryPopulator.h"
#include "world/CarriedObject.h"
#include "world/PlayerManager.h"

#include <algorithm>
#include <string>
#include <vector>

using Velmora::InventoryMenu;
using Velmora::TakeableObject;

namespace {

// The shipped inventory and context menus over a running scenario with the player's avatar.
class InventoryMenuTest : public Testing::RunningScenario {
protected:
    InventoryMenuTest() {
        // This setting is shared by the whole process and not held by the fixture, so it is pinned
        // before the menus are made.
        Velmora::UserSettings::gamerControls = false;
        Engine::GameObject* menus = Engine::GameObject::Create("Main Menu");
        Velmora::Globals::MenuObject = menus;
        inventory = Instantiate("Inventory Menu", menus)->GetComponent<InventoryMenu>();
        Velmora::Globals::contextMenu = Instantiate("Context Menu", nullptr);
        player = scenario->gameObject().AddComponent<Velmora::PlayerManager>();
        player->avatar = Engine::GameObject::Create("Player");
        Velmora::SessionActions::SetSink(
            [this](const std::string& action, const std::string&) { actions.push_back(action); });
        Step();
    }
    // The menus close as the world goes, logging into `actions`.
    ~InventoryMenuTest() override { world.reset(); }

    static Engine::GameObject* Instantiate(const char* name, Engine::GameObject* parent) {
        const Engine::Template* stored = Engine::Template::Find(name);
        EXPECT_NE(stored, nullptr) << name;
        return Engine::Object::Instantiate(*stored, parent ? &parent->transform() : nullptr);
    }

    // The default examine text contains none of the words searched for below, so an object given
    // only a name can be found only by that name.
    TakeableObject* Carried(const std::string& objectName, const std::string& examineText = "object examined") {
        auto* object = Engine::GameObject::Create(objectName + "Obj")->AddComponent<TakeableObject>();
        object->objectName = objectName;
        object->examineText = examineText;
        // Callers read displayName without running a frame, so the translation is done here, after
        // the texts it works from are set.
        object->DoTranslation();
        player->take(object);
        return object;
    }

    std::vector<Engine::Transform*> Rows() const {
        std::vector<Engine::Transform*> rows;
        Engine::Transform& grid = inventory->populator->transform();
        // Rows already marked for destruction can still be children of the grid. Counting them
        // would mix the old list with the new one when a test filters twice without a frame
        // between.
        for (int i = 0; i < grid.childCount(); ++i)
            if (!grid.GetChild(i)->gameObject().destroyPending()) rows.push_back(grid.GetChild(i));
        return rows;
    }

    std::vector<std::string> Shown() const {
        std::vector<std::string> captions;
        for (Engine::Transform* row : Rows())
            captions.push_back(row->Find("ButtonText")->GetComponent<Engine::Text>()->text);
        return captions;
    }

    // A hidden line counts as no message, even if it still holds text from an earlier list.
    std::string Message() const {
        const Engine::Text* line = inventory->populator->errorMessage.Get();
        return line && line->gameObject().activeSelf() ? line->text : "";
    }

    InventoryMenu* inventory = nullptr;
    Velmora::PlayerManager* player = nullptr;
    std::vector<std::string> actions;
};

TEST_F(InventoryMenuTest, ShowsTwelveButtonsInInventoryOrderAndCountsTheRest) {
    std::vector<std::string> names;
    for (int i = 0; i < 13; ++i)
        names.push_back(Carried("Item" + std::to_string(i))->displayName);
    inventory->open(true);
    EXPECT_TRUE(inventory->isOpen);
    // Item12, the thirteenth object, is the one left out. The message still counts all 13 matches,
    // not the 12 rows.
    names.pop_back();
    EXPECT_EQ(Shown(), names);
    EXPECT_EQ(Message(), "13 objects match; only the first ones are shown.");

    player->inventory.clear();
    // The message also appears when nothing matches, with a count of 0, and the rows of the
    // previous list must be gone.
    inventory->open(false, std::vector<Engine::Ref<TakeableObject>>{});
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(Message(), "0 objects match; only the first ones are shown.");
}

TEST_F(InventoryMenuTest, TheSearchMatchesEveryWordInTheNameOrTheExamineTextIgnoringCase) {
    Carried("cup");
    Carried("Bottle", "A paper cup of water");
    Carried("Spoon");
    inventory->open(true);
    // "Cup" finds the cup by name and the bottle through "A paper cup of water". "paper water"
    // needs both words but not side by side, and two blanks hold only empty words, so everything
    // stays listed.
    const struct {
        const char* search;
        std::vector<std::string> shown;
    } cases[] = {
        {"Cup", {"cup", "Bottle"}},
        {"paper  water", {"Bottle"}}, // the empty word between two blanks matches everything
        {"paper water", {"Bottle"}},
        {"  ", {"cup", "Bottle", "Spoon"}},
        {"fork", {}},
    };
    for (const auto& c : cases) {
        // Each search starts from the whole inventory and not from the previous result: the blank
        // search brings back all three objects after one that left only the bottle.
        inventory->Filter(c.search);
        EXPECT_EQ(Shown(), c.shown) << '"' << c.search << '"';
    }
}

TEST_F(InventoryMenuTest, ChoosingAnObjectWithOnlyGiveToClosesTheMenuAndCarriesIt) {
    TakeableObject* box = Carried("Box");
    // These three flags leave "give to" as the only action, so the click on the row can run it
    // directly with no choice to offer.
    box->canUse = false;
    box->givable = true;
    box->isTaken = true;
    inventory->open(true);
    Rows().at(0)->GetComponent<Engine::Button>()->onClick.Invoke();
    EXPECT_FALSE(inventory->isOpen);
    EXPECT_EQ(Velmora::ContextMenu::lookingAt.Get(), box);
    EXPECT_EQ(Velmora::CarriedObject::carrying.Get(), box);
    // The event is recorded under the lower-case object name: "Box" gives "player.box.give to".
    EXPECT_TRUE(Velmora::Scenario::usedEvents.contains("player.box.give to"));
}

TEST_F(InventoryMenuTest, AContainerOpensOnItsContentsOnceAndNotWithoutAMenu) {
    auto* shelf = Engine::GameObject::Create("Shelf")->AddComponent<Velmora::InteractiveInventory>();
    shelf->objectName = "Shelf";
    auto* jar = Engine::GameObject::Create("JarObj")->AddComponent<TakeableObject>();
    jar->objectName = "Jar";
    jar->DoTranslation();
    // The jar is never given to the player, so seeing it listed proves that the rows come from the
    // shelf's contents.
    shelf->contents.emplace_back(jar);
    Step();

    // The returned text is empty here and also when there is no menu below, so it cannot tell
    // success from failure. The rows and the log do that.
    EXPECT_EQ(shelf->open(nullptr), "");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Jar"}));
    shelf->open(nullptr);
    EXPECT_EQ(std::count(actions.begin(), actions.end(), "opened inventory"), 1) << "an open menu is not reopened";

    auto* bare = Engine::GameObject::Create("Bare")->AddComponent<Velmora::InteractiveInventory>();
    bare->objectName = "Bare";
    // The container reaches the menu through this global, so clearing it is enough to leave the
    // bare one with nothing to open.
    Velmora::Globals::MenuObject.Reset();
    Step();
    EXPECT_EQ(bare->open(nullptr), "");
    EXPECT_TRUE(logs.Contains("InteractiveInventory::open::There is no inventory menu to show Bare in."));
}

} // namespace
