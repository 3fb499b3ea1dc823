/*
 * Searches the scenes for the spawner anew on each call.
 */
#include "world/ITrafficSpawner.h"

#include "engine/core/ObjectQueries.h"

namespace Velmora {

ITrafficSpawner* ITrafficSpawner::Main() {
    return Engine::ObjectQueries::FindObjectOfType<ITrafficSpawner>();
}

} // namespace Velmora
