/*
 * Copies a prescription's fields into the child texts of a region's form, which are found by name,
 * so a text renamed in the form must be renamed here too.
 */
#include "ui/Calyra/PopulatePrescription.h"

#include "engine/core/TypeRegistry.h"
#include "engine/text/InvariantNumber.h"
#include "pharmacy/Prescription.h"
#include "pharmacy/TakeableProduct.h"
#include "ui/Menu.h"

namespace Calyra {

using Engine::InvariantNumber;

ENGINE_REGISTER_TYPE(Calyra::PopulatePrescription, Velmora::MenuPopulator, "Calyra.PopulatePrescription") {}

namespace {
// Only this region's form has the boxes of the two subsidy schemes.
constexpr const char* AustralianForm = "au";
} // namespace

void PopulatePrescription::Populate(const Prescription& p) {
    const TakeableProduct* product = p.product.Get();
    // The error box does not end the filling: the other texts are still written, so the prescriber
    // and patient on the form are this prescription's.
    if (!product) Velmora::Menu::DisplayErrorMessage(InvalidProductMessage, "Error", false);
    Engine::Transform& at = transform();
    SetChildText(at, "DoctorName", p.prescriber);
    SetChildText(at, "DoctorAddress1", p.address1);
    SetChildText(at, "DoctorAddress2", p.address2);
    SetChildText(at, "DoctorPhone", p.prescriber_phone);
    SetChildText(at, "PrescriberNo", p.prescriber_no);
    SetChildText(at, "PatientMedicare", p.patient_medicare);
    SetChildText(at, "PatientName", p.patient_name);
    SetChildText(at, "PatientAddress1", p.patient_address1);
    SetChildText(at, "PatientAddress2", p.patient_address2);
    SetChildText(at, "Date", p.IssueDate());
    // A PBS prescription gets an X in the first box and a blank in the second; a type that is
    // neither blanks both, clearing an X left from before.
    if (p.prescription_class == AustralianForm) {
        SetChildText(at, "PBS", p.prescription_type == Prescription::PBS ? "X" : "");
        SetChildText(at, "RPBS", p.prescription_type == Prescription::RPBS ? "X" : "");
    }
    SetChildText(at, "ProductName", product ? product->objectName : "");
    // The sense is reversed: the X is drawn when substitution is not permitted.
    SetChildText(at, "GenericAllowed", p.substitution_permitted ? "" : "X");
    SetChildText(at, "UsageInstructions", p.directions);
    SetChildText(at, "Repeats", InvariantNumber::Format(p.repeats));
    SetChildText(at, "Quantity", InvariantNumber::Format(p.quantity));
    SetChildText(at, "DoctorSignature", p.prescriber);
    SetChildText(at, "DoctorName2", p.prescriber);
    SetChildText(at, "DoctorQualification", p.prescriber_qualification);
}

} // namespace Calyra
