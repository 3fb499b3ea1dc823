#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "pharmacy/Attachment.h"
#include "pharmacy/DispensingHistoryItem.h"
#include "world/InteractiveNPC.h"

#include <pugixml.hpp>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Velmora {
class Response;
class TakeableObject;
} // namespace Velmora

namespace Calyra {

class Prescription;
class ProductProvision;
class TakeableProduct;

// The pharmacy's patient: its names and notes, the prescriptions it brings, its dispensing history,
// the provision rules that say which products are acceptable, the devices it wears, and what the
// learner handed over or administered, which is assessed when the scenario ends.
class PharmacyPatientNPC : public Velmora::InteractiveNPC {
public:
    // Provision rules in insertion order, each under its key.
    using ProvisionRules = std::vector<std::pair<std::string, std::shared_ptr<ProductProvision>>>;
    static constexpr float CatalogueWaitStep = 0.1f;
    static constexpr float CatalogueWaitLimit = 15.f;

    // Tap-the-patient hints shown in this program run.
    inline static std::int32_t tutorialTapPatientCount = 0;
    // The pharmacy patients of the current scenario; the scenario empties it before its characters load.
    inline static std::vector<Engine::Ref<PharmacyPatientNPC>> allPharmacyPatients;

    ProvisionRules productProvisionRules;
    // In file order; a response picture "prescription.N" unlocks the N-th, counted from 1. Shared with
    // the scenario's list of all prescriptions.
    std::vector<std::shared_ptr<Prescription>> prescriptions;
    std::vector<DispensingHistoryItem> dispensingHistory;
    std::string notes;
    std::string givenNames;
    std::string lastName;
    // What the learner handed over or administered, in order: copies taken on receipt, so that the
    // assessment sees each product as it was received, whatever happens to the box afterwards.
    std::vector<std::shared_ptr<TakeableProduct>> productsProvided;
    Engine::Ref<Engine::Transform> pulseOximeterMountPoint;
    Engine::Ref<Engine::Transform> bpCuffMountPoint;
    Engine::Ref<Engine::Transform> oxygenMaskMountPoint;
    Engine::Ref<Engine::Transform> IVCannulaMountPoint;
    Engine::Ref<Engine::Transform> ecgProbe1MountPoint;
    // One slot per type (slot type - 1); empty until the patient data is read.
    std::array<std::optional<Attachment>, Attachment::TypeCount> attachments;
    // The first patient of a run in tutorial mode shows the tap-the-patient hint.
    bool displayTutorialMessage = true;
    // The patient accepts administered medicine; callers on the telephone do not.
    bool canBeAdministeredTo = true;

    PharmacyPatientNPC();
    ~PharmacyPatientNPC() override;

    void Awake() override;
    void OnDisable() override;
    void Unload() override;
    void NetworkLoadNPCData(const std::string& elementPath, const std::string& characterId) override;
    void DoSpawnActions() override;
    // The character's element with the patient's own tags placed before its start animations,
    // interaction events and dialogue.
    bool ToXml(pugi::xml_node npcs) const override;
    // Pointed at, the patient becomes the dispensing computer's patient.
    VerbTable getMenuOptions(bool fetchAll) override;

    // A catalogue product handed over is kept for the assessment, tested at once in edit mode,
    // reported as events and put back where it came from; anything else goes to the character.
    void Given(Velmora::TakeableObject* t) override;
    // An administered product: its dose band's response fires (else the patient thanks), then it is
    // kept and reported as a handed-over one is. What is no product goes to the character.
    void ReceiveDrug(Velmora::TakeableObject* io) override;

    // Copies the character parts of `other` and starts this patient with no pharmacy data; the
    // attachment slots stay as they are.
    void CloneFrom(const Velmora::Conversationalist& other);
    // Reads the patient's tags once the product catalogue is ready (15 s at most), then marks the
    // patient ready.
    Engine::Routine LoadPharmacyPatientData(std::shared_ptr<pugi::xml_document> element);
    // Reads the patient's tags of `node` at once.
    void ReadPharmacyData(pugi::xml_node node);
    // Appends the patient's tags to `element`, in the order the file keeps them.
    void OutputSpecificXmlTags(pugi::xml_node element) const;

    // The first rule that accepts `p` decides; without one, the product's default score is recorded
    // when `addScoreEntries` is set.
    void AssessProductSuitability(const TakeableProduct& p, bool addScoreEntries);
    void EvaluateProvidedProducts();
    // The response of the dose band that the first accepting rule holds for p's dose and route.
    Velmora::Response* GetDoseAdministrationProductProvisionResponse(const TakeableProduct& t) const;
    void ApplyAttachments();
    void ResetAttachments();

    // Adds a rule under `key`; false (nothing added) when the key is taken.
    bool AddProvisionRule(const std::string& key, std::shared_ptr<ProductProvision> rule);

protected:
    void ReadDefinition(pugi::xml_node element) override;

private:
    // The element as the last definition read found it, for the routine that waits for the catalogue.
    std::shared_ptr<pugi::xml_document> pharmacyElement;

    void Register();
    void ShowTutorialHint();
    void FindMountPoints();
    void ReadProvisionRules(pugi::xml_node products);
    void Thank(const char* animationTrigger);
    // Keeps a snapshot of `product`, reports it under `verb` ("given", "administered") and puts it back.
    void Keep(TakeableProduct& product, const std::string& verb);
};

} // namespace Calyra
