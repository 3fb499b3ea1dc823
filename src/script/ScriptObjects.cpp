/*
 * Turns the names written in a script into live objects of the loaded scenes. Find does the lookup
 * by path or bare name; FindActive builds on it and adds the reason when the object is missing or
 * switched off, which WhyInactive works out. Interactive objects and characters have lookups of
 * their own, through an index and a search by type.
 */
#include "script/ScriptObjects.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "world/Conversationalist.h"

#include <glm/geometric.hpp>

namespace Velmora {

Engine::GameObject* ScriptObjects::Find(std::string_view path) {
    // "/Door" has no slash left after this, so it is looked up as a bare name at any depth, not
    // only among the roots.
    if (path.starts_with('/')) path.remove_prefix(1);
    const bool isPath = path.find('/') != std::string_view::npos;
    const auto slash = path.find('/');
    for (Engine::Scene* scene : Engine::World::Current().loadedScenes()) {
        for (Engine::GameObject* root : scene->GetRootGameObjects()) {
            if (isPath) {
                if (root->name != path.substr(0, slash)) continue;
                // For "Main Menu/Panel/Button" the root must be named "Main Menu" and
                // "Panel/Button" is resolved below it. If that fails the search goes on, as
                // another root may bear the same name.
                if (Engine::Transform* found = root->transform().Find(path.substr(slash + 1)))
                    return &found->gameObject();
                continue;
            }
            Engine::GameObject* found = nullptr;
            root->VisitHierarchy(true, [&](const Engine::GameObject& object) {
                // Returning true goes on to the next object; false reports the match.
                if (object.name != path) return true;
                found = const_cast<Engine::GameObject*>(&object);
                return false;
            });
            if (found) return found;
        }
    }
    return nullptr;
}

std::string ScriptObjects::Missing(std::string_view path) {
    return "there is no object \"" + std::string(path) + "\" in the loaded scenes";
}

Engine::GameObject* ScriptObjects::FindActive(std::string_view path, std::string& error) {
    Engine::GameObject* object = Find(path);
    if (!object) {
        error = Missing(path);
        return nullptr;
    }
    // An empty reason means active, so `error` is written only when nullptr is returned.
    if (std::string why = WhyInactive(*object); !why.empty()) {
        error = "\"" + std::string(path) + "\" is not active: " + why;
        return nullptr;
    }
    return object;
}

std::string ScriptObjects::WhyInactive(const Engine::GameObject& object) {
    // Climbs from the object to its root and names the nearest one switched off: if the object and
    // its grandparent are both off, the object itself is reported.
    for (const Engine::GameObject* at = &object; at; at = at->parent())
        if (!at->activeSelf())
            return at == &object ? "it is inactive"
                                 : "its parent \"" + at->transform().Path() + "\" is inactive";
    return {};
}

InteractiveObject* ScriptObjects::Interactive(const std::string& objectName) {
    const auto found = InteractiveObject::interactiveObjectIndex.find(objectName);
    if (found == InteractiveObject::interactiveObjectIndex.end()) return nullptr;
    const Engine::Camera* camera = Engine::Camera::main();
    InteractiveObject* nearest = nullptr;
    float nearestDistance = 0.f;
    for (const Engine::Ref<InteractiveObject>& object : found->second) {
        InteractiveObject* live = object.Get();
        // The index can hold references whose object is gone.
        if (!live) continue;
        const float distance =
            camera ? glm::distance(live->transform().position(), camera->transform().position()) : 0.f;
        // The strict comparison keeps the earlier object on a tie. Without a camera every distance
        // is 0, so the first live object wins.
        if (!nearest || distance < nearestDistance) {
            nearest = live;
            nearestDistance = distance;
        }
    }
    return nearest;
}

Conversationalist* ScriptObjects::FindCharacter(std::string_view who) {
    // Id and name are tested together on each character, so an earlier match by name beats a later
    // match by id.
    for (Conversationalist* character : Engine::ObjectQueries::FindObjectsOfType<Conversationalist>(false))
        if (character->id == who || character->objectName == who) return character;
    return nullptr;
}

} // namespace Velmora
