#pragma once

#include "core/LoadTask.h"

#include <functional>
#include <memory>
#include <string>

namespace Velmora {

// Long work shown to the user as tasks on one progress bar, as model code adds them: the bar
// installs itself when the library loads. With none installed a task is a record nobody shows,
// completed when its adder completes it.
class ProgressTasks {
public:
    struct Bar {
        std::function<std::shared_ptr<LoadTask>(const std::string& name, bool progressTrackable,
                                                const std::string& note, bool loadInBackground)>
            addTask;
        std::function<void(LoadTask&)> updateSubTask;
        std::function<void(LoadTask*)> completeTask;
        std::function<void()> resetCount;
    };

    static std::shared_ptr<LoadTask> AddTask(const std::string& name, bool progressTrackable,
                                             const std::string& note = "", bool loadInBackground = false);
    static void UpdateSubTask(LoadTask& task);
    static void CompleteTask(LoadTask* task);
    // Drops every task shown; tasks held by their adders stay incomplete.
    static void ResetCount();

    // Not a test's state: kept across the resets between tests, as type registrations are. Returns
    // the bar installed before.
    static Bar Install(Bar bar);
};

} // namespace Velmora
