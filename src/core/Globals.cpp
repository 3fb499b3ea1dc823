#include "core/Globals.h"

#include "engine/core/StaticResets.h"
#include "online/AuthenticationInfo.h"
#include "online/SessionManager.h"
#include "online/WebserverManager.h"
#include "scenario/Scenario.h"

namespace Velmora {

namespace {
Engine::StaticReset reset{[] {
    Globals::scenario.Reset();
    Globals::webserverManager.Reset();
    Globals::sessionManager.Reset();
    Globals::authenticationInfo.reset();
}};
} // namespace

} // namespace Velmora
