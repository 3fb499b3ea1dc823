/*
 * Builds the dispensing history list anew on each call. The row template is copied once per
 * record, a heading is placed above the rows, and the named child texts of each row are filled
 * from the record at the same index. Both templates have to be set; without either, the call logs
 * an error and leaves the list as it was.
 */
#include "ui/Calyra/DispensingHistoryPopulator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/InvariantNumber.h"
#include "pharmacy/PharmacyPatientNPC.h"

namespace Calyra {

using Engine::InvariantNumber;

ENGINE_REGISTER_TYPE(Calyra::DispensingHistoryPopulator, Velmora::MenuPopulator,
                     "Calyra.DispensingHistoryPopulator") {
    type.Field("headingTemplate", &DispensingHistoryPopulator::headingTemplate)
        .Field("dispensingHistoryItemTemplate", &DispensingHistoryPopulator::dispensingHistoryItemTemplate);
}

void DispensingHistoryPopulator::PopulateDispensingHistory(const PharmacyPatientNPC* patient) {
    const Engine::GameObject* heading = headingTemplate.Get();
    const Engine::GameObject* row = dispensingHistoryItemTemplate.Get();
    if (!heading || !row) {
        Engine::Log::Error("DispensingHistoryPopulator::PopulateDispensingHistory::" + gameObject().name +
                           " is missing its heading or row template.");
        return;
    }
    // A null patient takes the same path with an empty list, so the rows are rebuilt to none and
    // the heading is still added. Being a const vector like the patient's own, it lets items refer
    // to either one without a copy.
    static const std::vector<DispensingHistoryItem> none;
    const std::vector<DispensingHistoryItem>& items = patient ? patient->dispensingHistory : none;
    // One row per record is asked for, so rows[i] belongs to items[i] in the loop below.
    const std::vector<Engine::GameObject*> rows = RebuildRows(*row, items.size());
    Engine::GameObject* headingRow = Instantiate(*heading, &transform());
    // The old rows still count as children until the frame ends.
    headingRow->transform().SetSiblingIndex(0);
    headingRow->SetActive(true);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DispensingHistoryItem& item = items[i];
        Engine::GameObject& shown = *rows[i];
        shown.name = "DspHst " + item.drugName;
        Engine::Transform& at = shown.transform();
        SetChildText(at, "Date", item.date);
        SetChildText(at, "Product", item.drugName);
        SetChildText(at, "Instructions", item.instructions);
        SetChildText(at, "Quantity", InvariantNumber::Format(item.quantity));
        // Repeats come first, then the number dispensed: 5 repeats with 2 dispensed read "5/2".
        SetChildText(at, "RptDsp",
                     InvariantNumber::Format(item.repeats) + "/" + InvariantNumber::Format(item.dispensed));
        SetChildText(at, "By", item.pharmacist);
    }
}

} // namespace Calyra
