/*
 * Sorts an object's components by layout interface into cached lists, so callers loop over them
 * without repeating the casts. Each accessor first runs Refresh, which compares the object's
 * components with those seen last time and refills all the lists together when they differ. The
 * returned reference points into the cache, so an accessor call that finds a change rewrites the
 * list under a caller still walking it.
 */
#include "engine/ui/LayoutComponents.h"

#include "engine/core/GameObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

namespace {
template <typename Interface>
void AddIf(Component& component, std::vector<LayoutComponents::Entry<Interface>>& list) {
    // A component lands in one list for each interface it has: a LayoutGroup is in the element,
    // controller and group lists.
    if (auto* part = dynamic_cast<Interface*>(&component)) list.push_back({&component, part});
}
} // namespace

void LayoutComponents::Refresh(const GameObject& object) {
    const auto& components = object.components();
    // Components are only ever added or destroyed: the same count with none gone means no change.
    bool same = components.size() == seen.size();
    // Compared by position, so a replaced component shows even at an equal count: {A, B} against
    // {A, C} stops at index 1.
    for (std::size_t i = 0; same && i < seen.size(); ++i)
        same = seen[i].Get() == components[i].get();
    if (same) return;
    seen.clear();
    elementList.clear();
    controllerList.clear();
    groupList.clear();
    layoutElementList.clear();
    for (const auto& component : components) {
        seen.emplace_back(component.get());
        AddIf(*component, elementList);
        AddIf(*component, controllerList);
        AddIf(*component, groupList);
        AddIf(*component, layoutElementList);
    }
}

const std::vector<LayoutComponents::Entry<ILayoutElement>>&
LayoutComponents::elements(const GameObject& object) {
    Refresh(object);
    return elementList;
}

const std::vector<LayoutComponents::Entry<ILayoutController>>&
LayoutComponents::controllers(const GameObject& object) {
    Refresh(object);
    return controllerList;
}

const std::vector<LayoutComponents::Entry<LayoutGroup>>& LayoutComponents::groups(const GameObject& object) {
    Refresh(object);
    return groupList;
}

const std::vector<LayoutComponents::Entry<LayoutElement>>&
LayoutComponents::layoutElements(const GameObject& object) {
    Refresh(object);
    return layoutElementList;
}

} // namespace Engine
