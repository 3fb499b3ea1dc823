#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"

#include <cstdint>
#include <limits>
#include <string>

namespace Engine {
class Text;
}

namespace Velmora {

// A press-and-hold tooltip on a user-interface element. All tooltips share one panel and label, found
// by the first tooltip that wakes.
class HoverTooltip : public Engine::Behaviour,
                     public Engine::IPointerEnterHandler,
                     public Engine::IPointerExitHandler,
                     public Engine::IPointerDownHandler {
public:
    static constexpr float notStarted = std::numeric_limits<float>::infinity();

    inline static Engine::Ref<Engine::Text> toolTip;
    inline static Engine::Ref<Engine::GameObject> toolTipPanel;

    // A localisation term, translated when the tooltip shows.
    std::string toolTipText;
    float timeStartedHover = notStarted;
    // Pixels, origin at the bottom left.
    Engine::Vector2 mousePositionAtHoverStart{0.f, 0.f};
    float hoverDelay = 1.2f;
    std::int32_t xOffsetAmount = 150;
    std::int32_t yOffsetAmount = 75;
    bool isSelected = false;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;

private:
    static void FindSharedPanel(Engine::GameObject& self);
    Engine::Routine OpenTooltip();
    void ComputeOffsets();
    void Close();

    Engine::Coroutine opening;
};

} // namespace Velmora
