#include "engine/net/WebHeaders.h"

#include "engine/text/CaseRules.h"

namespace Engine {

namespace {

std::string_view Trim(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

} // namespace

void WebHeaders::AddRawLine(std::string_view line) {
    if (line.starts_with("HTTP/")) {
        headers.clear();
        return;
    }
    const bool continuation = !line.empty() && (line.front() == ' ' || line.front() == '\t');
    line = Trim(line);
    if (line.empty()) return;
    if (continuation) {
        // An obsolete folded line continues the previous header's value.
        if (!headers.empty()) headers.back().value += " " + std::string(line);
        return;
    }
    const auto colon = line.find(':');
    if (colon == std::string_view::npos || colon == 0) return;
    Add(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
}

void WebHeaders::Add(std::string_view name, std::string_view value) {
    headers.push_back({std::string(name), std::string(value)});
}

std::optional<std::string> WebHeaders::Find(std::string_view name) const {
    std::optional<std::string> joined;
    for (const auto& header : headers) {
        if (!CaseRules::EqualsIgnoreCase(header.name, name)) continue;
        if (joined)
            *joined += ", " + header.value;
        else
            joined = header.value;
    }
    return joined;
}

} // namespace Engine
