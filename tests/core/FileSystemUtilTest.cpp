/*
 * Builds small folder trees in the test's data folder, copies them with DirectoryCopy and compares
 * what arrived. The result converts to bool and carries an error text, which the failure cases
 * check along with the files left on disk.
 */
#include "core/FileSystemUtil.h"

#include "support/EngineTest.h"

#include <fstream>
#include <sstream>

namespace fs = std::filesystem;
using Velmora::FileSystemUtil;

namespace {

class FileSystemUtilTest : public Testing::EngineTest {
protected:
    fs::path source = dataDir / "source";
    fs::path dest = dataDir / "dest";

    static void Write(const fs::path& path, const std::string& text) {
        fs::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }
    // A file that can't be opened reads as an empty string, so a missing copy shows up as a failed
    // comparison, not as an exception.
    static std::string Read(const fs::path& path) {
        std::stringstream text;
        text << std::ifstream(path).rdbuf();
        return text.str();
    }
};

TEST_F(FileSystemUtilTest, CopiesFilesAndSubFoldersOnlyWhenAsked) {
    Write(source / "scenario.xml", "s");
    Write(source / "images" / "a.png", "a");
    Write(source / "images" / "more" / "b.png", "b");

    ASSERT_TRUE(FileSystemUtil::DirectoryCopy(source, dest / "flat", false));
    EXPECT_EQ(Read(dest / "flat" / "scenario.xml"), "s");
    EXPECT_FALSE(fs::exists(dest / "flat" / "images"));

    ASSERT_TRUE(FileSystemUtil::DirectoryCopy(source, dest / "deep", true));
    EXPECT_EQ(Read(dest / "deep" / "images" / "more" / "b.png"), "b");
}

// The destination is itself a subfolder of the source, so a recursive copy that didn't leave it
// out would find its own output and nest copy/copy.
TEST_F(FileSystemUtilTest, ADestinationInsideTheSourceIsNotCopiedIntoItself) {
    Write(source / "a.txt", "a");
    ASSERT_TRUE(FileSystemUtil::DirectoryCopy(source, source / "copy", true));
    EXPECT_EQ(Read(source / "copy" / "a.txt"), "a");
    EXPECT_FALSE(fs::exists(source / "copy" / "copy"));
}

// The copy goes in name order and stops at the first conflict without rolling back: 1.txt is
// already copied, 2.txt keeps its old text, 3.txt is never reached. An existing destination folder
// alone is no error.
TEST_F(FileSystemUtilTest, AnExistingFileFailsTheCopyAndKeepsWhatCameBefore) {
    Write(source / "1.txt", "new 1");
    Write(source / "2.txt", "new 2");
    Write(source / "3.txt", "new 3");
    Write(dest / "2.txt", "old 2");

    const auto result = FileSystemUtil::DirectoryCopy(source, dest, true);
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find((dest / "2.txt").string()), std::string::npos) << result.error;
    EXPECT_EQ(Read(dest / "1.txt"), "new 1");
    EXPECT_EQ(Read(dest / "2.txt"), "old 2") << "never overwritten";
    EXPECT_FALSE(fs::exists(dest / "3.txt"));
}

TEST_F(FileSystemUtilTest, AMissingSourceIsReportedAndCreatesNothing) {
    const auto result = FileSystemUtil::DirectoryCopy(source, dest, true);
    EXPECT_FALSE(result.succeeded);
    EXPECT_EQ(result.error, "Source directory does not exist or could not be found: " + source.string());
    EXPECT_FALSE(fs::exists(dest));
}

} // namespace
