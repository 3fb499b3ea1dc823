#pragma once

#include <string>
#include <string_view>

namespace Engine {

// SHA-256 digests, as catalogues of downloadable files announce them.
class Sha256 {
public:
    // The digest of `bytes` as 64 lower-case hex digits.
    static std::string Hex(std::string_view bytes);
};

} // namespace Engine
