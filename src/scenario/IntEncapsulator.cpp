/*
 * Reads and writes the whole number of a conditional value through the "value" child, using the
 * invariant number format for output.
 */
#include "scenario/IntEncapsulator.h"

#include "core/XmlHelper.h"
#include "engine/text/InvariantNumber.h"

namespace Velmora {

void IntEncapsulator::ReadValues(pugi::xml_node node) {
    i = Helpers::XmlHelper::CheckAndSetInt(node, "value", false);
}

void IntEncapsulator::WriteValues(Helpers::XmlHelper& xmlOut, pugi::xml_node element) const {
    AppendValue(xmlOut, element, "value", Engine::InvariantNumber::Format(i));
}

} // namespace Velmora
