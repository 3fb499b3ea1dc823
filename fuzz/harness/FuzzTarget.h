#pragma once

#include <map>
#include <string>
#include <string_view>

// VELMORA_FUZZ_TARGET(name) { ... } is the body of one fuzz target, run on each input. Under the fuzz
// preset it is libFuzzer's entry point; in the test program it is registered by name, so that the
// regression tests replay every saved input through the same code.
namespace Fuzzing {

using Target = void (*)(std::string_view input);

std::map<std::string, Target, std::less<>>& Targets();

struct TargetRegistration {
    TargetRegistration(const char* name, Target target) { Targets()[name] = target; }
};

} // namespace Fuzzing

#ifdef VELMORA_LIBFUZZER
#include <cstddef>
#include <cstdint>
#define VELMORA_FUZZ_TARGET(name)                                                                       \
    static void FuzzOne(std::string_view input);                                                        \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {                 \
        FuzzOne({reinterpret_cast<const char*>(data), size});                                           \
        return 0;                                                                                        \
    }                                                                                                    \
    static void FuzzOne(std::string_view input)
#else
#define VELMORA_FUZZ_TARGET(name)                                                                       \
    static void FuzzOne(std::string_view input);                                                        \
    static const Fuzzing::TargetRegistration name##Registration{#name, FuzzOne};                        \
    static void FuzzOne(std::string_view input)
#endif
