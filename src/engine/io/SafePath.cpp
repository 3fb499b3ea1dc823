#include "engine/io/SafePath.h"

#include <algorithm>
#include <system_error>
#include <vector>

namespace Engine {

namespace fs = std::filesystem;

namespace {
bool IsControl(unsigned char c) {
    return c < 0x20 || c == 0x7f;
}

// The named parts of a path, without the empty part a trailing separator leaves.
std::vector<fs::path> Parts(const fs::path& path) {
    std::vector<fs::path> parts;
    for (const auto& part : path)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

bool StartsWith(const fs::path& root, const fs::path& path) {
    auto rootParts = Parts(root);
    auto pathParts = Parts(path);
    return rootParts.size() <= pathParts.size() &&
           std::equal(rootParts.begin(), rootParts.end(), pathParts.begin());
}

std::optional<fs::path> Lexical(const fs::path& path) {
    std::error_code ec;
    auto absolute = fs::absolute(path, ec);
    if (ec) return std::nullopt;
    return absolute.lexically_normal();
}

std::optional<fs::path> Resolved(const fs::path& path) {
    std::error_code ec;
    auto resolved = fs::weakly_canonical(path, ec);
    if (ec) return std::nullopt;
    return resolved;
}
} // namespace

bool SafePath::IsSafeName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\\' || IsControl(static_cast<unsigned char>(c));
    });
}

std::optional<fs::path> SafePath::JoinUnder(const fs::path& root, std::string_view relativePath) {
    std::vector<std::string_view> segments;
    for (std::size_t start = 0;;) {
        auto end = relativePath.find('/', start);
        segments.push_back(relativePath.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return JoinNames(root, segments);
}

std::optional<fs::path> SafePath::JoinNames(const fs::path& root, std::span<const std::string_view> names) {
    if (names.empty()) return std::nullopt;
    fs::path joined = root;
    for (auto name : names) {
        if (!IsSafeName(name)) return std::nullopt;
        joined /= name;
    }
    if (!IsInside(root, joined)) return std::nullopt;
    return joined;
}

bool SafePath::IsInside(const fs::path& root, const fs::path& path) {
    auto lexicalRoot = Lexical(root);
    auto lexicalPath = Lexical(path);
    if (!lexicalRoot || !lexicalPath || !StartsWith(*lexicalRoot, *lexicalPath)) return false;
    auto resolvedRoot = Resolved(*lexicalRoot);
    auto resolvedPath = Resolved(*lexicalPath);
    return resolvedRoot && resolvedPath && StartsWith(*resolvedRoot, *resolvedPath);
}

} // namespace Engine
