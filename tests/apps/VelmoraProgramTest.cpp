#include <gmock/gmock.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace Testing {
namespace {

using ::testing::HasSubstr;

// The real program, headless, following a script in the shipped first scene.
class VelmoraProgramTest : public ::testing::Test {
protected:
    VelmoraProgramTest()
        : folder(std::filesystem::temp_directory_path() / ("velmora-program-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(folder);
    }
    ~VelmoraProgramTest() override { std::filesystem::remove_all(folder); }

    // Runs the program on `script`; its exit code, with standard output and error in `output`.
    int RunScript(const std::string& script) {
        const auto file = folder / "script.txt";
        std::ofstream(file) << script;
        const std::string command = "VELMORA_DATA_DIR='" + (folder / "data").string() + "' '" + program +
                                    "' --headless --data-dir '" VELMORA_SOURCE_DIR "/data' --script '" +
                                    file.string() + "' 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return -1;
        output.clear();
        char buffer[512];
        while (fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        const int status = pclose(pipe);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    const std::string program = VELMORA_BINARY_DIR "/apps/velmora/velmora";
    std::filesystem::path folder;
    std::string output;
};

TEST_F(VelmoraProgramTest, AScriptThatPassesExitsZeroWithASummaryAndAFailingOneNamesItsLine) {
    ASSERT_EQ(access(program.c_str(), X_OK), 0) << "the program is not built: " << program;
    EXPECT_EQ(RunScript("# the first scene\nwait-frames 2\nexpect-active Managers\npress escape\n"), 0)
        << output;
    EXPECT_THAT(output, HasSubstr("script.txt passed: 3 steps in 4 frames (0.07 s)."));

    EXPECT_EQ(RunScript("wait 0.1\nexpect-active Nobody timeout=0.5\n"), 1) << output;
    EXPECT_THAT(output,
                HasSubstr("script.txt:2: step 'expect-active Nobody timeout=0.5' failed: timed out after "
                          "0.5 s waiting for \"Nobody\" to be active (there is no object \"Nobody\" in the "
                          "loaded scenes)"));

    EXPECT_EQ(RunScript("jump\n"), 1) << output;
    EXPECT_THAT(output, HasSubstr("script.txt:1: unknown step 'jump'"));
}

} // namespace
} // namespace Testing
