/*
 * Describes one loading step and passes itself to the progress bar each time its progress is set.
 */
#include "ui/LoadTask.h"

#include "ui/ProgressBarHUD.h"

namespace Velmora {

LoadTask::LoadTask(std::string taskName, bool progressTrackable, bool loadInBackground)
    : taskName(std::move(taskName)), progressTrackable(progressTrackable),
      loadInBackground(loadInBackground) {}

void LoadTask::SetProgress(float value) {
    progress = value;
    // A reported value makes the task trackable, even if it was constructed otherwise.
    progressTrackable = true;
    ProgressBarHUD::UpdateSubTask(*this);
}

} // namespace Velmora
