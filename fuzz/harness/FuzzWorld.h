#pragma once

#include "engine/core/World.h"

#include <filesystem>
#include <memory>

namespace Fuzzing {

// A fresh world per input: every process-wide static reset, an empty data folder of this process's
// own, no shipped content and no log output, so that one input never leaks into the next.
class FuzzWorld {
public:
    FuzzWorld();
    ~FuzzWorld();
    FuzzWorld(const FuzzWorld&) = delete;
    FuzzWorld& operator=(const FuzzWorld&) = delete;

    // Created on first use, removed when the process exits.
    static const std::filesystem::path& DataFolder();

private:
    std::unique_ptr<Engine::World> world;
};

} // namespace Fuzzing
