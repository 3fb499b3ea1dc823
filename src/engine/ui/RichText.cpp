/*
 * Converts label markup into parallel lists of characters and styles, plus the ranges covered by
 * links. The parser walks the code points once: a recognised tag changes the current style and is
 * dropped, while anything else is copied out with that style. Open tags are tracked by a counter
 * or a stack for each kind, so closing one brings back the enclosing value. Plain skips the parser
 * and gives each character the default style.
 */
#include "engine/ui/RichText.h"

#include "engine/text/InvariantNumber.h"
#include "engine/ui/CodePoints.h"

#include <array>
#include <utility>

namespace Engine {

namespace {
// The size state inside one open size tag: an absolute size, if one was given, and the factor
// gathered from percentages since then.
struct SizeEntry {
    std::optional<float> size;
    float scale = 1.f;
};

std::optional<Color> ReadColor(const std::string& value) {
    static const std::array<std::pair<const char*, Color>, 9> names{{{"white", Color::white},
                                                                     {"black", Color::black},
                                                                     {"red", Color::red},
                                                                     {"green", Color::green},
                                                                     {"blue", Color::blue},
                                                                     {"yellow", Color::yellow},
                                                                     {"grey", Color::grey},
                                                                     {"gray", Color::grey},
                                                                     {"clear", Color::clear}}};
    // Hex is tried before the names, which must match exactly in lower case. Anything else gives
    // no colour, and the tag is then shown as text.
    Color color;
    if (Color::TryParseHex(value, color)) return color;
    for (const auto& [name, named] : names)
        if (value == name) return named;
    return std::nullopt;
}

std::string Unquote(std::string value) {
    // Quotes go only as a pair. The length test keeps a value that is a single quote character
    // from counting as both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

// Reads tags into the style of the characters that follow them.
class Parser {
public:
    StyledText Run(std::u32string_view input) {
        for (std::size_t i = 0; i < input.size(); ++i) {
            if (input[i] == U'<') {
                // Looks for either bracket, so a stray '<' cannot swallow a later tag: in "a < b
                // <b>c</b>" the search from the first '<' stops at the second, and the first is
                // kept as text.
                const std::size_t close = input.find_first_of(U"<>", i + 1);
                // Only an accepted tag is skipped. Otherwise just the '<' is copied here and the
                // scan goes on with the next character, so the rest of the rejected tag comes out
                // as text too.
                if (close != std::u32string_view::npos && input[close] == U'>' &&
                    Apply(CodePoints::ToUtf8(input.substr(i + 1, close - i - 1)))) {
                    i = close;
                    continue;
                }
            }
            out.characters.push_back(input[i]);
            out.styles.push_back(current);
        }
        // Links left open run to the end of the text; their counts are still zero at this point.
        for (int link : openLinks)
            EndLink(link);
        // Moves the result out, so a Parser serves for one Run only.
        return std::move(out);
    }

private:
    // Returns whether the tag was understood. The flag tags take no value and the others need one,
    // so "b=1" and "color" are both refused.
    bool Apply(const std::string& tag) {
        if (tag.starts_with('/')) return Close(tag.substr(1));
        const auto equals = tag.find('=');
        const std::string name = tag.substr(0, equals);
        const bool hasValue = equals != std::string::npos;
        const std::string value = hasValue ? Unquote(tag.substr(equals + 1)) : "";
        if (!hasValue) {
            if (name == "b") return Open(bold, current.bold);
            if (name == "i") return Open(italic, current.italic);
            if (name == "u") return Open(underline, current.underline);
            if (name == "s") return Open(strikethrough, current.strikethrough);
            return false;
        }
        if (name == "color") {
            const auto color = ReadColor(value);
            if (!color) return false;
            colors.push_back(*color);
            current.color = color;
            return true;
        }
        if (name == "size") return OpenSize(value);
        if (name == "link") {
            openLinks.push_back(static_cast<int>(out.links.size()));
            // A link's number is its index in `links`, in order of opening. The count stays 0
            // until EndLink fills it in.
            out.links.push_back({value, out.characters.size(), 0});
            current.link = openLinks.back();
            return true;
        }
        return false;
    }

    static bool Open(int& depth, bool& flag) {
        ++depth;
        flag = true;
        return true;
    }

    // Depth is counted so that nested tags work: in "<b><b>x</b>y</b>" the first close leaves
    // depth 1 and y stays bold.
    static bool CloseFlag(int& depth, bool& flag) {
        if (depth == 0) return false;
        flag = --depth > 0;
        return true;
    }

    bool OpenSize(const std::string& value) {
        const bool percent = value.ends_with('%');
        const auto number = InvariantNumber::ParseFloat(percent ? value.substr(0, value.size() - 1) : value);
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // numbers.
        if (!number || !(*number > 0.f)) return false;
        const SizeEntry enclosing = sizes.empty() ? SizeEntry{} : sizes.back();
        // Percentages multiply within the enclosing size, while an absolute size starts over at
        // scale 1. Inside size=20, a 150% tag holding a 50% tag gives size 20 and scale 0.75.
        sizes.push_back(percent ? SizeEntry{enclosing.size, enclosing.scale * *number / 100.f}
                                : SizeEntry{*number, 1.f});
        current.size = sizes.back().size;
        current.sizeScale = sizes.back().scale;
        return true;
    }

    // Each kind closes on its own, so tags may overlap: in "<b><i>x</b>y</i>" y is italic but no
    // longer bold. Returning false leaves the closing tag in the text.
    bool Close(const std::string& name) {
        if (name == "b") return CloseFlag(bold, current.bold);
        if (name == "i") return CloseFlag(italic, current.italic);
        if (name == "u") return CloseFlag(underline, current.underline);
        if (name == "s") return CloseFlag(strikethrough, current.strikethrough);
        if (name == "color") {
            if (colors.empty()) return false;
            colors.pop_back();
            current.color = colors.empty() ? std::nullopt : std::optional<Color>(colors.back());
            return true;
        }
        if (name == "size") {
            if (sizes.empty()) return false;
            sizes.pop_back();
            const SizeEntry top = sizes.empty() ? SizeEntry{} : sizes.back();
            current.size = top.size;
            current.sizeScale = top.scale;
            return true;
        }
        if (name == "link") {
            if (openLinks.empty()) return false;
            EndLink(openLinks.back());
            openLinks.pop_back();
            // Characters between the inner link's end and the outer one's belong to the outer link
            // again; -1 means no link.
            current.link = openLinks.empty() ? -1 : openLinks.back();
            return true;
        }
        return false;
    }

    void EndLink(int link) {
        auto& range = out.links[static_cast<std::size_t>(link)];
        // Counts characters copied out, not markup, so tags inside a link do not lengthen it. An
        // outer link's range includes those nested in it.
        range.characterCount = out.characters.size() - range.firstCharacter;
    }

    StyledText out;
    TextStyle current;
    int bold = 0, italic = 0, underline = 0, strikethrough = 0;
    std::vector<Color> colors;
    std::vector<SizeEntry> sizes;
    std::vector<int> openLinks;
};
} // namespace

StyledText RichText::Parse(std::string_view markup) {
    return Parser().Run(CodePoints::FromUtf8(markup));
}

StyledText RichText::Plain(std::string_view text) {
    StyledText plain;
    plain.characters = CodePoints::FromUtf8(text);
    plain.styles.assign(plain.characters.size(), TextStyle{});
    return plain;
}

} // namespace Engine
