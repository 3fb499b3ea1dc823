#pragma once

#include <memory>

namespace Engine {
class WindowDisplay;
class World;
} // namespace Engine

// The program's window, drawing `world`'s frames: null when there is no display (or it cannot
// be used), with one log line saying that the program runs headless and why.
std::shared_ptr<Engine::WindowDisplay> OpenProgramWindow(Engine::World& world);
