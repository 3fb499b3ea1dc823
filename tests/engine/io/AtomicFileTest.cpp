/*
 * Checks that AtomicFile either replaces a file completely or leaves the old content alone. The
 * new content goes into a hidden temporary file that is renamed over the target, so the tests list
 * the folder afterwards to show that no such file remains, even after a failure. Leftovers of
 * interrupted saves are recognised by name through IsTemporary and cleared by RemoveLeftovers.
 */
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
        // The mask drops the file type bits of st_mode and keeps the nine permission bits.
        return info.st_mode & 0777;
    }
};

TEST_F(AtomicFileTest, ReplacesTheFileWithTheGivenModeAndLeavesNoTemporaryFile) {
    fs::path file = root / "record.json";
    // The explicit length keeps the bytes after the embedded NUL; without it the string would end
    // after "a".
    const std::string binary("a\0b\xff", 4);
    ASSERT_TRUE(AtomicFile::Write(file, "old"));
    EXPECT_EQ(Mode(file), 0644u);

    // The mode comes from this call, not from the file being replaced, which had the default 0644.
    ASSERT_TRUE(AtomicFile::Write(file, binary, 0600));
    EXPECT_EQ(AtomicFile::Read(file), binary);
    EXPECT_EQ(Mode(file), 0600u);
    EXPECT_EQ(Listing(root), std::set<std::string>{"record.json"});
}

TEST_F(AtomicFileTest, FailedRenameKeepsWhatWasThereAndLogsTheReason) {
    fs::path target = root / "taken";
    // A folder occupies the target name, and a file cannot be renamed over a folder, so the write
    // fails at its last step.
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
    // Without write permission on the folder no new entry can be created in it, so the save fails
    // before the old file is touched.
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
    // An absent file is an ordinary case and logs nothing, whereas a folder in place of a file is
    // an error and logs one line.
    EXPECT_FALSE(AtomicFile::Read(root / "absent"));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(AtomicFile::Read(root));
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(AtomicFileTest, TemporaryFilesAreKnownByTheirWholeName) {
    for (const char* name : {".record.json.tmp-Ab12Cd", ".20261229170000.tmp-000000", ".a.tmp-zzzzzz"})
        EXPECT_TRUE(AtomicFile::IsTemporary(root / name)) << name;
    // In order, these fail for: no leading dot, no name before ".tmp-", a suffix of five
    // characters, one of seven, a dash within the suffix, and no suffix at all in the last two.
    for (const char* name : {"record.json.tmp-Ab12Cd", ".tmp-Ab12Cd", "..tmp-Ab12C", ".record.tmp-Ab12Cde",
                             ".record.tmp-Ab-2Cd", ".record.json", "record.json"})
        EXPECT_FALSE(AtomicFile::IsTemporary(root / name)) << name;
}

// Leftovers anywhere below the folder go; everything else, hidden files too, stays.
TEST_F(AtomicFileTest, RemovingLeftoversTakesOnlyTemporaryFiles) {
    WriteText(root / ".device_prefs.json.tmp-Ab12Cd", "{\"half");
    WriteText(root / "PlayerLogs" / ".20261229170000.tmp-q1W2e3", "{}");
    WriteText(root / "PlayerLogs" / "20261229170000", "{}");
    WriteText(root / ".hidden", "mine");
    // The name matches the pattern, but this is a folder, so it stays and the count is 2.
    fs::create_directories(root / ".folder.tmp-Ab12Cd");

    LogCapture logs;
    EXPECT_EQ(AtomicFile::RemoveLeftovers(root), 2);
    EXPECT_EQ(Listing(root), (std::set<std::string>{".folder.tmp-Ab12Cd", ".hidden", "PlayerLogs",
                                                   "PlayerLogs/20261229170000"}));
    EXPECT_TRUE(logs.Contains("AtomicFile::RemoveLeftovers::Removed " + (root / "PlayerLogs" / ".20261229170000.tmp-q1W2e3").string() +
                              ", left by an interrupted save."));
    EXPECT_EQ(logs.Lines().size(), 2u);
}
