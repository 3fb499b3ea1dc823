#pragma once

#include "engine/core/Ref.h"

#include <pugixml.hpp>

#include <cstdint>
#include <string>

namespace Velmora::Helpers {
class XmlHelper;
}

namespace Calyra {

class TakeableProduct;

// A prescription a pharmacy patient brings, as its <prescription> element of the scenario file holds
// it; the patient's N-th one is shown once a response shows the image "prescription.N".
class Prescription {
public:
    static constexpr std::int32_t PBS = 1;
    static constexpr std::int32_t RPBS = 2;

    std::int32_t id = 0;
    // The region of the prescription form that shows it ("au").
    std::string prescription_class;
    std::string prescriber = "Dr A. Placeholder";
    std::string prescriber_no = "12345";
    std::string address1 = "The Clinic";
    std::string address2;
    std::string patient_medicare = "12345";
    std::string patient_name = "A. N.";
    std::string patient_address1 = "1 Street St";
    std::string patient_address2;
    std::int32_t prescription_type = PBS;
    // The issue date shown is today minus this many days.
    std::int32_t days_since_script_issued = 0;
    Engine::Ref<TakeableProduct> product;
    std::string directions = "1 d";
    std::int32_t quantity = 0;
    std::int32_t repeats = 0;
    bool substitution_permitted = true;
    std::string prescriber_phone = "123456";
    std::string prescriber_qualification = "MBBS";
    // Shown to the learner in this run; never stored.
    bool unlocked = false;

    // The issue date, "dd/MM/yyyy": today's local date less days_since_script_issued.
    std::string IssueDate() const;

    // Every field from the element; the product from the current catalogue by its id.
    void LoadFromXml(pugi::xml_node node);
    // A new <prescription> element at the top level of `xmlOut`, for the patient to append.
    pugi::xml_node ToXml(Velmora::Helpers::XmlHelper& xmlOut) const;

    void SetParameters(std::int32_t id, const std::string& prescriber, const std::string& prescriber_no,
                       const std::string& address1, const std::string& address2,
                       const std::string& patient_medicare, const std::string& patient_name,
                       std::int32_t days_since_script_issued, TakeableProduct* product, const std::string& directions,
                       std::int32_t quantity, std::int32_t repeats, bool substitution_permitted,
                       const std::string& patient_address1, const std::string& patient_address2,
                       std::int32_t prescription_type, const std::string& prescriber_qualification,
                       const std::string& prescription_class);
};

} // namespace Calyra
