#pragma once

#include "engine/core/Behaviour.h"

namespace Engine {

class GameObject;

// Fades, disables or makes hit-transparent a whole subtree of the user interface.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    // Groups above this one have no effect below it.
    bool ignoreParentGroups = false;

    // Combined over the enabled groups on the object and its ancestors, up to one that ignores its parents.
    static float AlphaFor(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
