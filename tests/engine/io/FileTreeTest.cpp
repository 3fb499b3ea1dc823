/*
 * Exercises copying, moving, deleting and creating folders beneath a root that no operation may
 * leave. Paths may be relative to the root or absolute, and both forms go through the same
 * containment check. The tests compare the returned bool with the resulting tree and the captured
 * log, because a failed operation must also leave existing files as they were. The outside folder
 * lies next to the root under base, so that an escape would be visible there.
 */
#include "engine/io/FileTree.h"

#include "engine/io/TempFolderTest.h"

#include <gtest/gtest.h>

#include <functional>

using Engine::FileTree;
using Engine::LogCapture;
namespace fs = std::filesystem;

class FileTreeTest : public TempFolderTest {
protected:
    // Covers three cases a copy can get wrong: a file at the top, a binary file in a subfolder,
    // and an empty folder that a copy of files alone would miss.
    void MakeScenario(const fs::path& folder) {
        WriteText(folder / "scenario.xml", "<scenario/>");
        // The length of 5 includes the trailing NUL, so a copy that treated the content as text
        // would differ.
        WriteText(folder / "Images" / "a.png", std::string("\x89PNG\0", 5));
        fs::create_directories(folder / "Audio");
    }
};

TEST_F(FileTreeTest, CopiesAWholeTreeAndMergesIntoAnExistingFolder) {
    MakeScenario(root / "A");
    WriteText(root / "B" / "notes.txt", "mine");

    // The destination is absolute here and relative in the second copy below; both name the same
    // folder. The last argument decides whether existing files may be overwritten.
    ASSERT_TRUE(FileTree::CopyDirectory(root, "A", root / "B", false));
    EXPECT_EQ(Listing(root / "B"),
              (std::set<std::string>{"Audio", "Images", "Images/a.png", "notes.txt", "scenario.xml"}));
    EXPECT_EQ(ReadText(root / "B" / "Images" / "a.png"), ReadText(root / "A" / "Images" / "a.png"));

    WriteText(root / "A" / "scenario.xml", "<scenario version=\"2\"/>");
    ASSERT_TRUE(FileTree::CopyDirectory(root, "A", "B", true));
    EXPECT_EQ(ReadText(root / "B" / "scenario.xml"), "<scenario version=\"2\"/>");
}

TEST_F(FileTreeTest, FailedCopyRemovesWhatItCreatedAndKeepsWhatWasThere) {
    MakeScenario(root / "A");
    WriteText(root / "B" / "Images" / "a.png", "theirs");
    LogCapture log;

    EXPECT_FALSE(FileTree::CopyDirectory(root, "A", "B", false));
    // The copy stops at the existing a.png. Audio and scenario.xml must not remain from the
    // attempt, while Images stays because it was there before.
    EXPECT_EQ(Listing(root / "B"), (std::set<std::string>{"Images", "Images/a.png"}));
    EXPECT_EQ(ReadText(root / "B" / "Images" / "a.png"), "theirs");
    EXPECT_TRUE(ErrorMentions(log, "already exists"));

    // A link in the source fails the copy, which then leaves no trace of the new folder.
    fs::create_symlink(root / "A" / "scenario.xml", root / "A" / "Images" / "link.xml");
    EXPECT_FALSE(FileTree::CopyDirectory(root, "A", "C", false));
    EXPECT_FALSE(fs::exists(root / "C"));
}

TEST_F(FileTreeTest, CopyIntoItsOwnSubFolderCopiesOnlyWhatWasThereBefore) {
    MakeScenario(root / "A");
    // The destination lies inside the source, so a walk that picked up new entries would copy
    // Backup into itself. The listing below therefore has no Backup within Backup.
    ASSERT_TRUE(FileTree::CopyDirectory(root, "A", "A/Backup", false));
    EXPECT_EQ(Listing(root / "A" / "Backup"),
              (std::set<std::string>{"Audio", "Images", "Images/a.png", "scenario.xml"}));
}

TEST_F(FileTreeTest, RefusesEveryOperationThatReachesOutsideTheRoot) {
    fs::path outside = base / "outside";
    WriteText(outside / "secret.txt", "secret");
    MakeScenario(root / "A");
    fs::create_directory_symlink(outside, root / "escape");

    // Each operation is tried with a path that leaves the root by "..", by an absolute path or
    // through a link. "A/.." stays within the root but resolves to the root itself, which must not
    // be deleted either. The lambdas run in the loop below, on a tree that should stay unchanged
    // throughout.
    const std::vector<std::pair<const char*, std::function<bool()>>> operations = {
        {"copy from outside", [&] { return FileTree::CopyDirectory(root, outside, "B", false); }},
        {"copy to outside", [&] { return FileTree::CopyDirectory(root, "A", "../outside/A", false); }},
        {"copy through a link", [&] { return FileTree::CopyDirectory(root, "A", "escape/A", false); }},
        {"move to outside", [&] { return FileTree::Move(root, "A", outside / "A"); }},
        {"move from outside", [&] { return FileTree::Move(root, outside / "secret.txt", "secret.txt"); }},
        {"move through a link", [&] { return FileTree::Move(root, "escape/secret.txt", "secret.txt"); }},
        {"delete outside", [&] { return FileTree::DeleteRecursively(root, "../outside"); }},
        {"delete through a link", [&] { return FileTree::DeleteRecursively(root, "escape/secret.txt"); }},
        {"delete the root", [&] { return FileTree::DeleteRecursively(root, "A/.."); }},
        {"create outside", [&] { return FileTree::CreateDirectories(root, "../outside/new"); }},
        {"create through a link", [&] { return FileTree::CreateDirectories(root, "escape/new"); }},
    };
    for (const auto& [what, operation] : operations) {
        // A fresh capture per operation keeps the refusal logged by one from satisfying the check
        // of the next.
        LogCapture log;
        EXPECT_FALSE(operation()) << what;
        EXPECT_TRUE(ErrorMentions(log, "Refused")) << what;
    }
    EXPECT_EQ(Listing(outside), std::set<std::string>{"secret.txt"});
    // "escape" is still listed as a link, without the content of its target.
    EXPECT_EQ(Listing(root), (std::set<std::string>{"A", "A/Audio", "A/Images", "A/Images/a.png",
                                                    "A/scenario.xml", "escape"}));
}

TEST_F(FileTreeTest, DeletesLinksWithoutFollowingThem) {
    fs::path outside = base / "outside";
    WriteText(outside / "secret.txt", "secret");
    MakeScenario(root / "A");
    // One link lies inside the deleted tree and the other is itself the target, since the two can
    // take different routes through the deletion.
    fs::create_directory_symlink(outside, root / "A" / "Images" / "escape");
    fs::create_directory_symlink(outside, root / "escape");

    EXPECT_TRUE(FileTree::DeleteRecursively(root, "A"));
    // Deleting the link itself is allowed because its entry lies in the root; a path leading
    // through it is refused.
    EXPECT_TRUE(FileTree::DeleteRecursively(root, root / "escape"));
    // A path that does not exist counts as deleted, so repeating a deletion succeeds.
    EXPECT_TRUE(FileTree::DeleteRecursively(root, "never-existed"));
    EXPECT_TRUE(Listing(root).empty());
    EXPECT_EQ(Listing(outside), std::set<std::string>{"secret.txt"});
}

TEST_F(FileTreeTest, MovesOnlyOntoAFreeName) {
    MakeScenario(root / "A");
    WriteText(root / "Taken" / "keep.txt", "keep");

    // Unlike a copy, a move does not merge into an existing folder. Moving a folder into itself or
    // moving a missing one fails too, and A must survive these attempts whole.
    EXPECT_FALSE(FileTree::Move(root, "A", "Taken"));
    EXPECT_FALSE(FileTree::Move(root, "A", "A/Inner"));
    EXPECT_FALSE(FileTree::Move(root, "Missing", "B"));
    EXPECT_EQ(Listing(root / "A"),
              (std::set<std::string>{"Audio", "Images", "Images/a.png", "scenario.xml"}));

    ASSERT_TRUE(FileTree::Move(root, "A", "B"));
    EXPECT_FALSE(fs::exists(root / "A"));
    EXPECT_EQ(ReadText(root / "B" / "scenario.xml"), "<scenario/>");
    EXPECT_EQ(ReadText(root / "Taken" / "keep.txt"), "keep");
}

TEST_F(FileTreeTest, CreatesNestedFoldersUnlessAFileIsInTheWay) {
    EXPECT_TRUE(FileTree::CreateDirectories(root, "Scenarios/Local"));
    // Asking for folders that already exist is a success.
    EXPECT_TRUE(FileTree::CreateDirectories(root, "Scenarios/Local"));
    EXPECT_TRUE(fs::is_directory(root / "Scenarios" / "Local"));

    WriteText(root / "file", "x");
    LogCapture log;
    // A file blocks the path as a parent in the first call and as the final name in the second.
    // Each logs one error, hence the count of 2.
    EXPECT_FALSE(FileTree::CreateDirectories(root, "file/sub"));
    EXPECT_FALSE(FileTree::CreateDirectories(root, "file"));
    EXPECT_EQ(ErrorsMentioning(log, "Could not create"), 2);
}
