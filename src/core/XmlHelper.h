#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Helpers {

// An XML document with typed readers that never fail: a missing node or an unreadable number is
// logged, counted in the process-wide tally and replaced by a fixed fallback. Numbers are read in
// the invariant form whatever the machine's locale. `ignoreErrors` marks a value as optional.
class XmlHelper : public pugi::xml_document {
public:
    // Reader failures and logged lines since the last document was created; diagnostic only.
    inline static std::int32_t errorCount = 0;
    inline static std::string errorMessage;

    XmlHelper();

    // Replace the content (comments are not kept); a missing file or malformed text is logged and
    // gives false.
    bool LoadFile(const std::filesystem::path& path);
    bool LoadText(std::string_view text);

    // Instance readers evaluate the path from the document itself.
    std::string CheckAndSetString(const std::string& xPathAddr, bool ignoreErrors) const;
    bool CheckAndSetBool(const std::string& xPathAddr, bool ignoreErrors, bool defaultValue) const;
    std::int32_t CheckAndSetInt(const std::string& xPathAddr, bool ignoreErrors) const;
    float CheckAndSetFloat(const std::string& xPathAddr, bool ignoreErrors) const;

    static std::string CheckAndSetString(pugi::xml_node fromNode, const std::string& xPathAddr,
                                         bool ignoreErrors);
    static bool CheckAndSetBool(pugi::xml_node fromNode, const std::string& xPathAddr, bool ignoreErrors,
                                bool defaultValue);
    static std::int32_t CheckAndSetInt(pugi::xml_node fromNode, const std::string& xPathAddr,
                                       bool ignoreErrors);
    static float CheckAndSetFloat(pugi::xml_node fromNode, const std::string& xPathAddr, bool ignoreErrors);
    // Every child of the selected node, of all kinds, in document order; nullopt when nothing matches.
    // Keep the result in a variable before iterating it: `for (n : *CheckAndSetChildren(...))` dangles.
    static std::optional<std::vector<pugi::xml_node>> CheckAndSetChildren(pugi::xml_node fromNode,
                                                                          const std::string& xPathAddr);

    // The document model has no free-standing nodes: the new element is placed at the document's
    // top level and the caller moves it into place (append_move and friends).
    pugi::xml_node CreateSimpleNode(const std::string& name, const std::string& value);
    // Replaces an attribute of the same name already on the element.
    void AddAttribute(pugi::xml_node element, const std::string& name, const std::string& value);

    static void Log(const std::string& message);
    static void LogError(const std::string& message);
};

} // namespace Velmora::Helpers
