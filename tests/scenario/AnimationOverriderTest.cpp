#include "scenario/AnimationOverrider.h"

#include "core/XmlHelper.h"
#include "scenario/PatientFixture.h"

using Engine::LogLevel;
using Velmora::Helpers::AnimationOverrider;
using Velmora::Helpers::AnimParamBoolean;
using Velmora::Helpers::AnimParamFloat;

namespace {

class AnimationOverriderTest : public Testing::PatientFixture {
protected:
    AnimationOverriderTest()
        : patient(Patient("bed1")), overrider(*patient.gameObject().AddComponent<AnimationOverrider>()),
          animator(AnimatorOf(patient)) {}

    void Read(const std::string& xml) {
        ASSERT_TRUE(document.load_string(xml.c_str()));
        overrider.LoadFromXml(document.child("animations"), "xmlLoaded");
    }

    Velmora::InteractiveNPC& patient;
    AnimationOverrider& overrider;
    Engine::Animator& animator;
    pugi::xml_document document;
};

TEST_F(AnimationOverriderTest, ASettingWithADurationPutsBackTheValueItFound) {
    overrider.booleanParameters = {AnimParamBoolean("sitting", true, 2),
                                   AnimParamBoolean("waving", false, 2)};
    overrider.floatParameters = {AnimParamFloat("lean", 0.9f, 2)};
    overrider.rootMotion = false;
    overrider.UpdateAnimationState();
    EXPECT_FALSE(animator.applyRootMotion);
    EXPECT_TRUE(animator.GetBool("sitting")) << "set in the same frame";
    EXPECT_FALSE(animator.GetBool("waving"));
    EXPECT_FLOAT_EQ(animator.GetFloat("lean"), 0.9f);

    Step(1, 1.5f);
    EXPECT_TRUE(animator.GetBool("sitting"));
    Step(1, 1.f);
    EXPECT_FALSE(animator.GetBool("sitting"));
    EXPECT_TRUE(animator.GetBool("waving"));
    EXPECT_FLOAT_EQ(animator.GetFloat("lean"), 0.25f);
}

TEST_F(AnimationOverriderTest, ANegativeOrZeroDurationKeepsTheNewValue) {
    for (const float duration : {-1.f, 0.f, -0.5f}) {
        animator.SetBool("sitting", false);
        animator.SetFloat("lean", 0);
        overrider.booleanParameters = {AnimParamBoolean("sitting", true, duration)};
        overrider.floatParameters = {AnimParamFloat("lean", 0.7f, duration)};
        overrider.UpdateAnimationState();
        Step(3, 1.f);
        EXPECT_TRUE(animator.GetBool("sitting")) << duration;
        EXPECT_FLOAT_EQ(animator.GetFloat("lean"), 0.7f) << duration;
    }
}

TEST_F(AnimationOverriderTest, OverlappingSettingsEachRestoreWhatTheyFound) {
    overrider.booleanParameters = {AnimParamBoolean("sitting", true, 1)};
    overrider.UpdateAnimationState();
    overrider.booleanParameters = {AnimParamBoolean("sitting", true, 3)};
    overrider.UpdateAnimationState();
    Step(1, 2.f);
    EXPECT_FALSE(animator.GetBool("sitting")) << "the first restores false";
    Step(1, 2.f);
    EXPECT_TRUE(animator.GetBool("sitting")) << "the second restores the true it found";
}

TEST_F(AnimationOverriderTest, ReadsValuesAndDurationsLeniently) {
    overrider.floatParameters = {AnimParamFloat("lean", 1, 1)};
    Read(R"(<animations>
  <animation_bool param="sitting" value="TRUE" duration="1.5"/>
  <animation_bool param="waving" value=" true " duration=" 2e1 "/>
  <animation_bool param="nodding" value="yes" duration="soon"/>
</animations>)");

    ASSERT_EQ(overrider.booleanParameters.size(), 3u);
    EXPECT_EQ(overrider.booleanParameters[0].param, "sitting");
    EXPECT_TRUE(overrider.booleanParameters[0].value);
    EXPECT_FLOAT_EQ(overrider.booleanParameters[0].duration, 1.5f);
    EXPECT_TRUE(overrider.booleanParameters[1].value);
    EXPECT_FLOAT_EQ(overrider.booleanParameters[1].duration, 20.f);
    EXPECT_FALSE(overrider.booleanParameters[2].value);
    EXPECT_FLOAT_EQ(overrider.booleanParameters[2].duration, 0.f);
    EXPECT_TRUE(logs.Contains("AnimationOverrider::LoadFromXML:: Couldn't parse value yes into boolean.",
                              LogLevel::Info));
    EXPECT_TRUE(logs.Contains("AnimationOverrider::LoadFromXML:: Couldn't parse value soon into float.",
                              LogLevel::Info));
    EXPECT_EQ(overrider.floatParameters.size(), 1u) << "float settings are left as they are";
    EXPECT_TRUE(overrider.identifier.empty());
}

TEST_F(AnimationOverriderTest, WritingAndReadingKeepTheBooleanSettingsOnly) {
    overrider.booleanParameters = {AnimParamBoolean("sitting", true, -1),
                                   AnimParamBoolean("waving", false, 0.2f)};
    overrider.floatParameters = {AnimParamFloat("lean", 1, 1)};
    Velmora::Helpers::XmlHelper xml;
    const pugi::xml_node written = overrider.ToXml(xml);

    std::string text;
    for (const pugi::xml_node child : written.children()) {
        text += child.name();
        for (const pugi::xml_attribute attribute : child.attributes())
            text += std::string(" ") + attribute.name() + "=" + attribute.value();
        text += ";";
    }
    EXPECT_EQ(text, "animation_bool param=sitting value=True duration=-1;"
                    "animation_bool param=waving value=False duration=0.2;");

    auto* other = patient.gameObject().AddComponent<AnimationOverrider>();
    other->LoadFromXml(written, "xmlLoaded");
    ASSERT_EQ(other->booleanParameters.size(), 2u);
    EXPECT_TRUE(other->booleanParameters[0].value);
    EXPECT_FLOAT_EQ(other->booleanParameters[0].duration, -1.f);
    EXPECT_EQ(other->booleanParameters[1].param, "waving");
    EXPECT_FLOAT_EQ(other->booleanParameters[1].duration, 0.2f);
    EXPECT_TRUE(other->floatParameters.empty());

    Read("<animations/>");
    EXPECT_TRUE(overrider.booleanParameters.empty()) << "an empty element empties the list";
}

TEST_F(AnimationOverriderTest, WithoutAnAnimatorASetIsKeptAndWrittenButNotApplied) {
    auto* holder = Engine::GameObject::Create("Managers holder")->AddComponent<AnimationOverrider>();
    EXPECT_TRUE(
        logs.Contains("AnimationOverrider::Awake:: No animator found on Managers holder.", LogLevel::Info));
    ASSERT_TRUE(document.load_string(
        R"(<animations><animation_bool param="sitting" value="True" duration="-1"/></animations>)"));
    holder->LoadFromXml(document.child("animations"), "xmlLoaded");

    holder->UpdateAnimationState();
    Step();
    EXPECT_FALSE(animator.GetBool("sitting"));
    EXPECT_EQ(holder->lengthOfCurrentAnimation(0), 0.f);
    Velmora::Helpers::XmlHelper xml;
    EXPECT_STREQ(holder->ToXml(xml).child("animation_bool").attribute("param").value(), "sitting");

    auto* caller = Engine::GameObject::Create("Caller")->AddComponent<Velmora::Conversationalist>();
    caller->disembodied = true;
    logs.Clear();
    caller->gameObject().AddComponent<AnimationOverrider>();
    EXPECT_FALSE(logs.Contains("No animator found")) << "a disembodied character has no body to animate";
}

TEST_F(AnimationOverriderTest, TheAnimatorIsFoundQuietedAndMeasured) {
    EXPECT_EQ(overrider.animator.Get(), &animator);
    EXPECT_FALSE(animator.logWarnings);
    EXPECT_FLOAT_EQ(overrider.lengthOfCurrentAnimation(3), 1.5f) << "always the first layer";
}

} // namespace
