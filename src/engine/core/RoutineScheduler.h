#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Behaviour;
class Component;

// The routines of a World, each owned by the component it was started on.
class RoutineScheduler {
public:
    enum class Phase { Frame, FixedStep, EndOfFrame };

    // Runs the routine until its first wait; returns its id, or 0 when it already ended.
    std::uint64_t Start(Behaviour& owner, Routine routine, std::string invokeName = {});
    void Stop(std::uint64_t id);
    void StopAll(const Component& owner);
    void StopInvokes(const Component& owner, std::string_view invokeName); // empty name: all
    bool IsRunning(std::uint64_t id) const;
    bool IsInvoking(const Component& owner, std::string_view invokeName) const;
    void Resume(Phase phase);
    void Clear();

private:
    struct Entry {
        std::uint64_t id;
        Ref<Component> owner;
        const Component* ownerAddress;
        Routine root;
        std::string invokeName;
        bool running = false;
        bool stopRequested = false;
    };

    // Resumes the innermost awaited routine and walks completion up to the root. True when done.
    static bool Advance(Entry& entry);
    static bool IsDue(const RoutineWait& wait, Phase phase);
    Entry* FindEntry(std::uint64_t id);
    // Null `invokeName`: every routine of the owner; otherwise its invocations (empty: all of them).
    void StopMatching(const Component& owner, const std::string_view* invokeName);
    void RemoveFinished();

    std::vector<std::unique_ptr<Entry>> entries;
    std::uint64_t nextId = 1;
};

} // namespace Engine
