#include "CommandLine.h"
#include "OutstandingRequests.h"
#include "ProgramWindow.h"
#include "StartupFolders.h"

#include "script/Script.h"
#include "script/ScriptDriver.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/net/WebClient.h"
#include "engine/render/WindowDisplay.h"
#include "online/DeepLinkController.h"
#include "online/WebserverManager.h"
#include "ui/Menu.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>

namespace {
// Where a headless run stands when it ends: the menu the user would see.
void ReportOpenMenu() {
    const Velmora::Menu* open = Velmora::Menu::currentlyOpen.Get();
    Engine::Log::Info(open ? "Velmora: open menu " + open->GetTypeName() : "Velmora: no menu is open");
}
// Frames of the real time that passed, until the window is closed (or `frames` have run); the
// number of frames run.
int RunWindowed(Engine::World& world, std::optional<int> frames) {
    // A stall (a slow load, a dragged window) counts as one long frame, not as a jump in the world.
    constexpr double longestFrame = 0.1;
    auto last = std::chrono::steady_clock::now();
    int frame = 0;
    for (; !Engine::Application::isQuitting() && (!frames || frame < *frames); ++frame) {
        const auto now = std::chrono::steady_clock::now();
        const double dt = std::min(std::chrono::duration<double>(now - last).count(), longestFrame);
        last = now;
        world.Step(static_cast<float>(dt > 0 ? dt : 1.0 / 60.0));
    }
    return frame;
}
} // namespace

int main(int argc, char** argv) {
    const CommandLine options = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!options.error.empty()) {
        std::cerr << "velmora: " << options.error << "\n" << CommandLine::usage;
        return 2;
    }
    if (options.help) {
        std::cout << CommandLine::usage;
        return 0;
    }
    if (options.version) {
        std::cout << "velmora " VELMORA_VERSION "\n";
        return 0;
    }
    Engine::DataFolder::SetContentRoot(options.dataDir.empty() ? StartupFolders::DefaultContentFolder()
                                                               : std::filesystem::path(options.dataDir));
    Engine::DataFolder::SetModelsRoot(StartupFolders::ModelsFolder(Engine::DataFolder::ContentRoot()));
    if (!options.serverUrl.empty()) Velmora::WebserverManager::SetCommandLineServerUrl(options.serverUrl);
    if (options.requestDeadline) {
        Engine::WebTimeouts timeouts = Engine::WebClient::DefaultTimeouts();
        timeouts.overall = std::chrono::milliseconds(static_cast<long long>(*options.requestDeadline * 1000));
        Engine::WebClient::SetDefaultTimeouts(timeouts);
    }
    if (!std::filesystem::is_directory(Engine::DataFolder::ContentRoot())) {
        std::cerr << "velmora: no content folder at " << Engine::DataFolder::ContentRoot()
                  << " (give it with --data-dir DIR)\n";
        return 1;
    }
    if (const std::string problem = StartupFolders::DataFolderProblem(Engine::DataFolder::Root());
        !problem.empty()) {
        std::cerr << "velmora: the data folder " << Engine::DataFolder::Root()
                  << " can't be used: " << problem << " (set VELMORA_DATA_DIR to another folder)\n";
        return 1;
    }

    // Read before anything runs, so a mistyped script fails at once.
    std::optional<Velmora::Script> script;
    if (!options.script.empty()) {
        script = Velmora::Script::Load(options.script);
        if (!script->ok()) {
            for (const auto& error : script->errors)
                std::cerr << "velmora: " << error << "\n";
            return 1;
        }
    }

    // Saves killed by a previous run left their temporary files behind.
    Engine::AtomicFile::RemoveLeftovers(Engine::DataFolder::Root());

    Engine::World world;
    // Opened before the first scene, so that its menus are laid out for the window's size.
    const std::shared_ptr<Engine::WindowDisplay> display = options.headless ? nullptr : OpenProgramWindow(world);
    // Heard only with a window; headless runs keep the null output, whatever devices there are.
    if (display) Engine::AudioDevice::OpenSystemOutput();
    if (!Engine::SceneManager::LoadScene(options.scene)) {
        std::cerr << "velmora: the scene '" << options.scene
                  << "' could not be loaded (see the log above).\n";
        return 1;
    }
    // The first scene has made the game-system object with its managers.
    if (!options.link.empty()) Velmora::DeepLinkController::OpenLink(options.link);
    if (script) {
        Velmora::ScriptDriver driver(std::move(*script));
        const bool passed = driver.Run(world); // it logs the summary or the failure
        ReportOpenMenu();
        FinishOutstandingRequests(world);
        return passed ? 0 : 1;
    }

    if (display) {
        const int frames = RunWindowed(world, options.frames);
        Engine::Log::Info("Velmora: ran " + std::to_string(frames) + " frames of scene '" + options.scene +
                          "' in the window; exiting.");
        ReportOpenMenu();
        FinishOutstandingRequests(world);
        return 0;
    }
    constexpr float frameTime = 1.f / 60.f;
    int frames = 0;
    for (; frames < options.frames.value_or(CommandLine::DefaultFrames) && !Engine::Application::isQuitting();
         ++frames)
        world.Step(frameTime);
    Engine::Log::Info("Velmora: ran " + std::to_string(frames) + " frames of scene '" + options.scene +
                      "' headless; exiting.");
    ReportOpenMenu();
    FinishOutstandingRequests(world);
    Engine::Log::Info("Velmora: drive a headless run with --script FILE (docs/script-driver.md).");
    return 0;
}
