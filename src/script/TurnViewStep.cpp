// turn-view DX DY: looks around as the learner does with the mouse.

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/text/Format.h"
#include "engine/text/InvariantNumber.h"
#include "script/ScriptStepRegistry.h"
#include "world/DisableableMouseLook.h"

namespace Velmora {

namespace {

// Drags the mouse DX pixels right and DY up with the Interact button held in the middle of the
// screen (a swipe, which the basic control scheme needs to turn the view), over half a second; once
// the view has settled it logs where the avatar and the view face.
class TurnViewStep final : public ScriptStep {
public:
    TurnViewStep(float dx, float dy) : dx(dx), dy(dy) {}

    ScriptStepResult Advance(ScriptContext& context) override {
        const int frame = context.stepFrames();
        if (frame == 0) {
            if (!DisableableMouseLook::self) return ScriptStepResult::Failed("the scene has no mouse look");
            if (DisableableMouseLook::mouseLookPaused)
                return ScriptStepResult::Failed("the view is paused: a menu is open or the player is being walked");
            Engine::InputInjector::SetPointer({static_cast<float>(Engine::Screen::width()) / 2.f,
                                               static_cast<float>(Engine::Screen::height()) / 2.f});
            Engine::InputInjector::PressMouseButton(0);
            return ScriptStepResult::Waiting();
        }
        if (frame <= DragFrames) {
            Engine::InputInjector::MovePointerBy({dx / DragFrames, dy / DragFrames});
            return ScriptStepResult::Waiting();
        }
        if (frame == DragFrames + 1) Engine::InputInjector::ReleaseMouseButton(0);
        if (frame < DragFrames + SettleFrames) return ScriptStepResult::Waiting();
        Engine::Log::Info("Script: turned the view by " + Engine::Format::Fixed(dx, 0) + ", " +
                          Engine::Format::Fixed(dy, 0) + " pixels; " + Facing() + ".");
        return ScriptStepResult::Done();
    }

private:
    static constexpr int DragFrames = 30;
    static constexpr int SettleFrames = 15;

    static std::string Degrees(float value) { return Engine::Format::Fixed(value, 1) + " degrees"; }

    static std::string Facing() {
        const Engine::GameObject* carrier = DisableableMouseLook::rotatingObject.Get();
        if (!carrier) carrier = &DisableableMouseLook::self->gameObject();
        const Engine::GameObject* avatar = DisableableMouseLook::xRotatingObject.Get();
        const float viewYaw = carrier->transform().eulerAngles().y;
        const float avatarYaw = avatar ? avatar->transform().eulerAngles().y : 0.f;
        return "the avatar faces " + Degrees(avatarYaw) + ", the view looks " +
               Degrees(Engine::Mathf::DeltaAngle(avatarYaw, viewYaw)) + " right of it and " +
               Degrees(DisableableMouseLook::rotationY) + " up";
    }

    float dx;
    float dy;
};

std::unique_ptr<ScriptStep> Make(const std::vector<std::string>& arguments, std::string& error) {
    const auto dx = Engine::InvariantNumber::ParseFloat(arguments[0]);
    const auto dy = Engine::InvariantNumber::ParseFloat(arguments[1]);
    if (!dx || !dy) {
        error = "'turn-view' needs two numbers of pixels, not '" + arguments[0] + "' '" + arguments[1] + "'";
        return nullptr;
    }
    return std::make_unique<TurnViewStep>(*dx, *dy);
}

const bool registered = ScriptStepRegistry::Add({"turn-view", "DX DY", 2, 2, false, false, &Make});

} // namespace

} // namespace Velmora
