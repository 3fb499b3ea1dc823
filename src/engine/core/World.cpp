/*
 * Runs the frame loop and the life cycle of components. Attaching a component queues it for Start
 * and, on an active object, wakes it at once; Step then drives starts, fixed steps, systems,
 * updates and routines in a set order. Components sit in a flat registry whose slots are nulled on
 * removal and closed up only after the frame, so loops by index survive callbacks that add or
 * remove. Scheduled destruction waits for its due time and happens late in Step. Callbacks may
 * destroy the object being handled, which is why Refs are held and tested between calls.
 */
#include "engine/core/World.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneManagerState.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <chrono>

namespace Engine {

World* World::current = nullptr;

namespace {
double MachineSeconds() {
    // The steady clock never runs backwards. Its epoch is arbitrary, so only differences between
    // readings mean anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
} // namespace

World::World()
    : realClock(MachineSeconds), realStart(MachineSeconds()), scheduler(std::make_unique<RoutineScheduler>()),
      sceneState(std::make_unique<SceneManagerState>()) {
    if (current) Log::Warning("World::World::Another world was current; this one replaces it.");
    current = this;
}

World::~World() {
    World* previous = current;
    // Callbacks run during teardown may ask for the current world, so this one is current until it
    // is done.
    current = this;
    for (Scene* scene : loadedScenes())
        while (!scene->roots.empty()) DestroyGameObject(*scene->roots.back());
    scheduler->Clear();
    sceneState.reset();
    current = previous == this ? nullptr : previous;
}

void World::SetRealClock(std::function<double()> now) {
    realClock = now ? std::move(now) : std::function<double()>(MachineSeconds);
    // Moves the start so that real time carries on without a jump: at realtime 12, a new clock
    // reading 100 gives a start of 88, and its reading of 101 then gives 13.
    realStart = realClock() - clock.realtime;
}

World& World::Current() {
    if (!current) {
        // Nothing can run without a world; make that loud rather than undefined.
        Log::Error("World::Current::No world exists.");
        std::abort();
    }
    return *current;
}

World* World::CurrentOrNull() { return current; }

Scene& World::activeScene() { return *sceneState->active; }

Scene& World::persistentScene() { return *sceneState->persistent; }

std::vector<Scene*> World::loadedScenes() const {
    std::vector<Scene*> out;
    for (auto& scene : sceneState->loaded) out.push_back(scene.get());
    // The persistent scene goes last, so the destructor empties it after the others.
    out.push_back(sceneState->persistent.get());
    return out;
}

void World::AddSystem(FramePhase phase, std::function<void()> step) { systems.push_back({phase, std::move(step)}); }

void World::AtEndOfFrame(std::function<void()> action) {
    if (inFrame)
        endOfFrameActions.push_back(std::move(action));
    else
        action();
}

void World::BroadcastToAll(std::string_view method) {
    // Collected as Refs before any message goes out, since a handler may destroy or add roots.
    std::vector<Ref<GameObject>> roots;
    for (Scene* scene : loadedScenes())
        for (GameObject* root : scene->GetRootGameObjects()) roots.emplace_back(root);
    for (auto& root : roots)
        if (GameObject* object = root.Get(); object && object->activeInHierarchy())
            object->BroadcastMessage(method, {}, SendMessageOptions::DontRequireReceiver);
}

void World::Step(float dt) {
    if (dt < 0.f) dt = 0.f;
    inFrame = true;
    clock.frameCount++;
    clock.unscaledDeltaTime = dt;
    clock.unscaledTime += dt;
    // Real time is the clock's, not the frames': headless frames run as fast as they can.
    clock.realtime = std::max(clock.realtime, realClock() - realStart);
    // Only the scaled pair follows timeScale: a dt of 0.1 at scale 0.5 adds 0.05 to time but 0.1
    // to unscaledTime.
    clock.deltaTime = dt * clock.timeScale;
    clock.time += clock.deltaTime;

    // Starts come first, so a component gets Start before its first FixedUpdate or Update. One
    // attached later in the frame waits for the next, because ForEachStarted skips it.
    RunPendingStarts();
    RunFixedSteps();
    RunSystems(FramePhase::Input);
    ForEachStarted([](Component& c) { c.Update(); });
    scheduler->Resume(RoutineScheduler::Phase::Frame);
    RunSystems(FramePhase::Navigation);
    RunSystems(FramePhase::Animation);
    ForEachStarted([](Component& c) { c.LateUpdate(); });
    RunSystems(FramePhase::Render);
    scheduler->Resume(RoutineScheduler::Phase::EndOfFrame);
    // Comes after rendering and the end-of-frame routines, so those still see objects scheduled
    // for destruction during this frame.
    ProcessDestroyQueue();
    for (std::size_t i = 0; i < endOfFrameActions.size(); ++i) {
        // Moved out before the call because an action may queue another and reallocate the list.
        // inFrame is still true, so the new one is appended and runs in this same loop.
        auto action = std::move(endOfFrameActions[i]);
        action();
    }
    endOfFrameActions.clear();
    inFrame = false;
    SceneManager::AdvanceLoads();
    // Indices change here, so it must stay outside the loops over the registry.
    CompactRegistry();
    // The frame's log lines go out together.
    Log::Flush();
}

void World::RunPendingStarts() {
    // Start may attach components; they are appended and reached in this same pass.
    for (std::size_t i = 0; i < pendingStart.size(); ++i) {
        Component* component = pendingStart[i].Get();
        if (!component || component->wasStarted || component->destroying) continue;
        // Stays queued, so Start runs in the first frame that finds it active and enabled.
        if (!component->wasAwoken || !component->isActiveAndEnabled()) continue;
        component->wasStarted = true;
        component->Start();
    }
    std::erase_if(pendingStart, [](const Ref<Component>& ref) { return !ref || ref->wasStarted; });
}

void World::RunFixedSteps() {
    const float step = clock.fixedDeltaTime;
    // Catches up with scaled time and carries the rest over. With a step of 0.02 and time at 0.05
    // it runs at 0.02 and 0.04 and leaves 0.01 for later. The small tolerance keeps rounding from
    // delaying a step that is just due. The step must be positive for the loop to end.
    while (clock.fixedTime + step <= clock.time + 1e-9) {
        clock.fixedTime += step;
        clock.fixedStepCount++;
        clock.inFixedStep = true;
        ForEachStarted([](Component& c) { c.FixedUpdate(); });
        RunSystems(FramePhase::Physics);
        RunSystems(FramePhase::Triggers);
        scheduler->Resume(RoutineScheduler::Phase::FixedStep);
        clock.inFixedStep = false;
    }
}

void World::RunSystems(FramePhase phase) {
    // A step may add systems, which can move the list; call a copy.
    for (std::size_t i = 0; i < systems.size(); ++i)
        if (systems[i].phase == phase) {
            // The size is read again each round, so a system added for this phase also runs now.
            auto step = systems[i].step;
            step();
        }
}

template <typename Call> void World::ForEachStarted(Call call) {
    // The count is taken up front, so components attached by a callback are left out of this pass.
    // Each state is tested just before its call, as earlier callbacks may have changed it.
    const std::size_t count = registry.size();
    for (std::size_t i = 0; i < count && i < registry.size(); ++i) {
        Component* component = registry[i];
        if (component && component->wasStarted && !component->destroying && component->isActiveAndEnabled())
            call(*component);
    }
}

void World::ComponentAttached(Component& component) {
    component.registryIndex = registry.size();
    registry.push_back(&component);
    pendingStart.emplace_back(&component);
    if (component.gameObject().activeInHierarchy()) Activate(component);
}

void World::Unregister(Component& component) {
    // The slot is nulled, not erased, because a loop may be running over the registry. The index
    // set below is out of range, so a second call changes nothing.
    if (component.registryIndex < registry.size() && registry[component.registryIndex] == &component) {
        registry[component.registryIndex] = nullptr;
        registryHasGaps = true;
    }
    component.registryIndex = static_cast<std::size_t>(-1);
}

void World::CompactRegistry() {
    if (!registryHasGaps) return;
    // Keeps the order, and with it the order in which components are updated.
    std::erase(registry, nullptr);
    for (std::size_t i = 0; i < registry.size(); ++i) registry[i]->registryIndex = i;
    registryHasGaps = false;
}

namespace {
// Components of `object` and of its children that are themselves switched on, pre-order.
void CollectSwitchedOn(GameObject& object, std::vector<Ref<Component>>& out) {
    for (const auto& component : object.components()) out.emplace_back(component.get());
    // A child that is itself switched off stays inactive whatever its parent does, so its branch
    // is skipped.
    for (const auto& child : object.childObjects())
        if (child->activeSelf()) CollectSwitchedOn(*child, out);
}
} // namespace

void World::ActivationChanged(GameObject& object, bool active) {
    std::vector<Ref<Component>> affected;
    CollectSwitchedOn(object, affected);
    for (auto& ref : affected) {
        Component* component = ref.Get();
        if (!component || component->destroying) continue;
        // Checked again for each component, because an earlier callback may have switched the
        // object back.
        const bool nowActive = component->gameObject().activeInHierarchy();
        if (active && nowActive) Activate(*component);
        if (!active && !nowActive) Deactivate(*component);
    }
}

void World::EnableChanged(Component& component, bool enabled) {
    if (!component.gameObject().activeInHierarchy() || component.destroying) return;
    if (enabled) {
        Activate(component);
    } else if (component.onEnableCalled) {
        // Cleared before OnDisable so that a nested change can't call it twice. Unlike Deactivate,
        // this doesn't stop the component's routines in the scheduler.
        component.onEnableCalled = false;
        component.OnDisable();
        component.RunDisableHooks();
    }
}

void World::Activate(Component& component) {
    Ref<Component> alive(&component);
    if (!component.wasAwoken) {
        // Set first, so Awake runs once even if it triggers another activation. A disabled
        // component on an active object is awoken too, but gets no OnEnable.
        component.wasAwoken = true;
        component.Awake();
    }
    // Awake may have destroyed or disabled the component or switched its object off, so everything
    // is tested again.
    if (alive && component.enabledSelf() && !component.onEnableCalled && component.gameObject().activeInHierarchy()) {
        component.onEnableCalled = true;
        component.OnEnable();
    }
}

void World::Deactivate(Component& component) {
    Ref<Component> alive(&component);
    if (component.onEnableCalled) {
        component.onEnableCalled = false;
        component.OnDisable();
        if (alive) component.RunDisableHooks();
    }
    if (alive) scheduler->StopAll(component);
}

void World::ScheduleDestroy(Object& object, float delay) {
    // Marked at once, even when the destruction itself is delayed.
    if (auto* gameObject = dynamic_cast<GameObject*>(&object)) gameObject->pendingDestroy = true;
    // Delays count in scaled time: at time 10 a delay of 2.5 is due at 12.5. Negative delays count
    // as none.
    destroyQueue.push_back({Ref<Object>(&object), clock.time + std::max(0.f, delay)});
}

void World::ProcessDestroyQueue() {
    // Destroying may queue more; those due now go in the same pass.
    for (std::size_t i = 0; i < destroyQueue.size(); ++i) {
        if (destroyQueue[i].at > clock.time) continue;
        if (Object* target = destroyQueue[i].target.Get()) DestroyNow(*target);
    }
    std::erase_if(destroyQueue, [this](const DelayedDestroy& d) { return !d.target || d.at <= clock.time; });
}

void World::DestroyNow(Object& object) {
    if (auto* gameObject = dynamic_cast<GameObject*>(&object))
        DestroyGameObject(*gameObject);
    else if (auto* component = dynamic_cast<Component*>(&object))
        DestroyComponent(*component);
}

void World::DestroyGameObject(GameObject& object) {
    if (object.destroying) return;
    std::vector<Ref<Component>> components;
    std::vector<GameObject*> objects;
    object.VisitHierarchy(true, [&](const GameObject& o) {
        objects.push_back(const_cast<GameObject*>(&o));
        for (const auto& c : o.components()) components.emplace_back(c.get());
        return true;
    });
    // All are marked before any callback runs, so destroying part of this hierarchy from a
    // callback returns early.
    for (GameObject* o : objects) o->destroying = true;
    // The whole hierarchy is disabled before the first OnDestroy.
    for (auto& ref : components)
        if (Component* c = ref.Get()) Deactivate(*c);
    for (auto& ref : components) {
        Component* c = ref.Get();
        if (!c) continue;
        c->destroying = true;
        // A component that never got Awake gets no OnDestroy either.
        if (c->wasAwoken) c->OnDestroy();
        if (ref) c->RunDisableHooks();
    }
    Ref<GameObject> alive(&object);
    // Takes the object from its owner and frees it, so `object` must not be used afterwards.
    if (alive) object.DetachFromOwner().reset();
}

void World::DestroyComponent(Component& component) {
    if (component.destroying) return;
    if (dynamic_cast<Transform*>(&component)) {
        Log::Error("World::DestroyComponent::A Transform can't be destroyed on its own; destroy the object " +
                   component.gameObject().name + " instead.");
        return;
    }
    // Set before the callbacks, so a nested destroy returns at the top and updates skip the
    // component.
    component.destroying = true;
    Ref<Component> alive(&component);
    Deactivate(component);
    if (alive && component.wasAwoken) component.OnDestroy();
    if (!alive) return;
    component.RunDisableHooks();
    // The registry holds raw pointers, so the slot must be cleared before the erase below frees
    // the component.
    Unregister(component);
    auto& list = component.gameObject().componentList;
    std::erase_if(list, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

} // namespace Engine
