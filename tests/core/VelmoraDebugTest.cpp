/*
 * Captures log lines to check that they open with a class name and the calling method, though the
 * calls here pass only a class or an object and a message, and that clearing the debug switch
 * silences them.
 */
#include "core/VelmoraDebug.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "support/EngineTest.h"

namespace Testing {

// Stands in for a simulation class that reports through the platform logger.
class Recorder : public Engine::Behaviour {
public:
    void Save() { VelmoraDebug::Log(this, "saved"); }
};

// The log line shows this registered name, with its dot, rather than the C++ name
// Testing::Recorder.
ENGINE_REGISTER_TYPE(Testing::Recorder, Engine::Behaviour, "Testing.Recorder") {}

} // namespace Testing

namespace {

class VelmoraDebugTest : public Testing::EngineTest {
protected:
    static void Save() { VelmoraDebug::Log("Velmora.Scenario", "scenario written"); }
};

TEST_F(VelmoraDebugTest, NamesTheClassAndTheCallingMethod) {
    Engine::GameObject::Create("Recorder")->AddComponent<Testing::Recorder>()->Save();
    Save();
    EXPECT_TRUE(logs.Contains("Testing.Recorder::Save:: saved", Engine::LogLevel::Info));
    EXPECT_TRUE(logs.Contains("Velmora.Scenario::Save:: scenario written", Engine::LogLevel::Info));
}

TEST_F(VelmoraDebugTest, SilentWhileDebuggingIsOff) {
    VelmoraDebug::debugging = false;
    Save();
    EXPECT_TRUE(logs.Lines().empty());
}

} // namespace
