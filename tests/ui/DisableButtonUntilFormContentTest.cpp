/*
 * Checks that a confirm button can be used only while its input field holds text, and that a
 * button without a field stays usable. Both tests step once after building their objects and then
 * read the button's interactable flag.
 */
#include "ui/DisableButtonUntilFormContent.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UITestScene.h"

#include <gtest/gtest.h>

namespace {

class DisableButtonUntilFormContentTest : public Testing::UITestScene {};

TEST_F(DisableButtonUntilFormContentTest, TheButtonFollowsWhetherTheFieldHasText) {
    auto* entry =
        Engine::Object::Instantiate(*Engine::Template::Find("Form Name Entry"), &canvasObject->transform());
    auto* button = entry->transform().Find("Confirm Button")->GetComponent<Engine::Button>();
    auto* field = entry->transform().Find("Input")->GetComponent<Engine::InputField>();
    Step();
    EXPECT_FALSE(button->interactable);
    field->ActivateInputField();
    // Typing through ProcessText and assigning through SetText are separate ways in, and the
    // button has to follow both.
    field->ProcessText("a");
    EXPECT_TRUE(button->interactable);
    field->SetText("");
    EXPECT_FALSE(button->interactable);
    // Still followed while the component is switched off.
    button->GetComponent<Velmora::DisableButtonUntilFormContent>()->SetEnabled(false);
    field->SetText("Ward 3");
    EXPECT_TRUE(button->interactable);
}

TEST_F(DisableButtonUntilFormContentTest, WithoutAFieldTheButtonIsLeftAlone) {
    auto* object = Engine::GameObject::Create("Confirm", &canvasObject->transform());
    auto* button = object->AddComponent<Engine::Button>();
    // With no input field to be found, the component logs an error and leaves the button
    // interactable instead of disabling it for good.
    object->AddComponent<Velmora::DisableButtonUntilFormContent>();
    Step();
    EXPECT_TRUE(button->interactable);
    EXPECT_TRUE(logs.Contains("DisableButtonUntilFormContent::Start::No button or inputfield?",
                              Engine::LogLevel::Error));
}

} // namespace
