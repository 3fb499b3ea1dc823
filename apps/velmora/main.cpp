#include "CommandLine.h"
#include "OutstandingRequests.h"
#include "StartupFolders.h"

#include "script/Script.h"
#include "script/ScriptDriver.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/net/WebClient.h"
#include "online/DeepLinkController.h"
#include "online/WebserverManager.h"
#include "ui/Menu.h"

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
    if (!options.headless) {
        std::cerr << "velmora: this build has no window yet; run it with --headless.\n";
        return 2;
    }
    Engine::DataFolder::SetContentRoot(options.dataDir.empty() ? StartupFolders::DefaultContentFolder()
                                                               : std::filesystem::path(options.dataDir));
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

    constexpr float frameTime = 1.f / 60.f;
    int frames = 0;
    for (; frames < options.frames.value_or(CommandLine::DefaultFrames) && !Engine::Application::isQuitting();
         ++frames)
        world.Step(frameTime);
    Engine::Log::Info("Velmora: ran " + std::to_string(frames) + " frames of scene '" + options.scene +
                      "' headless; exiting.");
    ReportOpenMenu();
    FinishOutstandingRequests(world);
    Engine::Log::Info("Velmora: there is no window yet; drive the menus with --script FILE "
                      "(docs/script-driver.md).");
    return 0;
}
