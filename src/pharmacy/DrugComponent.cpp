/*
 * Copies three child texts into a new component without parsing them, so the strength stays as
 * written; a null node is logged and gives an empty component.
 */
#include "pharmacy/DrugComponent.h"

#include "engine/core/Log.h"

namespace Calyra {

DrugComponent DrugComponent::LoadFromXml(pugi::xml_node node) {
    DrugComponent component;
    if (!node) {
        Engine::Log::Error("DrugComponent::LoadFromXml::Could not load component. Passed XmlNode was null.");
        return component;
    }
    component.generic = node.child("generic").text().get();
    component.strength = node.child("strength").text().get();
    component.unit = node.child("units").text().get();
    return component;
}

} // namespace Calyra
