/*
 * Reads and writes the decimal number of a conditional value; digits beyond the third decimal do
 * not survive saving.
 */
#include "scenario/FloatEncapsulator.h"

#include "core/XmlHelper.h"
#include "engine/text/Format.h"

namespace Velmora {

void FloatEncapsulator::ReadValues(pugi::xml_node node) {
    f = Helpers::XmlHelper::CheckAndSetFloat(node, "value", false);
}

void FloatEncapsulator::WriteValues(Helpers::XmlHelper& xmlOut, pugi::xml_node element) const {
    AppendValue(xmlOut, element, "value", Engine::Format::Fixed(f, 3));
}

} // namespace Velmora
