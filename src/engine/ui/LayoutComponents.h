#pragma once

#include "engine/core/Ref.h"

#include <cstddef>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class ILayoutController;
class ILayoutElement;
class LayoutElement;
class LayoutGroup;

// The layout-related components of one object, found once and found again only when the object's
// components change: the layout pass reads them many times per element.
class LayoutComponents {
public:
    template <typename Interface> struct Entry {
        Component* component;
        Interface* part;
    };

    const std::vector<Entry<ILayoutElement>>& elements(const GameObject& object);
    const std::vector<Entry<ILayoutController>>& controllers(const GameObject& object);
    const std::vector<Entry<LayoutGroup>>& groups(const GameObject& object);
    const std::vector<Entry<LayoutElement>>& layoutElements(const GameObject& object);

private:
    void Refresh(const GameObject& object);

    std::vector<Ref<Component>> seen;
    std::vector<Entry<ILayoutElement>> elementList;
    std::vector<Entry<ILayoutController>> controllerList;
    std::vector<Entry<LayoutGroup>> groupList;
    std::vector<Entry<LayoutElement>> layoutElementList;
};

} // namespace Engine
