/*
 * Checks small components that change their object, its texts or global shader keywords once, as
 * they wake or on their first frame. Most cases add the component, set its fields and step one
 * frame, so the moment at which a component acts decides whether it sees those fields.
 */
#include "core/BuildInfo.h"
#include "core/BuildNumberGrabber.h"
#include "core/CustomDefine.h"
#include "core/DisableOnMobile.h"
#include "core/DisableOnStart.h"
#include "core/PlatformSpecificDisable.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ShaderKeywords.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/EngineTest.h"

#include <string>

using Engine::GameObject;
using Engine::ShaderKeywords;
using namespace Velmora;

namespace {

class PlatformSwitches : public Testing::EngineTest {
protected:
    static Engine::Text* AddText(GameObject& object, std::string text, bool richText) {
        auto* component = object.AddComponent<Engine::Text>();
        component->text = std::move(text);
        component->richText = richText;
        return component;
    }
    static void RequireAndroid() {
        if (BuildInfo::targetPlatform() != TargetPlatform::Android)
            GTEST_SKIP() << "built for another platform";
    }
};

// Three Text components share one object, and the grabber must go through them all. The rich one
// holds the placeholder twice, so replacing just the first match would not be enough.
TEST_F(PlatformSwitches, BuildNumberReplacesEveryPlaceholderInPlainAndRichTexts) {
    const std::string number = std::to_string(BuildInfo::buildNumber());
    auto* label = GameObject::Create("Version");
    auto* plain = AddText(*label, "Version %%buildnumber%%", false);
    auto* rich = AddText(*label, "<b>%%buildnumber%%</b>/%%buildnumber%%", true);
    auto* other = AddText(*label, "no placeholder", false);
    label->AddComponent<BuildNumberGrabber>();
    // Adding the component changes nothing yet; the replacement waits for the first step.
    EXPECT_EQ(plain->text, "Version %%buildnumber%%") << "only before the first frame";

    Step();
    EXPECT_EQ(plain->text, "Version " + number);
    EXPECT_EQ(rich->text, "<b>" + number + "</b>/" + number);
    EXPECT_EQ(other->text, "no placeholder");
}

TEST_F(PlatformSwitches, DisableOnMobileActsOnlyWhereItsPlatformFlagHolds) {
    RequireAndroid();
    struct Case {
        bool onAndroid;
        bool setActiveFlag;
        bool setInteractableFlag;
        bool expectActive;
        bool expectInteractable;
    };
    // The two set flags are the values to assign when the platform flag holds, not switches for
    // the action. With onAndroid and setActiveFlag both true, the object stays active and only its
    // selectable is turned off. Without onAndroid, false flags change nothing.
    for (const Case c : {Case{true, false, false, false, false}, Case{false, false, false, true, true},
                         Case{true, true, false, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.onAndroid << c.setActiveFlag << c.setInteractableFlag);
        auto* object = GameObject::Create("Button");
        auto* selectable = object->AddComponent<Engine::Selectable>();
        auto* disable = object->AddComponent<Helpers::DisableOnMobile>();
        // Set after AddComponent, so the component has to read these on its first frame; acting as
        // it wakes, it would see only the defaults.
        disable->onAndroid = c.onAndroid;
        disable->setActiveFlag = c.setActiveFlag;
        disable->setInteractableFlag = c.setInteractableFlag;
        Step();
        EXPECT_EQ(object->activeSelf(), c.expectActive);
        EXPECT_EQ(selectable->interactable, c.expectInteractable);
        EXPECT_TRUE(disable->isAndroid);
        EXPECT_FALSE(disable->isIOS || disable->isOther);
    }
}

// An untouched component hides its object on whatever platform the test is built for, so adding
// one without setting its flags is not neutral.
TEST_F(PlatformSwitches, DisableOnMobileDefaultsSwitchTheObjectOffEverywhere) {
    auto* object = GameObject::Create("Panel");
    object->AddComponent<Helpers::DisableOnMobile>();
    Step();
    EXPECT_FALSE(object->activeSelf());
}

// Loaded from a scene file because this component acts as it wakes, when fields set after
// AddComponent would come too late. No frame is stepped before the checks.
TEST_F(PlatformSwitches, PlatformSpecificDisableSwitchesOffOnTheFlaggedPlatformWhenItWakes) {
    RequireAndroid();
    Engine::SceneManager::RegisterScene("PlatformSwitches",
                                        SourcePath("tests/fixtures/scenes/PlatformSwitches.xml").string());
    ASSERT_TRUE(Engine::SceneManager::LoadScene("PlatformSwitches"));
    EXPECT_EQ(GameObject::Find("Android only"), nullptr);
    EXPECT_NE(GameObject::Find("Elsewhere"), nullptr);
}

// The two keywords form a pair of which exactly one is on. They are global, not per object, so the
// second component, with WebGLTest left at its default, reverses what the first one set.
TEST_F(PlatformSwitches, CustomDefineSwitchesTheWebTestKeywords) {
    GameObject::Create("Define")->AddComponent<CustomDefine>()->WebGLTest = true;
    Step();
    EXPECT_TRUE(ShaderKeywords::IsEnabled("WEBGL_TEST_ON"));
    EXPECT_FALSE(ShaderKeywords::IsEnabled("WEBGL_TEST_OFF"));

    GameObject::Create("Define")->AddComponent<CustomDefine>();
    Step();
    EXPECT_FALSE(ShaderKeywords::IsEnabled("WEBGL_TEST_ON"));
    EXPECT_TRUE(ShaderKeywords::IsEnabled("WEBGL_TEST_OFF"));
}

TEST_F(PlatformSwitches, DisableOnStartSwitchesOffBeforeTheFirstFrame) {
    auto* object = GameObject::Create("Hint");
    object->AddComponent<DisableOnStart>();
    // Still active right after the component is added: the object goes off in the first step, not
    // on waking.
    EXPECT_TRUE(object->activeSelf());
    Step();
    EXPECT_FALSE(object->activeSelf());
}

} // namespace
