/*
 * Carries a prescription between its XML element and memory. Reading resolves the product id to a
 * live product through the current catalogue, and writing turns that product back into its id, so
 * the catalogue must hold the product before the prescription is read. The fields can also be set
 * directly from code, without XML.
 */
#include "pharmacy/Prescription.h"

#include "core/XmlHelper.h"
#include "engine/text/CaseRules.h"
#include "engine/text/InvariantNumber.h"
#include "pharmacy/DispensingHistoryItem.h"
#include "pharmacy/PharmacyGlobals.h"
#include "pharmacy/ProductDatabase.h"
#include "pharmacy/TakeableProduct.h"

namespace Calyra {

using Velmora::Helpers::XmlHelper;

// Worked out anew on each call, so the date moves on with the calendar: 0 days gives today, 7 days
// the same weekday last week.
std::string Prescription::IssueDate() const {
    return DispensingHistoryItem::DaysAgo(days_since_script_issued, true);
}

// Every stored field is assigned from what the helper returns, so the defaults in the class do not
// carry over into a loaded prescription.
void Prescription::LoadFromXml(pugi::xml_node node) {
    id = XmlHelper::CheckAndSetInt(node, "@id", false);
    prescription_class = XmlHelper::CheckAndSetString(node, "@class", false);
    prescriber = XmlHelper::CheckAndSetString(node, "prescriber", false);
    prescriber_no = XmlHelper::CheckAndSetString(node, "prescriber_no", true);
    address1 = XmlHelper::CheckAndSetString(node, "address1", true);
    address2 = XmlHelper::CheckAndSetString(node, "address2", true);
    patient_medicare = XmlHelper::CheckAndSetString(node, "patient_medicare", true);
    patient_name = XmlHelper::CheckAndSetString(node, "patient_name", false);
    patient_address1 = XmlHelper::CheckAndSetString(node, "patient_address1", true);
    patient_address2 = XmlHelper::CheckAndSetString(node, "patient_address2", true);
    prescription_type = XmlHelper::CheckAndSetInt(node, "prescription_type", true);
    days_since_script_issued = XmlHelper::CheckAndSetInt(node, "days_since_script_issued", false);
    const std::string productId = XmlHelper::CheckAndSetString(node, "product_id", false);
    ProductDatabase* catalogue = PharmacyGlobals::productDatabase.Get();
    // The product stays null when there is no catalogue, the id is empty or the catalogue does not
    // know the id. The catalogue files its products over many frames, so a prescription read too
    // early finds nothing here, and the lookup is not repeated later.
    product = catalogue && !productId.empty() ? catalogue->FindById(productId) : nullptr;
    directions = XmlHelper::CheckAndSetString(node, "directions", false);
    quantity = XmlHelper::CheckAndSetInt(node, "quantity", true);
    repeats = XmlHelper::CheckAndSetInt(node, "repeats", true);
    // Only the word "true", in whatever letter case, permits substitution; other text counts as
    // false. This accepts the "True" that ToXml writes.
    substitution_permitted =
        Engine::CaseRules::EqualsIgnoreCase(XmlHelper::CheckAndSetString(node, "substitution_permitted", true), "true");
    prescriber_phone = XmlHelper::CheckAndSetString(node, "prescriber_phone", true);
    prescriber_qualification = XmlHelper::CheckAndSetString(node, "prescriber_qualification", true);
    // A newly read prescription starts hidden, even when this object was shown before.
    unlocked = false;
}

// Builds the element piece by piece and returns it with its children attached. The id and class
// become attributes and the rest child elements, under the names LoadFromXml reads, so a name
// changed in one method must be changed in the other.
pugi::xml_node Prescription::ToXml(XmlHelper& xmlOut) const {
    using Engine::InvariantNumber;
    pugi::xml_node element = xmlOut.CreateSimpleNode("prescription", "");
    xmlOut.AddAttribute(element, "id", InvariantNumber::Format(id));
    xmlOut.AddAttribute(element, "class", prescription_class);
    // The helper creates each node in the document of xmlOut, and append_move then places it under
    // the element. pugixml moves nodes only within one document, so both must come from the same
    // xmlOut.
    const auto child = [&](const char* name, const std::string& value) {
        element.append_move(xmlOut.CreateSimpleNode(name, value));
    };
    // The id is taken from the live product at the time of writing; without a product the child is
    // left out altogether.
    if (const TakeableProduct* p = product.Get()) child("product_id", p->id);
    child("prescriber", prescriber);
    child("prescriber_no", prescriber_no);
    child("address1", address1);
    child("address2", address2);
    child("patient_medicare", patient_medicare);
    child("patient_name", patient_name);
    child("patient_address1", patient_address1);
    child("patient_address2", patient_address2);
    child("prescription_type", InvariantNumber::Format(prescription_type));
    child("days_since_script_issued", InvariantNumber::Format(days_since_script_issued));
    child("directions", directions);
    child("quantity", InvariantNumber::Format(quantity));
    child("repeats", InvariantNumber::Format(repeats));
    child("substitution_permitted", substitution_permitted ? "True" : "False");
    child("prescriber_phone", prescriber_phone);
    child("prescriber_qualification", prescriber_qualification);
    return element;
}

// Sets the fields in one call but leaves prescriber_phone and unlocked as they were. Days,
// quantity, repeats and type are all plain integers in a long list, so the compiler will not
// notice two of them swapped.
void Prescription::SetParameters(std::int32_t newId, const std::string& newPrescriber, const std::string& newPrescriberNo,
                                 const std::string& newAddress1, const std::string& newAddress2,
                                 const std::string& newMedicare, const std::string& newPatientName,
                                 std::int32_t newDays, TakeableProduct* newProduct, const std::string& newDirections,
                                 std::int32_t newQuantity, std::int32_t newRepeats, bool newSubstitution,
                                 const std::string& newPatientAddress1, const std::string& newPatientAddress2,
                                 std::int32_t newType, const std::string& newQualification,
                                 const std::string& newClass) {
    id = newId;
    prescriber = newPrescriber;
    prescriber_no = newPrescriberNo;
    address1 = newAddress1;
    address2 = newAddress2;
    patient_medicare = newMedicare;
    patient_name = newPatientName;
    days_since_script_issued = newDays;
    product = newProduct;
    directions = newDirections;
    quantity = newQuantity;
    repeats = newRepeats;
    substitution_permitted = newSubstitution;
    patient_address1 = newPatientAddress1;
    patient_address2 = newPatientAddress2;
    prescription_type = newType;
    prescriber_qualification = newQualification;
    prescription_class = newClass;
}

} // namespace Calyra
