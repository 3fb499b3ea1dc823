#pragma once

namespace Velmora {

// Whether a user is signed in: the registry has a session manager with a user name.
bool SignedIn();

} // namespace Velmora
