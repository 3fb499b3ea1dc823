/*
 * Checks a component that recolours a button and shows extra objects while a static field, found
 * by type and field name, holds a wanted value. RadioSource supplies the fields; clicking a button
 * writes its value there, and the modifiers compare it with their own. Buttons are assembled while
 * inactive and then activated, so the modifier wakes with its binding already filled in.
 */
#include "ui/SelectableColorModifier.h"
#include "../engine/ui/UITestScene.h"
#include "engine/core/StaticFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace Velmora;
using Engine::GameObject;

namespace {

class RadioSource : public Engine::Behaviour {
public:
    inline static std::int32_t choice = 0;
    inline static bool flag = false;
};

// These registered strings are the ones a modifier's scriptName and nameOfProperty must match; the
// C++ names alone cannot be looked up.
ENGINE_REGISTER_TYPE(RadioSource, Engine::Behaviour, "Testing.RadioSource") {
    Engine::StaticFields::Add<RadioSource>("choice", &RadioSource::choice);
    Engine::StaticFields::Add<RadioSource>("flag", &RadioSource::flag);
}

class SelectableColorModifierTest : public Testing::UITestScene {
protected:
    SelectableColorModifierTest() {
        // The fields are static and outlive a test, so each test starts by resetting them.
        RadioSource::choice = 0;
        RadioSource::flag = false;
        chosen.normalColor = Engine::Color(1.f, 0.f, 0.f, 1.f);
        source = GameObject::Create("Source");
        source->AddComponent<RadioSource>();
        group = &Add<Engine::Image>("Group", {0, 0, 300, 100})->gameObject();
    }

    // A button under the group that sets the bound choice to `value` when clicked.
    SelectableColorModifier* AddChoice(std::int32_t value) {
        // Buttons are 100 wide and placed by value, so the values 0 to 2 fill the 300-wide group
        // side by side.
        auto* button = Add<Engine::Button>(("Choice " + std::to_string(value)).c_str(),
                                           {100.f * static_cast<float>(value), 0, 100, 100}, group);
        button->onClick.AddListener([value] { RadioSource::choice = value; });
        auto* shown = GameObject::Create("Tick", &button->transform());
        button->gameObject().SetActive(false); // wakes once set up
        // On an active object the component would wake before element is set and log the missing
        // element, as the "Bare" object does in the last test.
        auto* modifier = button->gameObject().AddComponent<SelectableColorModifier>();
        modifier->element = button;
        modifier->sourceTransform = &source->transform();
        modifier->scriptName = "Testing.RadioSource";
        modifier->nameOfProperty = "choice";
        modifier->desiredValue = value;
        modifier->colorBlock = chosen;
        modifier->onSelectedObjectsEnabled.push_back(Engine::Ref<GameObject>(shown));
        button->gameObject().SetActive(true);
        return modifier;
    }
    // Colours and tick must agree. A half-updated modifier satisfies neither this nor
    // ShowsOwnColours(), which is why the tests use two checks instead of negating one.
    static bool ShowsChosen(const SelectableColorModifier* modifier) {
        return modifier->element->colors == modifier->colorBlock &&
               modifier->onSelectedObjectsEnabled[0]->activeSelf();
    }
    static bool ShowsOwnColours(const SelectableColorModifier* modifier) {
        return modifier->element->colors == modifier->defaultColorBlock &&
               !modifier->onSelectedObjectsEnabled[0]->activeSelf();
    }

    Engine::ColorBlock chosen;
    GameObject* source = nullptr;
    GameObject* group = nullptr;
};

TEST_F(SelectableColorModifierTest, ClickingOneOfThreeButtonsHighlightsOnlyIt) {
    std::vector<SelectableColorModifier*> choices{AddChoice(0), AddChoice(1), AddChoice(2)};
    Step(2);
    EXPECT_TRUE(ShowsChosen(choices[0])) << "the stored choice shows once the buttons are up";
    EXPECT_TRUE(ShowsOwnColours(choices[1]));
    // The button that matches the stored choice also becomes the event system's selection.
    EXPECT_EQ(events->currentSelectedGameObject(), &choices[0]->gameObject());

    // No Step() follows, so the click and the update of all three modifiers must happen within
    // this call.
    events->SetSelectedGameObject(&choices[2]->gameObject());
    EXPECT_EQ(RadioSource::choice, 2) << "selecting clicks the button";
    EXPECT_TRUE(ShowsOwnColours(choices[0]));
    EXPECT_TRUE(ShowsOwnColours(choices[1]));
    EXPECT_TRUE(ShowsChosen(choices[2]));
    for (const Engine::LogLine& line : logs.Lines())
        EXPECT_NE(line.level, Engine::LogLevel::Error) << line.text;
}

TEST_F(SelectableColorModifierTest, AFlagOrAnUnreadableBindingAndAMissingButton) {
    auto* modifier = AddChoice(0);
    // The modifier woke bound to "choice", so FindScript() is run again after the name changes.
    // The stored choice 0 still equals its desiredValue, so a modifier reading the old binding
    // would wrongly show as chosen.
    modifier->nameOfProperty = "flag";
    modifier->desiredBool = true;
    modifier->FindScript();
    modifier->UpdateStatus();
    EXPECT_TRUE(ShowsOwnColours(modifier));
    RadioSource::flag = true;
    modifier->UpdateStatus();
    EXPECT_TRUE(ShowsChosen(modifier));

    auto* unbound = AddChoice(1);
    unbound->nameOfProperty = "nothing";
    unbound->FindScript();
    unbound->UpdateStatus();
    EXPECT_FALSE(unbound->initialised) << "nothing read, nothing shown";

    GameObject::Create("Bare")->AddComponent<SelectableColorModifier>();
    EXPECT_TRUE(logs.Contains("Bare::SelectableColorModifier::Awake::No element to recolour."));
}

} // namespace
