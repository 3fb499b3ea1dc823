/*
 * Handles the drag of a form row from picking it up to dropping it on another. OnBeginDrag creates
 * an icon on the nearest canvas, OnDrag moves it, and OnEndDrag removes it and asks the row's form
 * to move. The icon and plane references carry the state between these calls. Without a canvas
 * there is no icon, but the drop still works.
 */
#include "ui/DraggableFormItem.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Format.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "ui/IDraggableFormItem.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::DraggableFormItem, Engine::Behaviour, "Velmora.DraggableFormItem") {
    type.Field("dragOnSurfaces", &DraggableFormItem::dragOnSurfaces)
        .Field("dragIcon", &DraggableFormItem::dragIcon)
        .Method("OnDragEnter", &DraggableFormItem::OnDragEnter);
}

namespace {
constexpr float IconScale = 0.25f;

std::string Describe(const Engine::Vector2& point) {
    return "(" + Engine::Format::Fixed(point.x, 2) + ", " + Engine::Format::Fixed(point.y, 2) + ")";
}
} // namespace

void DraggableFormItem::OnBeginDrag(Engine::PointerEventData& eventData) {
    auto* canvas = FindInParents<Engine::Canvas>(&gameObject());
    if (!canvas) return;
    auto* icon = Engine::GameObject::Create("icon", &canvas->transform());
    // As last sibling the icon is drawn above the canvas's other children.
    icon->transform().SetAsLastSibling();
    icon->transform().localScale = Engine::Vector3(IconScale);
    auto* rect = icon->AddComponent<Engine::RectTransform>();
    auto* image = icon->AddComponent<Engine::Image>();
    image->SetSprite(dragIcon);
    image->color = Engine::Color::black;
    // The icon sits under the pointer; if it took raycasts, it would itself be hit instead of the
    // row below.
    image->raycastTarget = false;
    // The picture's own size; without one the icon keeps the default rectangle.
    if (image->activeSprite()) rect->sizeDelta = {image->preferredWidth(), image->preferredHeight()};
    m_DraggingIcon = icon;
    // With dragOnSurfaces this is only the starting plane; SetDraggedPosition replaces it with the
    // surface under the pointer.
    m_DraggingPlane = dragOnSurfaces ? GetComponent<Engine::RectTransform>()
                                     : canvas->GetComponent<Engine::RectTransform>();
    SetDraggedPosition(eventData);
}

void DraggableFormItem::OnDrag(Engine::PointerEventData& eventData) {
    isBeingDragged = true;
    if (m_DraggingIcon) SetDraggedPosition(eventData);
}

void DraggableFormItem::SetDraggedPosition(const Engine::PointerEventData& eventData) {
    // When the pointer is over no surface with a rectangle, the last plane stays in use.
    if (dragOnSurfaces && eventData.pointerEnter)
        if (auto* surface = eventData.pointerEnter->GetComponent<Engine::RectTransform>())
            m_DraggingPlane = surface;
    auto* icon = m_DraggingIcon ? m_DraggingIcon->GetComponent<Engine::RectTransform>() : nullptr;
    if (!icon || !m_DraggingPlane) return;
    icon->SetScreenPosition(eventData.position);
    // The plane supplies only the rotation; the position comes straight from the pointer.
    icon->transform().SetRotation(m_DraggingPlane->transform().rotation());
}

void DraggableFormItem::OnEndDrag(Engine::PointerEventData& eventData) {
    if (m_DraggingIcon) Destroy(m_DraggingIcon.Get());
    Engine::Log::Info("Dragged to " + Describe(eventData.position));
    isBeingDragged = false;
    if (eventData.hovered.size() < 2) return;
    // The deepest object under the pointer: the entry before last in the hovered list is that only
    // when a child of the row was hit, and an unrelated ancestor when the row's own background was.
    Engine::GameObject* target = eventData.pointerEnter.Get();
    if (!target) return;
    // Both searches climb from the object to the nearest movable form, so a drop on a label inside
    // a row counts as a drop on that row's form.
    auto* targetItem = FindInParents<IDraggableFormItem>(target);
    if (!targetItem) {
        Engine::Log::Info("Dragged onto " + target->name);
        return;
    }
    auto* item = FindInParents<IDraggableFormItem>(&gameObject());
    if (!item) {
        Engine::Log::Warning("DraggableFormItem::OnEndDrag::" + gameObject().name +
                             " is not part of a movable form.");
        return;
    }
    // A drop within the same form finds the same item twice and moves nothing.
    if (item != targetItem) item->MoveTo(*targetItem);
}

void DraggableFormItem::OnDragEnter() {
    Engine::Log::Info("Dragging on " + gameObject().name);
}

void DraggableFormItem::OnDisable() {
    // A row switched off or destroyed mid-drag gets no end of the drag; its icon must not linger.
    if (m_DraggingIcon) Destroy(m_DraggingIcon.Get());
    isBeingDragged = false;
}

} // namespace Velmora
