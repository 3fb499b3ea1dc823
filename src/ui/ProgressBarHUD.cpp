/*
 * Tracks running load tasks in static state and shows them on whichever bar is the current
 * instance. AddTask queues a task and may open the bar, UpdateSubTask shows a task's progress and
 * completes it when it is full, and CompleteTask removes it and moves the overall slider. That
 * slider counts finished tasks against queued ones, while the subtask slider follows the task that
 * reported last. Finishing the last task closes the bar and resets the counts. The widgets are
 * checked before use, so the counting goes on without a bar.
 */
#include "ui/ProgressBarHUD.h"

#include "core/ProgressTasks.h"
#include "core/VelmoraDebug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Localization.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::ProgressBarHUD, Velmora::HUD, "Velmora.ProgressBarHUD") {
    type.Field("taskProgressSlider", &ProgressBarHUD::taskProgressSlider)
        .Field("subtaskGO", &ProgressBarHUD::subtaskGO)
        .Field("subtaskProgressSlider", &ProgressBarHUD::subtaskProgressSlider)
        .Field("noteText", &ProgressBarHUD::noteText);
}

namespace {
// All of the bar is static: it answers the model's tasks whether or not it is in the scene.
[[maybe_unused]] const bool installed = [] {
    ProgressTasks::Install({&ProgressBarHUD::AddTask, &ProgressBarHUD::UpdateSubTask,
                            &ProgressBarHUD::CompleteTask, &ProgressBarHUD::ResetCount});
    return true;
}();

Engine::StaticReset reset{[] {
    ProgressBarHUD::loadTasks.clear();
    ProgressBarHUD::instance = nullptr;
    ProgressBarHUD::noteTimer = 0.f;
    ProgressBarHUD::totalTasksQueued = 0;
    ProgressBarHUD::tasksCompleted = 0;
    ProgressBarHUD::subtaskLabel = nullptr;
}};

Engine::Slider* OverallBar() {
    ProgressBarHUD* bar = ProgressBarHUD::instance.Get();
    return bar ? bar->taskProgressSlider.Get() : nullptr;
}

Engine::Slider* SubtaskBar() {
    ProgressBarHUD* bar = ProgressBarHUD::instance.Get();
    return bar ? bar->subtaskProgressSlider.Get() : nullptr;
}
} // namespace

void ProgressBarHUD::Awake() {
    // The bar woken last wins: the earlier one is closed here, while instance still refers to it,
    // and replaced below.
    if (ProgressBarHUD* other = instance.Get(); other && other != this) {
        other->close(false);
        VelmoraDebug::Log(this,
                          "Multiple instances of ProgressBarHUD detected. This shouldn't happen. Using only "
                          "most recent...");
    }
    if (!taskProgressSlider || !subtaskProgressSlider || !subtaskGO)
        Engine::Log::Error(
            "ProgressBarHUD::Awake::taskProgressSlider, subtaskProgressSlider or subtaskGO is not "
            "set; the progress bar will not update properly.");
    // The label is static, so it is cleared first; otherwise a bar without a subtask object would
    // keep writing to the previous bar's text.
    subtaskLabel = nullptr;
    if (Engine::GameObject* subtask = subtaskGO.Get(); subtask && subtask->transform().childCount() > 0)
        subtaskLabel =
            subtask->transform().GetChild(0)->gameObject().GetComponentInChildren<Engine::Text>(true);
    instance = this;
    // Not HUD::Awake: whether the open bar counts as an open menu is the scene data's choice.
    Menu::Awake();
}

bool ProgressBarHUD::AllTasksAreBackgroundTasks() {
    // An empty list also counts as all background, since all_of is true for an empty range.
    return std::ranges::all_of(loadTasks, [](const auto& task) { return task->loadInBackground; });
}

std::shared_ptr<LoadTask> ProgressBarHUD::AddTask(const std::string& name, bool progressTrackable,
                                                  const std::string& note, bool loadInBackground) {
    // The task keeps the translated name, or the given one when the translation is empty.
    // CompleteTask later compares that stored name with the label.
    const std::string translated = Engine::Localization::GetTranslation("LoadTasks/" + name);
    auto task = std::make_shared<LoadTask>(translated.empty() ? name : translated, progressTrackable,
                                           loadInBackground);
    // Added before the check below, so the new task counts in it: a closed bar stays closed while
    // the list holds background tasks alone, and the first foreground task opens it.
    loadTasks.push_back(task);
    if (ProgressBarHUD* bar = instance.Get(); bar && !bar->isOpen && !AllTasksAreBackgroundTasks())
        bar->open(true);
    ++totalTasksQueued;
    if (Engine::Slider* overall = OverallBar()) {
        // With one of three tasks finished, a fourth changes the bar from 1 of 3 to 1 of 4, so it
        // can move backwards.
        overall->SetMaxValue(static_cast<float>(totalTasksQueued));
        overall->SetValue(static_cast<float>(tasksCompleted));
    }
    ShowNote(note);
    Engine::Log::Info("ProgressBarHUD::AddTask::Added Task " + name + ". There are " +
                      std::to_string(loadTasks.size()) + " tasks queued.");
    return task;
}

void ProgressBarHUD::ShowNote(const std::string& note) {
    const float now = static_cast<float>(Engine::Time::time());
    // An empty note clears the text only once the last real note has stood for longer than
    // NOTE_TIMEOUT. A real note replaces the text at once and restarts that time.
    if (note.empty() && now - noteTimer <= NOTE_TIMEOUT) return;
    if (!note.empty()) noteTimer = now;
    ProgressBarHUD* bar = instance.Get();
    if (Engine::Text* label = bar ? bar->noteText.Get() : nullptr) label->SetText(note);
}

void ProgressBarHUD::ShowSubtaskName(const std::string& name) {
    if (Engine::Text* label = subtaskLabel.Get()) label->SetText(name);
}

void ProgressBarHUD::UpdateSubTask(LoadTask& t) {
    if (Engine::Slider* subtask = SubtaskBar()) subtask->SetValue(t.progress);
    // The limit is counted in UTF-16 units, not bytes, so a name with accented letters isn't cut
    // sooner than a plain one.
    ShowSubtaskName(Engine::Utf8::Utf16Length(t.taskName) > SUBTASK_LABEL_LENGTH
                        ? Engine::Utf8::CutToUtf16Length(t.taskName, SUBTASK_LABEL_LENGTH)
                        : t.taskName);
    // The threshold sits just under 1 so that progress added up in floats still completes when
    // rounding leaves it slightly short. Completing drops the list's share of the task, which may
    // have been the last, so t must not be used after this call.
    if (t.progress >= 0.999f) CompleteTask(&t);
}

void ProgressBarHUD::CompleteTask(LoadTask* task) {
    // Finds the task by address. A null, unknown or already completed task is ignored, so
    // completing twice doesn't count twice.
    const auto held =
        std::ranges::find_if(loadTasks, [task](const auto& queued) { return queued.get() == task; });
    if (!task || held == loadTasks.end()) return;
    const std::shared_ptr<LoadTask> completed = *held; // keeps the task alive while it is reported
    loadTasks.erase(held);
    completed->isComplete = true;
    ++tasksCompleted;
    if (Engine::Slider* overall = OverallBar()) overall->SetValue(static_cast<float>(tasksCompleted));
    // Cleared only when the label shows this task's name, which leaves another task's name and
    // progress in place.
    if (Engine::Text* label = subtaskLabel.Get(); label && label->text == completed->taskName) {
        label->SetText("");
        if (Engine::Slider* subtask = SubtaskBar()) subtask->SetValue(0.f);
    }
    const std::size_t remaining = loadTasks.size();
    if (remaining > 0) {
        // The longest-waiting task takes over the label.
        ShowSubtaskName(loadTasks.front()->taskName);
    } else {
        if (ProgressBarHUD* bar = instance.Get(); bar && bar->isOpen) bar->close(true);
        // Starts the next batch from zero; otherwise its bar would begin with this batch's
        // finished tasks already counted.
        ResetCount();
    }
    Engine::Log::Info("ProgressBarHUD::CompleteTask::Completed task " + completed->taskName + ". There are " +
                      std::to_string(remaining) + " tasks remaining.");
}

void ProgressBarHUD::ResetCount() {
    totalTasksQueued = 0;
    tasksCompleted = 0;
    // Dropped tasks are not marked complete. If one of them finishes later, CompleteTask no longer
    // finds it and leaves the new counts alone.
    loadTasks.clear();
    if (ProgressBarHUD* bar = instance.Get(); bar && bar->isOpen) bar->close(false);
    Engine::Log::Info("ProgressBarHUD::ResetCount::Reset all tasks.");
}

} // namespace Velmora
