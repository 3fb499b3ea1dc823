#pragma once

#include "engine/core/Ref.h"

#include <memory>

namespace Velmora {

class AuthenticationInfo;
class Scenario;
class SessionManager;
class WebserverManager;

// The registry of the managers the simulation runs with.
class Globals {
public:
    // The running scenario; empty when none is loaded.
    inline static Engine::Ref<Scenario> scenario;
    // Sends every request to the online service.
    inline static Engine::Ref<WebserverManager> webserverManager;
    // Who is signed in, their preferences and sign-out.
    inline static Engine::Ref<SessionManager> sessionManager;
    // The signed-in user; empty while nobody is signed in. A record, not a scene object.
    inline static std::shared_ptr<AuthenticationInfo> authenticationInfo;
};

} // namespace Velmora
