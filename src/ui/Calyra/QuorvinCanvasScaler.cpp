/*
 * Scales a root canvas by the screen's density and physical width. The scale is worked out on
 * enabling and again on every Update, so a change of screen size or dpi is followed. Handle
 * chooses between the world-space values and those derived from the dpi. Both go through
 * SetScaleFactor, which multiplies the factor it is given by one that depends on the width in
 * millimetres.
 */
#include "ui/Calyra/QuorvinCanvasScaler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Screen.h"
#include "engine/text/InvariantNumber.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Calyra {

ENGINE_REGISTER_TYPE(Calyra::QuorvinCanvasScaler, Engine::Behaviour, "Calyra.QuorvinCanvasScaler") {
    type.Field("m_ReferencePixelsPerUnit", &QuorvinCanvasScaler::m_ReferencePixelsPerUnit)
        .Field("m_BaselineWidthMm", &QuorvinCanvasScaler::m_BaselineWidthMm)
        .Field("m_ScalePer100Mm", &QuorvinCanvasScaler::m_ScalePer100Mm)
        .Field("m_FallbackScreenDPI", &QuorvinCanvasScaler::m_FallbackScreenDPI)
        .Field("m_DefaultSpriteDPI", &QuorvinCanvasScaler::m_DefaultSpriteDPI)
        .Field("m_DynamicPixelsPerUnit", &QuorvinCanvasScaler::m_DynamicPixelsPerUnit);
}

namespace {
constexpr float MillimetresPerInch = 25.4f;
} // namespace

float QuorvinCanvasScaler::UnitsPerInch(Unit unit) {
    switch (unit) {
    case Unit::Centimeters: return 2.54f;
    case Unit::Millimeters: return 25.4f;
    case Unit::Inches: return 1.f;
    case Unit::Points: return 72.f;
    case Unit::Picas: return 6.f;
    }
    return 1.f;
}

float QuorvinCanvasScaler::SizeFactor(float widthMm) const {
    // A screen of no width with no density gives no width at all (0 / 0): keep the plain size.
    if (std::isnan(widthMm)) return 1.f;
    // Linear around the baseline width, where the factor is 1. With a baseline of 200 and
    // m_ScalePer100Mm at 0.5, a width of 300 gives 1.5, and 500 gives 2.5, which is held to 2. The
    // lower limit keeps the factor above zero on narrow screens.
    return std::clamp(m_ScalePer100Mm / 100.f * (widthMm - m_BaselineWidthMm) + 1.f, 0.1f, 2.f);
}

void QuorvinCanvasScaler::OnEnable() {
    m_Canvas = GetComponent<Engine::Canvas>();
    Handle();
}

void QuorvinCanvasScaler::OnDisable() {
    SetScaleFactor(1.f);
    SetReferencePixelsPerUnit(100.f);
}

void QuorvinCanvasScaler::Update() {
    Handle();
}

void QuorvinCanvasScaler::Handle() {
    Engine::Canvas* canvas = m_Canvas.Get();
    if (!canvas || !canvas->isRootCanvas()) return;
    if (canvas->renderMode == Engine::Canvas::RenderMode::WorldSpace)
        HandleWorldCanvas();
    else
        HandleConstantPhysicalSize();
}

void QuorvinCanvasScaler::HandleWorldCanvas() {
    SetScaleFactor(m_DynamicPixelsPerUnit);
    SetReferencePixelsPerUnit(m_ReferencePixelsPerUnit);
}

void QuorvinCanvasScaler::HandleConstantPhysicalSize() {
    const float reported = Engine::Screen::dpi();
    // A reported dpi of 0 counts as unknown and is replaced by the fallback.
    const float dpi = reported == 0.f ? m_FallbackScreenDPI : reported;
    const float units = UnitsPerInch(m_PhysicalUnit);
    // Pixels per physical unit: at 96 dpi in points this is 96 / 72, about 1.33.
    SetScaleFactor(dpi / units);
    SetReferencePixelsPerUnit(units * m_ReferencePixelsPerUnit / m_DefaultSpriteDPI);
}

// The millimetres come from the screen's own dpi, without the fallback.
void QuorvinCanvasScaler::SetScaleFactor(float factor) {
    Engine::Canvas* canvas = m_Canvas.Get();
    if (!canvas) return;
    const Engine::Vector2 pixels = Engine::Canvas::ScreenSize();
    const float dpi = Engine::Screen::dpi();
    // For example, 1920 pixels at 96 dpi make 20 inches, or 508 mm.
    const float widthMm = pixels.x / dpi * MillimetresPerInch;
    const float heightMm = pixels.y / dpi * MillimetresPerInch;
    Engine::Log::Info("Size: (" + Engine::InvariantNumber::Format(widthMm) + ", " +
                      Engine::InvariantNumber::Format(heightMm) + ")");
    const float sizeFactor = SizeFactor(widthMm);
    Engine::Log::Info("Size Scale Factor: " + Engine::InvariantNumber::Format(sizeFactor));
    canvas->scaleFactor = sizeFactor * factor;
}

void QuorvinCanvasScaler::SetReferencePixelsPerUnit(float value) {
    Engine::Canvas* canvas = m_Canvas.Get();
    // Written only on a change. The canvas test comes first, so a value is not remembered unless a
    // canvas was given it.
    if (!canvas || value == m_PrevReferencePixelsPerUnit) return;
    canvas->referencePixelsPerUnit = value;
    m_PrevReferencePixelsPerUnit = value;
}

} // namespace Calyra
