#include "online/RegisteredUser.h"

#include "core/Globals.h"
#include "online/AuthenticationInfo.h"
#include "online/SessionManager.h"
#include "online/WebserverManager.h"

#include <nlohmann/json.hpp>

#include <memory>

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
    Globals::authenticationInfo =
        std::make_shared<AuthenticationInfo>(username, email_address, session_id, confirmed_email);
    if (WebserverManager* webserver = Globals::webserverManager.Get()) webserver->playerID = player_id;
    if (SessionManager* session = Globals::sessionManager.Get()) {
        session->playerPreferences.clear();
        session->username = username;
        session->LoadPreferences();
    }
}

} // namespace Velmora
