/*
 * Keeps the list of enabled graphics, which OnEnable and OnDisable update while also asking for a
 * new layout, and derives the shown colour and pointer hits from the object's own and enclosing
 * components.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticResets.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColorFieldCodec.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::Graphic, Engine::Behaviour, "Engine.Graphic") {
    type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

Color Graphic::displayedColor() const {
    // The factors multiply: a colour alpha of 0.8, a tint alpha of 0.5 and a group alpha of 0.5
    // show as 0.2.
    Color shown{color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
    shown.a *= CanvasGroup::AlphaFor(gameObject());
    return shown;
}

namespace {
std::vector<Graphic*>& enabledGraphics() {
    static std::vector<Graphic*> all;
    return all;
}
StaticReset resetGraphics{[] { enabledGraphics().clear(); }};
} // namespace

const std::vector<Graphic*>& Graphic::All() {
    return enabledGraphics();
}

void Graphic::OnEnable() {
    enabledGraphics().push_back(this);
    SetLayoutDirty();
}

void Graphic::OnDisable() {
    std::erase(enabledGraphics(), this);
    SetLayoutDirty();
}

void Graphic::SetLayoutDirty() {
    // Without a RectTransform there is nothing to lay out, and the request is dropped.
    if (auto* rect = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
    return GetComponentInParent<Canvas>(true);
}

bool Graphic::IsRaycastHit(const Vector2& screenPoint) const {
    const RectTransform* rect = rectTransform();
    // A graphic without a rectangle is never hit.
    return rect && rect->Contains(screenPoint);
}

} // namespace Engine
