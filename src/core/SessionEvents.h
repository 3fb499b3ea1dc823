#pragma once

#include "engine/core/Event.h"

namespace Velmora {

// What a change of session asks of the rest of the program. The session manager publishes; the
// catalogue, the scenario and the registration menu subscribe, so that the session manager needs
// none of them.
class SessionEvents {
public:
    // A scenario run's session log has opened: the catalogue refreshes, from its cache while fresh.
    inline static Engine::Event<> sessionStarted;
    // A sign-out forgets the remembered sign-in: account details typed on this device go too.
    inline static Engine::Event<> storedCredentialsCleared;
    // Nobody is signed in any more: nothing the user was playing may go on for nobody.
    inline static Engine::Event<> signedOut;
};

} // namespace Velmora
