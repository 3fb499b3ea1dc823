#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/MoveDirection.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace Engine {

// Turns pointer and navigation input into user-interface events, and holds the selected object.
// The pointer is fed once per frame through ProcessPointer (by the input layer, or by a test).
class EventSystem : public Behaviour {
public:
    // Pixels a press must move before it becomes a drag.
    int pixelDragThreshold = 10;
    bool sendNavigationEvents = true;
    Ref<GameObject> firstSelectedGameObject;

    // The most recently enabled event system that is still enabled.
    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return selected.Get(); }
    bool alreadySelecting() const { return selecting; }
    // Deselects the old object and selects the new one. A call made from within a select or deselect
    // handler is refused (logged), so handlers cannot fight over the selection.
    void SetSelectedGameObject(GameObject* target);

    // Every object under the point that takes hits, front first: higher canvas sorting orders, then
    // later-drawn objects, in front.
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint) const;
    bool IsPointerOverGameObject() const { return pointerData.pointerEnter.Get() != nullptr; }

    // One pointer sample: where it is and whether its button is held.
    void ProcessPointer(const Vector2& position, bool pressed);
    // The wheel turned by `delta` over whatever the pointer is on.
    void ProcessScroll(const Vector2& delta);

    // Navigation sent to the selected object; false when nothing is selected or nothing handled it.
    bool Move(MoveDirection direction);
    bool Submit();
    bool Cancel();
    // Moves the selection to the next control below (above with `backwards`), wrapping to the far
    // end of the column when there is none; returns the newly selected object.
    GameObject* SelectNext(bool backwards);

    const PointerEventData& pointer() const { return pointerData; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void Press(GameObject* hit);
    void Release(GameObject* hit);
    void DragMove();
    void UpdateHover(GameObject* hit);

    Ref<GameObject> selected;
    bool selecting = false;
    bool held = false;
    PointerEventData pointerData{this};
};

} // namespace Engine
