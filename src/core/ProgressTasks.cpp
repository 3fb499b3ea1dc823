#include "core/ProgressTasks.h"

#include <utility>

namespace Velmora {

namespace {
ProgressTasks::Bar& Installed() {
    static ProgressTasks::Bar bar;
    return bar;
}
} // namespace

std::shared_ptr<LoadTask> ProgressTasks::AddTask(const std::string& name, bool progressTrackable,
                                                 const std::string& note, bool loadInBackground) {
    if (Installed().addTask) return Installed().addTask(name, progressTrackable, note, loadInBackground);
    return std::make_shared<LoadTask>(name, progressTrackable, loadInBackground);
}

void ProgressTasks::UpdateSubTask(LoadTask& task) {
    if (Installed().updateSubTask)
        Installed().updateSubTask(task);
    else if (task.progress >= 0.999f)
        CompleteTask(&task);
}

void ProgressTasks::CompleteTask(LoadTask* task) {
    if (Installed().completeTask)
        Installed().completeTask(task);
    else if (task)
        task->isComplete = true;
}

void ProgressTasks::ResetCount() {
    if (Installed().resetCount) Installed().resetCount();
}

ProgressTasks::Bar ProgressTasks::Install(Bar bar) {
    return std::exchange(Installed(), std::move(bar));
}

} // namespace Velmora
