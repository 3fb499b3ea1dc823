/*
 * Checks bindings that look up a field of another component by name and show its value in a
 * slider, scrollbar, text, input field or toggle. Registered test types supply the instance and
 * static fields to read. Bind prepares a binding on an inactive object, the test attaches controls
 * to it, and Show enables it, which is the moment the value is read. The last test goes without a
 * source transform instead and lets OnManagerLoaded fall back to the main menu.
 */
#include "../engine/ui/UITestScene.h"
#include "core/Globals.h"
#include "engine/core/StaticFields.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "ui/BoolFromScript.h"
#include "ui/FloatFromScript.h"
#include "ui/IntFromScript.h"
#include "ui/TextFromScript.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace Velmora;
using Engine::GameObject;

namespace {

class BindingSourceBase : public Engine::Behaviour {
public:
    // Registered for the base type only, so reading it through BindingSource proves that the
    // lookup goes up to base types.
    inline static std::string baseLabel = "from the base";
};

class BindingSource : public BindingSourceBase {
public:
    std::int32_t count = 7;
    float level = 0.5f;
    std::string title = "Ward";
    bool lit = true;
    // A list is a kind of value that the text binding cannot show; it serves the case where the
    // control has to keep its content.
    std::vector<std::string> names;
    inline static float volume = 0.25f;
    inline static std::int32_t limit = 3;
    inline static bool muted = true;
};

// Another type with a field of the same name.
class OtherSource : public Engine::Behaviour {
public:
    // Differs from the 7 in BindingSource, so the value shown tells which component was read.
    std::int32_t count = 42;
};

ENGINE_REGISTER_TYPE(BindingSourceBase, Engine::Behaviour, "Testing.BindingSourceBase") {
    Engine::StaticFields::Add<BindingSourceBase>("baseLabel", &BindingSourceBase::baseLabel);
}

ENGINE_REGISTER_TYPE(BindingSource, BindingSourceBase, "Testing.BindingSource") {
    // Instance fields are registered on the type and statics through StaticFields, so the lookup
    // has to cover both. The strings are what nameOfProperty is matched against; renaming one here
    // means changing the Bind calls as well.
    type.Field("count", &BindingSource::count)
        .Field("level", &BindingSource::level)
        .Field("title", &BindingSource::title)
        .Field("lit", &BindingSource::lit)
        .Field("names", &BindingSource::names);
    Engine::StaticFields::Add<BindingSource>("volume", &BindingSource::volume);
    Engine::StaticFields::Add<BindingSource>("limit", &BindingSource::limit);
    Engine::StaticFields::Add<BindingSource>("muted", &BindingSource::muted);
}

ENGINE_REGISTER_TYPE(OtherSource, Engine::Behaviour, "Testing.OtherSource") {
    type.Field("count", &OtherSource::count);
}

class ReflectionValueGrabberTest : public Testing::UITestScene {
protected:
    ReflectionValueGrabberTest() {
        mainMenu = GameObject::Create("Main Menu");
        source = mainMenu->AddComponent<BindingSource>();
        Globals::MenuObject = mainMenu;
        // Statics outlive the fixture and tests change them, limit for example to 9 and then 4, so
        // each test starts by putting the values back.
        BindingSource::volume = 0.25f;
        BindingSource::limit = 3;
        BindingSource::muted = true;
    }

    // A binding on an inactive object, bound to the main menu's source; shown by Show.
    template <typename Binding>
    Binding* Bind(const std::string& member, const char* type = "Testing.BindingSource") {
        auto* object = GameObject::Create(member + " binding", &canvasObject->transform());
        // Switched off before the component is added, so the binding cannot read anything until
        // its source, member and controls are set.
        object->SetActive(false);
        auto* binding = object->AddComponent<Binding>();
        binding->sourceTransform = &mainMenu->transform();
        binding->scriptName = type;
        binding->nameOfProperty = member;
        return binding;
    }
    void Show(Engine::Component* binding) {
        // Switching off first guarantees a change from inactive to active, so a second Show on the
        // same binding makes it read again.
        binding->gameObject().SetActive(false);
        binding->gameObject().SetActive(true);
    }
    Engine::Slider* MakeSlider(float value) {
        auto* slider = Add<Engine::Slider>("Slider", {0, 0, 200, 20});
        // The range is raised before the value is set, so that a start value such as 90 lies
        // within it.
        slider->SetMaxValue(100.f);
        slider->SetValue(value);
        return slider;
    }
    Engine::Scrollbar* MakeScrollbar(float value) {
        auto* scrollbar = Add<Engine::Scrollbar>("Scrollbar", {0, 30, 200, 20});
        scrollbar->SetValue(value);
        return scrollbar;
    }
    // For messages of which only a part is checked.
    bool AnyLineContains(std::string_view part) const {
        for (const auto& line : logs.Lines())
            if (line.text.find(part) != std::string::npos) return true;
        return false;
    }

    GameObject* mainMenu = nullptr;
    BindingSource* source = nullptr;
};

TEST_F(ReflectionValueGrabberTest, FloatFillsEveryControlSetAndReportsOnlyWhenNoneIs) {
    struct Case {
        bool scrollbar;
        bool slider;
    };
    for (const Case& c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        // Each pass counts its own log lines: exactly one when no control is set, otherwise none.
        logs.Clear();
        auto* binding = Bind<FloatFromScript>("volume");
        Engine::Scrollbar* scrollbar = c.scrollbar ? MakeScrollbar(0.9f) : nullptr;
        Engine::Slider* slider = c.slider ? MakeSlider(90.f) : nullptr;
        binding->uiInput = scrollbar;
        binding->uiSlider = slider;
        std::vector<float> heard;
        // Added after MakeSlider has set the start value, so the list holds only what the binding
        // writes, and it must write exactly once.
        if (slider) slider->onValueChanged.AddListener([&](float value) { heard.push_back(value); });
        Show(binding);
        if (scrollbar) {
            EXPECT_FLOAT_EQ(scrollbar->value(), 0.25f);
        }
        if (slider) {
            // The value is passed on unscaled: 0.25 stays 0.25 on a slider that runs to 100.
            EXPECT_FLOAT_EQ(slider->value(), 0.25f);
            EXPECT_EQ(heard, std::vector<float>{0.25f}) << "the control's own binding hears the value";
        }
        EXPECT_EQ(AnyLineContains("No scrollbar or slider set"), !scrollbar && !slider);
        EXPECT_EQ(logs.Lines().size(), !scrollbar && !slider ? 1u : 0u);
    }
}

TEST_F(ReflectionValueGrabberTest, InstanceAndStaticMembersOfEveryKindAreRead) {
    auto* count = Bind<IntFromScript>("count");
    auto* limit = Bind<IntFromScript>("limit");
    auto* level = Bind<FloatFromScript>("level");
    auto* title = Bind<TextFromScript>("title");
    auto* inherited = Bind<TextFromScript>("baseLabel");
    auto* lit = Bind<BoolFromScript>("lit");
    auto* muted = Bind<BoolFromScript>("muted");
    // The sliders start at 0, which is none of the expected values, so a binding that wrote
    // nothing would fail the checks.
    count->uiSlider = MakeSlider(0);
    limit->uiSlider = MakeSlider(0);
    level->uiSlider = MakeSlider(0);
    title->uiText = Add<Engine::Text>("Title", {0, 60, 200, 20});
    inherited->uiText = Add<Engine::Text>("Inherited", {0, 90, 200, 20});
    lit->uiInput = Add<Engine::Toggle>("Lit", {0, 120, 20, 20});
    muted->uiInput = Add<Engine::Toggle>("Muted", {0, 150, 20, 20});
    // Changed after Bind but before Show. Seeing 12 and 9 instead of the defaults 7 and 3 proves
    // that the value is read on enabling and not when the binding is set up.
    source->count = 12;
    BindingSource::limit = 9;
    for (Engine::Component* binding :
         std::vector<Engine::Component*>{count, limit, level, title, inherited, lit, muted})
        Show(binding);

    EXPECT_FLOAT_EQ(count->uiSlider->value(), 12.f);
    EXPECT_FLOAT_EQ(limit->uiSlider->value(), 9.f);
    EXPECT_FLOAT_EQ(level->uiSlider->value(), 0.5f);
    EXPECT_EQ(title->uiText->text, "Ward");
    EXPECT_EQ(inherited->uiText->text, "from the base") << "a static of a base type";
    EXPECT_TRUE(lit->uiInput->isOn());
    EXPECT_TRUE(muted->uiInput->isOn());

    // The member is found once; later enables read its current value.
    BindingSource::limit = 4;
    Show(limit);
    EXPECT_FLOAT_EQ(limit->uiSlider->value(), 4.f);
}

TEST_F(ReflectionValueGrabberTest, AMissingMemberShowsTheZeroOfEachKind) {
    auto* number = Bind<IntFromScript>("nothing");
    auto* text = Bind<TextFromScript>("nothing");
    auto* flag = Bind<BoolFromScript>("nothing");
    // The controls start with 50, "old" and on, so 0, empty text and off can only come from the
    // binding. A member that is not found clears the control, unlike a missing source, which
    // leaves it alone.
    number->uiSlider = MakeSlider(50.f);
    text->uiInput = Add<Engine::InputField>("Input", {0, 60, 200, 20});
    text->uiInput->SetText("old");
    flag->uiInput = Add<Engine::Toggle>("Flag", {0, 90, 20, 20});
    flag->uiInput->SetIsOn(true);
    Show(number);
    Show(text);
    Show(flag);
    EXPECT_FLOAT_EQ(number->uiSlider->value(), 0.f);
    EXPECT_EQ(text->uiInput->text(), "");
    EXPECT_FALSE(flag->uiInput->isOn());
}

TEST_F(ReflectionValueGrabberTest, WithoutASourceOrWithAValueOfAnotherKindTheControlKeepsItsContent) {
    // OtherSource is a registered type, but no such component sits on the main menu here, so there
    // is no source to search. The other two find their member but cannot use its kind: text for a
    // whole number and a list for a text.
    auto* unbound = Bind<FloatFromScript>("volume", "Testing.OtherSource");
    auto* wrongKind = Bind<IntFromScript>("title");
    auto* list = Bind<TextFromScript>("names");
    unbound->uiSlider = MakeSlider(40.f);
    wrongKind->uiSlider = MakeSlider(30.f);
    list->uiText = Add<Engine::Text>("Names", {0, 60, 200, 20});
    list->uiText->text = "kept";
    Show(unbound);
    Show(wrongKind);
    Show(list);
    EXPECT_FLOAT_EQ(unbound->uiSlider->value(), 40.f);
    EXPECT_FLOAT_EQ(wrongKind->uiSlider->value(), 30.f);
    EXPECT_EQ(list->uiText->text, "kept");
    EXPECT_TRUE(
        logs.Contains("ReflectionValueGrabber::SearchMembers::volume binding couldn't find source script!"));
    EXPECT_TRUE(
        logs.Contains("title binding::ReflectionValueGrabber::SearchMembers::Testing.BindingSource.title is "
                      "not a whole number."));
    EXPECT_TRUE(AnyLineContains("Reading names is not implemented"));
}

TEST_F(ReflectionValueGrabberTest, AFoundInstanceFieldIsNotReadFromASourceOfAnotherType) {
    auto* binding = Bind<IntFromScript>("count");
    binding->uiSlider = MakeSlider(0);
    Show(binding);
    EXPECT_FLOAT_EQ(binding->uiSlider->value(), 7.f);

    // Both components now sit on the same object and both have a count, so only scriptName decides
    // between them.
    mainMenu->AddComponent<OtherSource>();
    binding->scriptName = "Testing.OtherSource";
    // The first Show has already found count on BindingSource. After the change of scriptName the
    // field must be looked up again, or one found on the first type would be applied to an object
    // of the second; the slider has to go from 7 to 42.
    Show(binding);
    EXPECT_FLOAT_EQ(binding->uiSlider->value(), 42.f);
}

TEST_F(ReflectionValueGrabberTest, WithoutASourceTransformTheMainMenuIsAssumedOnceItExists) {
    Globals::MenuObject = nullptr;
    // Made without Bind, so the object is active and sourceTransform is unset. With no menu object
    // either, the first step only logs that it will try again and leaves sourceScript empty.
    auto* binding = GameObject::Create("Volume")->AddComponent<FloatFromScript>();
    // The name is given without the "Testing." prefix, and the source must still be found.
    binding->scriptName = "BindingSource";
    binding->nameOfProperty = "volume";
    Step();
    EXPECT_TRUE(logs.Contains("Volume::ReflectionValueGrabber::OnManagerLoaded::No manager exists yet, will "
                              "try again when it's loaded."));
    EXPECT_FALSE(binding->sourceScript);

    Globals::MenuObject = mainMenu;
    // Sending the message by name repeats the attempt. Now the main menu exists, so both the
    // transform and the script are filled in, and the assumption is logged as an error.
    binding->gameObject().SendMessage("OnManagerLoaded");
    EXPECT_EQ(binding->sourceScript.Get(), source);
    EXPECT_EQ(binding->sourceTransform.Get(), &mainMenu->transform());
    EXPECT_TRUE(logs.Contains(
        "Volume::ReflectionValueGrabber:OnManagerLoaded::No source transform set, assumed main menu.",
        Engine::LogLevel::Error));
    // The comparison is with a float field value, so the kind has to match as well as the number.
    EXPECT_EQ(binding->SearchMembers(), Engine::FieldValue(0.25f));

    binding->scriptName = "Missing";
    binding->FindScript();
    EXPECT_TRUE(logs.Contains("ReflectionValueGrabber::FindScript::Couldn't find Missing on Main Menu"));
}

} // namespace
