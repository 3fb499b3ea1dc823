#pragma once

#include "engine/ui/StyledText.h"

#include <string>
#include <string_view>

namespace Engine {

// Markup of labels: <b>, <i>, <u>, <s>, <color=#RRGGBB[AA] or a colour name>, <size=pixels or N%> and
// <link="id"> (a link id keeps single quotes written around it), each closed by its </tag>. An unknown
// tag, a tag with a bad value and a closing tag with nothing open are shown as written; an unclosed
// tag lasts to the end.
class RichText {
public:
    static StyledText Parse(std::string_view markup);
    // Everything shown as written, tags included: the form for text that came from outside.
    static StyledText Plain(std::string_view text);
    static StyledText Read(std::string_view text, bool markupEnabled) {
        return markupEnabled ? Parse(text) : Plain(text);
    }
    static std::string StripMarkup(std::string_view markup) { return Parse(markup).ToUtf8(); }
};

} // namespace Engine
