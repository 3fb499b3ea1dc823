/*
 * Keeps started routines in a list and, once per phase, resumes those whose wait is over. Only the
 * innermost routine of a nested chain holds the wait that counts; when it ends, control climbs
 * back to the routines awaiting it within the same call. Stopping marks an entry first, and
 * RemoveFinished destroys it only when it isn't running, because a routine may stop itself, stop
 * others or start new ones while it runs.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Engine {

namespace {
Routine::Handle Innermost(Routine::Handle handle) {
    while (handle.promise().child) handle = handle.promise().child;
    return handle;
}

// Promises link only downwards, so the parent is found by walking from the root; null means the
// child isn't in the chain.
Routine::Handle ParentOf(Routine::Handle root, Routine::Handle child) {
    for (auto h = root; h.promise().child; h = h.promise().child)
        if (h.promise().child == child) return h;
    return nullptr;
}
} // namespace

std::uint64_t RoutineScheduler::Start(Behaviour& owner, Routine routine, std::string invokeName) {
    if (!routine.valid()) return 0;
    auto entry = std::make_unique<Entry>();
    entry->id = nextId++;
    entry->owner = Ref<Component>(&owner);
    entry->ownerAddress = &owner;
    entry->root = std::move(routine);
    entry->invokeName = std::move(invokeName);
    // The entry lives on the heap behind a unique_ptr, so this reference survives growth of the
    // vector.
    Entry& added = *entry;
    entries.push_back(std::move(entry));
    const std::uint64_t id = added.id;
    // `entries` may grow while the routine runs, so find the entry again afterwards.
    if (Advance(added)) {
        added.stopRequested = true;
        RemoveFinished();
        return 0;
    }
    return id;
}

bool RoutineScheduler::Advance(Entry& entry) {
    // Marks the entry so that a stop request made from inside the routine can't destroy the frame
    // being executed, and a nested Resume skips it.
    entry.running = true;
    Routine::Handle root = entry.root.handle_();
    Routine::Handle leaf = Innermost(root);
    leaf.promise().wait = RoutineWait{};
    leaf.resume();
    // A finished nested routine hands control back to the one awaiting it, at once.
    while (!entry.stopRequested && leaf.done() && leaf != root) {
        Routine::Handle parent = ParentOf(root, leaf);
        // The link must be cut before resuming, because the parent destroys the finished child's
        // frame as its await expression ends.
        parent.promise().child = nullptr;
        parent.promise().wait = RoutineWait{};
        parent.resume();
        leaf = Innermost(parent);
        if (!leaf.done() && leaf != parent) break; // a new nested routine is waiting
        leaf = parent;
    }
    entry.running = false;
    return entry.stopRequested || root.done();
}

// Frame waits need a frame number above the recorded one, so a wait begun in frame 10 is due in
// frame 11 at the earliest. An end-of-frame wait has no such test and can be due in the frame it
// began.
bool RoutineScheduler::IsDue(const RoutineWait& wait, Phase phase) {
    using Kind = RoutineWait::Kind;
    const auto frame = Time::frameCount();
    switch (wait.kind) {
    case Kind::Ready: return phase == Phase::Frame;
    case Kind::Seconds: return phase == Phase::Frame && frame > wait.frame && Time::time() >= wait.until;
    case Kind::SecondsRealtime:
        return phase == Phase::Frame && frame > wait.frame && Time::realtimeSinceStartup() >= wait.until;
    case Kind::NextFrame: return phase == Phase::Frame && frame > wait.frame;
    case Kind::EndOfFrame: return phase == Phase::EndOfFrame;
    case Kind::FixedStep:
        return phase == Phase::FixedStep && World::Current().time().fixedStepCount > wait.fixedStep;
    // The condition is evaluated last, so it runs only in the frame phase and never in the frame
    // where the wait began.
    case Kind::Until: return phase == Phase::Frame && frame > wait.frame && wait.condition && wait.condition();
    }
    return false;
}

void RoutineScheduler::Resume(Phase phase) {
    // Works from a snapshot of ids, since resumed routines may add or remove entries. Routines
    // started during this pass aren't in it, and an id removed meanwhile is no longer found.
    std::vector<std::uint64_t> ids;
    ids.reserve(entries.size());
    for (const auto& entry : entries) ids.push_back(entry->id);
    for (auto id : ids) {
        Entry* entry = FindEntry(id);
        if (!entry || entry->stopRequested || entry->running) continue;
        // A routine whose owner was destroyed is dropped here without being resumed.
        if (!entry->owner) {
            entry->stopRequested = true;
            continue;
        }
        Routine::Handle leaf = Innermost(entry->root.handle_());
        if (!IsDue(leaf.promise().wait, phase)) continue;
        if (Advance(*entry)) entry->stopRequested = true;
    }
    RemoveFinished();
}

void RoutineScheduler::Stop(std::uint64_t id) {
    if (Entry* entry = FindEntry(id)) {
        entry->stopRequested = true;
        if (!entry->running) RemoveFinished();
    }
}

void RoutineScheduler::StopAll(const Component& owner) { StopMatching(owner, nullptr); }

void RoutineScheduler::StopMatching(const Component& owner, const std::string_view* invokeName) {
    for (auto& entry : entries) {
        // Compares the plain address, which is never dereferenced, so matching still works when
        // the owner's Ref already reads as empty.
        if (entry->ownerAddress != &owner) continue;
        // When a name is given, unnamed routines never match: an empty name picks every named one,
        // and "Fire" only those called "Fire".
        if (invokeName && (entry->invokeName.empty() || (!invokeName->empty() && entry->invokeName != *invokeName)))
            continue;
        entry->stopRequested = true;
    }
    RemoveFinished();
}

void RoutineScheduler::StopInvokes(const Component& owner, std::string_view invokeName) {
    StopMatching(owner, &invokeName);
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
    // A routine counts as ended as soon as its stop is requested, even if its entry is still in
    // the list.
    return std::any_of(entries.begin(), entries.end(),
                       [id](const auto& e) { return e->id == id && !e->stopRequested; });
}

bool RoutineScheduler::IsInvoking(const Component& owner, std::string_view invokeName) const {
    return std::any_of(entries.begin(), entries.end(), [&](const auto& e) {
        return e->ownerAddress == &owner && !e->stopRequested && !e->invokeName.empty() &&
               (invokeName.empty() || e->invokeName == invokeName);
    });
}

void RoutineScheduler::Clear() {
    // A routine that is running at this moment is only marked; a later RemoveFinished takes it out
    // once it has suspended.
    for (auto& entry : entries) entry->stopRequested = true;
    RemoveFinished();
}

RoutineScheduler::Entry* RoutineScheduler::FindEntry(std::uint64_t id) {
    for (auto& entry : entries)
        if (entry->id == id) return entry.get();
    return nullptr;
}

void RoutineScheduler::RemoveFinished() {
    // A running routine's frame must not be destroyed under it; it goes after it suspends.
    std::vector<std::unique_ptr<Entry>> finished;
    for (auto& entry : entries)
        if (entry->stopRequested && !entry->running) finished.push_back(std::move(entry));
    // Moved-out entries are null by now. They must leave the list before any frame is destroyed,
    // since destruction may call back in and searches read every entry.
    std::erase(entries, nullptr);
    finished.clear(); // destroying frames may stop further routines; entries is consistent by now
}

} // namespace Engine
