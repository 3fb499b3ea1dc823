/*
 * Gives settings menus their shared life cycle and typed access to two stores. Start calls OnInit
 * and closing calls Save, both of which a derived menu is expected to override. Preferences go
 * through the session manager as text, while device settings go to the local key-value store as
 * numbers. Readers return whether a value was taken and leave the caller's variable alone when
 * nothing is stored, so it can be preset with a default.
 */
#include "ui/SettingsMenu.h"

#include "core/DevicePrefsHelper.h"
#include "core/Globals.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/io/KeyValueStore.h"
#include "engine/text/InvariantNumber.h"
#include "online/SessionManager.h"

#include <typeinfo>

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::SettingsMenu, Velmora::Menu, "Velmora.SettingsMenu") {
    type.Method("LoadPreferences", &SettingsMenu::LoadPreferences).Method("Save", &SettingsMenu::Save);
}

namespace {

using Engine::InvariantNumber;
using Engine::KeyValueStore;
using Engine::Log;

// Shared by the integer and float readers, which differ only in the parser passed in. The number
// is assigned only after parsing succeeds: with 5 preset and "abc" stored, it stays 5 and the
// result is false.
template <typename Number>
bool ReadNumber(std::string_view key, Number& number, std::optional<Number> (*parse)(std::string_view)) {
    const std::optional<std::string> stored = SettingsMenu::ReadPreferenceText(key);
    if (!stored) return false;
    const std::optional<Number> parsed = parse(*stored);
    if (!parsed) {
        Log::Warning("SettingsMenu::ReadPreference::The stored " + std::string(key) + " \"" + *stored +
                     "\" is not a number; the setting keeps its value.");
        return false;
    }
    number = *parsed;
    return true;
}

} // namespace

void SettingsMenu::Start() {
    OnInit();
}

void SettingsMenu::close(bool playSound, bool immediately) {
    Menu::close(playSound, immediately);
    // Save is virtual, so each close runs the derived menu's version, whether or not a setting was
    // changed.
    Save();
}

bool SettingsMenu::IsPlainSettingsMenu() const {
    // Because the class is polymorphic, typeid gives the type of the actual object. The result is
    // true only for a SettingsMenu itself, so the base OnInit and Save stay silent there and warn
    // when a derived class reaches them.
    return typeid(*this) == typeid(SettingsMenu);
}

void SettingsMenu::OnInit() {
    if (IsPlainSettingsMenu()) return;
    Log::Warning("SettingsMenu::OnInit:: The OnInit method must be overriden by any class which extends "
                 "SettingsMenu. This method should not be called here.");
}

void SettingsMenu::Save() {
    if (IsPlainSettingsMenu()) return;
    Log::Warning("SettingsMenu::Save:: The Save method must be overriden by any class which extends "
                 "SettingsMenu. This method should not be called here.");
}

std::optional<std::string> SettingsMenu::ReadPreferenceText(std::string_view key) {
    const SessionManager* session = Globals::sessionManager.Get();
    // No session and no stored preference look the same to the caller; both give nullopt.
    if (!session || !session->HasPreference(key)) return std::nullopt;
    return session->GetPreference(key);
}

bool SettingsMenu::ReadPreference(std::string_view key, bool& flag) {
    const std::optional<std::string> stored = ReadPreferenceText(key);
    if (!stored) return false;
    // An empty parse result compares unequal to 1, so "1" sets the flag and "0", "2" or "abc"
    // clear it. Unlike the number readers, this one returns true for unreadable text as well.
    flag = InvariantNumber::ParseInt32(*stored) == 1;
    return true;
}

bool SettingsMenu::ReadPreference(std::string_view key, std::int32_t& number) {
    return ReadNumber(key, number, &InvariantNumber::ParseInt32);
}

bool SettingsMenu::ReadPreference(std::string_view key, float& number) {
    return ReadNumber(key, number, &InvariantNumber::ParseFloat);
}

void SettingsMenu::SavePreferenceText(std::string_view key, const std::string& value) {
    SessionManager* session = Globals::sessionManager.Get();
    // Without a session the value is dropped with a warning; it is not queued for later.
    if (!session) {
        Log::Warning("SettingsMenu::SavePreference::No session manager; " + std::string(key) +
                     " is not stored.");
        return;
    }
    session->SavePreference(std::string(key), value);
}

void SettingsMenu::SavePreference(std::string_view key, bool flag) {
    // The bool reader tests for the number 1, so these two texts must stay in step with it.
    SavePreferenceText(key, flag ? "1" : "0");
}

void SettingsMenu::SavePreference(std::string_view key, std::int32_t number) {
    // Formatting and parsing both go through InvariantNumber, so the text written here is in the
    // form the reader expects.
    SavePreferenceText(key, InvariantNumber::Format(number));
}

void SettingsMenu::SavePreference(std::string_view key, float number) {
    SavePreferenceText(key, InvariantNumber::Format(number));
}

bool SettingsMenu::ReadDeviceSetting(std::string_view key, std::int32_t& number) {
    // The key is checked first because the fallback alone could not tell the caller whether
    // anything was stored.
    if (!KeyValueStore::HasKey(key)) return false;
    number = DevicePrefsHelper::GetIntOrDefault(key, number);
    return true;
}

bool SettingsMenu::ReadDeviceSetting(std::string_view key, float& number) {
    if (!KeyValueStore::HasKey(key)) return false;
    number = DevicePrefsHelper::GetFloatOrDefault(key, number);
    return true;
}

void SettingsMenu::SaveDeviceSetting(std::string_view key, std::int32_t number) {
    KeyValueStore::SetInt(key, number);
    // The store is saved after each single write, so a caller needs no separate save step.
    KeyValueStore::Save();
}

void SettingsMenu::SaveDeviceSetting(std::string_view key, float number) {
    KeyValueStore::SetFloat(key, number);
    KeyValueStore::Save();
}

} // namespace Velmora
