#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/IDeselectHandler.h"
#include "engine/ui/IMoveHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/ISelectHandler.h"

#include <vector>

namespace Engine {

class Graphic;
class RectTransform;

// A control the user can select and operate while it is interactable. It tints its target graphic
// by state and knows its navigation neighbours: set explicitly, or the nearest control that way.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler,
                   public IMoveHandler {
public:
    enum class Transition { None, ColorTint };
    enum class NavigationMode { None, Horizontal, Vertical, Automatic, Explicit };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;
    NavigationMode navigationMode = NavigationMode::Automatic;
    Ref<Selectable> selectOnUp;
    Ref<Selectable> selectOnDown;
    Ref<Selectable> selectOnLeft;
    Ref<Selectable> selectOnRight;

    // Interactable, and no canvas group above forbids it.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    // Makes this the selected object of the current event system.
    void Select();

    Selectable* FindSelectableOnUp() const;
    Selectable* FindSelectableOnDown() const;
    Selectable* FindSelectableOnLeft() const;
    Selectable* FindSelectableOnRight() const;
    // The nearest interactable control whose centre lies in `direction` (screen space) from this one.
    Selectable* FindSelectable(const Vector2& direction) const;

    // Every active, enabled selectable.
    static const std::vector<Selectable*>& allSelectables();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnMove(AxisEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Picks up changes of `interactable` and of enclosing canvas groups.
    void LateUpdate() override;

protected:
    // Shows the state; subclasses add their own visuals.
    virtual void DoStateTransition(SelectionState state);
    void RefreshState();

private:
    bool isPointerInside = false;
    bool isPointerDown = false;
    bool hasSelection = false;
    SelectionState shownState = SelectionState::Normal;
    bool stateShown = false;
};

} // namespace Engine
