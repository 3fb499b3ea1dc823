#pragma once

#include "scenario/DependencyEncapsulator.h"

#include <string>
#include <string_view>

namespace Velmora {

// A text shown while its condition holds: a <value> child, or else the element's own text.
class StringEncapsulator : public DependencyEncapsulator {
public:
    static constexpr std::string_view recordName = "StringEncapsulator";

    std::string s;

protected:
    std::string_view RecordName() const override { return recordName; }
    void ReadValues(pugi::xml_node node) override;
    void WriteValues(Helpers::XmlHelper& xmlOut, pugi::xml_node element) const override;
};

} // namespace Velmora
