/*
 * Opens a window with the program's title and attaches it to the world. Both ways of failing log a
 * line and return null, which the caller takes as a headless run, not as an error.
 */
#include "ProgramWindow.h"

#include "engine/core/Log.h"
#include "engine/render/Window.h"
#include "engine/render/WindowDisplay.h"

std::shared_ptr<Engine::WindowDisplay> OpenProgramWindow(Engine::World& world) {
    if (!Engine::Window::DisplayAvailable()) {
        Engine::Log::Info("Velmora: no display found; running headless.");
        return nullptr;
    }
    Engine::WindowSettings settings;
    settings.title = "Velmora";
    auto opened = Engine::WindowDisplay::Open(settings);
    if (!opened.display) {
        Engine::Log::Warning("Velmora: the window could not be opened (" + opened.error + "); running headless.");
        return nullptr;
    }
    opened.display->AttachTo(world);
    return opened.display;
}
