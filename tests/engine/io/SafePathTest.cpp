/*
 * Checks the rules for building paths from untrusted names. IsSafeName judges a single name, Join
 * and JoinUnder return a path or nothing, and IsInside decides whether a path lies at or below the
 * root once ".." and links are taken into account.
 */
#include "engine/io/SafePath.h"

#include "engine/io/TempFolderTest.h"

#include <gtest/gtest.h>

#include <string>

using Engine::SafePath;
namespace fs = std::filesystem;

TEST(SafePath, TellsSafeNamesFromUnsafeOnes) {
    // Dots are refused just when the whole name is "." or "..", so names that merely begin or end
    // with them pass.
    for (std::string name :
         {"scenario.xml", "My Scenario_en_GB", "..hidden", "a..", ".profile", "caf\xc3\xa9"})
        EXPECT_TRUE(SafePath::IsSafeName(name)) << name;
    for (std::string name :
         {std::string(""), std::string("."), std::string(".."), std::string("a/b"), std::string("/etc"),
          std::string("a\\b"), std::string("\\server"), std::string("nul\0inside", 10),
          std::string("tab\there"), std::string("line\n"), std::string("\x7f")})
        EXPECT_FALSE(SafePath::IsSafeName(name)) << name;
}

class SafePathJoin : public TempFolderTest {};

TEST_F(SafePathJoin, JoinsOnlySafeNamesThatStayUnderTheRoot) {
    EXPECT_EQ(SafePath::Join(root, "Scenarios", "A_en_GB"), root / "Scenarios" / "A_en_GB");
    // Join takes one name per argument, while JoinUnder splits its argument at the slashes.
    EXPECT_EQ(SafePath::JoinUnder(root, "A_en_GB/Images/pic.png"), root / "A_en_GB" / "Images" / "pic.png");

    EXPECT_FALSE(SafePath::Join(root, ".."));
    EXPECT_FALSE(SafePath::Join(root, "a", "../../x"));
    EXPECT_FALSE(SafePath::Join(root, "/etc/passwd"));
    // Empty and "." components are refused rather than tidied away, so "a//b", "a/./b" and "a/"
    // give nothing.
    for (const char* relative :
         {"", "a/../../x", "../x", "/etc/passwd", "a//b", "a/./b", "a/", "a\\..\\..\\x"})
        EXPECT_FALSE(SafePath::JoinUnder(root, relative)) << relative;
}

TEST_F(SafePathJoin, RefusesToJoinThroughALinkThatLeavesTheRoot) {
    fs::create_directory(base / "outside");
    fs::create_directory_symlink(base / "outside", root / "escape");
    fs::create_directory(root / "inner");
    fs::create_directory_symlink(root / "inner", root / "shortcut");

    EXPECT_FALSE(SafePath::Join(root, "escape", "file"));
    EXPECT_FALSE(SafePath::JoinUnder(root, "escape/file"));
    EXPECT_FALSE(SafePath::IsInside(root, root / "escape"));
    // A link whose target stays in the root is accepted, and the result keeps the link's name
    // instead of resolving it.
    EXPECT_EQ(SafePath::JoinUnder(root, "shortcut/file"), root / "shortcut" / "file");
}

TEST_F(SafePathJoin, InsideMeansTheRootOrBelowItNotASharedPrefix) {
    EXPECT_TRUE(SafePath::IsInside(root, root));
    EXPECT_TRUE(SafePath::IsInside(root, root / "a" / "b"));
    EXPECT_TRUE(SafePath::IsInside(root / "", root / "a"));
    // Comparing the paths as plain text could accept a sibling folder whose name starts with the
    // root's.
    EXPECT_FALSE(SafePath::IsInside(root, base / "data-other" / "a"));
    // The first ".." returns to the root and the second leaves it for base.
    EXPECT_FALSE(SafePath::IsInside(root, root / "a" / ".." / ".."));
    EXPECT_FALSE(SafePath::IsInside(root, base));
}
