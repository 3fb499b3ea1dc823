/*
 * Keeps the step kinds in one map ordered by name, which registrations fill and lookups read.
 */
#include "script/ScriptStepRegistry.h"

#include <map>

namespace Velmora {

namespace {
// Filled by static registrations from several files, so made on first use.
std::map<std::string, ScriptStepKind, std::less<>>& Kinds() {
    static std::map<std::string, ScriptStepKind, std::less<>> kinds;
    return kinds;
}
} // namespace

bool ScriptStepRegistry::Add(ScriptStepKind kind) {
    // Copied first, because `kind` itself is moved into the map. A name added twice keeps the
    // later kind and returns false.
    std::string name = kind.name;
    return Kinds().insert_or_assign(std::move(name), std::move(kind)).second;
}

const ScriptStepKind* ScriptStepRegistry::Find(std::string_view name) {
    auto found = Kinds().find(name);
    // Map entries stay where they are, so the pointer survives later additions.
    return found == Kinds().end() ? nullptr : &found->second;
}

std::vector<std::string> ScriptStepRegistry::Names() {
    std::vector<std::string> names;
    for (const auto& [name, kind] : Kinds())
        names.push_back(name);
    return names;
}

} // namespace Velmora
