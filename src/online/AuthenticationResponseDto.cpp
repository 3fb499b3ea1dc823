#include "online/AuthenticationResponseDto.h"

#include <nlohmann/json.hpp>

namespace Velmora {

namespace {

std::string TextOf(const nlohmann::json& object, const char* key) {
    const auto field = object.find(key);
    if (field == object.end()) return {};
    // The service has sent ids both as text and as numbers.
    if (field->is_string()) return field->get<std::string>();
    if (field->is_number_integer()) return std::to_string(field->get<long long>());
    return {};
}

} // namespace

std::optional<AuthenticationResponseDto> AuthenticationResponseDto::FromJson(std::string_view json) {
    const auto object = nlohmann::json::parse(json, nullptr, false);
    if (!object.is_object()) return std::nullopt;
    AuthenticationResponseDto dto;
    dto.session_id = TextOf(object, "session_id");
    dto.player_id = TextOf(object, "player_id");
    dto.username = TextOf(object, "username");
    if (std::string email = TextOf(object, "email_address"); !email.empty())
        dto.email_address = std::move(email);
    const auto confirmed = object.find("confirmed_email");
    dto.confirmed_email = confirmed != object.end() && confirmed->is_boolean() && confirmed->get<bool>();
    if (const auto preferences = object.find("preferences");
        preferences != object.end() && preferences->is_array()) {
        dto.preferences.emplace();
        for (const auto& entry : *preferences)
            if (entry.is_object())
                dto.preferences->emplace_back(TextOf(entry, "simp_name"), TextOf(entry, "plap_value"));
    }
    return dto;
}

} // namespace Velmora
