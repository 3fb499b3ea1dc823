/*
 * On each enabling, looks up the script, reads the bound flag and shows it in the toggle; this
 * class does not write the toggle's state back.
 */
#include "ui/BoolFromScript.h"

#include "engine/core/Log.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::BoolFromScript, Velmora::ReflectionValueGrabber, "Velmora.BoolFromScript") {
    type.Field("uiInput", &BoolFromScript::uiInput);
}

void BoolFromScript::OnEnable() {
    FindScript();
    bool value = false;
    // A value that cannot be read leaves the toggle as it was.
    if (!ReadBoundValue(value)) return;
    if (Engine::Toggle* toggle = uiInput.Get())
        toggle->SetIsOn(value);
    else
        Engine::Log::Warning(gameObject().name + "::BoolFromScript::OnEnable::No toggle set to show " +
                             nameOfProperty + " in.");
}

} // namespace Velmora
