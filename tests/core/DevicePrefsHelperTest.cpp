/*
 * Reads preferences through the helper before and after writing them straight to the key-value
 * store, in a temporary folder. The default counts only while the key is absent or holds another
 * type.
 */
#include "core/DevicePrefsHelper.h"

#include "engine/io/KeyValueStore.h"
#include "engine/io/TempFolderTest.h"

#include <gtest/gtest.h>

using Engine::KeyValueStore;
using Velmora::DevicePrefsHelper;

class DevicePrefsHelperTest : public TempFolderTest {};

TEST_F(DevicePrefsHelperTest, StoredValueWinsOverTheDefault) {
    EXPECT_EQ(
        DevicePrefsHelper::GetStringOrDefault(DevicePrefsHelper::PrefServerUrl, "https://default.example"),
        "https://default.example");
    EXPECT_EQ(DevicePrefsHelper::GetIntOrDefault("quality", 2), 2);
    EXPECT_EQ(DevicePrefsHelper::GetFloatOrDefault("volume", 0.5f), 0.5f);

    // Written under the literal key and read through the constant, which pins the constant's text:
    // changing it would lose values already stored.
    KeyValueStore::SetString("server_url", "https://local.example");
    KeyValueStore::SetString("user", "");
    // Zero is a stored value like others: the helper must return 0 here, not the default 2, so it
    // can't test the value itself for being set.
    KeyValueStore::SetInt("quality", 0);
    KeyValueStore::SetFloat("volume", 0.75f);
    EXPECT_EQ(DevicePrefsHelper::GetStringOrDefault(DevicePrefsHelper::PrefServerUrl, "x"),
              "https://local.example");
    EXPECT_EQ(DevicePrefsHelper::GetStringOrDefault(DevicePrefsHelper::PrefUsername, "guest"), "");
    EXPECT_EQ(DevicePrefsHelper::GetIntOrDefault("quality", 2), 0);
    EXPECT_EQ(DevicePrefsHelper::GetFloatOrDefault("volume", 0.5f), 0.75f);
}

TEST_F(DevicePrefsHelperTest, KeyOfAnotherTypeYieldsTheDefault) {
    KeyValueStore::SetInt(DevicePrefsHelper::PrefPersistentLoginToken, 42);
    EXPECT_EQ(DevicePrefsHelper::GetStringOrDefault("persistent_login_token", "none"), "none");
    EXPECT_EQ(DevicePrefsHelper::GetFloatOrDefault("persistent_login_token", 1.f), 1.f);
}
