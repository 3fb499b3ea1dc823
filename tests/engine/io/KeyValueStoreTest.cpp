/*
 * Tests a typed key-value store that keeps its entries in device_prefs.json in the current data
 * folder. A setter or a deletion reaches the disk without a separate save call, and a getter
 * returns the caller's default when the key is absent or holds another type. Restart() drops the
 * state in memory, so that what is read afterwards must come from the file.
 */
#include "engine/io/KeyValueStore.h"

#include "engine/io/TempFolderTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sys/stat.h>

using Engine::KeyValueStore;
using Engine::LogCapture;
namespace fs = std::filesystem;

class KeyValueStoreTest : public TempFolderTest {
protected:
    // What a new start of the program sees.
    void Restart() {
        // The reset has to come first, because it also discards the chosen data folder; SetRoot
        // then points the store back at the same file.
        Engine::StaticResets::ResetAll();
        Engine::DataFolder::SetRoot(root);
        Engine::Log::SetFile({});
    }

    fs::path File() const { return root / "device_prefs.json"; }
};

TEST_F(KeyValueStoreTest, ValueReadWithAnotherTypeReadsAsTheDefault) {
    EXPECT_FALSE(KeyValueStore::HasKey("volume"));
    EXPECT_EQ(KeyValueStore::GetInt("volume"), 0);
    EXPECT_EQ(KeyValueStore::GetInt("volume", 5), 5);

    KeyValueStore::SetInt("quality", 3);
    EXPECT_TRUE(KeyValueStore::HasKey("quality"));
    EXPECT_EQ(KeyValueStore::GetInt("quality", 9), 3);
    // The stored int 3 is not converted to 3.0 or "3"; a mismatch gives the default.
    EXPECT_EQ(KeyValueStore::GetFloat("quality", 1.5f), 1.5f);
    EXPECT_EQ(KeyValueStore::GetString("quality", "high"), "high");

    KeyValueStore::SetString("quality", "low");
    EXPECT_EQ(KeyValueStore::GetString("quality"), "low");
    // SetString replaced the type along with the value, so the key no longer reads as an int.
    EXPECT_EQ(KeyValueStore::GetInt("quality", 9), 9);

    KeyValueStore::SetFloat("volume", 0.25f);
    KeyValueStore::DeleteKey("quality");
    EXPECT_FALSE(KeyValueStore::HasKey("quality"));
    EXPECT_TRUE(KeyValueStore::HasKey("volume"));
    KeyValueStore::DeleteAll();
    EXPECT_FALSE(KeyValueStore::HasKey("volume"));
}

TEST_F(KeyValueStoreTest, EveryChangeIsOnDiskReadableOnlyByTheUser) {
    KeyValueStore::SetInt("lowest", std::numeric_limits<int>::min());
    KeyValueStore::SetFloat("volume", 0.1f);
    // JSON has no number for infinity, so this value needs a form of its own that still reads back
    // as a float.
    KeyValueStore::SetFloat("limit", std::numeric_limits<float>::infinity());
    KeyValueStore::SetString("user", "Zoë \"the nurse\"");
    KeyValueStore::SetString("gone", "soon");
    KeyValueStore::DeleteKey("gone");

    struct stat info {};
    ASSERT_EQ(::stat(File().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // The newline in the search shows that no digits follow. Widened to double, 0.1f would print
    // as 0.10000000149011612.
    EXPECT_NE(ReadText(File()).find("\"value\": 0.1\n"), std::string::npos) << ReadText(File());

    Restart();
    EXPECT_EQ(KeyValueStore::GetInt("lowest"), std::numeric_limits<int>::min());
    EXPECT_EQ(KeyValueStore::GetFloat("volume"), 0.1f);
    EXPECT_TRUE(std::isinf(KeyValueStore::GetFloat("limit")));
    EXPECT_EQ(KeyValueStore::GetString("user"), "Zoë \"the nurse\"");
    EXPECT_FALSE(KeyValueStore::HasKey("gone"));
    // The type is stored with the value, so after a restart a float still does not read as a
    // string.
    EXPECT_EQ(KeyValueStore::GetString("volume", "x"), "x");
}

TEST_F(KeyValueStoreTest, FollowsTheDataFolder) {
    KeyValueStore::SetString("server_url", "https://a.example");
    fs::path other = base / "other";
    fs::create_directories(other);
    Engine::DataFolder::SetRoot(other);
    // Values loaded from the first folder must not show through once the root changes.
    EXPECT_FALSE(KeyValueStore::HasKey("server_url"));
    KeyValueStore::SetString("server_url", "https://b.example");

    Engine::DataFolder::SetRoot(root);
    EXPECT_EQ(KeyValueStore::GetString("server_url"), "https://a.example");
}

TEST_F(KeyValueStoreTest, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    // The cases are: invalid JSON, an array at the top, text where an int belongs, an int above
    // 2147483647, an unknown type, and an entry that is not an object.
    const char* contents[] = {
        "{ not json",
        "[1, 2]",
        R"({"a": {"type": "int", "value": "three"}})",
        R"({"a": {"type": "int", "value": 3000000000}})",
        R"({"a": {"type": "colour", "value": 1}})",
        R"({"a": 4})",
    };
    for (const char* text : contents) {
        Restart();
        // Without this, the copy from the previous round could pass for the one expected now.
        fs::remove(root / "device_prefs.json.corrupt");
        WriteText(File(), text);
        LogCapture log;

        // This first read loads the file, finds it unusable and moves it aside.
        EXPECT_EQ(KeyValueStore::GetInt("a", 7), 7) << text;
        EXPECT_EQ(ReadText(root / "device_prefs.json.corrupt"), text);
        EXPECT_TRUE(ErrorMentions(log, "device_prefs.json.corrupt")) << text;

        KeyValueStore::SetInt("a", 1);
        // Saving starts a new file under the normal name and leaves the copy as it was.
        EXPECT_EQ(ReadText(root / "device_prefs.json.corrupt"), text);
        Restart();
        EXPECT_EQ(KeyValueStore::GetInt("a"), 1) << text;
    }
}
