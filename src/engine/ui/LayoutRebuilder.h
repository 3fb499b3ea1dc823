#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Engine {

// Rebuilds the layout of marked hierarchies: sizes are gathered children first, then set parents
// first, the horizontal axis before the vertical one (so heights can follow widths).
class LayoutRebuilder {
public:
    // Marks the layout that places `rect` (the topmost enclosing layout group) for the next pass.
    static void MarkLayoutForRebuild(RectTransform& rect);
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Rebuilds everything marked; true when anything was.
    static bool RebuildPending();
    static bool HasPending();

private:
    static void Rebuild(RectTransform& root);
};

} // namespace Engine
