#pragma once

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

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
};

} // namespace Velmora::Helpers
