/*
 * Keeps the target registry, built on first use so registrations during static initialisation can
 * rely on it.
 */
#include "harness/FuzzTarget.h"

namespace Fuzzing {

std::map<std::string, Target, std::less<>>& Targets() {
    static std::map<std::string, Target, std::less<>> targets;
    return targets;
}

} // namespace Fuzzing
