#include "core/XmlPath.h"

#include <memory>
#include <string_view>
#include <unordered_map>

namespace Velmora::Helpers {

namespace {
// Paths kept compiled per thread (a compiled query is not shared between threads); a reader fed
// ever new paths starts the cache afresh rather than growing it without end.
constexpr std::size_t CompiledLimit = 256;

bool NameStart(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool NameCharacter(char c) {
    return NameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool IsName(std::string_view text) {
    if (text.empty() || !NameStart(text.front())) return false;
    for (char c : text)
        if (!NameCharacter(c)) return false;
    return true;
}

// The steps of a path of element names whose last step may be an attribute ("@name"), without
// the leading "/" of an absolute path; false for any other form.
bool IsSimple(std::string_view steps) {
    while (true) {
        const std::size_t slash = steps.find('/');
        const std::string_view step = steps.substr(0, slash);
        if (slash == std::string_view::npos)
            return step.starts_with('@') ? IsName(step.substr(1)) : IsName(step);
        if (!IsName(step)) return false;
        steps.remove_prefix(slash + 1);
    }
}

pugi::xpath_node AttributeNamed(pugi::xml_node node, std::string_view name) {
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
         attribute = attribute.next_attribute())
        if (name == attribute.name()) return pugi::xpath_node(attribute, node);
    return {};
}

// Depth first through the matching children: the first match found is the first in document order.
pugi::xpath_node Walk(pugi::xml_node node, std::string_view steps) {
    const std::size_t slash = steps.find('/');
    const std::string_view step = steps.substr(0, slash);
    if (step.starts_with('@')) return AttributeNamed(node, step.substr(1));
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element || step != child.name()) continue;
        if (slash == std::string_view::npos) return pugi::xpath_node(child);
        if (pugi::xpath_node found = Walk(child, steps.substr(slash + 1))) return found;
    }
    return {};
}

const pugi::xpath_query& Compiled(const std::string& path) {
    thread_local std::unordered_map<std::string, std::unique_ptr<pugi::xpath_query>> compiled;
    if (const auto found = compiled.find(path); found != compiled.end()) return *found->second;
    auto query = std::make_unique<pugi::xpath_query>(path.c_str()); // throws on an invalid path
    if (compiled.size() >= CompiledLimit) compiled.clear();
    return *compiled.emplace(path, std::move(query)).first->second;
}
} // namespace

pugi::xpath_node XmlPath::SelectFirst(pugi::xml_node context, const std::string& path) {
    if (!context) return {};
    if (path == ".") return pugi::xpath_node(context);
    std::string_view steps = path;
    const bool absolute = steps.starts_with('/');
    if (absolute) steps.remove_prefix(1);
    if (IsSimple(steps)) return Walk(absolute ? context.root() : context, steps);
    return context.select_node(Compiled(path));
}

} // namespace Velmora::Helpers
