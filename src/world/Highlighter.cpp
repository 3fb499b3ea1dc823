/*
 * Switching on or off sets the wanted state, and Update moves the strength towards it frame by
 * frame.
 */
#include "world/Highlighter.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/ui/ColorFieldCodec.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::Highlighter, Engine::Behaviour, "Velmora.Highlighter") {
    type.Field("color", &Highlighter::color);
}

void Highlighter::ConstantOn(const Engine::Color& highlight) {
    color = highlight;
    on = true;
}

void Highlighter::ConstantOff() {
    on = false;
}

void Highlighter::Update() {
    // With 0.25 s for a full fade, a 0.05 s frame moves the strength by 0.2.
    strength = Engine::Mathf::MoveTowards(strength, on ? 1.f : 0.f, Engine::Time::deltaTime() / fadeSeconds);
}

} // namespace Velmora
