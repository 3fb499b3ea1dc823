#pragma once

#include "core/Globals.h"
#include "engine/core/GameObject.h"
#include "scenario/InteractResponse.h"
#include "scenario/Scenario.h"
#include "support/EngineTest.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

// A fresh world whose managers object carries the running scenario.
class RunningScenario : public Testing::EngineTest {
protected:
    RunningScenario() {
        scenario = Engine::GameObject::Create("Managers")->AddComponent<Velmora::Scenario>();
        Velmora::Globals::scenario = scenario;
    }

    // The ids of the events fired so far, in order, as the scenario's log reports them.
    std::vector<std::string> FiredEvents() const {
        std::vector<std::string> ids;
        constexpr std::string_view prefix = "Event fired: ";
        for (const Engine::LogLine& line : logs.Lines())
            if (line.text.starts_with(prefix)) ids.push_back(line.text.substr(prefix.size()));
        return ids;
    }

    Velmora::Scenario* scenario = nullptr;
};

// Records the context of every firing; `onFire` runs inside the firing.
class RecordingResponse : public Velmora::Response {
public:
    void Fire(const std::string& context) override {
        contexts.push_back(context);
        if (onFire) onFire();
    }

    std::vector<std::string> contexts;
    std::function<void()> onFire;
};

// Offers one response, or none when `response` is null.
class FixedInteractResponse : public Velmora::InteractResponse {
public:
    explicit FixedInteractResponse(Velmora::Response* response) : response(response) {}
    Velmora::Response* SelectResponse() override { return response; }

    Velmora::Response* response;
};

} // namespace Testing
