#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The device's own settings: typed entries (whole number, decimal, text) in "device_prefs.json" in
// the data folder, readable by this user only. Every change is written at once, atomically. A value
// read with another type than it was stored with reads as the default.
class KeyValueStore {
public:
    static bool HasKey(std::string_view key);
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the store; false (and logged) when the file cannot be written.
    static bool Save();
};

} // namespace Engine
