#pragma once

#include <pugixml.hpp>

#include <string>

namespace Velmora::Helpers {

// Selects with the XPath the readers are given. The common form, child element names ending in
// an optional attribute ("meta/name", "score/@value", "/scenario/meta", "@id", "."), is walked
// directly; any other path is compiled once and kept for its next use.
class XmlPath {
public:
    // The first node or attribute in document order, or nothing; throws pugi::xpath_exception on
    // an invalid path, as the parser's own selection does.
    static pugi::xpath_node SelectFirst(pugi::xml_node context, const std::string& path);
};

} // namespace Velmora::Helpers
