#include "engine/io/KeyValueStore.h"

#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "engine/text/InvariantNumber.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <system_error>
#include <variant>

namespace Engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {
using Value = std::variant<int, float, std::string>;

constexpr const char* FileName = "device_prefs.json";
constexpr mode_t FileMode = 0600; // holds the sign-in token

struct StoreState {
    std::optional<fs::path> file; // the file the entries belong to; unset until first used
    std::map<std::string, Value, std::less<>> entries;
    bool writable = true; // false while an unreadable file could not be moved aside
};

StoreState& State() {
    static StoreState state;
    return state;
}

StaticReset reset{[] { State() = StoreState{}; }};

// On disk each entry keeps its type: {"key": {"type": "int" | "float" | "string", "value": ...}}.
json ToJson(const Value& value) {
    if (const int* number = std::get_if<int>(&value)) return {{"type", "int"}, {"value", *number}};
    if (const float* number = std::get_if<float>(&value)) {
        // The shortest decimal form, so 0.1 is written as 0.1; JSON has no NaN or infinity, so those go as
        // text.
        auto text = InvariantNumber::Format(*number);
        if (!std::isfinite(*number)) return {{"type", "float"}, {"value", text}};
        return {{"type", "float"}, {"value", InvariantNumber::ParseDouble(text).value_or(*number)}};
    }
    return {{"type", "string"}, {"value", std::get<std::string>(value)}};
}

std::optional<int> IntFromJson(const json& value) {
    constexpr auto Max = std::numeric_limits<int>::max();
    constexpr auto Min = std::numeric_limits<int>::min();
    if (value.is_number_unsigned() && value.get<std::uint64_t>() <= static_cast<std::uint64_t>(Max))
        return static_cast<int>(value.get<std::uint64_t>());
    if (value.is_number_integer() && !value.is_number_unsigned() && value.get<std::int64_t>() >= Min &&
        value.get<std::int64_t>() <= Max)
        return static_cast<int>(value.get<std::int64_t>());
    return std::nullopt;
}

std::optional<Value> FromJson(const json& entry) {
    if (!entry.is_object() || !entry.contains("type") || !entry.contains("value")) return std::nullopt;
    const json& type = entry["type"];
    const json& value = entry["value"];
    if (type == "int") {
        if (auto number = IntFromJson(value)) return *number;
    } else if (type == "float") {
        if (value.is_number()) return static_cast<float>(value.get<double>());
        if (value.is_string())
            if (auto number = InvariantNumber::ParseFloat(value.get<std::string>())) return *number;
    } else if (type == "string" && value.is_string()) {
        return value.get<std::string>();
    }
    return std::nullopt;
}

// Nothing, with `problem` set, when the text is not a store written by Save.
std::optional<std::map<std::string, Value, std::less<>>> Parse(const std::string& text,
                                                               std::string& problem) {
    json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        problem = "it is not a JSON object";
        return std::nullopt;
    }
    std::map<std::string, Value, std::less<>> entries;
    for (const auto& [key, entry] : document.items()) {
        auto value = FromJson(entry);
        if (!value) {
            problem = "the entry \"" + key + "\" is malformed";
            return std::nullopt;
        }
        entries.emplace(key, std::move(*value));
    }
    return entries;
}

// A file that cannot be read is kept for inspection instead of being overwritten by the next change.
void SetAside(StoreState& state, const fs::path& file, const std::string& problem) {
    fs::path aside = file;
    aside += ".corrupt";
    std::error_code ec;
    fs::rename(file, aside, ec);
    if (ec) {
        state.writable = false;
        Log::Error("KeyValueStore:: Could not read " + file.string() + " (" + problem +
                   ") nor move it aside: " + ec.message() + ". Changes are kept in memory only.");
        return;
    }
    Log::Error("KeyValueStore:: Could not read " + file.string() + " (" + problem + "). Moved it to " +
               aside.string() + " and started empty.");
}

void Load(StoreState& state, const fs::path& file) {
    state = StoreState{};
    state.file = file;
    std::error_code ec;
    if (fs::symlink_status(file, ec).type() == fs::file_type::not_found) return;
    std::string problem = "it cannot be read";
    if (auto text = AtomicFile::Read(file)) {
        if (auto entries = Parse(*text, problem)) {
            state.entries = std::move(*entries);
            return;
        }
    }
    SetAside(state, file, problem);
}

// The store of the current data folder, loaded on first use and again when the folder changes.
StoreState& Loaded() {
    auto& state = State();
    fs::path file = DataFolder::Root() / FileName;
    if (state.file != file) Load(state, file);
    return state;
}

template <typename T> const T* Find(std::string_view key) {
    auto& entries = Loaded().entries;
    auto found = entries.find(key);
    return found == entries.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Value value) {
    Loaded().entries.insert_or_assign(std::string(key), std::move(value));
    KeyValueStore::Save();
}
} // namespace

bool KeyValueStore::HasKey(std::string_view key) {
    return Loaded().entries.contains(key);
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) {
    const int* value = Find<int>(key);
    return value ? *value : defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) {
    const float* value = Find<float>(key);
    return value ? *value : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(defaultValue);
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void KeyValueStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void KeyValueStore::DeleteKey(std::string_view key) {
    auto& entries = Loaded().entries;
    auto found = entries.find(key);
    if (found == entries.end()) return;
    entries.erase(found);
    Save();
}

void KeyValueStore::DeleteAll() {
    Loaded().entries.clear();
    Save();
}

bool KeyValueStore::Save() {
    auto& state = Loaded();
    if (!state.writable) {
        Log::Error("KeyValueStore::Save:: Not writing " + state.file->string() +
                   ": the unreadable file there could not be moved aside.");
        return false;
    }
    json document = json::object();
    for (const auto& [key, value] : state.entries)
        document[key] = ToJson(value);
    std::error_code ec;
    fs::create_directories(state.file->parent_path(), ec);
    // Text that is not UTF-8 is written with replacement characters rather than failing every later save.
    return AtomicFile::Write(*state.file, document.dump(2, ' ', false, json::error_handler_t::replace) + "\n",
                             FileMode);
}

} // namespace Engine
