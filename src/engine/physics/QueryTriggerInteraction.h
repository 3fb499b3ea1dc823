#pragma once

namespace Engine {

// Whether a query reports trigger colliders: as Physics::queriesHitTriggers says, always or never.
enum class QueryTriggerInteraction { UseGlobal, Collide, Ignore };

} // namespace Engine
