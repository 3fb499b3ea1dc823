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
    // Adds the one template of a downloaded XML text, which must hold exactly one template, named
    // `name`, and may not take the place of a template from elsewhere: one this label already
    // holds under that name is kept and returned, so nothing that refers to it is left dangling.
    // Nothing, with `refusal` saying why, otherwise.
    static const Template* RegisterDownloaded(std::string_view xmlText, std::string_view name,
                                              std::string_view label, std::string& refusal);

private:
    static void Scan();
    static bool RegisterDocument(std::shared_ptr<pugi::xml_document> document);

    std::string templateName;
    std::string templateLabel;
    std::shared_ptr<pugi::xml_document> document;
    pugi::xml_node object;
};

} // namespace Engine
