/*
 * Makes a stateless clock callable that reads the system clock on each call and drops the fraction
 * of a second.
 */
#include "localservice/ServiceClock.h"

#include <chrono>

namespace Velmora::LocalService {

ServiceClock SystemClock() {
    return [] {
        return std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch())
            .count();
    };
}

} // namespace Velmora::LocalService
