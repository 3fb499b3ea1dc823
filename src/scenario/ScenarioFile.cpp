/*
 * Moves a scenario's metadata between XML and a Scenario object, and assembles the document that
 * is saved. ReadMetadata fills the scenario from `meta`; Build goes the other way, writing the
 * current fields first and then copying from the scenario's xmlDoc whatever the writer does not
 * produce. Write turns such a document into text and hands it to the atomic file writer.
 * SetMetaTexts works without a Scenario: it loads a file, changes texts in `meta` and writes it
 * back. Element names must agree between ReadMetadata, WriteMeta and writtenMeta, or a value is
 * lost or doubled on the next save.
 */
#include "scenario/ScenarioFile.h"

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/text/CaseRules.h"
#include "engine/text/InvariantNumber.h"
#include "scenario/Scenario.h"
#include "world/Conversationalist.h"

#include <array>
#include <sstream>
#include <string_view>

namespace Velmora {

namespace {
using Helpers::XmlHelper;

// The trailing slash lets an element name be appended directly: Meta("name") gives
// "/scenario/meta/name".
constexpr std::string_view metaPath = "/scenario/meta/";
// What the writer emits into `meta`, in its order; anything else read there is carried over.
constexpr std::array<std::string_view, 18> writtenMeta{"region",
                                                       "language",
                                                       "authors",
                                                       "name",
                                                       "description",
                                                       "scene",
                                                       "version",
                                                       "spawn",
                                                       "max_score",
                                                       "starting_music",
                                                       "derives_from_simv_id",
                                                       "difficulty",
                                                       "role",
                                                       "timeLimit",
                                                       "enforce_hand_hygiene",
                                                       "dispensing_robot_enabled",
                                                       "narrator_voice",
                                                       "roles"};

// The result is an XPath string, so callers may extend it, as ReadMetadata does with "/@state" to
// reach an attribute and ReadRoles with "/role".
std::string Meta(std::string_view element) {
    return std::string(metaPath) + std::string(element);
}

// Used for flags in elements and for the `value` attribute of the animation override, so that all
// of them are spelled alike in the saved file.
std::string BoolText(bool value) {
    return value ? "True" : "False";
}

// Empty text means that there is no origin and is not an error; text that is no 32-bit whole
// number is logged and gives the same empty result.
std::optional<std::int32_t> ReadDerivesFrom(const XmlHelper& doc) {
    const std::string text = doc.CheckAndSetString(Meta("derives_from_simv_id"), true);
    if (text.empty()) return std::nullopt;
    if (const auto id = Engine::InvariantNumber::ParseInt32(text)) return id;
    Engine::Log::Error("Scenario::LoadMetadata:: derives_from_simv_id is not a whole number: " + text);
    return std::nullopt;
}

// Accepts a number or a name. WriteMeta writes roles with the number, so that form is tried first.
std::optional<DifficultyLevel::difficulty> ReadDifficulty(const std::string& text) {
    if (const auto value = Engine::InvariantNumber::ParseInt32(text)) {
        // Casts only numbers that have a name, so that no value outside the known difficulties
        // enters the map. A whole number without a name is refused here and is not tried as a
        // name.
        if (DifficultyLevel::ToString(*value)) return static_cast<DifficultyLevel::difficulty>(*value);
        return std::nullopt;
    }
    return DifficultyLevel::FromString(text);
}

// A role that cannot be read, or is listed twice, is logged and left out.
void ReadRoles(const XmlHelper& doc, std::map<Role::roles, DifficultyLevel::difficulty>& roles) {
    // Drops the roles of an earlier read, which would otherwise count as duplicates of the new
    // ones and win over them.
    roles.clear();
    for (const pugi::xpath_node& found : doc.select_nodes((Meta("roles") + "/role").c_str())) {
        const std::string name = found.node().attribute("name").value();
        const std::string difficultyText = found.node().attribute("difficulty").value();
        const Role::roles role = Role::FromString(name);
        // None is kept only where the text itself spells it, in any letter case: "None" goes on to
        // the difficulty check, while other text that yields None is skipped.
        if (role == Role::roles::None && Engine::CaseRules::ToLowerInvariant(name) != "none") continue;
        const auto difficulty = ReadDifficulty(difficultyText);
        if (!difficulty) {
            Engine::Log::Error("Scenario::LoadMetadata:: Unknown difficulty " + difficultyText +
                               " for role " + name);
            continue;
        }
        // emplace does not overwrite, so when a role appears twice the first difficulty stays and
        // the second is only logged.
        if (!roles.emplace(role, *difficulty).second)
            Engine::Log::Error("Scenario::LoadMetadata:: The role " + name + " is listed twice");
    }
}

// The name is copied into a string because pugixml needs a terminated C string, which a
// string_view does not promise.
void Add(pugi::xml_node parent, std::string_view name, const std::string& text) {
    parent.append_child(std::string(name).c_str()).text().set(text.c_str());
}

// Each element appended here must also stand in writtenMeta. One missing from that list would be
// taken for unknown by KeepReadMeta, which would copy the old element in beside the new one.
void WriteMeta(const Scenario& scenario, pugi::xml_node meta) {
    const ScenarioManifestItem& entry = scenario.scenarioManifestItem;
    Add(meta, "region", entry.region);
    Add(meta, "language", entry.language);
    Add(meta, "authors", entry.authors);
    Add(meta, "name", entry.scenarioName);
    Add(meta, "description", entry.desc);
    Add(meta, "scene", scenario.sceneName);
    Add(meta, "version", Engine::InvariantNumber::Format(entry.version));
    Add(meta, "spawn", scenario.playerSpawn);
    Add(meta, "max_score", Engine::InvariantNumber::Format(scenario.maxScore));
    Add(meta, "starting_music", scenario.startingMusic);
    // No origin is written as an empty element, which ReadDerivesFrom turns back into no value.
    Add(meta, "derives_from_simv_id",
        scenario.derivesFromVersionId ? Engine::InvariantNumber::Format(*scenario.derivesFromVersionId) : "");
    Add(meta, "difficulty", Engine::InvariantNumber::Format(entry.difficulty));
    Add(meta, "role", Engine::InvariantNumber::Format(entry.role));
    Add(meta, "timeLimit", Engine::InvariantNumber::Format(entry.timeLimit));
    Add(meta, "enforce_hand_hygiene", BoolText(entry.enforceHandHygiene));
    Add(meta, "dispensing_robot_enabled", BoolText(entry.dispensingRobotEnabled));
    Add(meta, "narrator_voice", entry.narratorVoice);
    pugi::xml_node roles = meta.append_child("roles");
    for (const auto& [role, difficulty] : scenario.roles) {
        pugi::xml_node element = roles.append_child("role");
        element.append_attribute("difficulty") = static_cast<int>(difficulty);
        // Role::ToString takes an index, not the enum's value, hence the conversion. A role
        // without a name gets an empty attribute.
        const auto name = Role::ToString(Role::EnumToIndex(static_cast<std::int32_t>(role)));
        element.append_attribute("name") = name.value_or("").c_str();
    }
}

bool IsWrittenMeta(std::string_view name) {
    for (const std::string_view written : writtenMeta)
        if (written == name) return true;
    return false;
}

// Reuses the first child of that name, so that walking down a path never adds a second branch
// beside one already there. A null pugixml node tests as false.
pugi::xml_node ChildOrNew(pugi::xml_node parent, const char* name) {
    pugi::xml_node child = parent.child(name);
    return child ? child : parent.append_child(name);
}

// Carries over what the writer does not produce itself, and writes the avatar's animation flag.
void KeepReadMeta(const Scenario& scenario, pugi::xml_node readMeta, pugi::xml_node meta) {
    // Copies nodes that are not elements whatever their name, and elements only when WriteMeta
    // does not produce them. They land after the written ones, each with its whole subtree.
    for (pugi::xml_node child : readMeta.children())
        if (child.type() != pugi::node_element || !IsWrittenMeta(child.name())) meta.append_copy(child);
    if (scenario.animFlagToOverride.empty()) return;
    // The loop above may already have copied a `player` element; going through ChildOrNew changes
    // that one and keeps its other children.
    pugi::xml_node override =
        ChildOrNew(ChildOrNew(ChildOrNew(meta, "player"), "animation"), "boolean_override");
    // append_attribute adds an attribute even if one of that name exists, so the old `state` and
    // `value` have to go first.
    override.remove_attributes();
    override.append_attribute("state") = scenario.animFlagToOverride.c_str();
    override.append_attribute("value") = BoolText(scenario.animFlagValue).c_str();
}
// Takes its content from the static registries, not from a scenario passed in. Both target
// elements must come without the read content, which Build ensures by not copying it while
// running; otherwise each response and character would appear twice.
void WriteRunningState(pugi::xml_node actions, pugi::xml_node npcs) {
    // Only helps to build the response nodes. append_copy makes deep copies, so the output does
    // not depend on it after this function ends.
    XmlHelper scratch;
    for (const auto& [key, interactResponse] : Scenario::interactResponses)
        if (interactResponse) actions.append_copy(interactResponse->ToXml(scratch));
    // A reference that no longer resolves to a character is passed over, so a removed character is
    // not saved.
    for (const auto& [id, character] : Conversationalist::allConversationalists)
        if (Conversationalist* c = character.Get()) {
            c->ReadBeforeSaving();
            c->ToXml(npcs);
        }
}
} // namespace

void ScenarioFile::ReadMetadata(const XmlHelper& doc, Scenario& scenario) {
    ScenarioManifestItem& entry = scenario.scenarioManifestItem;
    scenario.derivesFromVersionId = ReadDerivesFrom(doc);
    entry.region = doc.CheckAndSetString(Meta("region"), false);
    entry.language = doc.CheckAndSetString(Meta("language"), false);
    entry.authors = doc.CheckAndSetString(Meta("authors"), false);
    // Must follow the reading of `language`. An entry that already names its original language
    // keeps it, so reading a translated file does not replace it with the translation's language.
    if (entry.originalLanguage.empty()) entry.originalLanguage = entry.language;
    entry.scenarioName = doc.CheckAndSetString(Meta("name"), false);
    entry.desc = doc.CheckAndSetString(Meta("description"), true);
    entry.version = doc.CheckAndSetFloat(Meta("version"), true);
    scenario.sceneName = doc.CheckAndSetString(Meta("scene"), false);
    ReadRoles(doc, scenario.roles);
    scenario.playerSpawn = doc.CheckAndSetString(Meta("spawn"), true);
    // The same place KeepReadMeta writes to; the two must change together.
    const std::string override = Meta("player/animation/boolean_override");
    scenario.animFlagToOverride = doc.CheckAndSetString(override + "/@state", true);
    scenario.animFlagValue = doc.CheckAndSetBool(override + "/@value", true, false);
    scenario.maxScore = doc.CheckAndSetInt(Meta("max_score"), false);
    scenario.startingMusic = doc.CheckAndSetString(Meta("starting_music"), true);
    // The replacement becomes part of the scenario: a file with empty music is saved by WriteMeta
    // with "Casual1".
    if (scenario.startingMusic.empty()) scenario.startingMusic = "Casual1";
    entry.difficulty = doc.CheckAndSetInt(Meta("difficulty"), true);
    entry.role = doc.CheckAndSetInt(Meta("role"), true);
    entry.timeLimit = doc.CheckAndSetFloat(Meta("timeLimit"), true);
    entry.enforceHandHygiene = doc.CheckAndSetBool(Meta("enforce_hand_hygiene"), true, true);
    entry.dispensingRobotEnabled = doc.CheckAndSetBool(Meta("dispensing_robot_enabled"), true, true);
    entry.narratorVoice = doc.CheckAndSetString(Meta("narrator_voice"), true);
}

// `out` must not be the scenario's own xmlDoc, because the reset would empty the document that is
// copied from below.
void ScenarioFile::Build(const Scenario& scenario, pugi::xml_document& out) {
    out.reset();
    pugi::xml_node root = out.append_child("scenario");
    pugi::xml_node meta = root.append_child("meta");
    WriteMeta(scenario, meta);
    // Without a read document these are null nodes, whose child loops do nothing; the result is
    // then the written `meta` with `actions` and `NPCs` elements.
    const pugi::xml_node readRoot = scenario.xmlDoc.child("scenario");
    KeepReadMeta(scenario, readRoot.child("meta"), meta);
    // Once the run has read its responses, what it holds now is written: the editor changes the
    // responses and characters themselves, not the document they were read from.
    const bool running = scenario.HasReadResponses();
    for (pugi::xml_node child : readRoot.children()) {
        const std::string_view name = child.name();
        if (name != "meta" && !(running && (name == "actions" || name == "NPCs"))) root.append_copy(child);
    }
    // Both sections exist in the result even if the read document lacked them. Inserting after
    // `meta` and after `actions` gives the order meta, actions, NPCs; for example, when only
    // `NPCs` was read, `actions` goes in before it.
    pugi::xml_node actions = root.child("actions");
    if (!actions) actions = root.insert_child_after("actions", meta);
    pugi::xml_node npcs = root.child("NPCs");
    if (!npcs) npcs = root.insert_child_after("NPCs", actions);
    if (running) WriteRunningState(actions, npcs);
}

// The document is serialised in memory first, so the file writer receives the complete text in one
// call.
bool ScenarioFile::Write(const pugi::xml_document& doc, const std::filesystem::path& path) {
    std::ostringstream text;
    doc.save(text, "  ");
    return Engine::AtomicFile::Write(path, text.str());
}

bool ScenarioFile::SetMetaTexts(const std::filesystem::path& path,
                                const std::map<std::string, std::string>& texts) {
    pugi::xml_document doc;
    // path.c_str() is narrow or wide depending on the platform, and load_file has an overload for
    // each.
    const pugi::xml_parse_result result = doc.load_file(path.c_str());
    if (!result) {
        Engine::Log::Error("ScenarioFile::SetMetaTexts:: Could not read " + path.string() + ": " +
                           result.description());
        return false;
    }
    // Null nodes pass through this chain: in a file without `meta` no text is changed, yet the
    // file is still written again and the result is that of the write.
    const pugi::xml_node meta = doc.child("scenario").child("meta");
    for (const auto& [element, text] : texts)
        if (pugi::xml_node node = meta.child(element.c_str())) node.text().set(text.c_str());
    return Write(doc, path);
}

// A null node means either that nothing matched or that the path was invalid; only the log tells
// them apart.
pugi::xml_node ScenarioFile::FindCharacter(pugi::xml_node from, const std::string& xPath,
                                           const std::string& id) {
    pugi::xpath_variable_set variables;
    // The variable has to be in the set before the query is compiled, since compiling looks it up.
    // Binding keeps quotes in an id from being read as XPath: a'b is compared as those three
    // characters.
    variables.set("id", id.c_str());
    try {
        const pugi::xpath_query query((xPath + "[@id=$id]").c_str(), &variables);
        const pugi::xpath_node_set found = from.select_nodes(query);
        if (found.size() > 1)
            Engine::Log::Error("ScenarioFile::FindCharacter:: There is more than one character with id " +
                               id + "; the first is used.");
        // first() gives the first match in document order, so duplicates resolve the same way each
        // time.
        return found.empty() ? pugi::xml_node() : found.first().node();
    } catch (const pugi::xpath_exception& error) {
        // pugixml throws when the path does not compile; catching it here turns a bad path into an
        // empty result.
        Engine::Log::Error("ScenarioFile::FindCharacter:: Invalid xPath " + xPath + ": " + error.what());
        return {};
    }
}

} // namespace Velmora
