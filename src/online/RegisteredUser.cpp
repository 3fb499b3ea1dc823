/*
 * Turns a registration reply into a user record and feeds it to the same sign-in step that takes
 * an authentication response.
 */
#include "online/RegisteredUser.h"

#include "core/Globals.h"
#include "core/JsonHelper.h"
#include "online/AuthenticationResponseDto.h"

namespace Velmora {

std::optional<RegisteredUser> RegisteredUser::FromJson(std::string_view text) {
    using Helpers::JsonHelper;
    const auto record = JsonHelper::ParseObject(text);
    if (!record) return std::nullopt;
    RegisteredUser user;
    user.session_id = JsonHelper::Id(*record, "session_id").value_or("");
    user.player_id = JsonHelper::Id(*record, "player_id").value_or("");
    user.username = JsonHelper::Text(*record, "username").value_or("");
    user.email_address = JsonHelper::Text(*record, "email_address").value_or("");
    user.confirmed_email = JsonHelper::Flag(*record, "confirmed_email").value_or(user.confirmed_email);
    // Just these two fields are required. A record with nothing else still passes, with an empty
    // player id and e-mail address and confirmed_email false.
    if (user.username.empty() || user.session_id.empty()) return std::nullopt;
    return user;
}

void RegisteredUser::SignIn() const {
    AuthenticationResponseDto record;
    record.session_id = session_id;
    record.player_id = player_id;
    record.username = username;
    // An empty address is not copied, so the field keeps its default and "none given" stays
    // distinct from an address.
    if (!email_address.empty()) record.email_address = email_address;
    record.confirmed_email = confirmed_email;
    // A new account has no preferences yet: the settings start from their defaults.
    record.preferences.emplace();
    Globals::SignedIn(record);
}

} // namespace Velmora
