#pragma once

#include "engine/core/Behaviour.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

#include <vector>

namespace Engine {

class Canvas;
class RectTransform;

// Something drawn in a user-interface rectangle: its colour, and whether it takes pointer hits.
class Graphic : public Behaviour {
public:
    Color color = Color::white;
    bool raycastTarget = true;

    // The tint set by a selectable's state, multiplied into the colour shown.
    const Color& tintColor() const { return tint; }
    void CrossFadeColor(const Color& target) { tint = target; }
    // The colour shown: colour times tint, with the alpha of enclosing canvas groups.
    Color displayedColor() const;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;

    // Whether a pointer at `screenPoint` hits this graphic (its rectangle by default).
    virtual bool IsRaycastHit(const Vector2& screenPoint) const;

    // Every enabled graphic on an active object.
    static const std::vector<Graphic*>& All();

    // A graphic's content (a text, a picture) decides its layout size.
    void OnEnable() override;
    void OnDisable() override;
    void SetLayoutDirty();

private:
    Color tint = Color::white;
};

} // namespace Engine
