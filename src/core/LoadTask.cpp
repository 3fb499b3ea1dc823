#include "core/LoadTask.h"

#include "core/ProgressTasks.h"

namespace Velmora {

LoadTask::LoadTask(std::string taskName, bool progressTrackable, bool loadInBackground)
    : taskName(std::move(taskName)), progressTrackable(progressTrackable),
      loadInBackground(loadInBackground) {}

void LoadTask::SetProgress(float value) {
    progress = value;
    progressTrackable = true;
    ProgressTasks::UpdateSubTask(*this);
}

} // namespace Velmora
