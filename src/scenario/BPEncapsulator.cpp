/*
 * Supplies the value part of a gated record: two whole numbers, each in its own child element.
 * Reading and writing use the same child names, so a rename has to be made in both methods.
 */
#include "scenario/BPEncapsulator.h"

#include "core/XmlHelper.h"
#include "engine/text/InvariantNumber.h"

namespace Velmora {

void BPEncapsulator::ReadValues(pugi::xml_node node) {
    systolic = Helpers::XmlHelper::CheckAndSetInt(node, "systolic", false);
    diastolic = Helpers::XmlHelper::CheckAndSetInt(node, "diastolic", false);
}

void BPEncapsulator::WriteValues(Helpers::XmlHelper& xmlOut, pugi::xml_node element) const {
    AppendValue(xmlOut, element, "systolic", Engine::InvariantNumber::Format(systolic));
    AppendValue(xmlOut, element, "diastolic", Engine::InvariantNumber::Format(diastolic));
}

} // namespace Velmora
