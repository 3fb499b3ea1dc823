#include "online/LoggableReply.h"

#include "core/DevicePrefsHelper.h"
#include "core/Globals.h"
#include "engine/io/KeyValueStore.h"
#include "engine/text/CaseRules.h"
#include "online/AuthenticationInfo.h"

#include <nlohmann/json.hpp>

#include <array>

namespace Velmora {

namespace {

// True when something was hidden.
bool HideSecretMembers(nlohmann::ordered_json& value) {
    bool hidden = false;
    if (value.is_object()) {
        for (auto& [name, member] : value.items()) {
            if (LoggableReply::IsSecretName(name) && !member.is_null()) {
                member = LoggableReply::Hidden;
                hidden = true;
            } else {
                hidden = HideSecretMembers(member) || hidden;
            }
        }
    } else if (value.is_array()) {
        for (auto& item : value)
            hidden = HideSecretMembers(item) || hidden;
    }
    return hidden;
}

void CutOut(std::string& text, const std::string& secret) {
    if (secret.empty()) return;
    for (auto at = text.find(secret); at != std::string::npos; at = text.find(secret, at))
        text.replace(at, secret.size(), LoggableReply::Hidden);
}

} // namespace

bool LoggableReply::IsSecretName(std::string_view name) {
    const std::string lower = Engine::CaseRules::ToLowerInvariant(name);
    constexpr std::array<std::string_view, 3> secrets{"session", "token", "password"};
    for (std::string_view secret : secrets)
        if (lower.find(secret) != std::string::npos) return true;
    return false;
}

std::string LoggableReply::Mask(std::string_view replyText) {
    std::string text(replyText);
    auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    // Rewritten only when something was hidden, so other replies are logged as they came.
    if (!json.is_discarded() && HideSecretMembers(json))
        text = json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (Globals::authenticationInfo) CutOut(text, Globals::authenticationInfo->sessionId);
    CutOut(text, Engine::KeyValueStore::GetString(DevicePrefsHelper::PrefPersistentLoginToken));
    return text;
}

} // namespace Velmora
