/*
 * Answers from a cache by name and, on a miss, reads the XML file from the content folder and has
 * it parsed.
 */
#include "engine/animation/AnimatorControllerLibrary.h"

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SafePath.h"

#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace Engine {

namespace {
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
// Clearing drops only the cache's share; whoever still holds a controller keeps it alive.
StaticReset reset{[] { cache.clear(); }};
} // namespace

std::shared_ptr<const AnimatorController> AnimatorControllerLibrary::Load(std::string_view name) {
    if (const auto found = cache.find(name); found != cache.end()) return found->second;
    const std::string fileName = std::string(name) + ".xml";
    const auto path = SafePath::IsSafeName(name)
                          ? SafePath::Join(DataFolder::ContentRoot() / "animators", fileName)
                          : std::nullopt;
    // An unsafe name leaves the stream closed, so it ends in the same error as a missing file.
    std::ifstream stream;
    if (path) stream.open(*path, std::ios::binary);
    if (!stream.is_open()) {
        Log::Error("AnimatorControllerLibrary::Load::There is no animator controller named \"" +
                   std::string(name) + "\".");
        return nullptr;
    }
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    auto controller = AnimatorController::Parse(text, name);
    // Failures are not cached: the next Load of that name tries the file again.
    if (controller) cache.emplace(std::string(name), controller);
    return controller;
}

} // namespace Engine
