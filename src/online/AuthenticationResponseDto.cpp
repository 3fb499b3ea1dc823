/*
 * Turns the JSON text of a sign-in reply into a record, with defaults for fields it cannot read,
 * so that only text that is no object yields nothing.
 */
#include "online/AuthenticationResponseDto.h"

#include "core/JsonHelper.h"

namespace Velmora {

std::optional<AuthenticationResponseDto> AuthenticationResponseDto::FromJson(std::string_view json) {
    using Helpers::JsonHelper;
    const auto object = JsonHelper::ParseObject(json);
    if (!object) return std::nullopt;
    AuthenticationResponseDto dto;
    // A missing id becomes an empty string, so a record alone does not prove that a session id was
    // sent.
    dto.session_id = JsonHelper::Id(*object, "session_id").value_or("");
    dto.player_id = JsonHelper::Id(*object, "player_id").value_or("");
    dto.username = JsonHelper::Id(*object, "username").value_or("");
    if (auto email = JsonHelper::Id(*object, "email_address"); email && !email->empty())
        dto.email_address = std::move(*email);
    dto.confirmed_email = JsonHelper::Flag(*object, "confirmed_email").value_or(false);
    if (const auto* preferences = JsonHelper::Array(*object, "preferences")) {
        // Created before the loop, so an empty list gives a present but empty vector, unlike a
        // reply with no list.
        dto.preferences.emplace();
        for (const auto& entry : *preferences)
            if (entry.is_object())
                dto.preferences->emplace_back(JsonHelper::Id(entry, "simp_name").value_or(""),
                                              JsonHelper::Id(entry, "plap_value").value_or(""));
    }
    return dto;
}

} // namespace Velmora
