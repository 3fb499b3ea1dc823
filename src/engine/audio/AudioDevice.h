#pragma once

#include "engine/audio/AudioOutput.h"

#include <memory>

namespace Engine {

// The process's sound output: the null output until the program opens the system's device.
// Opening never fails the program: without a device the null output stays and a line says so.
class AudioDevice {
public:
    static AudioOutput& Output();
    // True when the system's device is open.
    static bool OpenSystemOutput();
    static void UseNullOutput();
    // Any other output (a test's recorder, say).
    static void Use(std::unique_ptr<AudioOutput> output);
};

} // namespace Engine
