#pragma once

#include "ui/Menu.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velmora {

// Base of the settings menus. Each keeps its settings in static fields that the rest of the program
// reads directly, loads them before its first frame and saves them on every close. Per-user values
// go through the session manager (and so follow the user to other devices); device-only values stay
// in the device's key-value store.
class SettingsMenu : public Menu {
public:
    // Runs OnInit only: a settings menu never opens by itself at start.
    void Start() override;
    using Menu::close;
    // Every way of closing stores the settings.
    void close(bool playSound, bool immediately) override;
    virtual void OnInit();
    virtual void Save();
    // Reads the stored values into the statics; the session manager calls it after every sign-in.
    virtual void LoadPreferences() {}

    // Storage shared by every settings menu (and the quality menu, which is a plain menu).
    // Per-user values: read only when the session manager exists and holds the key, otherwise the
    // target keeps its value. A stored number that does not parse also leaves it (logged).
    static std::optional<std::string> ReadPreferenceText(std::string_view key);
    // True exactly when the stored text is the whole number 1.
    static bool ReadPreference(std::string_view key, bool& flag);
    static bool ReadPreference(std::string_view key, std::int32_t& number);
    static bool ReadPreference(std::string_view key, float& number);
    // Without a session manager nothing is stored (logged).
    static void SavePreferenceText(std::string_view key, const std::string& value);
    // A literal would otherwise be taken as a flag.
    static void SavePreference(std::string_view key, const char* value) = delete;
    static void SavePreference(std::string_view key, bool flag);
    static void SavePreference(std::string_view key, std::int32_t number);
    static void SavePreference(std::string_view key, float number);

    // Device-only values: read only when the key exists; a value stored with another type leaves
    // the target as it is.
    static bool ReadDeviceSetting(std::string_view key, std::int32_t& number);
    static bool ReadDeviceSetting(std::string_view key, float& number);
    static void SaveDeviceSetting(std::string_view key, std::int32_t number);
    static void SaveDeviceSetting(std::string_view key, float number);

private:
    bool IsPlainSettingsMenu() const;
};

} // namespace Velmora
