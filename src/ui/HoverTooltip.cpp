/*
 * Shows a localized tooltip while an interface element is pressed and held, using one panel and
 * text shared by all instances. A press selects the component, and Update then waits for the delay
 * before starting the opening coroutine. That coroutine fills the panel, lets the layout settle
 * for a frame and moves the panel beside the pointer. Release, pointer exit and disabling all end
 * in Close, which also resets the timing for the next press.
 */
#include "ui/HoverTooltip.h"

#include "core/SafeLocalize.h"
#include "core/TransformEx.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Screen.h"
#include "engine/text/Rounding.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::HoverTooltip, Engine::Behaviour, "Velmora.HoverTooltip") {
    type.Field("toolTipText", &HoverTooltip::toolTipText)
        .Field("timeStartedHover", &HoverTooltip::timeStartedHover)
        .Field("mousePositionAtHoverStart", &HoverTooltip::mousePositionAtHoverStart)
        .Field("hoverDelay", &HoverTooltip::hoverDelay)
        .Field("xOffsetAmount", &HoverTooltip::xOffsetAmount)
        .Field("yOffsetAmount", &HoverTooltip::yOffsetAmount)
        .Field("isSelected", &HoverTooltip::isSelected);
}

namespace {
// With the panel cleared, the next component to wake searches for it again.
Engine::StaticReset reset{[] {
    HoverTooltip::toolTip = nullptr;
    HoverTooltip::toolTipPanel = nullptr;
}};

constexpr const char* panelName = "HoverTooltipPanel";

// The panel is hidden between tooltips, so the search includes inactive objects.
Engine::GameObject* FindIncludingInactive(std::string_view name) {
    // The first match wins, in the order of the loaded scenes and their root objects.
    for (Engine::Scene* scene : Engine::World::Current().loadedScenes())
        for (Engine::GameObject* root : scene->GetRootGameObjects())
            if (auto* found = Helpers::TransformEx::FindRecursively(
                    root->transform(), [&](Engine::Transform& t) { return t.gameObject().name == name; }))
                return &found->gameObject();
    return nullptr;
}

Engine::EventSystem* Events() {
    return Engine::EventSystem::current();
}

Engine::Vector2 PointerPosition() {
    const auto* events = Events();
    // Without an event system the position falls back to the origin.
    return events ? events->pointer().position : Engine::Vector2{0.f, 0.f};
}

// What a press on an interface element leaves while it is held.
bool PointerHeldOnInterface() {
    const auto* events = Events();
    return events && events->pointer().rawPointerPress;
}

bool TooltipShown() {
    return HoverTooltip::toolTip && HoverTooltip::toolTip->enabled() && HoverTooltip::toolTipPanel &&
           HoverTooltip::toolTipPanel->activeSelf();
}

float Now() {
    return static_cast<float>(Engine::Time::time());
}
} // namespace

void HoverTooltip::Awake() {
    // Once the panel is found, later components reuse it; after a failed search the next one to
    // wake tries again.
    if (!toolTipPanel) FindSharedPanel(gameObject());
}

void HoverTooltip::FindSharedPanel(Engine::GameObject& self) {
    Engine::GameObject* panel = FindIncludingInactive(panelName);
    if (!panel) {
        Engine::Log::Error("Unable to find HoverTooltipPanel!");
        return;
    }
    toolTipPanel = panel;
    toolTip = panel->GetComponentInChildren<Engine::Text>(true);
    if (!toolTip) {
        Engine::Log::Error("Could not find TooltipText!");
        // A text on this component's own object stands in, so toolTip is set even when the panel
        // holds none.
        toolTip = self.AddComponent<Engine::Text>();
    }
    // Neither the image nor the text may catch the pointer. A panel appearing under it would
    // otherwise take it from the element, and the resulting exit would close the tooltip.
    if (auto* image = panel->GetComponent<Engine::Image>()) image->raycastTarget = false;
    toolTip->raycastTarget = false;
}

void HoverTooltip::OnPointerDown(Engine::PointerEventData& eventData) {
    isSelected = true;
    mousePositionAtHoverStart = eventData.position;
}

void HoverTooltip::OnPointerEnter(Engine::PointerEventData& eventData) {
    // The delay counts from entering, not from pressing. With a delay of 0.5 s, entering at 10 s
    // and pressing at 12 s opens the tooltip on the next update.
    timeStartedHover = Now();
    mousePositionAtHoverStart = eventData.position;
}

void HoverTooltip::OnPointerExit(Engine::PointerEventData&) {
    Close();
}

void HoverTooltip::OnDisable() {
    Close();
}

void HoverTooltip::Update() {
    if (!isSelected) return;
    // Release is noticed by polling the held press each frame.
    if (!PointerHeldOnInterface()) {
        Close();
        return;
    }
    // After Close the pointer may still be over the element, so no new enter event sets the time.
    // A second press then starts its delay here.
    if (timeStartedHover == notStarted) {
        timeStartedHover = Now();
        mousePositionAtHoverStart = PointerPosition();
    }
    // The running check stops a second coroutine from starting while the first waits for the frame
    // to end. The shown check looks at the shared panel, so a tooltip opened by another component
    // also holds this one back.
    if (!toolTip || !toolTipPanel || TooltipShown() || opening.IsRunning()) return;
    if (Now() > timeStartedHover + hoverDelay) opening = StartCoroutine(OpenTooltip());
}

Engine::Routine HoverTooltip::OpenTooltip() {
    // Taken afresh, since the pointer may have moved during the delay.
    mousePositionAtHoverStart = PointerPosition();
    toolTipPanel->SetActive(true);
    toolTip->SetEnabled(true);
    toolTip->SetText(SafeLocalize::Localize(toolTipText));
    ComputeOffsets();
    // The panel's layout adapts to the new text by the end of the frame.
    co_await Engine::EndOfFrame();
    // The panel is tested again because it may have gone during the wait. The offsets are then
    // recomputed from the size that the new text produced.
    if (!toolTipPanel) co_return;
    ComputeOffsets();

    const auto width = static_cast<float>(Engine::Screen::width());
    const auto height = static_cast<float>(Engine::Screen::height());
    const Engine::Vector2 pointer = mousePositionAtHoverStart;
    // In the first 40% of the width the panel shifts towards larger x, elsewhere towards smaller
    // x, which keeps it off the nearer edge. On a screen 1000 wide with an offset of 120, a
    // pointer at 300 gives 425 and one at 700 gives 580.
    const float horizontal =
        pointer.x < 0.4f * width ? static_cast<float>(xOffsetAmount + 5) : static_cast<float>(-xOffsetAmount);
    // The vertical shift applies only where y is under 30% of the height.
    const float vertical = pointer.y < 0.3f * height ? static_cast<float>(yOffsetAmount) : 0.f;
    if (auto* rect = toolTipPanel->GetComponent<Engine::RectTransform>())
        rect->SetScreenPosition(pointer + Engine::Vector2{horizontal, vertical});
}

void HoverTooltip::ComputeOffsets() {
    const auto* rect = toolTipPanel ? toolTipPanel->GetComponent<Engine::RectTransform>() : nullptr;
    if (!rect) return;
    const auto width = static_cast<float>(Engine::Screen::width());
    const auto height = static_cast<float>(Engine::Screen::height());
    const float aspect = width / height;
    const float widthRatio = width / 800.f;
    const float heightRatio = height / 600.f;
    const Engine::Vector2 size = rect->rect().size();
    // The screen width cancels out, leaving size.x * height / 800. On a 1600 by 1200 screen a
    // panel 200 wide gives 300.
    xOffsetAmount = Engine::Rounding::RoundToEven(size.x / aspect * widthRatio);
    // On the same screen a panel 90 high gives 2 * (90 / 1.8 / 1.333), which is 75.
    yOffsetAmount = Engine::Rounding::RoundToEven(heightRatio * (size.y / 1.8f / aspect));
}

void HoverTooltip::Close() {
    // Stopped first, so a coroutine still waiting for the frame's end does not go on to place a
    // panel that is hidden below.
    if (opening.IsRunning()) StopCoroutine(opening);
    opening = {};
    if (toolTipPanel) toolTipPanel->SetActive(false);
    if (toolTip) {
        toolTip->SetEnabled(false);
        toolTip->SetText("");
    }
    // Marks the timing as unset, so Update starts a full delay for a press that comes without a
    // new enter event.
    timeStartedHover = notStarted;
    isSelected = false;
}

} // namespace Velmora
