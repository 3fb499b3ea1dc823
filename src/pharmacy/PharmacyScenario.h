#pragma once

#include "scenario/Scenario.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Calyra {

class Prescription;

// The pharmacy edition's running scenario: it loads the product catalogue of the scenario's region,
// makes pharmacy patients of the characters whose class says so, reports which response each event
// chose, and assesses what every patient received before the scenario ends.
class PharmacyScenario : public Velmora::Scenario {
public:
    // Events nested deeper than this are recorded but not answered.
    static constexpr std::int32_t MaxEventDepth = 32;

    // Every prescription of the current scenario in load order, shared with its patient.
    inline static std::vector<std::shared_ptr<Prescription>> allPrescriptions;

    void LoadSpecific() override;
    std::optional<std::list<Engine::Ref<Engine::GameObject>>> LoadNPCs(const std::string& xPath,
                                                                       const std::string& npcClass) override;
    Engine::Routine DelayedEndScenario(float delay) override;
    // Reports the event; when it selects a response, first reports id + "." + the response's id, so
    // that conditions and responses can follow which one was chosen, then fires it.
    void NotifyEvents(const std::string& id) override;
    using Velmora::Scenario::NotifyEvents;
    void SetRegion(std::int32_t i) override;
    void BeforeSceneChange() override;

protected:
    std::string CharacterClass(const std::string& id, const std::string& npcClass) const override;
    bool IsTelephoneClass(const std::string& characterClass) const override;
    Velmora::Conversationalist* AddCallerComponent(Engine::GameObject& holder,
                                                   const std::string& characterClass) override;
    Velmora::Conversationalist* AddBodyComponent(Engine::GameObject& body, const std::string& characterClass) override;

private:
    inline static std::int32_t eventDepth = 0;

    void LoadRegionCatalogue();
};

} // namespace Calyra
