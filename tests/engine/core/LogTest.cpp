/*
 * Checks when log lines reach the disk and in which file. The tests write through Log, trigger a
 * write-out by an error, the end of a frame or Flush, and read the file back whole to compare text
 * and order.
 */
#include "engine/core/Log.h"

#include "support/EngineTest.h"

#include <fstream>
#include <sstream>
#include <string>

using Engine::Log;

namespace {

class LogTest : public Testing::EngineTest {
protected:
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path DefaultFile() const { return dataDir / "velmora.log"; }
};

TEST_F(LogTest, AnErrorAndTheEndOfAFrameWriteOutEverythingBeforeThemInOrder) {
    Log::Info("loading");
    Log::Error("could not read the file");
    // No Flush comes before this read, so the error itself must have written both lines.
    EXPECT_EQ(Read(DefaultFile()), "[info] loading\n[error] could not read the file\n");

    Log::Warning("slow frame");
    // No error follows the warning; the end of the frame has to write it.
    Step();
    EXPECT_EQ(Read(DefaultFile()), "[info] loading\n[error] could not read the file\n[warning] slow frame\n");
}

TEST_F(LogTest, LinesHeldBackReachTheFileTheyWereWrittenFor) {
    const auto first = dataDir / "first.log";
    const auto second = dataDir / "second.log";
    Log::SetFile(first);
    Log::Info("one");
    // Switching files before any flush must not carry "one" over into the second file.
    Log::SetFile(second);
    Log::Info("two");
    Log::Flush();
    EXPECT_EQ(Read(first), "[info] one\n");
    EXPECT_EQ(Read(second), "[info] two\n");
}

} // namespace
