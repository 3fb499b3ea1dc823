#pragma once

#include <pugixml.hpp>

#include <string>

namespace Calyra {

// One active ingredient of a product: generic name, amount and unit ("paracetamol", "500", "mg").
class DrugComponent {
public:
    std::string generic;
    std::string strength;
    std::string unit;

    // From a catalogue <detail> element; missing children stay empty.
    static DrugComponent LoadFromXml(pugi::xml_node node);
    // "paracetamol 500mg".
    std::string ToString() const { return generic + " " + strength + unit; }
};

} // namespace Calyra
