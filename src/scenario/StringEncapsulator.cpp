#include "scenario/StringEncapsulator.h"

#include "core/XmlHelper.h"

namespace Velmora {

namespace {
// Only the element's own text: the text of its <dependencies> child is not part of the value.
std::string OwnText(pugi::xml_node node) {
    std::string text;
    for (pugi::xml_node child : node.children())
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    return text;
}
} // namespace

void StringEncapsulator::ReadValues(pugi::xml_node node) {
    s = Helpers::XmlHelper::CheckAndSetString(node, "value", false);
    if (s.empty()) s = OwnText(node);
}

void StringEncapsulator::WriteValues(Helpers::XmlHelper& xmlOut, pugi::xml_node element) const {
    AppendValue(xmlOut, element, "value", s);
}

} // namespace Velmora
