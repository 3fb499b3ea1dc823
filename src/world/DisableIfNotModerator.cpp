/*
 * Reads the moderator list from the device settings on each enable and switches the object off
 * when the session's user name is not in it. Nothing is cached, so a changed list or user counts
 * from the next enable.
 */
#include "world/DisableIfNotModerator.h"

#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/KeyValueStore.h"
#include "online/SessionManager.h"

#include <algorithm>
#include <sstream>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::DisableIfNotModerator, Engine::Behaviour, "Velmora.DisableIfNotModerator") {}

std::vector<std::string> DisableIfNotModerator::ModeratorNames() {
    std::vector<std::string> names;
    std::istringstream list(Engine::KeyValueStore::GetString(ModeratorsSetting));
    // Names are split at commas but not trimmed: "ann,,bob" gives two names, while "ann, bob"
    // gives " bob" with its space.
    for (std::string name; std::getline(list, name, ',');)
        if (!name.empty()) names.push_back(name);
    return names;
}

bool DisableIfNotModerator::IsModerator(const std::string& username) {
    const std::vector<std::string> names = ModeratorNames();
    return !username.empty() && std::find(names.begin(), names.end(), username) != names.end();
}

void DisableIfNotModerator::OnEnable() {
    const SessionManager* session = Globals::sessionManager.Get();
    // Without a session manager the name is empty, which IsModerator refuses.
    if (!IsModerator(session ? session->username : std::string())) gameObject().SetActive(false);
}

} // namespace Velmora
