/*
 * Reads the world's real clock for step timing and searches the captured log forward from a
 * position that moves only on a match.
 */
#include "script/ScriptContext.h"

#include "engine/core/World.h"

namespace Velmora {

double ScriptContext::RealNow() {
    Engine::World* world = Engine::World::CurrentOrNull();
    return world ? world->time().realtime : 0.0;
}

bool ScriptContext::TakeLogLine(std::string_view text) {
    const auto& lines = log.Lines();
    for (std::size_t i = nextLogLine; i < lines.size(); ++i) {
        if (lines[i].text.find(text) == std::string::npos) continue;
        // Lines skipped before the match are passed over for good.
        nextLogLine = i + 1;
        return true;
    }
    return false;
}

} // namespace Velmora
