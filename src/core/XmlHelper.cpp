/*
 * Reads typed values out of an XML tree by path. The instance and static readers share the same
 * private functions: SelectFirst finds the node, FindText turns it into text or reports it
 * missing, and the Read functions convert that text or fall back. A missing node or bad number
 * does not throw but shows in the log, in errorMessage and, for a required value, in errorCount.
 * Both totals are static, so all documents share them.
 */
#include "core/XmlHelper.h"

#include "core/XmlPath.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/text/CaseRules.h"
#include "engine/text/InvariantNumber.h"

namespace Velmora::Helpers {

namespace {
Engine::StaticReset reset{[] {
    XmlHelper::errorCount = 0;
    XmlHelper::errorMessage.clear();
}};

// First match in document order; an invalid path is logged and selects nothing.
pugi::xpath_node SelectFirst(pugi::xml_node context, const std::string& xPathAddr, std::string_view reader) {
    // An invalid path ends as an empty result, so FindText then handles it as a missing node: a
    // required value gives two log lines but one count.
    try {
        return XmlPath::SelectFirst(context, xPathAddr);
    } catch (const pugi::xpath_exception& error) {
        XmlHelper::LogError("XmlHelper::" + std::string(reader) + ":: Invalid xPathAddr: " + xPathAddr +
                            ": " + error.what());
        return {};
    }
}

// The concatenated text of every text and CDATA node below `node`, walked without recursion so
// that a deeply nested file cannot exhaust the stack.
std::string DescendantText(pugi::xml_node node) {
    // An element holding x, then a child element holding y, then z gives "xyz".
    std::string text;
    pugi::xml_node current = node.first_child();
    while (current) {
        if (current.type() == pugi::node_pcdata || current.type() == pugi::node_cdata)
            text += current.value();
        if (current.first_child()) {
            current = current.first_child();
            continue;
        }
        // Climbs to the nearest node that has a next sibling, or back to the start. Without the
        // test against the start node, the walk would carry on into that node's own siblings and
        // take in their text.
        while (current != node && !current.next_sibling())
            current = current.parent();
        current = current == node ? pugi::xml_node() : current.next_sibling();
    }
    return text;
}

std::string TextOf(const pugi::xpath_node& found) {
    // Attributes come first because pugixml's node() is null for an attribute result and would
    // give an empty text.
    if (found.attribute()) return found.attribute().value();
    const pugi::xml_node node = found.node();
    if (node.type() == pugi::node_element || node.type() == pugi::node_document) return DescendantText(node);
    return node.value();
}

// The selected node's text, or nullopt after logging and counting a required value that is missing.
// `assumed` completes the missing-node line ("blank.", "0f.", ...).
std::optional<std::string> FindText(pugi::xml_node context, const std::string& xPathAddr, bool ignoreErrors,
                                    std::string_view reader, std::string_view assumed) {
    const pugi::xpath_node found = SelectFirst(context, xPathAddr, reader);
    if (found) return TextOf(found);
    if (!ignoreErrors) {
        XmlHelper::Log("XmlHelper::" + std::string(reader) + ":: Failed to interpret xPathAddr: " +
                       xPathAddr + ". Assumed " + std::string(assumed));
        ++XmlHelper::errorCount;
    }
    // nullopt keeps a missing node apart from one that is present but empty, whose text is "" and
    // which is neither logged nor counted here.
    return std::nullopt;
}

// A conversion failure is always logged; only a required value counts.
void ReportConversionFailure(bool ignoreErrors, const std::string& line) {
    XmlHelper::LogError(line);
    if (!ignoreErrors) ++XmlHelper::errorCount;
}

std::string ReadString(pugi::xml_node context, const std::string& xPathAddr, bool ignoreErrors,
                       std::string_view assumed) {
    return FindText(context, xPathAddr, ignoreErrors, "CheckAndSetString", assumed).value_or("");
}

bool ReadBool(pugi::xml_node context, const std::string& xPathAddr, bool ignoreErrors, bool defaultValue) {
    const auto text = FindText(context, xPathAddr, ignoreErrors, "CheckAndSetBool", "false.");
    // Case is ignored, so "TRUE" is true, while any other text, such as "1" or "yes", is false
    // without a log line. The default applies when no node was found, not to unexpected text.
    return text ? Engine::CaseRules::ToLowerInvariant(*text) == "true" : defaultValue;
}

std::int32_t ReadInt(pugi::xml_node context, const std::string& xPathAddr, bool ignoreErrors) {
    const auto text = FindText(context, xPathAddr, ignoreErrors, "CheckAndSetInt", "0.");
    if (!text) return 0;
    if (const auto value = Engine::InvariantNumber::ParseInt32(*text)) return *value;
    ReportConversionFailure(ignoreErrors, "Scenario:: Expected an integer from " + xPathAddr +
                                              " but got: " + *text + ". Assumed 0.");
    return 0;
}

// `failureEnd` ends the conversion line: the two float readers differ in its last full stop.
float ReadFloat(pugi::xml_node context, const std::string& xPathAddr, bool ignoreErrors,
                std::string_view failureEnd) {
    const auto text = FindText(context, xPathAddr, ignoreErrors, "CheckAndSetFloat", "0f.");
    if (!text) return 0;
    if (const auto value = Engine::InvariantNumber::ParseFloat(*text)) return *value;
    ReportConversionFailure(ignoreErrors, "Scenario:: Expected a float from " + xPathAddr +
                                              " but got: " + *text + std::string(failureEnd));
    return 0;
}
} // namespace

// Starting a document wipes the totals of the ones before it, so read errorCount and errorMessage
// before constructing another XmlHelper.
XmlHelper::XmlHelper() {
    errorCount = 0;
    errorMessage.clear();
}

bool XmlHelper::LoadFile(const std::filesystem::path& path) {
    const pugi::xml_parse_result result = load_file(path.c_str());
    if (!result)
        LogError("XmlHelper::LoadFile:: Could not read " + path.string() + ": " + result.description() +
                 " at offset " + std::to_string(result.offset));
    return static_cast<bool>(result);
}

bool XmlHelper::LoadText(std::string_view text) {
    // The length is passed, so the view need not end in a zero character, and load_buffer parses a
    // copy, so the caller's text may go away afterwards.
    const pugi::xml_parse_result result = load_buffer(text.data(), text.size());
    if (!result)
        LogError("XmlHelper::LoadText:: Could not read the XML text: " + std::string(result.description()) +
                 " at offset " + std::to_string(result.offset));
    return static_cast<bool>(result);
}

std::string XmlHelper::CheckAndSetString(const std::string& xPathAddr, bool ignoreErrors) const {
    // The document is passed as its own root node, so a relative path starts with the top-level
    // element's name.
    return ReadString(*this, xPathAddr, ignoreErrors, "blank.");
}

bool XmlHelper::CheckAndSetBool(const std::string& xPathAddr, bool ignoreErrors, bool defaultValue) const {
    return ReadBool(*this, xPathAddr, ignoreErrors, defaultValue);
}

std::int32_t XmlHelper::CheckAndSetInt(const std::string& xPathAddr, bool ignoreErrors) const {
    return ReadInt(*this, xPathAddr, ignoreErrors);
}

float XmlHelper::CheckAndSetFloat(const std::string& xPathAddr, bool ignoreErrors) const {
    return ReadFloat(*this, xPathAddr, ignoreErrors, ". Assumed 0f.");
}

std::string XmlHelper::CheckAndSetString(pugi::xml_node fromNode, const std::string& xPathAddr,
                                         bool ignoreErrors) {
    return ReadString(fromNode, xPathAddr, ignoreErrors, "blank string.");
}

bool XmlHelper::CheckAndSetBool(pugi::xml_node fromNode, const std::string& xPathAddr, bool ignoreErrors,
                                bool defaultValue) {
    return ReadBool(fromNode, xPathAddr, ignoreErrors, defaultValue);
}

std::int32_t XmlHelper::CheckAndSetInt(pugi::xml_node fromNode, const std::string& xPathAddr,
                                       bool ignoreErrors) {
    return ReadInt(fromNode, xPathAddr, ignoreErrors);
}

float XmlHelper::CheckAndSetFloat(pugi::xml_node fromNode, const std::string& xPathAddr, bool ignoreErrors) {
    // A null node is answered before any lookup: the line goes straight to the engine's log,
    // leaving errorMessage and errorCount as they were, whatever ignoreErrors says. The other
    // readers treat a null node as a missing value.
    if (!fromNode) {
        Engine::Log::Error("XmlHelper::CheckAndSetFloat::" + xPathAddr + "::fromNode was null? Assumed 0f");
        return 0;
    }
    return ReadFloat(fromNode, xPathAddr, ignoreErrors, ". Assumed 0f");
}

std::optional<std::vector<pugi::xml_node>> XmlHelper::CheckAndSetChildren(pugi::xml_node fromNode,
                                                                          const std::string& xPathAddr) {
    const pugi::xpath_node found = SelectFirst(fromNode, xPathAddr, "CheckAndSetChildren");
    if (!found) {
        Log("XmlHelper::CheckAndSetChildren:: Failed to interpret xPathAddr: " + xPathAddr +
            ". Assumed null.");
        ++errorCount;
        return std::nullopt;
    }
    // An attribute has no child nodes here: its value is not a node of its own.
    std::vector<pugi::xml_node> children;
    // The node handles are collected first, so a caller can move or remove a child without
    // upsetting its loop over the rest.
    for (pugi::xml_node child : found.node().children())
        children.push_back(child);
    return children;
}

pugi::xml_node XmlHelper::CreateSimpleNode(const std::string& name, const std::string& value) {
    pugi::xml_node element = append_child(name.c_str());
    if (!value.empty()) element.append_child(pugi::node_pcdata).set_value(value.c_str());
    return element;
}

void XmlHelper::AddAttribute(pugi::xml_node element, const std::string& name, const std::string& value) {
    // append_attribute does not look for an existing name, so without this removal the element
    // would carry the attribute twice. A replaced attribute moves to the end of the list.
    element.remove_attribute(name.c_str());
    element.append_attribute(name.c_str()).set_value(value.c_str());
}

void XmlHelper::Log(const std::string& message) {
    Engine::Log::Info(message);
    // Lines are gathered but not counted: callers raise errorCount themselves, since an optional
    // value can log a failure that must not count.
    errorMessage += message + "\n";
}

void XmlHelper::LogError(const std::string& message) {
    Engine::Log::Error(message);
    errorMessage += message + "\n";
}

} // namespace Velmora::Helpers
