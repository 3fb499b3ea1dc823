/*
 * Gives each report a rising number and keeps two maps in step, number to id and id to latest
 * number, so that a replay can walk the ids by their last report.
 */
#include "scenario/EventHistory.h"

#include <algorithm>

namespace Velmora {

void EventHistory::Record(const std::string& id) {
    if (!anyCased)
        anyCased = std::any_of(id.begin(), id.end(), [](char c) {
            return (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
        });
    const auto [found, added] = lastReport.try_emplace(id, next);
    if (!added) {
        // After the reports a, B, a the entry of "a" has moved from 0 to 2, so the replay visits B
        // first.
        idAt.erase(found->second);
        found->second = next;
    }
    idAt.emplace(next++, id);
}

void EventHistory::Clear() {
    idAt.clear();
    lastReport.clear();
    // The counter runs on, as only the order of its numbers matters.
    anyCased = false;
}

void EventHistory::Replay(const std::map<std::string, float>& events,
                          const std::function<void(const std::string&, float)>& visit) const {
    if (!anyCased) {
        for (const auto& [id, value] : events)
            visit(id, value);
        return;
    }
    for (const auto& [at, id] : idAt)
        if (const auto found = events.find(id); found != events.end()) visit(found->first, found->second);
    for (const auto& [id, value] : events)
        if (!lastReport.contains(id)) visit(id, value);
}

} // namespace Velmora
