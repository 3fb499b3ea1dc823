/*
 * Reads a patient's pharmacy data from its XML element and writes it back. Loading runs in two
 * stages: ReadDefinition keeps a copy of the element, then NetworkLoadNPCData starts
 * LoadPharmacyPatientData on that copy, which waits for the product catalogue before
 * ReadPharmacyData parses the tags. The patient counts as ready only when that routine finishes.
 * Prescriptions read here are shared with the scenario's list, so a second read first withdraws
 * the earlier ones. For writing, ToXml lets the character write its element, strips the patient's
 * tags from it and has OutputSpecificXmlTags put in fresh ones.
 */
#include "pharmacy/PharmacyPatientNPC.h"

#include "core/Notices.h"
#include "core/XmlHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "pharmacy/PharmacyGlobals.h"
#include "pharmacy/PharmacyScenario.h"
#include "pharmacy/Prescription.h"
#include "pharmacy/ProductDatabase.h"
#include "pharmacy/ProductProvision.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace Calyra {

using Engine::Log;
using Velmora::Helpers::XmlHelper;

namespace {
// The patient's own tags, which its writer replaces in the character's element.
constexpr std::array<const char*, 7> PatientTags{"given_names", "last_name",  "action", "prescription",
                                                 "dispensing_history", "attachment", "notes"};
// The children the patient's tags go before.
constexpr std::array<std::string_view, 3> WrittenAfterPatientTags{"animations", "interact_event", "dialog"};

// Without a catalogue nothing will fill one: there is nothing to wait for.
bool CatalogueReady() {
    const ProductDatabase* catalogue = PharmacyGlobals::productDatabase.Get();
    return !catalogue || catalogue->ready;
}
} // namespace

void PharmacyPatientNPC::NetworkLoadNPCData(const std::string& elementPath, const std::string& characterId) {
    Log::Info("PharmacyPatientNPC::NetworkLoadNPCData:: Loading NPC data for " + npcID);
    // Starts from an empty document, so that a load in which ReadDefinition does not run cannot
    // pick up the element of an earlier one.
    pharmacyElement = std::make_shared<pugi::xml_document>();
    InteractiveNPC::NetworkLoadNPCData(elementPath, characterId);
    // Not ready yet: the scenario waits while the copy on the device is fetched.
    if (!ready) return;
    // The base load has just set the patient ready, but its pharmacy data is still to come; the
    // routine sets the flag again at its end.
    ready = false;
    // The routine takes its own shared pointer, so a later load that replaces pharmacyElement does
    // not pull the document away while this one waits.
    StartCoroutine(LoadPharmacyPatientData(pharmacyElement));
}

// The deep copy becomes the document's first child, which is where LoadPharmacyPatientData looks
// for it.
void PharmacyPatientNPC::ReadDefinition(pugi::xml_node element) {
    InteractiveNPC::ReadDefinition(element);
    pharmacyElement = std::make_shared<pugi::xml_document>();
    pharmacyElement->append_copy(element);
}

Engine::Routine PharmacyPatientNPC::LoadPharmacyPatientData(std::shared_ptr<pugi::xml_document> element) {
    // Fills each slot with a default attachment of its type before anything is read: slot 0 gets
    // type 1, slot 1 gets type 2, and so on. Whatever an earlier load left in the slots is
    // replaced.
    for (std::int32_t i = 0; i < Attachment::TypeCount; ++i)
        attachments[static_cast<std::size_t>(i)].emplace(static_cast<Attachment::Types>(i + 1));
    // A missing or empty document gives a null node; its child loop then runs zero times and the
    // pharmacy read below is skipped.
    const pugi::xml_node node = element ? element->first_child() : pugi::xml_node();
    for (pugi::xml_node attachmentNode : node.children("attachment")) {
        Attachment read;
        read.LoadFromXml(attachmentNode);
        // The range test has to come before the cast to an index: type 0 would otherwise turn into
        // a huge slot number.
        const auto type = static_cast<std::int32_t>(read.type);
        if (type < 1 || type > Attachment::TypeCount) {
            Log::Error("PharmacyPatientNPC::LoadPharmacyPatientData:: Skipped an attachment of unknown type " +
                       std::to_string(type) + " for " + npcID);
            continue;
        }
        // Type 3 lands in slot 2. When two elements name the same type, the later one wins.
        attachments[static_cast<std::size_t>(type - 1)] = read;
    }
    // Measured on the game clock: a wait lasts at least a frame, so counting steps would stretch the limit.
    const double started = Engine::Time::time();
    // A catalogue that is ready at once costs no wait. After the time limit the loop is left and
    // the data is read all the same, so the patient still becomes ready.
    while (!CatalogueReady()) {
        co_await Engine::WaitForSeconds(CatalogueWaitStep);
        if (Engine::Time::time() - started > CatalogueWaitLimit) {
            Velmora::Notices::DisplayErrorMessage("Product database has not loaded after 15 seconds. Giving up.",
                                                  "Error");
            break;
        }
    }
    if (node) ReadPharmacyData(node);
    ready = true;
}

void PharmacyPatientNPC::ReadPharmacyData(pugi::xml_node node) {
    givenNames = XmlHelper::CheckAndSetString(node, "given_names", false);
    lastName = XmlHelper::CheckAndSetString(node, "last_name", false);
    if (const pugi::xml_node action = node.child("action")) {
        if (const pugi::xml_node products = action.child("products"))
            ReadProvisionRules(products);
        else
            Log::Info("PharmacyPatientNPC::RpcNetworkLoadNPCData::Couldn't find a products node.");
    }
    // Read again (a conversation started before the catalogue was ready reads anew), the patient
    // lists its prescriptions once.
    auto& all = PharmacyScenario::allPrescriptions;
    // Matches by pointer, not by content, so an equal prescription of another patient stays
    // listed. This has to run before the patient's own list is cleared, because that list says
    // which entries to withdraw.
    std::erase_if(all, [this](const std::shared_ptr<Prescription>& p) {
        return std::find(prescriptions.begin(), prescriptions.end(), p) != prescriptions.end();
    });
    prescriptions.clear();
    for (pugi::xml_node prescriptionNode : node.children("prescription")) {
        auto prescription = std::make_shared<Prescription>();
        prescription->LoadFromXml(prescriptionNode);
        prescriptions.push_back(prescription);
        PharmacyScenario::allPrescriptions.push_back(prescription);
        Log::Info(id + ": Loaded prescription");
    }
    dispensingHistory.clear();
    for (pugi::xml_node historyNode : node.children("dispensing_history")) {
        DispensingHistoryItem item;
        item.LoadFromXml(historyNode);
        dispensingHistory.push_back(std::move(item));
    }
    notes = XmlHelper::CheckAndSetString(node, "notes", true);
    // Reading the data anew also forgets what was handed over so far, so it no longer counts in
    // the assessment.
    productsProvided.clear();
}

// The order of reading matters, because the first rule that accepts a product decides:
// provided_product rules come first, then specific_product, then atc_product, each group in file
// order.
void PharmacyPatientNPC::ReadProvisionRules(pugi::xml_node products) {
    productProvisionRules.clear();
    // Numbers the keys: the first two elements become "provided_product 0" and "provided_product
    // 1".
    std::size_t position = 0;
    for (pugi::xml_node element : products.children("provided_product")) {
        auto rule = std::make_shared<ProductProvision>();
        rule->LoadFromXml(element);
        rule->npc = this;
        // Every such element keeps its rule, whatever its id.
        AddProvisionRule("provided_product " + std::to_string(position++), std::move(rule));
    }
    for (const char* legacy : {"specific_product", "atc_product"})
        for (pugi::xml_node element : products.children(legacy)) {
            auto rule = std::make_shared<ProductProvision>();
            rule->LoadFromXml(element);
            // Copied before the rule is moved away, since the error message below still needs the
            // id. Of two rules with the same id the first one stays.
            const std::string ruleId = rule->id;
            if (!AddProvisionRule(ruleId, std::move(rule)))
                Log::Error("PharmacyPatientNPC::NetworkLoadNPCData::Failed loading " + std::string(legacy) +
                           " provision event: " + ruleId + ", a rule with this id was read already");
        }
}

void PharmacyPatientNPC::OutputSpecificXmlTags(pugi::xml_node element) const {
    // Owns the nodes made below. They belong to its document and not to that of `element`, which
    // is why each is copied into place.
    XmlHelper scratch;
    pugi::xml_node before;
    for (pugi::xml_node child : element.children())
        for (std::string_view name : WrittenAfterPatientTags)
            if (!before && name == child.name()) before = child;
    // Inserting each node before the same fixed sibling keeps the order of the calls: given_names
    // ends up ahead of last_name, and both ahead of that sibling.
    const auto place = [&](pugi::xml_node made) {
        if (before)
            element.insert_copy_before(made, before);
        else
            element.append_copy(made);
    };
    place(scratch.CreateSimpleNode("given_names", givenNames));
    place(scratch.CreateSimpleNode("last_name", lastName));
    pugi::xml_node action = scratch.CreateSimpleNode("action", "");
    pugi::xml_node products = action.append_child("products");
    // append_move works only within one document, so the rules have to build their elements with
    // the same scratch helper as `action`.
    for (const auto& [key, rule] : productProvisionRules)
        products.append_move(rule->ToXml(scratch));
    // Placed only once its products are complete: the element receives a copy, and later additions
    // to `action` would not reach it.
    place(action);
    for (const std::shared_ptr<Prescription>& prescription : prescriptions)
        place(prescription->ToXml(scratch));
    for (const DispensingHistoryItem& item : dispensingHistory)
        place(item.ToXml(scratch));
    for (const std::optional<Attachment>& slot : attachments)
        if (slot) place(slot->ToXml(scratch));
    place(scratch.CreateSimpleNode("notes", notes));
}

bool PharmacyPatientNPC::ToXml(pugi::xml_node npcs) const {
    if (!InteractiveNPC::ToXml(npcs)) return false;
    // Relies on the base having appended the character's element as the last child of `npcs`.
    pugi::xml_node element = npcs.last_child();
    // remove_child takes away one match per call and returns false when none is left, so the inner
    // loop also clears repeated tags such as several prescriptions. Without this step they would
    // stand in the file twice.
    for (const char* tag : PatientTags)
        while (element.remove_child(tag)) {
        }
    OutputSpecificXmlTags(element);
    return true;
}

} // namespace Calyra
