#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace Engine {

class Canvas;

// Sets the scale factor and reference pixels per unit of the root canvas on its object every frame:
// a fixed factor, one that follows the screen size against a reference resolution, or one that keeps
// a physical size on screens of any density. Subclasses may change how each mode is handled.
class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class Unit { Centimeters, Millimeters, Inches, Points, Picas };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float referencePixelsPerUnit = 100.f;
    float scaleFactor = 1.f;                   // constant pixel size
    Vector2 referenceResolution{800.f, 600.f}; // scale with screen size
    float matchWidthOrHeight = 0.f;            // 0 follows the width, 1 the height
    Unit physicalUnit = Unit::Points;          // constant physical size
    float fallbackScreenDPI = 96.f;            // when the screen reports none
    float defaultSpriteDPI = 96.f;
    float dynamicPixelsPerUnit = 1.f; // world-space canvases

    // Units of `unit` per inch; 1 for a value outside the enumeration.
    static float UnitsPerInch(Unit unit);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    virtual void Handle();
    virtual void HandleWorldCanvas();
    virtual void HandleConstantPixelSize();
    virtual void HandleScaleWithScreenSize();
    virtual void HandleConstantPhysicalSize();
    // Both write the canvas only on a change.
    virtual void SetScaleFactor(float value);
    virtual void SetReferencePixelsPerUnit(float value);

    Canvas* canvas() const { return targetCanvas.Get(); }

private:
    Ref<Canvas> targetCanvas;
};

} // namespace Engine
