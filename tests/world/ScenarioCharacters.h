#pragma once

#include "engine/core/GameObject.h"
#include "scenario/RunningScenario.h"
#include "world/Conversationalist.h"

#include <fstream>
#include <string>

namespace Testing {

// A running scenario whose file (on disk and as read) holds the given characters, and the characters
// the loader would make for them.
class ScenarioCharacters : public RunningScenario {
protected:
    // `npcs` is the content of the `NPCs` element.
    void WriteScenario(const std::string& npcs) {
        scenario->directory = "Sample_en_au";
        scenario->xmlFilename = dataDir / "scenario.xml";
        scenario->upToDate = true;
        const std::string text = "<scenario><meta/><NPCs>" + npcs + "</NPCs></scenario>";
        std::ofstream(scenario->xmlFilename) << text;
        // As the load reads it: the characters read the document, not the file.
        if (!scenario->xmlDoc.LoadText(text)) scenario->xmlDoc.reset();
    }

    // A character on a new object, given what the loader gives it.
    template <typename T = Velmora::Conversationalist>
    T* AddCharacter(const std::string& npcID, bool spawnOnLoad = true,
                    const std::string& objectName = "Body") {
        auto* character = Engine::GameObject::Create(objectName)->AddComponent<T>();
        character->npcID = npcID;
        character->spawnOnLoad = spawnOnLoad;
        character->directory = scenario->directory;
        character->xPath = "/scenario/NPCs/NPC[@id='" + npcID + "']";
        return character;
    }

    // Past the delay before a character reads its definition.
    void WaitForReading() { Step(20, 0.05f); }
};

} // namespace Testing
