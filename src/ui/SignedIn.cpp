/*
 * Asks the registered session manager afresh on each call and keeps no state of its own.
 */
#include "ui/SignedIn.h"

#include "core/Globals.h"
#include "online/SessionManager.h"

namespace Velmora {

bool SignedIn() {
    const SessionManager* session = Globals::sessionManager.Get();
    return session && !session->username.empty();
}

} // namespace Velmora
