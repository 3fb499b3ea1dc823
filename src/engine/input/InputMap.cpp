/*
 * Builds an input map from XML, reading one entry from each input element under the inputMap root.
 * Faults are contained at two levels: an unreadable file or document gives an empty map, while a
 * bad entry is logged and left out and the rest still load. The helpers describe a fault in a
 * string and leave the logging to Parse, which knows the origin and the entry's name.
 */
#include "engine/input/InputMap.h"

#include "engine/core/Log.h"
#include "engine/input/KeyNames.h"
#include "engine/io/DataFolder.h"
#include "engine/text/InvariantNumber.h"

#include <pugixml.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>

namespace Engine {

namespace {
std::optional<InputSource> SourceNamed(std::string_view text) {
    // A missing source attribute arrives here as empty text, so entries are key-driven by default.
    // Matching is exact, including case.
    if (text.empty() || text == "keys") return InputSource::Keys;
    if (text == "mouse x") return InputSource::MouseX;
    if (text == "mouse y") return InputSource::MouseY;
    if (text == "mouse scroll") return InputSource::MouseScroll;
    if (text == "joystick axis") return InputSource::JoystickAxis;
    return std::nullopt;
}

// Reads a number attribute into `out` when present; false when it is present but not a number.
bool ReadNumber(const pugi::xml_node& node, const char* attribute, float& out) {
    const pugi::xml_attribute found = node.attribute(attribute);
    // An absent attribute succeeds and leaves the entry's default in place; without this test its
    // empty value would go to the number parser.
    if (!found) return true;
    const auto parsed = InvariantNumber::ParseFloat(found.value());
    if (!parsed) return false;
    out = *parsed;
    return true;
}

// Stops at the first unknown key. Names already added to the list don't matter, because the caller
// then discards the whole entry. Having no such elements is fine and leaves the list empty.
bool ReadKeys(const pugi::xml_node& node, const char* element, std::vector<std::string>& out,
              std::string& fault) {
    for (const pugi::xml_node key : node.children(element)) {
        const std::string name = key.attribute("key").value();
        if (!KeyNames::IsKnown(name)) {
            fault = "unknown key \"" + name + "\"";
            return false;
        }
        out.push_back(name);
    }
    return true;
}

// Returns nothing and sets the fault at the first problem found, so an entry with several mistakes
// reports one at a time.
std::optional<InputMapEntry> ReadEntry(const pugi::xml_node& node, std::string& fault) {
    InputMapEntry entry;
    entry.name = node.attribute("name").value();
    if (entry.name.empty()) {
        fault = "no name";
        return std::nullopt;
    }
    const auto source = SourceNamed(node.attribute("source").value());
    if (!source) {
        fault = "unknown source \"" + std::string(node.attribute("source").value()) + "\"";
        return std::nullopt;
    }
    entry.source = *source;
    float axis = 0.f;
    if (!ReadNumber(node, "gravity", entry.gravity) || !ReadNumber(node, "sensitivity", entry.sensitivity) ||
        !ReadNumber(node, "dead", entry.dead) || !ReadNumber(node, "axis", axis)) {
        fault = "a number that does not read";
        return std::nullopt;
    }
    // The axis number is read as a float like the others, then cut towards zero: 2.9 becomes 2,
    // and a missing attribute gives 0.
    entry.joystickAxis = static_cast<int>(axis);
    entry.snap = node.attribute("snap").as_bool(false);
    entry.invert = node.attribute("invert").as_bool(false);
    if (!ReadKeys(node, "positive", entry.positiveKeys, fault) ||
        !ReadKeys(node, "negative", entry.negativeKeys, fault))
        return std::nullopt;
    return entry;
}
} // namespace

InputMap InputMap::Parse(std::string_view xml, std::string_view origin) {
    InputMap map;
    pugi::xml_document document;
    // The length is passed explicitly because a string_view need not end in a null character.
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
    const pugi::xml_node root = document.child("inputMap");
    // Both tests are needed: pugixml can leave a partial tree after a syntax error, and
    // well-formed XML can still have another root. The message tells the two cases apart.
    if (!parsed || !root) {
        Log::Error("InputMap::Parse::" + std::string(origin) + " is not an input map: " +
                   (parsed ? std::string("no inputMap element") : std::string(parsed.description())));
        return map;
    }
    for (const pugi::xml_node node : root.children("input")) {
        std::string fault;
        // Entries sharing a name are all kept, in file order, which lets one button or axis have
        // several sources; InputAxes combines them when it is queried.
        if (auto entry = ReadEntry(node, fault))
            map.list.push_back(std::move(*entry));
        else
            Log::Error("InputMap::Parse::" + std::string(origin) + ": left out the input \"" +
                       node.attribute("name").value() + "\": " + fault + ".");
    }
    return map;
}

InputMap InputMap::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Log::Error("InputMap::Load::Can't read " + file.string() + "; no buttons or axes are defined.");
        return {};
    }
    // Reads the whole file at once; the binary mode above keeps its bytes unchanged for the XML
    // parser.
    const std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    return Parse(text, file.string());
}

InputMap InputMap::LoadShipped() {
    return Load(DataFolder::ContentRoot() / "input" / "InputMap.xml");
}

bool InputMap::Has(std::string_view name) const {
    return std::any_of(list.begin(), list.end(),
                       [&](const InputMapEntry& entry) { return entry.name == name; });
}

} // namespace Engine
