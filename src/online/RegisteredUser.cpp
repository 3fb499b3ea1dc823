#include "online/RegisteredUser.h"

#include "core/Globals.h"
#include "online/AuthenticationResponseDto.h"

#include <nlohmann/json.hpp>

namespace Velmora {

namespace {

std::string TextField(const nlohmann::json& record, const char* name) {
    const auto field = record.find(name);
    return field != record.end() && field->is_string() ? field->get<std::string>() : std::string();
}

} // namespace

std::optional<RegisteredUser> RegisteredUser::FromJson(std::string_view text) {
    const auto record = nlohmann::json::parse(text, nullptr, false);
    if (!record.is_object()) return std::nullopt;
    RegisteredUser user;
    user.session_id = TextField(record, "session_id");
    user.player_id = TextField(record, "player_id");
    user.username = TextField(record, "username");
    user.email_address = TextField(record, "email_address");
    if (const auto confirmed = record.find("confirmed_email");
        confirmed != record.end() && confirmed->is_boolean())
        user.confirmed_email = confirmed->get<bool>();
    if (user.username.empty() || user.session_id.empty()) return std::nullopt;
    return user;
}

void RegisteredUser::SignIn() const {
    AuthenticationResponseDto record;
    record.session_id = session_id;
    record.player_id = player_id;
    record.username = username;
    if (!email_address.empty()) record.email_address = email_address;
    record.confirmed_email = confirmed_email;
    // A new account has no preferences yet: the settings start from their defaults.
    record.preferences.emplace();
    Globals::SignedIn(record);
}

} // namespace Velmora
