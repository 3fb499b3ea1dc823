/*
 * Registers ScenarioEvent as a behaviour type and exposes SetParameters by name.
 */
#include "scenario/ScenarioEvent.h"

#include "engine/core/TypeRegistry.h"
#include "scenario/Response.h"

ENGINE_REGISTER_TYPE(ScenarioEvent, Engine::Behaviour, "ScenarioEvent") {
    type.Method("SetParameters", &ScenarioEvent::SetParameters);
}
