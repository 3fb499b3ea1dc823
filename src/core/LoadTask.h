#pragma once

#include <string>

namespace Velmora {

// One piece of long work shown on the progress bar. Held by the bar's task list and by the code that
// added it; once the bar has let go of it (completed or reset), reports about it change nothing.
class LoadTask {
public:
    std::string taskName = "Task";
    bool progressTrackable = false;
    float progress = 0.f;
    bool isComplete = false;
    bool loadInBackground = false;

    LoadTask(std::string taskName, bool progressTrackable, bool loadInBackground);

    // Shows the progress on the bar; 0.999 or more completes the task.
    void SetProgress(float value);
};

} // namespace Velmora
