#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"

#include <string>

namespace Engine {
class RectTransform;
}

namespace Velmora {

// Lets a form row be dragged onto another row: an icon follows the pointer while dragging, and the
// drop asks this row's form to move to the place of the row it landed on.
class DraggableFormItem : public Engine::Behaviour,
                          public Engine::IBeginDragHandler,
                          public Engine::IDragHandler,
                          public Engine::IEndDragHandler {
public:
    // The icon follows the surface under the pointer, rather than staying on this row's plane.
    bool dragOnSurfaces = true;
    Engine::Ref<Engine::GameObject> m_DraggingIcon;
    Engine::Ref<Engine::RectTransform> m_DraggingPlane;
    // The picture the icon shows.
    std::string dragIcon;
    bool isBeingDragged = false;

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnDragEnter();
    void OnDisable() override;

    // The component of type T on `go` or on its nearest ancestor that has one.
    template <typename T> static T* FindInParents(const Engine::GameObject* go) {
        for (; go; go = go->parent())
            if (auto* found = go->GetComponent<T>()) return found;
        return nullptr;
    }

private:
    void SetDraggedPosition(const Engine::PointerEventData& eventData);
};

} // namespace Velmora
