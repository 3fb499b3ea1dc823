#pragma once

#include <functional>

namespace Velmora {

// The object the learner's view rests on, as the context menu keeps it: the menu installs its
// forgetting when the library loads. With none installed there is nothing to forget.
class LookedAtObject {
public:
    // Unhighlights the object looked at and forgets it, so that it is chosen afresh.
    static void Forget();

    // Not a test's state: kept across the resets between tests. Returns the one installed before.
    static std::function<void()> Install(std::function<void()> forget);
};

} // namespace Velmora
