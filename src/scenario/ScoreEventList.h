#pragma once

#include "scenario/ScoreEvent.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Velmora {

// The distinct score events of a run, in the order they were first recorded. An event is its
// points, rationale and context together: the same three again are the same event.
class ScoreEventList {
public:
    using Entry = std::pair<std::string, ScoreEvent>;

    // The event's key. The rationale's length is part of it so that no two different events share
    // a key: (1, "2a") and (12, "a") in one context stay apart.
    static std::string KeyOf(std::int32_t points, const std::string& rationale, const std::string& context);

    // Adds the event of a non-null score unless one with the same key is held; returns whether it
    // was added.
    bool Add(const std::shared_ptr<Score>& score, const std::string& context);
    void Clear();

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
    std::set<std::string> keys;
};

} // namespace Velmora
