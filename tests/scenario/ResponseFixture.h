#pragma once

#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "scenario/Response.h"
#include "scenario/RunningScenario.h"
#include "world/Conversationalist.h"

#include <pugixml.hpp>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

// A talking character that notes each run of its spawn actions in a shared journal.
class JournalCharacter : public Velmora::Conversationalist {
public:
    void DoSpawnActions() override {
        Conversationalist::DoSpawnActions();
        if (journal) journal->push_back("spawned " + id);
    }

    std::vector<std::string>* journal = nullptr;
};

// A running scenario on the managers object, registered characters and responses read from XML.
class ResponseFixture : public RunningScenario {
protected:
    ResponseFixture() { Velmora::Globals::managersObject = &scenario->gameObject(); }

    // A registered character, hidden until spawned unless `shown`; `appeared` marks its spawn
    // actions as already run.
    JournalCharacter& Character(const std::string& id, bool shown, bool appeared) {
        auto* body = Engine::GameObject::Create(id);
        auto* character = body->AddComponent<JournalCharacter>();
        character->id = id;
        character->isSpawned = appeared;
        character->journal = &journal;
        Velmora::Conversationalist::allConversationalists[id] = character;
        body->SetActive(shown);
        return *character;
    }

    // The first <response> of `xml`, read onto `npc`'s object (the managers object without one).
    Velmora::Response& Read(const std::string& xml, Velmora::Conversationalist* npc = nullptr) {
        documents.push_back(std::make_unique<pugi::xml_document>());
        EXPECT_TRUE(documents.back()->load_string(xml.c_str()));
        const auto read = Velmora::Response::LoadFromXml(
            npc, std::vector<pugi::xml_node>{documents.back()->child("response")}, npc ? npc->id : "");
        EXPECT_EQ(read.size(), 1u);
        return *read.front();
    }

    // Makes `response` the one that the event `key` fires.
    void FireOn(const std::string& key, Velmora::Response& response) {
        Velmora::Scenario::interactResponses[key] = std::make_shared<FixedInteractResponse>(&response);
    }

    // Notes in the journal each time the event `key` is reported.
    void JournalEvent(const std::string& key) {
        auto recorder = std::make_shared<RecordingResponse>();
        recorder->onFire = [this, key] { journal.push_back(key); };
        recorders.push_back(recorder);
        Velmora::Scenario::interactResponses[key] = std::make_shared<FixedInteractResponse>(recorder.get());
    }

    // Lines of `level` that contain `part`.
    int LoggedCount(std::string_view part, Engine::LogLevel level) const {
        return static_cast<int>(
            std::count_if(logs.Lines().begin(), logs.Lines().end(), [&](const auto& line) {
                return line.level == level && line.text.find(part) != std::string::npos;
            }));
    }
    bool Logged(std::string_view part, Engine::LogLevel level) const { return LoggedCount(part, level) > 0; }

    std::vector<std::string> journal;
    std::vector<std::unique_ptr<pugi::xml_document>> documents;
    std::vector<std::shared_ptr<RecordingResponse>> recorders;
};

} // namespace Testing
