// The open dialogue menu rebuilt after an event, in a scenario of 10 characters with 20 options
// each: the event updates every option's condition and the menu lists the speaker's options anew.
#include "conversation/DialogOption.h"
#include "core/DialogMenus.h"
#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "scenario/Scenario.h"
#include "ui/DialogMenu.h"
#include "ui/DialogMenuPopulator.h"
#include "world/Conversationalist.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Velmora::Conversationalist;
using Velmora::Scenario;

constexpr int characterCount = 10;
// With 10 characters this makes 200 options read; the speaker offers 10 of its 20 before the event
// and all 20 after it.
constexpr int optionsPerCharacter = 20;

// Every other option waits for the speaker's "asked" event, so the event changes what is offered.
std::string CharactersText() {
    std::string text = "<scenario><meta/><NPCs>";
    for (int c = 0; c < characterCount; ++c) {
        const std::string id = "npc" + std::to_string(c);
        text += "<NPC id=\"" + id + "\" name=\"Person " + std::to_string(c) + "\"><dialog>";
        // Odd options carry a condition such as "npc0.asked>0" and even ones an empty one. The ids
        // o0 to o19 repeat for each character, but the condition names its own character, so an
        // event for npc0 leaves the conditions of the other nine as they were.
        for (int o = 0; o < optionsPerCharacter; ++o)
            text += "<option id=\"o" + std::to_string(o) + "\"><class>Questions</class><roles><none/></roles>"
                    "<dependencies>" + (o % 2 == 1 ? id + ".asked>0" : std::string()) +
                    "</dependencies><text>Question " + std::to_string(o) + "?</text></option>";
        text += "</dialog></NPC>";
    }
    return text + "</NPCs></scenario>";
}

// A world with the ten characters loaded and the dialogue menu open on the first of them. Building
// it is costly and stays outside the timed loop.
class OpenDialogue {
public:
    OpenDialogue() {
        Engine::Log::SetEchoToStandardError(false);
        Engine::Log::SetFile({});
        Engine::DataFolder::SetContentRoot(fs::path(VELMORA_SOURCE_DIR) / "data");
        auto* managers = Engine::GameObject::Create("Managers");
        scenario = managers->AddComponent<Scenario>();
        Velmora::Globals::scenario = scenario;
        scenario->upToDate = true;
        // The document must be filled before the characters are made, because each one is then
        // told to read its definition by path and id.
        scenario->xmlDoc.LoadText(CharactersText());
        auto* menus = Engine::GameObject::Create("Main Menu");
        Velmora::Globals::MenuObject = menus;
        // The menu is created under the "Main Menu" object. If the template is not found the
        // constructor carries on, and the benchmark's first check on the offered options has to
        // catch it.
        if (const Engine::Template* dialog = Engine::Template::Find("Dialog Menu"))
            Engine::Object::Instantiate(*dialog, &menus->transform());
        for (int c = 0; c < characterCount; ++c) {
            auto* character = Engine::GameObject::Create("Person " + std::to_string(c))->AddComponent<Conversationalist>();
            character->npcID = "npc" + std::to_string(c);
            character->xPath = "/scenario/NPCs/NPC";
            character->NetworkLoadNPCData(character->xPath, character->npcID);
            characters.push_back(character);
        }
        // One frame runs before the menu is opened and another after it, so both the new
        // characters and the menu have been stepped before anything is counted.
        world.Step(1.f / 60.f);
        // The first character is npc0, the one whose event the benchmark sends; another speaker's
        // list would not change with it.
        Velmora::DialogMenus::Open(*characters.front());
        world.Step(1.f / 60.f);
    }
    ~OpenDialogue() {
        // These containers are static and would outlive this object. They are emptied while the
        // world and its characters still exist, as members are destroyed only after this body.
        Scenario::ClearStatics();
        Velmora::DialogOption::allDialogOptions.clear();
    }

    std::size_t Read() const {
        std::size_t read = 0;
        // Sums over all characters, not just the speaker, so a definition that was not read shows
        // up.
        for (const Conversationalist* character : characters) read += character->allDialogOptions.size();
        return read;
    }

    std::size_t Offered() const {
        const Velmora::DialogMenuPopulator* populator = Velmora::DialogMenuPopulator::instance.Get();
        // Without a populator the count is 0, which fails the callers' checks instead of crashing.
        return populator ? populator->currentDialogOptions.size() : 0;
    }

    Engine::World world;
    Scenario* scenario = nullptr;
    std::vector<Conversationalist*> characters;
};

void BM_DialogueMenuRebuiltOnAnEvent(benchmark::State& state) {
    OpenDialogue dialogue;
    // Expects 200 read and 10 offered, before anything is timed: a menu that lists nothing would
    // be quick to rebuild and give a meaningless figure.
    if (dialogue.Read() != characterCount * optionsPerCharacter ||
        dialogue.Offered() != optionsPerCharacter / 2) {
        const std::string found = std::to_string(dialogue.Read()) + " options read, " +
                                  std::to_string(dialogue.Offered()) + " offered";
        state.SkipWithError(("the menu does not offer the speaker's unconditional options: " + found).c_str());
        return;
    }
    bool asked = false;
    for (auto _ : state) {
        // Alternately offers the conditional options and takes them back.
        asked = !asked;
        // The conditions ask for more than 0, so 1 satisfies them and 0 does not. Switching on
        // each pass makes every event change the list.
        dialogue.scenario->NotifyEvents("npc0.asked", asked ? 1.f : 0.f);
        dialogue.world.Step(1.f / 60.f);
    }
    // What is right depends on how many passes ran: after an odd number the last event was 1 and
    // 20 options are offered, after an even number 10.
    if (dialogue.Offered() != (asked ? optionsPerCharacter : optionsPerCharacter / 2))
        state.SkipWithError("the rebuilt menu does not offer what the event allows");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_DialogueMenuRebuiltOnAnEvent)->Unit(benchmark::kMicrosecond);

} // namespace
