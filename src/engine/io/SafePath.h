#pragma once

#include <array>
#include <concepts>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace Engine {

// Joins names taken from outside data (scenario names, zip entries, server replies) onto a root so
// that the result can never leave it: each name is checked on its own, and the joined path is
// checked both as written and with the links of its existing part resolved.
class SafePath {
public:
    // One file or folder name: not empty, not "." or "..", no separator, NUL or control character.
    static bool IsSafeName(std::string_view name);

    // root / names...; nothing when a name is unsafe or the result leaves root.
    template <std::convertible_to<std::string_view>... Names>
    static std::optional<std::filesystem::path> Join(const std::filesystem::path& root,
                                                     const Names&... names) {
        const std::array<std::string_view, sizeof...(Names)> parts{std::string_view(names)...};
        return JoinNames(root, parts);
    }

    // root / "a/b/c"; every "/"-separated segment must be a safe name.
    static std::optional<std::filesystem::path> JoinUnder(const std::filesystem::path& root,
                                                          std::string_view relativePath);

    // True when path is root or below it, both as written and with existing links resolved.
    static bool IsInside(const std::filesystem::path& root, const std::filesystem::path& path);

private:
    static std::optional<std::filesystem::path> JoinNames(const std::filesystem::path& root,
                                                          std::span<const std::string_view> names);
};

} // namespace Engine
