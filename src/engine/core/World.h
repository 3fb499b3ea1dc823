#pragma once

#include "engine/core/FramePhase.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Component;
class GameObject;
class RoutineScheduler;
class Scene;
class SceneManagerState;

// The running simulation: its scenes, clock, routines and the frame loop. One World is current at a
// time (the program's, or a test's); the static engine APIs act on it.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    // One frame of `dt` seconds of game time: starts, fixed steps, input, Update, routines,
    // navigation agents, animators, LateUpdate, rendering, end-of-frame waits, deferred destruction, scene loads.
    void Step(float dt);
    bool insideFrame() const { return inFrame; }

    TimeState& time() { return clock; }
    // Where real time comes from: seconds on a clock that only moves forward, the machine's
    // steady clock unless a test gives its own (empty restores the machine's). Real time goes on
    // from where it stands.
    void SetRealClock(std::function<double()> now);
    const std::function<double()>& realClockSource() const { return realClock; }
    RoutineScheduler& routines() { return *scheduler; }
    SceneManagerState& scenes() { return *sceneState; }

    Scene& activeScene();
    Scene& persistentScene();
    // Every loaded scene, the persistent one last.
    std::vector<Scene*> loadedScenes() const;

    // A service's step at a point of the frame; runs in registration order.
    void AddSystem(FramePhase phase, std::function<void()> step);

    // Runs `action` at the end of the current frame (at once when no frame is running).
    void AtEndOfFrame(std::function<void()> action);

    // Sends `method` to every active object of every loaded scene.
    void BroadcastToAll(std::string_view method);

    // Lifecycle plumbing used by GameObject, Component and Object.
    void ComponentAttached(Component& component); // registers it and wakes it on an active object
    void Unregister(Component& component);
    void ActivationChanged(GameObject& object, bool active);
    void EnableChanged(Component& component, bool enabled);
    void ScheduleDestroy(Object& object, float delay);
    void DestroyNow(Object& object);

private:
    void RunPendingStarts();
    void RunFixedSteps();
    void RunSystems(FramePhase phase);
    template <typename Call> void ForEachStarted(Call call);
    void ProcessDestroyQueue();
    void DestroyGameObject(GameObject& object);
    void DestroyComponent(Component& component);
    void Activate(Component& component);
    void Deactivate(Component& component);
    void CompactRegistry();

    static World* current;

    TimeState clock;
    std::function<double()> realClock;
    double realStart = 0;
    std::unique_ptr<RoutineScheduler> scheduler;
    std::unique_ptr<SceneManagerState> sceneState;
    std::vector<Component*> registry; // every component with frame calls, in creation order
    std::vector<Ref<Component>> pendingStart;
    struct DelayedDestroy {
        Ref<Object> target;
        double at;
    };
    std::vector<DelayedDestroy> destroyQueue;
    std::vector<std::function<void()>> endOfFrameActions;
    struct System {
        FramePhase phase;
        std::function<void()> step;
    };
    std::vector<System> systems;
    bool inFrame = false;
    bool registryHasGaps = false;
};

} // namespace Engine
