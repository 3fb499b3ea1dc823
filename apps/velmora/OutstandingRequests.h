#pragma once

namespace Engine {
class World;
}

// Before the program exits, requests still on their way to the service (a preference just saved, a
// session log) are given a short real-time grace to finish, so that leaving right after a change
// does not lose it.
void FinishOutstandingRequests(Engine::World& world);
