/*
 * Tests a button built from scene data under simulated pointer, submit and injected device input.
 * The scene wires the button's click to a Probe on its parent, which notes each call in a shared
 * journal, and the tests read that journal and the graphic's tint to see what the button did.
 */
#include "engine/ui/Button.h"
#include "UITestScene.h"
#include "engine/core/SceneBuilder.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/StandaloneInputModule.h"
#include "support/Probe.h"

#include <gmock/gmock.h>

#include <algorithm>

using namespace Engine;
using ::testing::ElementsAre;
using Testing::Probe;

namespace {

// The Ok button is anchored and pivoted at its parent's lower left corner and measures 200 by 50,
// so the tests' point 100, 25 is its middle and 500, 500 is outside it. The colours are, in order,
// normal, hovered, pressed, selected and disabled. The listener target .. is the Menu object,
// whose label gives the journal entry menu.Say ok.
constexpr const char* menuScene = R"(<scene>
  <object name="Menu">
    <component type="Testing.Probe"><field name="label" value="menu"/></component>
    <component type="Engine.Canvas"><field name="sortingOrder" value="1"/></component>
    <component type="Engine.RectTransform"/>
    <component type="Engine.GraphicRaycaster"/>
    <object name="Ok">
      <component type="Engine.RectTransform">
        <field name="anchorMin" value="0 0"/><field name="anchorMax" value="0 0"/>
        <field name="pivot" value="0 0"/><field name="sizeDelta" value="200 50"/>
      </component>
      <component type="Engine.Graphic"/>
      <component type="Engine.Button">
        <field name="colors" value="#FFFFFF; #FF0000; #00FF00; #0000FF; 0.5 0.5 0.5 0.5; 1; 0.1"/>
        <field name="onClick"><listener target=".." component="Testing.Probe" method="Say" argument="ok"/></field>
      </component>
    </object>
  </object>
</scene>)";

class ButtonTest : public Testing::UITestScene {
protected:
    ButtonTest() {
        document.load_string(menuScene);
        SceneBuilder::BuildScene(document.child("scene"), world->activeScene());
        button = GameObject::Find("Menu/Ok")->GetComponent<Button>();
        graphic = button->GetComponent<Graphic>();
        // The journal is shared by all probes, so entries from building the scene or from an
        // earlier test must go before a test counts its own.
        Probe::journal().clear();
    }
    pugi::xml_document document;
    Button* button = nullptr;
    Graphic* graphic = nullptr;
};

TEST_F(ButtonTest, AClickFromSceneDataCallsTheListedMethodAndCodeListenersAfterIt) {
    button->onClick.AddListener([] { Probe::journal().push_back("code"); });
    Click({100, 25});
    EXPECT_THAT(Probe::journal(), ElementsAre("menu.Say ok", "code"));
    EXPECT_EQ(events->currentSelectedGameObject(), &button->gameObject());
    // Submit acts on the selected object, which the click has made the button. Both listeners run
    // again, taking the journal from two entries to four.
    events->Submit();
    EXPECT_EQ(Probe::journal().size(), 4u);
}

TEST_F(ButtonTest, ADisabledButtonOrOneInANonInteractableGroupDoesNothing) {
    button->interactable = false;
    Click({100, 25});
    button->interactable = true;
    // The button's own flag is back on, so the group alone has to stop the second click.
    GameObject::Find("Menu")->AddComponent<CanvasGroup>()->interactable = false;
    Click({100, 25});
    EXPECT_TRUE(Probe::journal().empty());
    Step();
    EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Disabled);
    EXPECT_EQ(graphic->tintColor(), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST_F(ButtonTest, TheTintFollowsHoverPressAndSelection) {
    events->ProcessPointer({100, 25}, false);
    EXPECT_EQ(graphic->tintColor(), Color::red);
    events->ProcessPointer({100, 25}, true);
    EXPECT_EQ(graphic->tintColor(), Color::green);
    // Letting go outside the button ends both press and hover, leaving the selection made by the
    // press.
    events->ProcessPointer({500, 500}, false);
    EXPECT_EQ(graphic->tintColor(), Color::blue); // still selected
    events->ProcessPointer({500, 500}, true);     // pressing elsewhere deselects
    EXPECT_EQ(graphic->tintColor(), Color::white);
}

TEST_F(ButtonTest, TheInputModuleClicksWithTheMouseAndSubmitsWithTheSubmitButton) {
    events->gameObject().AddComponent<StandaloneInputModule>();
    InputInjector::SetPointer({100, 25});
    // Press and release are each followed by a step, so the input module sees them in separate
    // frames.
    InputInjector::PressMouseButton(0);
    Step();
    InputInjector::ReleaseMouseButton(0);
    Step();
    auto clicks = [] { return std::count(Probe::journal().begin(), Probe::journal().end(), "menu.Say ok"); };
    EXPECT_EQ(clicks(), 1);
    // The key is never released, and the second step must not submit again while it is held: the
    // count goes from 1 to 2 and no further.
    InputInjector::PressKey("return");
    Step();
    Step();
    EXPECT_EQ(clicks(), 2);
}

} // namespace
