// Numbers in files and replies: every reader, and what a read value writes back as.
#include "engine/text/InvariantNumber.h"
#include "harness/FuzzTarget.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

VELMORA_FUZZ_TARGET(invariant_number) {
    using Engine::InvariantNumber;
    if (const auto number = InvariantNumber::ParseInt32(input))
        if (InvariantNumber::ParseInt32(InvariantNumber::Format(*number)) != number) std::abort();
    if (const auto number = InvariantNumber::ParseInt64(input))
        if (InvariantNumber::ParseInt64(InvariantNumber::Format(*number)) != number) std::abort();
    if (const auto number = InvariantNumber::ParseFloat(input)) InvariantNumber::Format(*number);
    if (const auto number = InvariantNumber::ParseDouble(input)) InvariantNumber::Format(*number);
}
