#pragma once

#include <string>

namespace Velmora {

// The text of a scenario's time-limit countdown.
class ScenarioCountdown {
public:
    // Whole minutes and seconds of `remainingSeconds`, each truncated and at least two digits:
    // "00:59", and "61:39" past the hour. A negative remainder shows negative parts ("-01:-05").
    static std::string Text(double remainingSeconds);
};

} // namespace Velmora
