#include "engine/ui/TextLayout.h"

#include "engine/ui/CodePoints.h"

#include <algorithm>
#include <memory>

namespace Engine {

namespace {
constexpr float Tolerance = 0.01f;

bool IsBreakingSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\u200B';
}

struct Fonts {
    std::shared_ptr<const Font> regular;
    std::shared_ptr<const Font> bold;

    explicit Fonts(const std::string& name) {
        regular = Font::Load(name);
        bold = Font::Load(name, true);
        // A label whose font is missing is still measured, with the shipped font.
        if (!regular) regular = Font::Load(Font::DefaultName);
        if (!bold) bold = regular;
    }
    const Font* For(const TextStyle& style) const { return style.bold ? bold.get() : regular.get(); }
};

// The characters with their advances and sizes, before line breaking.
class Measured {
public:
    Measured(const StyledText& text, const Fonts& fonts, float baseSize)
        : text(text), fonts(fonts), baseSize(baseSize) {
        advances.assign(text.characters.size(), 0.f);
        for (std::size_t start = 0; start < text.characters.size();) {
            std::size_t end = start + 1;
            if (text.characters[start] != U'\n')
                while (end < text.characters.size() && text.characters[end] != U'\n' && SameRun(start, end))
                    ++end;
            const Font* font = fonts.For(text.styles[start]);
            if (font) {
                const auto run = font->Advances(
                    std::u32string_view(text.characters).substr(start, end - start), PixelSize(start));
                std::copy(run.begin(), run.end(), advances.begin() + static_cast<std::ptrdiff_t>(start));
            }
            start = end;
        }
    }

    float PixelSize(std::size_t index) const {
        const auto& style = text.styles[index];
        return style.size.value_or(baseSize) * style.sizeScale;
    }
    FontMetrics MetricsAt(std::size_t index) const {
        const Font* font = fonts.For(text.styles[index]);
        return font ? font->Metrics(PixelSize(index)) : FontMetrics{};
    }
    FontMetrics BaseMetrics() const {
        return fonts.regular ? fonts.regular->Metrics(baseSize) : FontMetrics{};
    }
    float Width(std::size_t first, std::size_t end) const {
        float width = 0.f;
        for (std::size_t i = first; i < end; ++i)
            width += advances[i];
        return width;
    }

    const StyledText& text;
    std::vector<float> advances;

private:
    bool SameRun(std::size_t a, std::size_t b) const {
        return text.styles[a].bold == text.styles[b].bold && PixelSize(a) == PixelSize(b);
    }

    const Fonts& fonts;
    float baseSize;
};

class LineBreaker {
public:
    LineBreaker(const Measured& measured, const TextLayoutSettings& settings, float lineSpacing)
        : measured(measured), wrap(settings.horizontalOverflow == HorizontalWrapMode::Wrap),
          maxWidth(settings.size.x), lineSpacing(lineSpacing) {}

    std::vector<TextLine> Run() {
        const auto& characters = measured.text.characters;
        std::size_t lineStart = 0;
        std::optional<std::size_t> lastSpace;
        for (std::size_t i = 0; i < characters.size(); ++i) {
            const char32_t c = characters[i];
            if (c == U'\n') {
                EndLine(lineStart, i + 1);
                lineStart = i + 1;
                continue;
            }
            if (IsBreakingSpace(c)) {
                lastSpace = i;
                continue; // blanks may hang past the edge
            }
            while (wrap && i > lineStart && measured.Width(lineStart, i + 1) > maxWidth + Tolerance) {
                const std::size_t breakAt = lastSpace && *lastSpace >= lineStart ? *lastSpace + 1 : i;
                EndLine(lineStart, breakAt);
                lineStart = breakAt;
            }
        }
        if (lineStart < characters.size() || (!characters.empty() && characters.back() == U'\n'))
            EndLine(lineStart, characters.size());
        return std::move(lines);
    }

private:
    void EndLine(std::size_t first, std::size_t end) {
        TextLine line;
        line.firstCharacter = first;
        line.characterCount = end - first;
        std::size_t inkEnd = end;
        while (inkEnd > first && (IsBreakingSpace(measured.text.characters[inkEnd - 1]) ||
                                  measured.text.characters[inkEnd - 1] == U'\n'))
            --inkEnd;
        line.width = measured.Width(first, inkEnd);
        FontMetrics tallest = first < end ? measured.MetricsAt(first) : measured.BaseMetrics();
        for (std::size_t i = first; i < end; ++i) {
            const auto metrics = measured.MetricsAt(i);
            tallest.lineHeight = std::max(tallest.lineHeight, metrics.lineHeight);
            tallest.ascender = std::max(tallest.ascender, metrics.ascender);
        }
        line.height = tallest.lineHeight * lineSpacing;
        line.ascender = tallest.ascender;
        lines.push_back(line);
    }

    const Measured& measured;
    bool wrap;
    float maxWidth;
    float lineSpacing;
    std::vector<TextLine> lines;
};

float AlignmentShare(int position) {
    return position == 0 ? 0.f : position == 1 ? 0.5f : 1.f;
}
} // namespace

TextLayoutResult TextLayout::Build(const StyledText& text, const TextLayoutSettings& settings) {
    if (!settings.bestFit) return BuildAtSize(text, settings, settings.fontSize);
    const int smallest = std::max(1, std::min(settings.bestFitMinSize, settings.bestFitMaxSize));
    int largest = std::max(smallest, settings.bestFitMaxSize);
    TextLayoutResult best = BuildAtSize(text, settings, static_cast<float>(smallest));
    if (best.overflowing) return best;
    int fits = smallest;
    while (fits < largest) {
        const int middle = fits + (largest - fits + 1) / 2;
        TextLayoutResult attempt = BuildAtSize(text, settings, static_cast<float>(middle));
        if (attempt.overflowing) {
            largest = middle - 1;
        } else {
            fits = middle;
            best = std::move(attempt);
        }
    }
    return best;
}

std::string TextLayout::VisibleText(const StyledText& text, const TextLayoutResult& layout) {
    const std::size_t count = std::min(layout.visibleCharacterCount, text.characters.size());
    return CodePoints::ToUtf8(std::u32string_view(text.characters).substr(0, count));
}

TextLayoutResult TextLayout::BuildAtSize(const StyledText& text, const TextLayoutSettings& settings,
                                         float size) {
    const Fonts fonts(settings.font);
    const Measured measured(text, fonts, size);
    TextLayoutResult result;
    result.fontSize = size;
    result.characterCount = text.characters.size();
    result.lines = LineBreaker(measured, settings, settings.lineSpacing).Run();

    const bool truncate = settings.verticalOverflow == VerticalWrapMode::Truncate;
    std::size_t shownLines = 0;
    float shownHeight = 0.f;
    for (std::size_t i = 0; i < result.lines.size(); ++i) {
        const auto& line = result.lines[i];
        result.width = std::max(result.width, line.width);
        result.height += line.height;
        // Lines show from the first down, as long as each fits entirely.
        if (shownLines == i && (!truncate || result.height <= settings.size.y + Tolerance)) {
            ++shownLines;
            shownHeight = result.height;
            result.visibleCharacterCount += line.characterCount;
        }
    }
    result.overflowing =
        result.width > settings.size.x + Tolerance || result.height > settings.size.y + Tolerance;

    const int column = static_cast<int>(settings.alignment) % 3;
    const int row = static_cast<int>(settings.alignment) / 3;
    float top = (settings.size.y - shownHeight) * AlignmentShare(row);
    result.characters.resize(text.characters.size());
    for (std::size_t lineIndex = 0; lineIndex < result.lines.size(); ++lineIndex) {
        auto& line = result.lines[lineIndex];
        line.top = top;
        top += line.height;
        float x = (settings.size.x - line.width) * AlignmentShare(column);
        for (std::size_t i = line.firstCharacter; i < line.firstCharacter + line.characterCount; ++i) {
            result.characters[i] = {x, measured.advances[i], lineIndex};
            x += measured.advances[i];
        }
    }
    return result;
}

} // namespace Engine
