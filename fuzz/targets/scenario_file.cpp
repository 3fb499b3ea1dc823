// A scenario file: its metadata read into a scenario, its interact responses read, and the document
// written back as a save would.
#include "core/Globals.h"
#include "core/XmlHelper.h"
#include "engine/core/GameObject.h"
#include "harness/FuzzTarget.h"
#include "harness/FuzzWorld.h"
#include "scenario/InteractResponse.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioFile.h"

VELMORA_FUZZ_TARGET(scenario_file) {
    Fuzzing::FuzzWorld world;
    auto* scenario = Engine::GameObject::Create("Managers")->AddComponent<Velmora::Scenario>();
    Velmora::Globals::scenario = scenario;
    Velmora::Helpers::XmlHelper document;
    if (!document.LoadText(input)) return;
    scenario->xmlDoc.reset(document);
    Velmora::ScenarioFile::ReadMetadata(scenario->xmlDoc, *scenario);
    std::vector<pugi::xml_node> nodes;
    for (const pugi::xpath_node& found : scenario->xmlDoc.select_nodes("scenario/actions/interact_response"))
        nodes.push_back(found.node());
    Velmora::Scenario::interactResponses = Velmora::InteractResponse::LoadFromXml(nodes);
    pugi::xml_document saved;
    Velmora::ScenarioFile::Build(*scenario, saved);
}
