#pragma once

#include "scenario/DependencyEncapsulator.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace Velmora {

// A blood pressure shown while its condition holds, in <systolic> and <diastolic> children.
class BPEncapsulator : public DependencyEncapsulator {
public:
    static constexpr std::string_view recordName = "BPEncapsulator";

    // In mmHg.
    std::int32_t systolic = 110;
    std::int32_t diastolic = 70;

    using DependencyEncapsulator::LoadFromXml;
    static std::vector<BPEncapsulator>
    LoadFromXml(const std::optional<std::vector<pugi::xml_node>>& readings) {
        return LoadList<BPEncapsulator>(readings);
    }

protected:
    std::string_view RecordName() const override { return recordName; }
    void ReadValues(pugi::xml_node node) override;
    void WriteValues(Helpers::XmlHelper& xmlOut, pugi::xml_node element) const override;
};

} // namespace Velmora
