/*
 * Turns canvases into coloured and textured quads in a shared batch. Both entry points choose
 * their canvases with DrawnCanvases, begin the batch with a projection, walk each canvas with
 * DrawTree and flush. DrawTree narrows the clip on the way down and hands each graphic to
 * DrawGraphic, which passes it on as an image or a text. The clipping flag and the target scale
 * must be set before a walk, because ToTarget reads them, and the set of clippers fills during the
 * walk and is emptied after the pass.
 */
#include "engine/render/CanvasRenderer.h"

#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/SpriteTextures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace Engine {

namespace {
// A screen canvas inside another that sorts apart from its root (a dropdown's open list) is drawn on
// its own in sorting order, as the pointer's hit test orders it, not in its place in the tree.
bool SortsApart(const Canvas& canvas) {
    // Canvases nested under a world-space root are never split off; they stay in their place in
    // the tree.
    const Canvas& root = *canvas.rootCanvas();
    return &root != &canvas && root.renderMode != Canvas::RenderMode::WorldSpace &&
           canvas.sortingOrder != root.sortingOrder;
}

bool SortsApart(const GameObject& object) {
    const auto* canvas = object.GetComponent<Canvas>();
    return canvas && canvas->enabled() && SortsApart(*canvas);
}

std::vector<Canvas*> DrawnCanvases(bool worldSpace) {
    std::vector<Canvas*> drawn;
    // The root's render mode decides the pass, so a nested canvas follows its root whatever its
    // own mode says.
    for (Canvas* canvas : Canvas::All())
        if (canvas->isActiveAndEnabled() && (canvas->isRootCanvas() || (!worldSpace && SortsApart(*canvas))) &&
            (canvas->rootCanvas()->renderMode == Canvas::RenderMode::WorldSpace) == worldSpace)
            drawn.push_back(canvas);
    // A stable sort keeps canvases of equal order in the sequence Canvas::All gives.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return drawn;
}

// No clip means unlimited, so the rectangle itself becomes the clip. Where the two do not meet the
// result is empty, not inverted: 0 to 10 against 20 to 30 gives 20 to 20. It must stay a
// rectangle, since nullopt would show everything.
std::optional<Rect> Intersect(const std::optional<Rect>& clip, const Rect& rect) {
    if (!clip) return rect;
    const float xMin = std::max(clip->xMin(), rect.xMin()), yMin = std::max(clip->yMin(), rect.yMin());
    return Rect::MinMaxRect(xMin, yMin, std::max(xMin, std::min(clip->xMax(), rect.xMax())),
                            std::max(yMin, std::min(clip->yMax(), rect.yMax())));
}

Color Times(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

// The fonts a label's layout measured with: its own, or the shipped one when it is missing.
struct LabelFonts {
    std::shared_ptr<const Font> regular;
    std::shared_ptr<const Font> bold;
    // A missing bold face falls back to the regular one already chosen, not to the shipped bold.
    // Regular can still be null when the shipped font fails to load too, which DrawText checks.
    explicit LabelFonts(const std::string& name) {
        regular = Font::Load(name);
        bold = Font::Load(name, true);
        if (!regular) regular = Font::Load(Font::DefaultName);
        if (!bold) bold = regular;
    }
};
} // namespace

CanvasRenderer::CanvasRenderer(QuadBatch& batch, GlyphAtlas& glyphs, SpriteTextures& sprites)
    : batch(batch), glyphs(glyphs), sprites(sprites) {}

// Scales a clip from screen units to target pixels: on a target half the screen's width, x 100
// becomes 50. Nullopt, meaning no clip, also comes back while clipping is off.
std::optional<Rect> CanvasRenderer::ToTarget(const std::optional<Rect>& screenClip) const {
    if (!screenClip || !clipping) return std::nullopt;
    return Rect{screenClip->x * targetPerScreen.x, screenClip->y * targetPerScreen.y,
                screenClip->width * targetPerScreen.x, screenClip->height * targetPerScreen.y};
}

void CanvasRenderer::DrawScreenCanvases(glm::ivec2 targetSize, const Camera* camera) {
    const Vector2 screen = Canvas::ScreenSize();
    targetPerScreen = Vector2(targetSize) / screen;
    clipping = true;
    batch.Begin(glm::ortho(0.f, screen.x, 0.f, screen.y, -1.f, 1.f), targetSize);
    RectTransform::SteadyPass steady;
    for (const Canvas* canvas : DrawnCanvases(false)) {
        const Canvas& root = *canvas->rootCanvas();
        // The root's camera decides, so a canvas that sorts apart is drawn in the same pass as its
        // root. A null camera matches the roots that have none.
        if (root.camera.Get() != camera) continue;
        DrawTree(canvas->gameObject(), camera ? std::optional<Rect>(root.pixelRect()) : std::nullopt);
    }
    batch.Flush();
    // Raw object pointers must not outlive the pass: a leftover entry would go on clipping after
    // its scroll view was disabled, or point to a destroyed object.
    clippers.clear();
}

void CanvasRenderer::DrawWorldCanvases(const glm::mat4& viewProjection, glm::ivec2 size, glm::ivec2 origin) {
    // Clip rectangles are screen-aligned; a canvas standing in the world has none.
    clipping = false;
    RectTransform::SteadyPass steady;
    for (const Canvas* canvas : DrawnCanvases(true)) {
        const RectTransform* root = canvas->GetComponent<RectTransform>();
        const Transform& pose = canvas->transform();
        if (!root) continue;
        // The toolkit places a world canvas's tree in its plane at its position and scale.
        const Vector2 plane = root->screenPosition();
        const Vector3 scale = pose.lossyScale();
        // A flat canvas shows nothing, and the matrix below divides by both scales.
        if (scale.x == 0.f || scale.y == 0.f) continue;
        // Read from right to left: move the canvas position to the origin, take out the scale its
        // rectangles already carry, then apply the object's full matrix. At scale 0.01 a point 2
        // units along the plane becomes 200 local units, and the matrix brings it back to 2.
        const glm::mat4 planeToWorld = pose.localToWorldMatrix() *
                                       glm::scale(glm::mat4(1.f), {1.f / scale.x, 1.f / scale.y, 1.f}) *
                                       glm::translate(glm::mat4(1.f), {-plane.x, -plane.y, 0.f});
        // Each canvas has its own matrix, so each needs its own Begin and Flush.
        batch.Begin(viewProjection * planeToWorld, size, true, origin);
        DrawTree(canvas->gameObject(), std::nullopt);
        batch.Flush();
    }
    clippers.clear();
}

// Draws an object before its children, so children cover their parents and later siblings cover
// earlier ones. The clip is passed by value, so narrowing it here reaches this subtree and leaves
// siblings alone.
void CanvasRenderer::DrawTree(const GameObject& object, std::optional<Rect> clip) {
    if (!object.activeInHierarchy()) return;
    // The viewport is noted here and clips once the walk reaches it below. Without a viewport the
    // scroll view clips at its own object, which works because the insertion comes before the
    // lookup.
    if (const ScrollRect* scroll = object.GetComponent<ScrollRect>(); scroll && scroll->isActiveAndEnabled())
        clippers.insert(scroll->viewport ? &scroll->viewport.Get()->gameObject() : &object);
    if (clippers.count(&object))
        if (const RectTransform* rect = object.GetComponent<RectTransform>()) clip = Intersect(clip, rect->worldRect());
    batch.SetClip(ToTarget(clip));
    for (const Graphic* graphic : object.GetComponents<Graphic>()) {
        if (!graphic->enabled()) continue;
        // The outline is a shifted copy in one colour, drawn first so that the graphic covers it.
        if (const Outline* outline = object.GetComponent<Outline>(); outline && outline->enabled()) {
            Color shade = outline->effectColor;
            // An effect alpha of 0.5 on a graphic at 0.5 gives 0.25, so the outline fades with its
            // graphic.
            if (outline->useGraphicAlpha) shade.a *= graphic->displayedColor().a;
            DrawGraphic(*graphic, outline->effectDistance, shade);
        }
        DrawGraphic(*graphic, {0.f, 0.f}, std::nullopt);
    }
    const Transform& transform = object.transform();
    // Children that sort apart are skipped, as DrawnCanvases lists them separately and they would
    // otherwise be drawn twice.
    for (int i = 0; i < transform.childCount(); ++i)
        if (const GameObject& child = transform.GetChild(i)->gameObject(); !SortsApart(child)) DrawTree(child, clip);
    // The children left their own clips on the batch.
    batch.SetClip(ToTarget(clip));
}

// A shade replaces the graphic's own colour; without one the displayed colour is used. Graphics
// that are neither image nor text draw nothing.
void CanvasRenderer::DrawGraphic(const Graphic& graphic, Vector2 offset, const std::optional<Color>& shade) {
    const RectTransform* rectTransform = graphic.rectTransform();
    if (!rectTransform) return;
    const Rect local = rectTransform->rect();
    Rect rect = rectTransform->worldRect();
    // Offsets are in canvas units, like the rectangle.
    const Vector2 unit(local.width != 0.f ? rect.width / local.width : 1.f,
                       local.height != 0.f ? rect.height / local.height : 1.f);
    rect.x += offset.x * unit.x;
    rect.y += offset.y * unit.y;
    if (const auto* image = dynamic_cast<const Image*>(&graphic))
        DrawImage(*image, rect, shade.value_or(graphic.displayedColor()));
    else if (const auto* text = dynamic_cast<const Text*>(&graphic))
        DrawText(*text, rect, unit, shade);
}

void CanvasRenderer::DrawImage(const Image& image, const Rect& rect, const Color& color) {
    const Texture* picture = image.activeSprite() ? sprites.Find(image.sprite) : nullptr;
    batch.Rectangle(rect, color, picture);
}

void CanvasRenderer::DrawText(const Text& text, const Rect& rect, Vector2 unit, const std::optional<Color>& shade) {
    const TextLayoutResult& layout = text.layout();
    const StyledText& styled = text.styledText();
    // Layout and styled text are read with the same index below, so differing lengths would pair
    // characters with the wrong places.
    if (layout.characters.size() != styled.characters.size()) return;
    const LabelFonts fonts(text.font);
    if (!fonts.regular) return;
    const Color labelColor = text.displayedColor();
    const float groupAlpha = CanvasGroup::AlphaFor(text.gameObject());
    // A shade wins over everything, then a style's own colour, then the label's. A style's colour
    // does not come from displayedColor, so tint and group alpha are multiplied in here.
    const auto colorOf = [&](const TextStyle& style) {
        if (shade) return *shade;
        if (!style.color) return labelColor;
        Color color = Times(*style.color, text.tintColor());
        color.a *= groupAlpha;
        return color;
    };
    const auto pixelSize = [&](const TextStyle& style) { return style.size.value_or(layout.fontSize) * style.sizeScale; };
    const std::size_t shown = std::min(layout.visibleCharacterCount, styled.characters.size());

    // Splits the text into runs that share line, weight and pixel size, since a run is shaped with
    // one font at one size. Five characters with the third bold make runs of 2, 1 and 2. Colour
    // does not split a run; it is looked up per character.
    for (std::size_t start = 0; start < shown;) {
        const TextStyle& style = styled.styles[start];
        const std::size_t line = layout.characters[start].line;
        std::size_t end = start + 1;
        while (end < shown && layout.characters[end].line == line && styled.styles[end].bold == style.bold &&
               pixelSize(styled.styles[end]) == pixelSize(style))
            ++end;
        const Font& font = style.bold ? *fonts.bold : *fonts.regular;
        const float size = pixelSize(style);
        const TextLine& placed = layout.lines[line];
        // The layout measures down from the top while y grows upwards here: yMax 100, top 20,
        // ascender 10 and unit 1.5 put the baseline at 55.
        const float baseline = rect.yMax() - (placed.top + placed.ascender) * unit.y;
        const std::vector<ShapedGlyph> run =
            font.Shape(std::u32string_view(styled.characters).substr(start, end - start), size);
        std::size_t cluster = run.empty() ? 0 : run.front().cluster;
        float pen = 0.f;
        for (const ShapedGlyph& shaped : run) {
            // Each cluster starts again from the layout's x, so glyphs stay where the text was
            // measured. The pen only spaces glyphs within one cluster, such as a letter and its
            // mark.
            if (shaped.cluster != cluster) cluster = shaped.cluster, pen = 0.f;
            // Clusters count from the run's start; the clamp keeps the index inside the run.
            const std::size_t character = start + std::min(shaped.cluster, end - start - 1);
            const float x = rect.xMin() + (layout.characters[character].x + pen + shaped.xOffset) * unit.x;
            pen += shaped.advance;
            const GlyphAtlas::Glyph& glyph = glyphs.Find(font, shaped.glyph, size * unit.y);
            // Nothing to draw, but the advance has already been added to the pen.
            if (glyph.empty()) continue;
            // Rounding the origin before adding the whole-number bearing keeps glyph edges on
            // whole units.
            const float left = std::round(x) + static_cast<float>(glyph.bearing.x);
            const float top = std::round(baseline + shaped.yOffset * unit.y) + static_cast<float>(glyph.bearing.y);
            batch.Rectangle(Rect::MinMaxRect(left, top - static_cast<float>(glyph.size.y),
                                             left + static_cast<float>(glyph.size.x), top),
                            colorOf(styled.styles[character]), &glyphs.texture(), glyph.uv);
        }
        // Underlines and strike-throughs, a character at a time so that their colours follow the text.
        const float thickness = std::max(1.f, std::round(size * unit.y / 14.f));
        for (std::size_t i = start; i < end; ++i) {
            const TextStyle& lineStyle = styled.styles[i];
            const float x = rect.xMin() + layout.characters[i].x * unit.x;
            const float width = layout.characters[i].advance * unit.x;
            // With baseline 100 and thickness 2 the underline covers 96 to 98.
            if (lineStyle.underline)
                batch.Rectangle({x, baseline - 2.f * thickness, width, thickness}, colorOf(lineStyle));
            if (lineStyle.strikethrough)
                batch.Rectangle({x, baseline + size * unit.y * 0.3f, width, thickness}, colorOf(lineStyle));
        }
        start = end;
    }
}

} // namespace Engine
