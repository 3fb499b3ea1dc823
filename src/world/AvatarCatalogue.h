#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

// The list of downloadable avatars the online service announces, as JSON:
// {"avatars": [{"file": "nurse.xml", "size": 1234, "sha256": "<64 hex digits>"}, ...]}. A download
// is taken only when it has exactly the size and digest its entry announced.
class AvatarCatalogue {
public:
    struct Entry {
        // A plain file name: the asset reference scenes name, and the name of the cached copy.
        std::string file;
        std::uint64_t size = 0;
        // Lower-case hex.
        std::string sha256;
    };

    // Nothing, with `refusal` saying why, when the text is not such a list or an entry is unusable
    // (a file name with a path in it, a digest that is not 64 hex digits).
    static std::optional<AvatarCatalogue> Parse(std::string_view json, std::string& refusal);

    const Entry* Find(std::string_view file) const;
    const std::vector<Entry>& entries() const { return list; }

private:
    std::vector<Entry> list;
};

} // namespace Velmora
