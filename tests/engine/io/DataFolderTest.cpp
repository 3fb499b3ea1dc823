#include "engine/core/StaticResets.h"
#include "engine/io/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

// Outside any fixture (between two tests, or in a test without one), the data folder is still one of
// the test process's own, never the user's.
TEST(DataFolderTest, WithoutAFixtureTheTestProcessUsesATemporaryDataFolder) {
    Engine::StaticResets::ResetAll();
    const std::filesystem::path root = Engine::DataFolder::Root();
    const std::filesystem::path temporary = std::filesystem::temp_directory_path();
    EXPECT_EQ(root.string().rfind(temporary.string(), 0), 0u) << root;
    const char* home = std::getenv("HOME");
    ASSERT_NE(home, nullptr);
    EXPECT_NE(root, std::filesystem::path(home) / ".local" / "share" / "velmora");
}

} // namespace
