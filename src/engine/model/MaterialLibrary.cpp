/*
 * Turns a material name into a shared ShaderMaterial, from the cache when it has been read before
 * and from its XML file otherwise. The name doubles as cache key and file name, so it is checked
 * before it becomes a path. Callers of one name get the same mutable object.
 */
#include "engine/model/MaterialLibrary.h"

#include "engine/core/StaticResets.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SafePath.h"

#include <map>
#include <pugixml.hpp>
#include <string>

namespace Engine {

namespace {
// The transparent comparator lets a string_view be looked up without building a string.
std::map<std::string, std::shared_ptr<ShaderMaterial>, std::less<>> cache;
StaticReset reset{[] { cache.clear(); }};
} // namespace

std::shared_ptr<ShaderMaterial> MaterialLibrary::Load(std::string_view name) {
    if (const auto found = cache.find(name); found != cache.end()) return found->second;
    const auto path = SafePath::IsSafeName(name)
                          ? SafePath::Join(DataFolder::ContentRoot() / "materials", std::string(name) + ".xml")
                          : std::nullopt;
    pugi::xml_document document;
    if (!path || !document.load_file(path->c_str())) return nullptr;
    const auto root = document.child("material");
    // pugixml gives an empty value for a missing attribute, so this refuses both an absent and an
    // empty shader.
    if (!root || !*root.attribute("shader").value()) return nullptr;
    auto material = std::make_shared<ShaderMaterial>();
    material->name = std::string(name);
    material->shader = root.attribute("shader").value();
    for (const auto& keyword : root.children("keyword")) material->EnableKeyword(keyword.attribute("name").value());
    // Reached only on success, so a name that failed is tried from disk again next time.
    cache.emplace(std::string(name), material);
    return material;
}

} // namespace Engine
