#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Canvas;
}

namespace Calyra {

// Scales the root canvas on its object to a constant physical size, then by the screen's width in
// millimetres: wider screens show the interface a little larger, narrower ones smaller.
class QuorvinCanvasScaler : public Engine::Behaviour {
public:
    enum class Unit { Centimeters, Millimeters, Inches, Points, Picas };

    float m_ReferencePixelsPerUnit = 100.f;
    float m_BaselineWidthMm = 500.f; // the size factor is 1 at this width
    float m_ScalePer100Mm = 0.275f;
    Unit m_PhysicalUnit = Unit::Points;
    float m_FallbackScreenDPI = 96.f; // when the screen reports none
    float m_DefaultSpriteDPI = 96.f;
    float m_DynamicPixelsPerUnit = 1.f; // world-space canvases

    // Units of `unit` per inch; 1 for a value outside the enumeration.
    static float UnitsPerInch(Unit unit);
    // The factor for a screen `widthMm` wide: 1 at the baseline, within 0.1 to 2.
    float SizeFactor(float widthMm) const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    virtual void Handle();
    virtual void HandleWorldCanvas();
    virtual void HandleConstantPhysicalSize();
    void SetScaleFactor(float factor);
    void SetReferencePixelsPerUnit(float value);

private:
    Engine::Ref<Engine::Canvas> m_Canvas;
    float m_PrevReferencePixelsPerUnit = 100.f;
};

} // namespace Calyra
