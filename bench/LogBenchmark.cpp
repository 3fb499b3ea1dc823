// Log lines written to the log file, as a scenario load writes tens of thousands of them.
#include "engine/core/Log.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

void BM_LogLineToFile(benchmark::State& state) {
    const fs::path file =
        fs::temp_directory_path() / ("velmora-bench-log-" + std::to_string(::getpid()) + ".log");
    Engine::Log::SetEchoToStandardError(false);
    Engine::Log::SetFile(file);
    const std::string line = "Response::LoadFromXml:: npc12 response r1234 loaded with its conditions";
    for (auto _ : state)
        Engine::Log::Info(line);
    Engine::Log::SetFile({});
    std::error_code ec;
    state.counters["bytes"] = static_cast<double>(fs::file_size(file, ec));
    fs::remove(file, ec);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LogLineToFile)->Unit(benchmark::kMicrosecond);

} // namespace
