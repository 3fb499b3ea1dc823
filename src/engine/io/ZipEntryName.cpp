/*
 * Turns a raw archive name into a "/"-joined relative path, or refuses it with a reason. Checks on
 * the whole name come first, then each part is tested before it is appended. The first refusal
 * ends the parse, and `refusal` is written only then.
 */
#include "engine/io/ZipEntryName.h"

#include "engine/io/SafePath.h"

namespace Engine {

namespace {
bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}
bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
} // namespace

std::optional<ZipEntryName> ZipEntryName::Parse(std::string_view raw, std::string& refusal) {
    if (raw.empty()) {
        refusal = "it has no name";
        return std::nullopt;
    }
    if (IsSeparator(raw.front())) {
        refusal = "it is an absolute path";
        return std::nullopt;
    }
    if (raw.size() >= 2 && IsLetter(raw[0]) && raw[1] == ':') {
        refusal = "it names a drive";
        return std::nullopt;
    }
    ZipEntryName name;
    name.isFolder = IsSeparator(raw.back());
    // Only one trailing separator goes, so "a//" still ends in an empty part for the loop to test.
    if (name.isFolder) raw.remove_suffix(1);
    for (std::size_t start = 0; start <= raw.size();) {
        std::size_t end = start;
        while (end < raw.size() && !IsSeparator(raw[end]))
            ++end;
        auto part = raw.substr(start, end - start);
        if (part == "..") {
            refusal = "it leaves the target folder";
            return std::nullopt;
        }
        if (!SafePath::IsSafeName(part)) {
            refusal = "it holds an empty, \".\" or control-character part";
            return std::nullopt;
        }
        // `a\b/` gives the path `a/b` with isFolder set.
        if (!name.path.empty()) name.path += '/';
        name.path += part;
        start = end + 1;
    }
    return name;
}

} // namespace Engine
