/*
 * Adds a 32-bit whole number to the conditional value base class by overriding its hooks for
 * reading and writing values.
 */
#pragma once

#include "scenario/DependencyEncapsulator.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Velmora {

// A whole number shown while its condition holds, held in a <value> child.
class IntEncapsulator : public DependencyEncapsulator {
public:
    static constexpr std::string_view recordName = "IntEncapsulator";

    std::int32_t i = 0;

    using DependencyEncapsulator::LoadFromXml;
    // Declaring this overload alone would hide the LoadFromXml inherited from the base class,
    // which is why the using-declaration above is needed.
    static std::vector<IntEncapsulator>
    LoadFromXml(const std::optional<std::vector<pugi::xml_node>>& readings) {
        return LoadList<IntEncapsulator>(readings);
    }

protected:
    std::string_view RecordName() const override { return recordName; }
    void ReadValues(pugi::xml_node node) override;
    void WriteValues(Helpers::XmlHelper& xmlOut, pugi::xml_node element) const override;
};

} // namespace Velmora
