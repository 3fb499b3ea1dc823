#pragma once

#include "core/XmlHelper.h"

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <string>

namespace Velmora {

class Scenario;

// The layout of "scenario.xml": `scenario` holding `meta`, `actions` and `NPCs`.
class ScenarioFile {
public:
    // Reads `meta` into the scenario and its entry, in the order the file's readers expect.
    static void ReadMetadata(const Helpers::XmlHelper& doc, Scenario& scenario);
    // The document to save: `meta` written from the scenario, then everything else the read
    // document held (unknown elements of `meta`, `actions`, `NPCs` and unknown top-level elements).
    static void Build(const Scenario& scenario, pugi::xml_document& out);
    // Replaces `path` atomically with the document; false (logged) when it could not be written.
    static bool Write(const pugi::xml_document& doc, const std::filesystem::path& path);

    // Sets the texts of `meta` children that exist (the others are not added) and rewrites the file.
    static bool SetMetaTexts(const std::filesystem::path& path,
                             const std::map<std::string, std::string>& texts);
    static bool StampVersion(const std::filesystem::path& path, const std::string& version) {
        return SetMetaTexts(path, {{"version", version}});
    }

    // The character element at `xPath` whose `id` is `id`, matched as a bound value; a second
    // element with that id is logged and the first is used.
    static pugi::xml_node FindCharacter(pugi::xml_node from, const std::string& xPath, const std::string& id);
};

} // namespace Velmora
