/*
 * Drives Tab and Shift+Tab with injected key presses and checks which control ends up selected.
 * The fixture stacks two plain controls and a text field in one column with vertical navigation,
 * so each press has one clear neighbour. The tests select a start control, press the keys and read
 * the selection from the event system.
 */
#include "ui/TabBehaviour.h"
#include "../engine/ui/UITestScene.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

using namespace Velmora;
using Engine::Selectable;

namespace {

class TabBehaviourTest : public Testing::UITestScene {
protected:
    TabBehaviourTest() {
        for (int i = 0; i < 2; ++i) {
            // The controls sit at heights 500 and 400 and the field below at 300, so moving down
            // follows the array order.
            column[i] =
                Add<Selectable>(("Field " + std::to_string(i)).c_str(), {0, 500.f - 100.f * i, 100, 50});
            column[i]->navigationMode = Selectable::NavigationMode::Vertical;
        }
        field = Add<Engine::InputField>("Name", {0, 300, 100, 50});
        field->textComponent = Add<Engine::Text>("Label", {0, 300, 100, 50}, &field->gameObject());
        field->navigationMode = Selectable::NavigationMode::Vertical;
        column[2] = field;
        tab = Engine::GameObject::Create("Tabbing")->AddComponent<TabBehaviour>();
        Step();
    }

    void Tab(bool shift) {
        // Shift goes down before Tab and comes up after it, so it is held during the step that
        // sees the Tab press.
        if (shift) Engine::InputInjector::PressKey("left shift");
        Engine::InputInjector::PressKey("tab");
        Step();
        Engine::InputInjector::ReleaseKey("tab");
        if (shift) Engine::InputInjector::ReleaseKey("left shift");
        // A step with the keys released lets the next call count as a new press.
        Step();
    }

    Engine::GameObject* Selected() const { return events->currentSelectedGameObject(); }

    Selectable* column[3] = {};
    Engine::InputField* field = nullptr;
    TabBehaviour* tab = nullptr;
};

TEST_F(TabBehaviourTest, TabMovesDownAndWrapsShiftTabMovesUpAndWraps) {
    EXPECT_EQ(TabBehaviour::instance.Get(), tab);
    EXPECT_EQ(tab->system.Get(), events);
    column[1]->Select();
    Tab(false);
    EXPECT_EQ(Selected(), &field->gameObject());
    EXPECT_TRUE(field->isFocused()) << "a text field reached by Tab starts editing";
    Tab(false);
    EXPECT_EQ(Selected(), &column[0]->gameObject());
    Tab(true);
    EXPECT_EQ(Selected(), &field->gameObject());
    Tab(true);
    EXPECT_EQ(Selected(), &column[1]->gameObject());
}

TEST_F(TabBehaviourTest, TabWithNothingSelectedOrSwitchedOffDoesNothing) {
    Tab(false);
    EXPECT_EQ(Selected(), nullptr);
    column[0]->Select();
    tab->SetEnabled(false);
    Tab(false);
    EXPECT_EQ(Selected(), &column[0]->gameObject());
}

} // namespace
