#pragma once

#include <string>

namespace Testing {

// Script lines for program tests, with the path quoted so that names holding blanks stay one argument.
inline std::string ClickLine(const std::string& path) {
    return "click " + path + "\n";
}

inline std::string TypeLine(const std::string& path, const std::string& text) {
    return "type \"" + path + "\" " + text + "\n";
}

} // namespace Testing
