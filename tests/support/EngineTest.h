#pragma once

#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

namespace Testing {

// A fresh world per test: every process-wide static reset, a temporary data folder, the shipped
// content folder, captured logs and a manual clock driven by Step: game, unscaled and real time
// all pass with the frames it steps.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    // Runs `frames` frames of `dt` seconds each.
    void Step(int frames = 1, float dt = 1.f / 60.f);
    // Steps 10 ms frames, pausing briefly on the machine's clock between them, until `done` or until
    // `limit` of the machine's time has passed: for work that runs off the main thread or over the network.
    bool StepUntilDone(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20));
    static std::filesystem::path SourcePath(const std::filesystem::path& relative);

    std::filesystem::path dataDir;
    Engine::LogCapture logs;
    std::unique_ptr<Engine::World> world;
};

} // namespace Testing
