#pragma once

#include <functional>

namespace Engine {

// Every class with process-wide state registers how to return it to its start, so each test
// begins from a clean process without restarting it.
class StaticResets {
public:
    static void Register(std::function<void()> reset);
    static void ResetAll();
};

// Registers a reset from a namespace-scope initialiser: `static Engine::StaticReset r{[] {...}};`
struct StaticReset {
    explicit StaticReset(std::function<void()> reset) { StaticResets::Register(std::move(reset)); }
};

} // namespace Engine
