/*
 * Runs the load, save and visibility steps shared by gated values, calling the subclass hooks for
 * the value itself. The element name, the value and the condition are handled in that order both
 * ways.
 */
#include "scenario/DependencyEncapsulator.h"

#include "core/XmlHelper.h"
#include "engine/core/Log.h"

namespace Velmora {

void DependencyEncapsulator::LoadFromXml(pugi::xml_node node) {
    if (!node) {
        Engine::Log::Error(std::string(RecordName()) + "::LoadFromXml::Tried to load a null node!?");
        return;
    }
    type = node.name();
    ReadValues(node);
    const std::string expression = Helpers::XmlHelper::CheckAndSetString(node, "dependencies", false);
    // Replacing the old expression destroys it, which takes it off the list it was registered in;
    // CreateExpression then registers the new one.
    dependency = std::make_unique<Expression>();
    dependency->CreateExpression(expression);
}

pugi::xml_node DependencyEncapsulator::ToXml(Helpers::XmlHelper& xmlOut) {
    pugi::xml_node element = xmlOut.CreateSimpleNode(type, "");
    WriteValues(xmlOut, element);
    // Ensures that a dependencies child is written even when the pointer was emptied.
    if (!dependency) dependency = std::make_unique<Expression>();
    element.append_move(dependency->ToXml(xmlOut));
    return element;
}

bool DependencyEncapsulator::IsVisible() const {
    // A record without any expression counts as visible.
    return !dependency || dependency->isSatisfied();
}

void DependencyEncapsulator::AppendValue(Helpers::XmlHelper& xmlOut, pugi::xml_node element,
                                         const std::string& name, const std::string& text) {
    // pugixml moves nodes only within one document, so the child must come from the same xmlOut as
    // the element.
    element.append_move(xmlOut.CreateSimpleNode(name, text));
}

void DependencyEncapsulator::LogNoReadings(std::string_view recordName) {
    Engine::Log::Error(std::string(recordName) + ".LoadFromXml::No readings to be found.");
}

} // namespace Velmora
