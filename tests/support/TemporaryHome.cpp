#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

namespace Testing {

namespace {

// Points the data folder of the whole test process at a folder of its own before any test runs, so
// that nothing written outside a fixture's own folder (a log line between two tests, a test without
// the engine fixture, a program it starts) reaches the user's real data.
class TemporaryHome {
public:
    TemporaryHome() {
        folder = std::filesystem::temp_directory_path() / ("velmora-tests-" + std::to_string(::getpid()));
        std::error_code ec;
        std::filesystem::create_directories(folder / "data", ec);
        std::filesystem::create_directories(folder / "state", ec);
        ::setenv("VELMORA_DATA_DIR", (folder / "data").c_str(), 1);
        ::setenv("XDG_DATA_HOME", folder.c_str(), 1);
        ::setenv("XDG_STATE_HOME", (folder / "state").c_str(), 1);
    }
    ~TemporaryHome() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

private:
    std::filesystem::path folder;
};

const TemporaryHome home;

} // namespace

} // namespace Testing
