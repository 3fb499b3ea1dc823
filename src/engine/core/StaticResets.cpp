/*
 * Keeps reset callbacks in a process-wide list and runs them in the order they were registered.
 */
#include "engine/core/StaticResets.h"

#include <vector>

namespace Engine {

namespace {
// A function static, so it exists for whichever file's initialiser registers first.
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
} // namespace

void StaticResets::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void StaticResets::ResetAll() {
    for (auto& reset : Resets()) reset();
}

} // namespace Engine
