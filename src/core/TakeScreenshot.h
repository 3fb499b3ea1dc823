#pragma once

#include "engine/core/Behaviour.h"

#include <cstdint>
#include <filesystem>

// A developer's tool placed in a scene: F9 saves the screen as the next free "screenshotN.png" in
// the learner's data folder, never replacing an existing picture.
class TakeScreenshot : public Engine::Behaviour {
public:
    // The picture is this many times the screen's size.
    std::int32_t superSampleFactor = 1;

    void Update() override;
    // Where the next picture goes: the first numbered name not yet taken in the data folder.
    std::filesystem::path NextFile();

private:
    std::int32_t screenshotCount = 0;
};
