/*
 * Finds a model by name in the cache or reads it through ModelReader, and logs why when it can do
 * neither. Only successful reads are stored, so a missing model is looked for, and logged, on each
 * call.
 */
#include "engine/model/ModelLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SafePath.h"
#include "engine/model/ModelReader.h"

#include <map>
#include <string>

namespace Engine {

namespace {
std::map<std::string, std::shared_ptr<const ModelAsset>, std::less<>> cache;
// Clearing drops only the cache's own references; whoever still holds a model keeps it.
StaticReset reset{[] { cache.clear(); }};
} // namespace

std::shared_ptr<const ModelAsset> ModelLibrary::Load(std::string_view name) {
    std::string base(name);
    // Dropping the five characters of the extension makes both spellings of a name share one cache
    // entry.
    if (base.ends_with(".gltf")) base.resize(base.size() - 5);
    if (const auto found = cache.find(base); found != cache.end()) return found->second;
    const auto path = SafePath::IsSafeName(base) ? SafePath::Join(DataFolder::ModelsRoot(), base + ".gltf")
                                                  : std::nullopt;
    std::error_code ec;
    // The error_code overload reports a file system error as false instead of throwing.
    if (!path || !std::filesystem::is_regular_file(*path, ec)) {
        Log::Error("ModelLibrary::Load::There is no model named \"" + std::string(name) + "\".");
        return nullptr;
    }
    auto result = ModelReader::Read(*path, base);
    if (!result.model) {
        Log::Error("ModelLibrary::Load::Couldn't read the model \"" + base + "\" from " + path->string() + ": " +
                   result.reason);
        return nullptr;
    }
    cache.emplace(base, result.model);
    return result.model;
}

} // namespace Engine
