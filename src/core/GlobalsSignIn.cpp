/*
 * Carries a successful sign-in reply into the shared session state. SignedIn is the entry point:
 * it goes through the registry's virtual step when a registry exists and otherwise runs the same
 * base steps directly. PostSignIn fixes their order: user name, session record and preferences,
 * remembered name on the device, then the agreement check. A missing manager skips only its own
 * part, so the later steps still run.
 */
#include "core/DevicePrefsHelper.h"
#include "core/Globals.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/KeyValueStore.h"
#include "online/AuthenticateRequest.h"
#include "online/AuthenticationInfo.h"
#include "online/AuthenticationResponseDto.h"
#include "online/SessionManager.h"
#include "online/SignInChain.h"
#include "online/WebserverManager.h"
#include "scenario/ScenarioManager.h"

#include <memory>

namespace Velmora {

void Globals::OnAuthenticate(const AuthenticationResponseDto& record) {
    AuthenticateRequest::sessionStartTime = static_cast<float>(Engine::Time::time());
    // A new record replaces the old one instead of changing it, so code still holding the former
    // pointer keeps the former user's data. A reply without an e-mail address is recorded with an
    // empty one.
    authenticationInfo = std::make_shared<AuthenticationInfo>(
        record.username, record.email_address.value_or(""), record.session_id, record.confirmed_email);
    if (WebserverManager* manager = webserverManager.Get()) {
        // The web server manager receives the player's id and leaves offline mode together, so it
        // is not marked online under the previous id.
        manager->playerID = record.player_id;
        manager->offline = false;
    } else {
        Engine::Log::Error("Error::AuthenticateRequest::HandleResponse::No Globals.webserverManager was "
                           "found! Could not save authenticated session data!");
    }
    // An empty list clears the preferences; no list at all leaves them as they are.
    if (SessionManager* session = sessionManager.Get(); session && record.preferences) {
        // Cleared first so that no entry of the previous list survives. If a name occurs twice in
        // the reply, the later value wins: "a" as "1" and then "a" as "2" leaves "2".
        session->playerPreferences.clear();
        for (const Preference& preference : *record.preferences) {
            Engine::Log::Info("AuthenticateRequest::HandleResponse Setting preference " +
                              preference.simp_name + " to " + preference.plap_value);
            session->playerPreferences[preference.simp_name] = preference.plap_value;
        }
        // Runs once, after the whole list is stored, so the reload doesn't see a half-filled set.
        session->LoadPreferences();
    }
    // The user's rights decide what the catalogue lists.
    if (ScenarioManager* catalogue = scenarioManager.Get()) catalogue->GetManifest(true);
}

void Globals::PostSignIn(const AuthenticationResponseDto& record) {
    // The user name comes first: the settings reloaded below read the user's preferences only while
    // a user is named.
    if (SessionManager* session = sessionManager.Get()) session->username = record.username;
    OnAuthenticate(record);
    Engine::KeyValueStore::SetString(DevicePrefsHelper::PrefUsername, record.username);
    // Comes last because it moves the sign-in on to its next step, by which time the session is
    // recorded.
    SignInChain::CheckEula();
}

void Globals::OnInitialAuthenticate(const AuthenticationResponseDto& record) {
    PostSignIn(record);
}

void Globals::SignedIn(const AuthenticationResponseDto& record) {
    // The call is virtual, so a registry of a derived class runs its own step. PostSignIn is
    // static and therefore also works with no registry.
    if (Globals* registry = instance.Get())
        registry->OnInitialAuthenticate(record);
    else
        PostSignIn(record);
}

} // namespace Velmora
