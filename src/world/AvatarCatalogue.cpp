/*
 * Turns the service's JSON text into a checked list of entries and finds entries by file name.
 * Parsing is all or nothing: one bad entry refuses the whole list.
 */
#include "world/AvatarCatalogue.h"

#include "engine/io/SafePath.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Velmora {

namespace {

bool IsDigest(const std::string& text) {
    return text.size() == 64 &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

std::optional<AvatarCatalogue> AvatarCatalogue::Parse(std::string_view json, std::string& refusal) {
    // With exceptions turned off, malformed text gives a discarded value, which is no object and
    // so is refused just below.
    const nlohmann::json document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object() || !document.contains("avatars") || !document["avatars"].is_array()) {
        refusal = "the avatar catalogue is not a list of avatars";
        return std::nullopt;
    }
    AvatarCatalogue catalogue;
    for (const auto& item : document["avatars"]) {
        // Presence and type are tested before reading, because get throws on a wrong type; a size
        // of -1 or 12.5 is not unsigned and fails here.
        const bool shaped = item.is_object() && item.contains("file") && item["file"].is_string() &&
                            item.contains("size") && item["size"].is_number_unsigned() &&
                            item.contains("sha256") && item["sha256"].is_string();
        Entry entry;
        if (shaped) {
            entry.file = item["file"].get<std::string>();
            entry.size = item["size"].get<std::uint64_t>();
            entry.sha256 = item["sha256"].get<std::string>();
        }
        if (!shaped || !Engine::SafePath::IsSafeName(entry.file) || !IsDigest(entry.sha256)) {
            // Counted from one: after two accepted entries the message names entry 3.
            refusal =
                "entry " + std::to_string(catalogue.list.size() + 1) + " of the avatar catalogue is unusable";
            return std::nullopt;
        }
        catalogue.list.push_back(std::move(entry));
    }
    return catalogue;
}

const AvatarCatalogue::Entry* AvatarCatalogue::Find(std::string_view file) const {
    const auto found = std::ranges::find(list, file, &Entry::file);
    // Points into the list, so it holds only while the catalogue lives unchanged.
    return found == list.end() ? nullptr : &*found;
}

} // namespace Velmora
