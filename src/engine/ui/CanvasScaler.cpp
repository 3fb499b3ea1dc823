/*
 * Works out a scale factor and a pixels-per-unit value and writes them to the Canvas on the same
 * object. OnEnable looks that canvas up once and keeps it, then OnEnable and Update both go
 * through Handle. Handle picks a branch by render mode first and by uiScaleMode second, and each
 * branch ends in the two setters. A missing or nested canvas makes Handle return without writing.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::CanvasScaler, Engine::Behaviour, "Engine.CanvasScaler") {
    type.Field("uiScaleMode", &CanvasScaler::uiScaleMode)
        .Field("referencePixelsPerUnit", &CanvasScaler::referencePixelsPerUnit)
        .Field("scaleFactor", &CanvasScaler::scaleFactor)
        .Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("physicalUnit", &CanvasScaler::physicalUnit)
        .Field("fallbackScreenDPI", &CanvasScaler::fallbackScreenDPI)
        .Field("defaultSpriteDPI", &CanvasScaler::defaultSpriteDPI)
        .Field("dynamicPixelsPerUnit", &CanvasScaler::dynamicPixelsPerUnit);
}

float CanvasScaler::UnitsPerInch(Unit unit) {
    switch (unit) {
    case Unit::Centimeters:
        return 2.54f;
    case Unit::Millimeters:
        return 25.4f;
    case Unit::Inches:
        return 1.f;
    case Unit::Points:
        return 72.f;
    case Unit::Picas:
        return 6.f;
    }
    return 1.f;
}

void CanvasScaler::OnEnable() {
    targetCanvas = Ref<Canvas>(GetComponent<Canvas>());
    Handle();
}

void CanvasScaler::OnDisable() {
    // Disabling writes these fixed values; what the canvas held before enabling is not remembered.
    SetScaleFactor(1.f);
    SetReferencePixelsPerUnit(100.f);
}

void CanvasScaler::Update() {
    Handle();
}

void CanvasScaler::Handle() {
    Canvas* target = canvas();
    if (!target || !target->isRootCanvas()) return;
    // Tested before the mode switch, so uiScaleMode has no effect on a world-space canvas.
    if (target->renderMode == Canvas::RenderMode::WorldSpace) {
        HandleWorldCanvas();
        return;
    }
    switch (uiScaleMode) {
    case ScaleMode::ConstantPixelSize:
        HandleConstantPixelSize();
        break;
    case ScaleMode::ScaleWithScreenSize:
        HandleScaleWithScreenSize();
        break;
    case ScaleMode::ConstantPhysicalSize:
        HandleConstantPhysicalSize();
        break;
    }
}

void CanvasScaler::HandleWorldCanvas() {
    SetScaleFactor(dynamicPixelsPerUnit);
    SetReferencePixelsPerUnit(referencePixelsPerUnit);
}

void CanvasScaler::HandleConstantPixelSize() {
    SetScaleFactor(scaleFactor);
    SetReferencePixelsPerUnit(referencePixelsPerUnit);
}

void CanvasScaler::HandleScaleWithScreenSize() {
    const Canvas* target = canvas();
    const Vector2 screen = target ? target->pixelRect().size() : Canvas::ScreenSize();
    float factor = 1.f;
    // The ratios below divide by both sides, so a reference with a zero or negative side leaves
    // the factor at 1.
    if (referenceResolution.x > 0.f && referenceResolution.y > 0.f) {
        // Blending in log space treats a doubling of either side alike.
        const float byWidth = std::log2(screen.x / referenceResolution.x);
        const float byHeight = std::log2(screen.y / referenceResolution.y);
        // For a 1600x600 screen against 800x600, byWidth is 1 and byHeight 0: a match of 0 gives
        // 2, 1 gives 1, and 0.5 gives about 1.41.
        factor = std::exp2(Mathf::Lerp(byWidth, byHeight, matchWidthOrHeight));
    }
    SetScaleFactor(factor);
    SetReferencePixelsPerUnit(referencePixelsPerUnit);
}

void CanvasScaler::HandleConstantPhysicalSize() {
    const float reported = Screen::dpi();
    const float dpi = reported > 0.f ? reported : fallbackScreenDPI;
    const float perInch = UnitsPerInch(physicalUnit);
    // At 96 dpi with Points the factor is 96 / 72, about 1.33; a referencePixelsPerUnit of 100
    // with a sprite DPI of 96 becomes 100 * 72 / 96 = 75.
    SetScaleFactor(dpi / perInch);
    SetReferencePixelsPerUnit(referencePixelsPerUnit * perInch / defaultSpriteDPI);
}

void CanvasScaler::SetScaleFactor(float value) {
    Canvas* target = canvas();
    if (target && target->scaleFactor != value) target->scaleFactor = value;
}

void CanvasScaler::SetReferencePixelsPerUnit(float value) {
    Canvas* target = canvas();
    if (target && target->referencePixelsPerUnit != value) target->referencePixelsPerUnit = value;
}

} // namespace Engine
