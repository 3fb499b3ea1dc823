#pragma once

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora::Helpers {

class JsonHelper {
public:
    // The record a bare array is read into.
    template <typename T> struct Wrapper {
        std::vector<T> array;

        friend void from_json(const nlohmann::json& j, Wrapper& wrapper) {
            j.at("array").get_to(wrapper.array);
        }
    };

    // The elements of the JSON array text `json`, each read with T's from_json. Text that does not
    // read as an array of T is logged and gives an empty list.
    template <typename T> static std::vector<T> getJsonArray(std::string_view json) {
        const std::string wrapped = "{ \"array\": " + std::string(json) + "}";
        try {
            return nlohmann::json::parse(wrapped).get<Wrapper<T>>().array;
        } catch (const nlohmann::json::exception& error) {
            Engine::Log::Error(std::string("JsonHelper::getJsonArray::Can't read the array: ") +
                               error.what());
            return {};
        }
    }

    // Service replies are read member by member by their JSON type: a member of another type reads
    // as absent, so a reply of unexpected shape never throws and its request always completes.

    // The object the text holds; nothing when the text is not a JSON object.
    static std::optional<nlohmann::json> ParseObject(std::string_view text);
    // A string member.
    static std::optional<std::string> Text(const nlohmann::json& object, const char* key);
    // An id, which the service has sent both as text and as a whole number.
    static std::optional<std::string> Id(const nlohmann::json& object, const char* key);
    // A boolean member, or the texts "true", "false", "1", "0" and the numbers 1 and 0 that the
    // service sends for flags.
    static std::optional<bool> Flag(const nlohmann::json& object, const char* key);
    // A whole-number member that fits 32 bits.
    static std::optional<std::int32_t> Int32(const nlohmann::json& object, const char* key);
    // An array member; null when absent or of another type.
    static const nlohmann::json* Array(const nlohmann::json& object, const char* key);
};

} // namespace Velmora::Helpers
