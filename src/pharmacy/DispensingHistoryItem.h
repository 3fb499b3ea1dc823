#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>

namespace Velmora::Helpers {
class XmlHelper;
}

namespace Calyra {

// One earlier dispensing in a pharmacy patient's history, as its <dispensing_history> element holds it.
class DispensingHistoryItem {
public:
    std::int32_t daysSinceDispensed = 0;
    // "dd/MM/yy": today's local date minus daysSinceDispensed, fixed when read; never stored.
    std::string date;
    std::string drugName;
    std::int32_t quantity = 0;
    std::int32_t repeats = 0;
    // Shown beside `repeats` as repeats/dispensed.
    std::int32_t dispensed = 0;
    // The dispensing pharmacist's initials.
    std::string pharmacist;
    std::string instructions;

    void LoadFromXml(pugi::xml_node node);
    // A new <dispensing_history> element at the top level of `xmlOut`, for the patient to append.
    pugi::xml_node ToXml(Velmora::Helpers::XmlHelper& xmlOut) const;

    // The local date `days` days before today, as "dd/MM/yy" in every region ("dd/MM/yyyy" with
    // `fullYear`).
    static std::string DaysAgo(std::int32_t days, bool fullYear = false);
};

} // namespace Calyra
