/*
 * Works the directions label form through its own dropdowns, toggles and duration field, and
 * checks the label behind it and the sentence on show. The fixture builds the form from its
 * template and hands it a new label for a tablet through SetupForm. Form and test then share that
 * label object, so a change to a control can be read straight from it. The coded text, six values
 * parted by "//", serves as a compact view of the label.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "pharmacy/DrugForms.h"
#include "pharmacy/InstructionsLabel.h"
#include "pharmacy/TakeableProduct.h"
#include "support/EngineTest.h"
#include "ui/Calyra/InstructionsLabelForm.h"

#include <gtest/gtest.h>

namespace Testing {
namespace {

using Calyra::InstructionsLabel;
using Calyra::InstructionsLabelForm;

// The shipped directions label form, editing a label of a tablet.
class DirectionsLabelFormTest : public EngineTest {
protected:
    DirectionsLabelFormTest() {
        Calyra::DrugForms::verbs = {{"Tablet", "Take"}};
        const Engine::Template* stored = Engine::Template::Find("Directions Label Form");
        EXPECT_NE(stored, nullptr);
        if (!stored) return;
        root = Engine::Object::Instantiate(*stored);
        form = root->GetComponent<InstructionsLabelForm>();
        tablet = Engine::GameObject::Create("ProductsContainer")->AddComponent<Calyra::TakeableProduct>();
        tablet->form = "Tablet";
        label = std::make_shared<InstructionsLabel>();
        label->product = tablet;
        form->SetupForm(label);
        Step();
    }

    template <typename T> T* Part(const std::string& path) const {
        Engine::Transform* found = root->transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return found ? found->GetComponent<T>() : nullptr;
    }
    std::string Shown() const { return Part<Engine::Text>("Label Text")->text; }

    Engine::GameObject* root = nullptr;
    InstructionsLabelForm* form = nullptr;
    Calyra::TakeableProduct* tablet = nullptr;
    std::shared_ptr<InstructionsLabel> label;
};

TEST_F(DirectionsLabelFormTest, OffersTheFortyThreeDosesInOrderEveryTime) {
    // The form was already set up in the fixture, so this rebuilds the list; 43 options must
    // remain, which shows that they are replaced and not appended.
    form->BuildDoseOptions();
    form->SetupForm(label);
    auto* dose = Part<Engine::Dropdown>("Dose");
    ASSERT_EQ(dose->options.size(), 43u);
    const std::vector<std::string> first{"1", "0.25", "0.5", "0.75", "1-2", "2", "2-3", "2.5", "3", "3-4", "4"};
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(dose->options[i].text, first[i]);
    EXPECT_EQ(dose->options[25].text, "19");
    EXPECT_EQ(dose->options[26].text, "20");
    EXPECT_EQ(dose->options.back().text, "100");
    EXPECT_EQ(Shown(), "Take ONE tablet daily");
    EXPECT_EQ(Part<Engine::Text>("Verb")->text, "Take");
    EXPECT_EQ(Part<Engine::Text>("Form")->text, "tablet");
}

TEST_F(DirectionsLabelFormTest, EveryControlWritesIntoTheLabelAtOnce) {
    Part<Engine::Dropdown>("Dose")->SetValue(5);
    Part<Engine::Dropdown>("Frequency")->SetValue(1);
    // The values are dose, frequency, duration, whether a second part follows, and that part's
    // dose and frequency. Index 5 is dose "2" and index 1 is "bd"; the second part is held as "1"
    // and "d" even while it is off.
    EXPECT_EQ(label->ToCodedText(), "2//bd//0//False//1//d");
    Part<Engine::Toggle>("Then")->SetIsOn(true);
    EXPECT_EQ(Shown(), "Take TWO tablets TWICE a day then Take ONE tablet daily");

    auto* days = Part<Engine::InputField>("Duration");
    days->SetText("7");
    EXPECT_EQ(Shown(), "Take TWO tablets TWICE a day for 7 days then Take ONE tablet daily");
    // Text that is not a number empties the field but leaves the last good duration, 7, in the
    // label.
    days->SetText("7x");
    EXPECT_EQ(days->text(), "");
    EXPECT_EQ(label->duration, 7);
    // A negative number is stored as it is, yet the sentence leaves out the days, as it does for
    // 0.
    days->SetText("-3");
    EXPECT_EQ(label->duration, -3);
    EXPECT_EQ(Shown(), "Take TWO tablets TWICE a day then Take ONE tablet daily");
}

TEST_F(DirectionsLabelFormTest, ALoadedLabelIsShownSelectedWithoutBeingRewritten) {
    auto loaded = std::make_shared<InstructionsLabel>();
    // Showing a label must not write back to it: "zz" has no option and the dropdown falls to
    // index 0, but the label still holds "zz" afterwards.
    loaded->LoadFromCodedText("0.75//bd//5//True//2//zz");
    form->SetupForm(loaded);
    EXPECT_EQ(Part<Engine::Dropdown>("Dose")->value(), 3);
    EXPECT_EQ(Part<Engine::Dropdown>("Frequency")->value(), 1);
    EXPECT_EQ(Part<Engine::Dropdown>("Then Frequency")->value(), 0) << "no option for zz: the first is shown";
    EXPECT_TRUE(Part<Engine::Toggle>("Then")->isOn());
    EXPECT_EQ(Part<Engine::InputField>("Duration")->text(), "5");
    EXPECT_EQ(loaded->ToCodedText(), "0.75//bd//5//True//2//zz");
}

TEST_F(DirectionsLabelFormTest, TheExtraLabelTogglesGiveTheirCodesInPanelOrder) {
    // A toggle named without a code in brackets gives none.
    auto* plain = Engine::Object::Instantiate(Part<Engine::Toggle>("Extra Labels/Drowsy [L1]")->gameObject(),
                                              &Part<Engine::Transform>("Extra Labels")->transform());
    plain->name = "Plain";
    plain->GetComponent<Engine::Toggle>()->SetIsOn(true);
    Step();
    // L2 is switched on before L1 and the list still reads L1, L2, so the order follows the panel
    // and not the clicks.
    Part<Engine::Toggle>("Extra Labels/No alcohol [L2]")->SetIsOn(true);
    Part<Engine::Toggle>("Extra Labels/Drowsy [L1]")->SetIsOn(true);

    EXPECT_EQ(label->labels, (std::vector<std::string>{"L1", "L2"}));
    EXPECT_EQ(Shown(), "Take ONE tablet daily *May cause drowsiness *No alcohol");
}

TEST_F(DirectionsLabelFormTest, ACodeThatWouldBreakTheCodedTextIsNotWritten) {
    // Since "//" parts the values, "a//b" is refused, and so is "L2/", whose last slash would run
    // into a separator after it.
    form->SetLabels({"L1", "a//b", "L2/"});
    EXPECT_EQ(label->labels, (std::vector<std::string>{"L1"}));
    form->freqTerms[0] = "Instructions/Abbreviations/x//y";
    form->freqTerms[2] = "Frequency/tds";
    form->SetupForm(label);
    // Neither choice may reach the label: had the first been written, freq would not be "d" after
    // the second was refused.
    Part<Engine::Dropdown>("Frequency")->SetValue(2);
    Part<Engine::Dropdown>("Frequency")->SetValue(0);
    EXPECT_EQ(label->freq, "d");
    EXPECT_TRUE(logs.Contains("InstructionsLabelForm::FreqDropdown::Wasn't localized??"));
}

} // namespace
} // namespace Testing
