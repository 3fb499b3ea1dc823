#pragma once

#include "core/LoadTask.h"
#include "engine/core/Ref.h"
#include "ui/HUD.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Slider;
class Text;
} // namespace Engine

namespace Velmora {

// The one progress bar for long work: open from the first foreground task until the last task
// completes or an error display resets it. Everything is static so that no caller needs the bar.
// Unlike other overlays it leaves `ignoreInCount` to the scene data.
class ProgressBarHUD : public HUD {
public:
    static constexpr float NOTE_TIMEOUT = 5.f;
    static constexpr std::size_t SUBTASK_LABEL_LENGTH = 20;

    Engine::Ref<Engine::Slider> taskProgressSlider;
    Engine::Ref<Engine::GameObject> subtaskGO;
    Engine::Ref<Engine::Slider> subtaskProgressSlider;
    Engine::Ref<Engine::Text> noteText;

    inline static std::vector<std::shared_ptr<LoadTask>> loadTasks;
    inline static Engine::Ref<ProgressBarHUD> instance;
    inline static float noteTimer = 0.f;
    inline static std::int32_t totalTasksQueued = 0;
    inline static std::int32_t tasksCompleted = 0;
    inline static Engine::Ref<Engine::Text> subtaskLabel;

    void Awake() override;

    // `name` is shown through the term "LoadTasks/" + name. A background task alone leaves the bar
    // closed.
    static std::shared_ptr<LoadTask> AddTask(const std::string& name, bool progressTrackable,
                                             const std::string& note = "", bool loadInBackground = false);
    static void UpdateSubTask(LoadTask& t);
    // A task the bar no longer holds (completed already, or dropped by a reset) is ignored.
    static void CompleteTask(LoadTask* task);
    static bool AllTasksAreBackgroundTasks();
    static void ResetCount();

private:
    static void ShowNote(const std::string& note);
    static void ShowSubtaskName(const std::string& name);
};

} // namespace Velmora
