#pragma once

#include "scenario/ScenarioManifestItem.h"

#include <pugixml.hpp>

#include <optional>
#include <vector>

namespace Velmora {

// The catalogue document the service sends and the cache keeps unchanged: `scenarios` holding one
// `scenario` element per online entry, its attributes the entry's fields and its text the description.
class ScenarioManifestXml {
public:
    // Every "/scenarios/scenario" element in document order; none when the root is not `scenarios`.
    static std::optional<std::vector<ScenarioManifestItem>> Read(const pugi::xml_document& document);
    // Required attributes that are missing are logged and read as "" or 0; the entry is not local.
    static ScenarioManifestItem ReadEntry(pugi::xml_node scenario);
};

} // namespace Velmora
