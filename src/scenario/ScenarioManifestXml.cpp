/*
 * Turns the catalogue's XML into a list of entries. Read checks the root element and calls
 * ReadEntry for each `scenario` child; ReadEntry collects the values through XmlHelper and hands
 * them to SetParameters, which parses the ratings and derives the moderation flag.
 */
#include "scenario/ScenarioManifestXml.h"

#include "core/XmlHelper.h"

#include <string_view>

namespace Velmora {

namespace {
using Helpers::XmlHelper;

// The names stand for values of `ignoreErrors`, so Required is false: a missing attribute must not
// be ignored.
constexpr bool Required = false;
constexpr bool Optional = true;

std::string Text(pugi::xml_node node, const char* attribute, bool ignoreErrors) {
    return XmlHelper::CheckAndSetString(node, std::string("@") + attribute, ignoreErrors);
}
} // namespace

std::optional<std::vector<ScenarioManifestItem>>
ScenarioManifestXml::Read(const pugi::xml_document& document) {
    const pugi::xml_node root = document.document_element();
    // An empty document has a null root whose name is "", so it gives nullopt as well. A
    // `scenarios` root without children gives an empty vector instead.
    if (std::string_view(root.name()) != "scenarios") return std::nullopt;
    std::vector<ScenarioManifestItem> entries;
    for (const pugi::xml_node scenario : root.children("scenario"))
        entries.push_back(ReadEntry(scenario));
    return entries;
}

ScenarioManifestItem ScenarioManifestXml::ReadEntry(pugi::xml_node scenario) {
    // Read one by one so that the lines for missing attributes come in the table's order.
    const std::string name = Text(scenario, "name", Required);
    const std::string desc = XmlHelper::CheckAndSetString(scenario, ".", Optional);
    const float version = XmlHelper::CheckAndSetFloat(scenario, "@version", Required);
    const std::string language = Text(scenario, "language", Required);
    const std::string region = Text(scenario, "region", Required);
    // Both ratings stay text here, since SetParameters parses them together.
    const std::string rating = Text(scenario, "rating", Required);
    const std::string ratingCount = Text(scenario, "ratingCount", Required);
    const std::string owner = Text(scenario, "owner", Optional);
    const std::string authors = Text(scenario, "authors", Required);
    const std::string simvId = Text(scenario, "latest_simv_id", Required);
    const std::string simsId = Text(scenario, "sims_id", Required);
    const std::string moderatedSimvId = Text(scenario, "latest_moderated_simv_id", Required);
    const std::string canPlay = Text(scenario, "canPlay", Required);
    // Exactly "1" grants editing; "true" or a missing attribute does not.
    const bool canEdit = Text(scenario, "canEdit", Optional) == "1";
    const std::int32_t difficulty = XmlHelper::CheckAndSetInt(scenario, "@difficulty", Optional);
    const std::int32_t role = XmlHelper::CheckAndSetInt(scenario, "@role", Optional);
    const float timeLimit = XmlHelper::CheckAndSetFloat(scenario, "@timeLimit", Optional);
    const bool handHygiene = XmlHelper::CheckAndSetBool(scenario, "@enforce_hand_hygiene", Optional, true);
    const bool robot = XmlHelper::CheckAndSetBool(scenario, "@dispensing_robot_enabled", Optional, true);
    const std::string narratorVoice = Text(scenario, "narrator_voice", Optional);

    ScenarioManifestItem entry;
    // The arguments are positional and many neighbours share a type, so the compiler will not
    // notice a swap. The order differs from the reads above: region precedes language, and the
    // moderated id precedes simsId.
    entry.SetParameters(name, desc, version, region, language, rating, ratingCount, owner, authors, simvId,
                        canPlay, canEdit, false, moderatedSimvId, simsId, difficulty, role, timeLimit,
                        handHygiene, robot, narratorVoice);
    return entry;
}

} // namespace Velmora
