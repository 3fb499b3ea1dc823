/*
 * Exercises packing, listing, reading and extracting of zip packages against real files in the
 * per-test data folder. Honest packages come from Zip itself, while odd or hostile ones come from
 * ZipBuilder, which writes names unchecked. The refusal tests look at the disk as well as at the
 * result, since a refused package must leave nothing behind. They keep the package in `base`,
 * beside `root`, so that a listing of `root` shows just what extraction wrote.
 */
#include "engine/io/Zip.h"

#include "engine/io/TempFolderTest.h"
#include "engine/io/ZipBuilder.h"

#include <gtest/gtest.h>

using Engine::LogCapture;
using Engine::Zip;
namespace fs = std::filesystem;

class ZipTest : public TempFolderTest {
protected:
    // The order of entries in an archive is not part of what is tested, so names are sorted before
    // comparing.
    static std::vector<std::string> Sorted(std::vector<std::string> names) {
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(ZipTest, PackageOfAFolderUnpacksIntoTheSameFolder) {
    fs::path folder = root / "Local" / "Ward Round_en_GB";
    // The explicit length keeps the two trailing zero bytes; together with the line endings they
    // would expose text handling of binary data.
    const std::string picture("\x89PNG\r\n\x1a\n\0\0", 10);
    WriteText(folder / "scenario.xml", "<scenario/>");
    WriteText(folder / "Images" / "chart.png", picture);
    // Left empty on purpose: it survives the round trip only if folders get entries of their own,
    // ending in "/".
    fs::create_directories(folder / "Audio");
    fs::path package = root / "Local" / "Ward Round_en_GB.zip";

    // The third argument puts the folder's own name in front of the entries; the call without it
    // further down yields "scenario.xml" instead of "Ward Round_en_GB/scenario.xml".
    ASSERT_TRUE(Zip::CreateFromDirectory(folder, package, true));
    EXPECT_EQ(
        Sorted(Zip::ListEntries(package).value()),
        (std::vector<std::string>{"Ward Round_en_GB/", "Ward Round_en_GB/Audio/", "Ward Round_en_GB/Images/",
                                  "Ward Round_en_GB/Images/chart.png", "Ward Round_en_GB/scenario.xml"}));
    EXPECT_EQ(Zip::ReadEntry(package, "Ward Round_en_GB/Images/chart.png"), picture);

    fs::path downloaded = root / "Downloaded";
    auto result = Zip::ExtractAll(package, downloaded);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(Listing(downloaded),
              (std::set<std::string>{"Ward Round_en_GB", "Ward Round_en_GB/Audio", "Ward Round_en_GB/Images",
                                     "Ward Round_en_GB/Images/chart.png", "Ward Round_en_GB/scenario.xml"}));
    EXPECT_EQ(ReadText(downloaded / "Ward Round_en_GB" / "Images" / "chart.png"), picture);

    // A second package replaces the first rather than adding to it.
    fs::remove(folder / "Images" / "chart.png");
    ASSERT_TRUE(Zip::CreateFromDirectory(folder, package));
    EXPECT_EQ(Sorted(Zip::ListEntries(package).value()),
              (std::vector<std::string>{"Audio/", "Images/", "scenario.xml"}));
    EXPECT_EQ(Listing(root / "Local").count(".Ward Round_en_GB.zip.tmp"), 0u);
}

TEST_F(ZipTest, ExtractionReplacesFilesAndReadsBackslashesAsSeparators) {
    WriteText(root / "target" / "scenario.xml", "old");
    // The backslash name must become a folder and a file, not one file with a backslash in its
    // name.
    ZipBuilder().File("scenario.xml", "new").File("Images\\pic.png", "pic").WriteTo(root / "package.zip");

    auto result = Zip::ExtractAll(root / "package.zip", root / "target");
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(ReadText(root / "target" / "scenario.xml"), "new");
    EXPECT_EQ(ReadText(root / "target" / "Images" / "pic.png"), "pic");
}

TEST_F(ZipTest, HostileEntryFailsTheWholeExtractionBeforeAnythingIsWritten) {
    // Names that climb, are absolute, carry a drive or hold an empty part, in both separator
    // styles, and a link whose own name is harmless.
    struct Case {
        const char* name;
        bool link;
    } cases[] = {
        {"../evil", false},           {"/tmp/evil", false},
        {"Images/../../evil", false}, {"Images\\..\\..\\evil", false},
        {"C:/evil", false},           {"\\evil", false},
        {"Images//evil", false},      {"escape", true},
    };
    for (const auto& c : cases) {
        fs::path package = base / "package.zip";
        ZipBuilder builder;
        // A good entry goes first, so an extractor that checked names while writing would leave
        // scenario.xml behind and fail the listing below.
        builder.File("scenario.xml", "<scenario/>");
        if (c.link)
            builder.Link(c.name, "/etc");
        else
            builder.File(c.name, "evil");
        builder.WriteTo(package);
        LogCapture log;

        auto result = Zip::ExtractAll(package, root / "target");
        EXPECT_FALSE(result.ok) << c.name;
        // The name is searched for as it was stored, so the error has to quote it with its
        // backslashes unconverted.
        EXPECT_NE(result.error.find(c.name), std::string::npos) << result.error;
        EXPECT_TRUE(ErrorMentions(log, c.name)) << c.name;
        // Even the target folder must not have been created.
        EXPECT_TRUE(Listing(root).empty()) << c.name;
        // The recursive listing of `base` also catches files that climbed out of the data folder.
        EXPECT_EQ(Listing(base), (std::set<std::string>{"data", "package.zip"})) << c.name;
    }
}

// A small package may announce more than it should hold, or name one entry twice (so that readers
// of it disagree about which one counts): refused before anything is written.
TEST_F(ZipTest, OversizedOrRepeatedEntriesFailTheWholeExtractionBeforeAnythingIsWritten) {
    // 100 bytes per entry and 150 in total: 101 bytes breaks the first limit, 100 + 51 = 151 the
    // second.
    const Zip::Limits limits{100, 150};
    const std::string fits(100, 'a');
    const struct {
        const char* what;
        // Held by value: File returns a reference to a temporary builder, which is copied here
        // before that temporary ends.
        ZipBuilder archive;
        const char* refusedEntry;
    } cases[] = {
        {"an entry over its limit", ZipBuilder().File("a.txt", "x").File("big.bin", fits + "b"), "big.bin"},
        {"entries over the total", ZipBuilder().File("a.bin", fits).File("b.bin", std::string(51, 'b')),
         "b.bin"},
        {"a name given twice", ZipBuilder().File("Images/p.png", "one").File("Images/p.png", "two"),
         "Images/p.png"},
        {"a file and a folder of one name", ZipBuilder().File("Audio", "x").File("Audio/", ""), "Audio/"},
    };
    for (const auto& c : cases) {
        c.archive.WriteTo(base / "package.zip");
        LogCapture log;
        const auto result = Zip::ExtractAll(base / "package.zip", root / "target", limits);
        EXPECT_FALSE(result.ok) << c.what;
        // The quotes tie the match to the whole entry name, so "Audio/" is told apart from the
        // "Audio" before it.
        EXPECT_NE(result.error.find(std::string("\"") + c.refusedEntry + "\""), std::string::npos)
            << c.what << ": " << result.error;
        EXPECT_TRUE(Listing(root).empty()) << c.what;
    }

    // Exactly at the limits is allowed.
    ZipBuilder().File("a.bin", fits).File("b.bin", std::string(50, 'b')).WriteTo(base / "package.zip");
    // 100 bytes meets the entry limit and 100 + 50 the total, so both bounds are inclusive.
    const auto result = Zip::ExtractAll(base / "package.zip", root / "target", limits);
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(ReadText(root / "target" / "a.bin"), fits);
}

TEST_F(ZipTest, RefusesToWriteThroughALinkAlreadyInTheTarget) {
    fs::create_directories(base / "outside");
    fs::create_directories(root / "target");
    // The entry name "escape/evil" is harmless by itself; it leads outside only through this link,
    // so checking names alone would miss it.
    fs::create_directory_symlink(base / "outside", root / "target" / "escape");
    ZipBuilder().File("escape/evil", "evil").WriteTo(root / "package.zip");

    EXPECT_FALSE(Zip::ExtractAll(root / "package.zip", root / "target").ok);
    EXPECT_TRUE(Listing(base / "outside").empty());
}

TEST_F(ZipTest, UnreadableArchivesAndMissingEntriesReadAsNothing) {
    // Begins with the letters of a zip signature, so a look at the first two bytes is not enough
    // to reject it.
    WriteText(root / "corrupt.zip", "PK this is not an archive");
    LogCapture log;
    auto result = Zip::ExtractAll(root / "corrupt.zip", root / "target");
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.empty());
    EXPECT_FALSE(Zip::ListEntries(root / "corrupt.zip"));
    EXPECT_FALSE(Zip::ReadEntry(root / "missing.zip", "scenario.xml"));
    // A failed extraction must not leave an empty target folder either.
    EXPECT_FALSE(fs::exists(root / "target"));

    ZipBuilder().File("scenario.xml", "x").WriteTo(root / "good.zip");
    // A readable archive without the entry gives the same empty result as a missing archive.
    EXPECT_FALSE(Zip::ReadEntry(root / "good.zip", "other.xml"));
}

// A temporary file of a killed save holds no data of the folder: it is never packed for upload.
TEST_F(ZipTest, TemporaryFilesOfInterruptedSavesAreNotArchived) {
    fs::path folder = root / "Ward_en_GB";
    WriteText(folder / "scenario.xml", "<scenario/>");
    // The folder holds a finished file and a half-written one; the listing must show just the
    // first.
    WriteText(folder / ".scenario.xml.tmp-Ab12Cd", "<scen");
    ASSERT_TRUE(Zip::CreateFromDirectory(folder, root / "Ward_en_GB.zip"));
    EXPECT_EQ(Zip::ListEntries(root / "Ward_en_GB.zip"), std::vector<std::string>{"scenario.xml"});
}

TEST_F(ZipTest, EmptyFolderMakesAnEmptyArchive) {
    fs::create_directories(root / "empty");
    ASSERT_TRUE(Zip::CreateFromDirectory(root / "empty", root / "empty.zip"));
    // An empty list is a successful answer, distinct from the missing value that an unreadable
    // archive gives.
    EXPECT_EQ(Zip::ListEntries(root / "empty.zip"), std::vector<std::string>{});
    // A missing source folder is a failure, and no package may appear for it.
    EXPECT_FALSE(Zip::CreateFromDirectory(root / "missing", root / "missing.zip"));
    EXPECT_FALSE(fs::exists(root / "missing.zip"));
}
