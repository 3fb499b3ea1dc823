#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>

namespace Velmora {

// When each event of a run last happened, so that an expression made during the run catches up
// with the events in the order they happened: the last report of an id decides, whatever its case.
class EventHistory {
public:
    // `id` happened now; an earlier report of it is superseded.
    void Record(const std::string& id);
    void Clear();
    // Each event of `events` with its value: the recorded ones from the earliest to the latest,
    // then any set without being recorded, in the order of `events`.
    void Replay(const std::map<std::string, float>& events,
                const std::function<void(const std::string&, float)>& visit) const;

private:
    std::uint64_t next = 0;
    // Only ids with capitals or other than ASCII letters can match the same id in another case:
    // without any, the order of the replay makes no difference.
    bool anyCased = false;
    std::map<std::uint64_t, std::string> idAt;
    std::unordered_map<std::string, std::uint64_t> lastReport;
};

} // namespace Velmora
