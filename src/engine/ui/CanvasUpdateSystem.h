#pragma once

namespace Engine {

// The user interface's step of the frame, before drawing: rebuilds marked layouts (and layout groups
// whose children were added, removed, switched or reordered), then brings every rectangle under an
// enabled canvas up to date, reporting size changes. Scheduled on the current world on first need.
class CanvasUpdateSystem {
public:
    static void EnsureScheduled();
    static void Run();
};

} // namespace Engine
