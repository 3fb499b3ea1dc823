#pragma once

#include "scenario/DependencyEncapsulator.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Velmora {

// A decimal number shown while its condition holds, written with three decimals in a <value> child.
class FloatEncapsulator : public DependencyEncapsulator {
public:
    static constexpr std::string_view recordName = "FloatEncapsulator";

    float f = 0;

    using DependencyEncapsulator::LoadFromXml;
    static std::vector<FloatEncapsulator>
    LoadFromXml(const std::optional<std::vector<pugi::xml_node>>& readings) {
        return LoadList<FloatEncapsulator>(readings);
    }

protected:
    std::string_view RecordName() const override { return recordName; }
    void ReadValues(pugi::xml_node node) override;
    void WriteValues(Helpers::XmlHelper& xmlOut, pugi::xml_node element) const override;
};

} // namespace Velmora
