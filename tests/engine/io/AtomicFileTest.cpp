#include "engine/io/AtomicFile.h"

#include "engine/io/TempFolderTest.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

using Engine::AtomicFile;
using Engine::LogCapture;
namespace fs = std::filesystem;

class AtomicFileTest : public TempFolderTest {
protected:
    static unsigned Mode(const fs::path& path) {
        struct stat info {};
        ::stat(path.c_str(), &info);
        return info.st_mode & 0777;
    }
};

TEST_F(AtomicFileTest, ReplacesTheFileWithTheGivenModeAndLeavesNoTemporaryFile) {
    fs::path file = root / "record.json";
    const std::string binary("a\0b\xff", 4);
    ASSERT_TRUE(AtomicFile::Write(file, "old"));
    EXPECT_EQ(Mode(file), 0644u);

    ASSERT_TRUE(AtomicFile::Write(file, binary, 0600));
    EXPECT_EQ(AtomicFile::Read(file), binary);
    EXPECT_EQ(Mode(file), 0600u);
    EXPECT_EQ(Listing(root), std::set<std::string>{"record.json"});
}

TEST_F(AtomicFileTest, FailedRenameKeepsWhatWasThereAndLogsTheReason) {
    fs::path target = root / "taken";
    WriteText(target / "inside.txt", "kept");
    LogCapture log;

    EXPECT_FALSE(AtomicFile::Write(target, "new"));
    EXPECT_EQ(ReadText(target / "inside.txt"), "kept");
    EXPECT_EQ(Listing(root), (std::set<std::string>{"taken", "taken/inside.txt"}));
    EXPECT_TRUE(ErrorMentions(log, target.string()));
    EXPECT_TRUE(ErrorMentions(log, "Is a directory"));
}

TEST_F(AtomicFileTest, ReadOnlyFolderKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    fs::path file = root / "prefs";
    WriteText(file, "old");
    fs::permissions(root, fs::perms::owner_read | fs::perms::owner_exec);
    LogCapture log;

    EXPECT_FALSE(AtomicFile::Write(file, "new"));
    EXPECT_EQ(ReadText(file), "old");
    EXPECT_EQ(Listing(root), std::set<std::string>{"prefs"});
    EXPECT_TRUE(ErrorMentions(log, "Permission denied"));
}

TEST_F(AtomicFileTest, MissingFolderFailsAndMissingFileReadsAsNothingQuietly) {
    LogCapture log;
    EXPECT_FALSE(AtomicFile::Write(root / "no-such-folder" / "file", "x"));
    EXPECT_EQ(log.Lines().size(), 1u);

    log.Clear();
    EXPECT_FALSE(AtomicFile::Read(root / "absent"));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(AtomicFile::Read(root));
    EXPECT_EQ(log.Lines().size(), 1u);
}
