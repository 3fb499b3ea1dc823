/*
 * Saves a numbered picture when F9 goes down, with the scene's superSampleFactor as its scale.
 */
#include "core/TakeScreenshot.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/ScreenCapture.h"
#include "engine/io/DataFolder.h"

#include <string>
#include <system_error>

ENGINE_REGISTER_TYPE(TakeScreenshot, Engine::Behaviour, "TakeScreenshot") {
    type.Field("superSampleFactor", &TakeScreenshot::superSampleFactor);
}

// The check for a taken name and the write look in the same folder, so that no picture is replaced.
std::filesystem::path TakeScreenshot::NextFile() {
    const std::filesystem::path folder = Engine::DataFolder::Root();
    std::filesystem::path file;
    std::error_code ec;
    do {
        // Raised before the check, so numbering starts at 1; with screenshot1.png and
        // screenshot2.png on disk, the first press gives screenshot3.png.
        ++screenshotCount;
        file = folder / ("screenshot" + std::to_string(screenshotCount) + ".png");
    } while (std::filesystem::exists(file, ec) || ec);
    return file;
}

void TakeScreenshot::Update() {
    if (!Engine::Input::GetKeyDown("f9")) return;
    const std::filesystem::path file = NextFile();
    // The callback holds its own copy of the path, which stays valid however long after Update it
    // is called.
    Engine::ScreenCapture::CaptureScreenshot(file, superSampleFactor, [file](const std::string& error) {
        if (!error.empty()) Engine::Log::Warning("TakeScreenshot::No screenshot saved to " + file.string() + ": " + error);
    });
}
