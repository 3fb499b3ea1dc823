#include "core/JsonHelper.h"

#include <limits>

namespace Velmora::Helpers {

namespace {
const nlohmann::json* Member(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}
} // namespace

std::optional<nlohmann::json> JsonHelper::ParseObject(std::string_view text) {
    auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    return parsed;
}

std::optional<std::string> JsonHelper::Text(const nlohmann::json& object, const char* key) {
    const auto* member = Member(object, key);
    if (!member || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

std::optional<std::string> JsonHelper::Id(const nlohmann::json& object, const char* key) {
    const auto* member = Member(object, key);
    if (!member) return std::nullopt;
    if (member->is_string()) return member->get<std::string>();
    if (member->is_number_unsigned()) return std::to_string(member->get<std::uint64_t>());
    if (member->is_number_integer()) return std::to_string(member->get<std::int64_t>());
    return std::nullopt;
}

std::optional<bool> JsonHelper::Flag(const nlohmann::json& object, const char* key) {
    const auto* member = Member(object, key);
    if (!member) return std::nullopt;
    if (member->is_boolean()) return member->get<bool>();
    if (member->is_number_integer()) {
        const auto number = member->get<std::int64_t>();
        if (number == 0 || number == 1) return number == 1;
        return std::nullopt;
    }
    if (member->is_string()) {
        const auto& text = member->get_ref<const std::string&>();
        if (text == "true" || text == "1") return true;
        if (text == "false" || text == "0") return false;
    }
    return std::nullopt;
}

std::optional<std::int32_t> JsonHelper::Int32(const nlohmann::json& object, const char* key) {
    const auto* member = Member(object, key);
    if (!member || !member->is_number_integer()) return std::nullopt;
    if (member->is_number_unsigned()) {
        const auto number = member->get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
        return static_cast<std::int32_t>(number);
    }
    const auto number = member->get<std::int64_t>();
    if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(number);
}

const nlohmann::json* JsonHelper::Array(const nlohmann::json& object, const char* key) {
    const auto* member = Member(object, key);
    return member && member->is_array() ? member : nullptr;
}

} // namespace Velmora::Helpers
