#pragma once

#include <string>
#include <string_view>

namespace Engine {

// Turns logical-order text into the visual order a left-to-right renderer draws as is: Arabic
// letters take their joined presentation forms, and each line is reordered by the bidirectional
// algorithm. Each paragraph takes its direction from its first strong character. A paragraph already in
// joined presentation forms is the output of an earlier pass and is left as it is, so reshaping twice
// (a looked-up translation shown in a label that reshapes its text) does no harm.
class RightToLeftText {
public:
    // Wraps lines longer than `maxCharsPerLine` characters (0 or less: no wrapping), at the last
    // space that fits, else inside the word. With `ignoreNumbers` digits keep their reading order;
    // without it they follow a right-to-left paragraph's direction too.
    static std::string Reshape(std::string_view text, int maxCharsPerLine, bool ignoreNumbers);
};

} // namespace Engine
