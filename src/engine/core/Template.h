#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace Engine {

// A stored object definition that Instantiate builds copies of. Shipped templates are the files
// under "templates/" in the content folder: a <templates> root holding <template name=".." label="..">
// elements, each with one <object>. A label groups templates that are loaded together.
class Template {
public:
    Template(std::string name, std::string label, std::shared_ptr<pugi::xml_document> document, pugi::xml_node object);

    const std::string& name() const { return templateName; }
    const std::string& label() const { return templateLabel; }
    pugi::xml_node objectElement() const { return object; }

    static const Template* Find(std::string_view name);
    static std::vector<const Template*> WithLabel(std::string_view label);
    // Adds the templates of an XML text (tests, downloaded content); false when it does not parse.
    static bool RegisterFromText(std::string_view xmlText);

private:
    static void Scan();
    static bool RegisterDocument(std::shared_ptr<pugi::xml_document> document);

    std::string templateName;
    std::string templateLabel;
    std::shared_ptr<pugi::xml_document> document;
    pugi::xml_node object;
};

} // namespace Engine
