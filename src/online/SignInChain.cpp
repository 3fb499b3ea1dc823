/*
 * Leads a user from a stored token, or from a completed sign-in, through the agreement check and
 * the e-mail confirmation to the first-time setup. Each step either starts the next one or opens a
 * menu and returns; replies of web requests and the buttons of the agreement menu carry control
 * onward later. The steps look up the managers and the authentication record in Globals each time
 * they run, because these can change while a request is in flight or a menu is open.
 * `firstTimeSetup` has to be set before the last step is reached.
 */
#include "online/SignInChain.h"

#include "core/DevicePrefsHelper.h"
#include "core/Globals.h"
#include "core/MenuNavigation.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/io/KeyValueStore.h"
#include "online/AuthenticateTokenRequest.h"
#include "online/AuthenticationInfo.h"
#include "online/EulaCheckRequest.h"
#include "online/SessionManager.h"
#include "online/WebserverManager.h"

namespace Velmora {

namespace {

using Engine::KeyValueStore;
using Engine::Log;

// The function may hold on to objects of the run that set it, so a reset of the statics drops it.
Engine::StaticReset reset{[] { SignInChain::firstTimeSetup = nullptr; }};

} // namespace

bool SignInChain::ErrorBoxOrMenuChangePending() {
    return MenuNavigation::ErrorBoxOrMenuChangePending();
}

void SignInChain::OpenLoginMenu() {
    // Opened at once, the login menu would hide the reason the learner ended up there.
    if (!MenuNavigation::OpenOnceErrorBoxDismissed(LoginMenuType))
        Log::Error("SignInChain::OpenLoginMenu::No login menu in the scene.");
}

void SignInChain::CloseLoginMenu() {
    MenuNavigation::Close(LoginMenuType);
}

void SignInChain::SignInWithStoredToken() {
    const WebserverManager* manager = Globals::webserverManager.Get();
    if (!manager) {
        Log::Error("SignInChain::SignInWithStoredToken::No web server manager. Opening login menu");
        OpenLoginMenu();
        return;
    }
    // A name without a token (or the reverse) cannot sign in; the keys stay for the login menu.
    if (!KeyValueStore::HasKey(DevicePrefsHelper::PrefUsername) ||
        !KeyValueStore::HasKey(DevicePrefsHelper::PrefPersistentLoginToken)) {
        OpenLoginMenu();
        return;
    }
    const std::string token = KeyValueStore::GetString(DevicePrefsHelper::PrefPersistentLoginToken);
    auto request = AuthenticateTokenRequest::Create(
        manager->ApiCallBaseUrl(), WebserverManager::Platform, manager->simulationID, token,
        [](AuthenticateTokenRequest&, const std::optional<AuthenticationResponseDto>& record) {
            if (!record) {
                Log::Info("Persistent login failed. Opening login menu");
                OpenLoginMenu();
                return;
            }
            Log::Info("Persistent login success. Running post authentication startup");
            Globals::SignedIn(*record);
        });
    WebserverManager::RunWebRequest(std::move(request));
}

void SignInChain::CheckEula() {
    const WebserverManager* manager = Globals::webserverManager.Get();
    SessionManager* session = Globals::sessionManager.Get();
    if (!manager || !session) {
        Log::Error(
            "SignInChain::CheckEula::No web server or session manager; the agreement cannot be checked.");
        return;
    }
    // The reply handler keeps its own copy, so the comparison uses the version known when the
    // request was made. With "v2" accepted, a reply of "v2" continues the chain and "v3" shows the
    // agreement. With nothing accepted, an empty string is sent and any published version is
    // shown.
    const auto accepted = session->GetPreference(Preference::PrefLatestAcceptedEula);
    auto request =
        EulaCheckRequest::Create(manager->ApiCallBaseUrl(), accepted.value_or(""),
                                 [accepted](const EulaCheckRequest::SuccessfulResponse& reply) {
                                     // Versions are compared exactly: "V2" is not "v2".
                                     // An empty version means none is published.
                                     if (reply.latest.empty() || (accepted && *accepted == reply.latest))
                                         ContinueAfterEula();
                                     else
                                         ShowEula(reply.latest, reply.eula_content);
                                 });
    // A signed-in user left with no menu could do nothing: the error box is shown, then the login
    // menu, with the remembered sign-in kept.
    request->onFailure = [] {
        // The manager is looked up again because the failure arrives later, when the user may
        // already be signed out. If a sign-out is under way by then, the second call to Logout
        // changes nothing.
        if (SessionManager* current = Globals::sessionManager.Get(); current && !current->username.empty())
            current->Logout(false);
    };
    WebserverManager::RunWebRequest(std::move(request));
}

void SignInChain::ShowEula(const std::string& latest, const std::string& content) {
    // Both handlers run after this function has returned, so `latest` is captured by value; a
    // reference would dangle by the time the learner presses a button.
    const bool shown = MenuNavigation::ShowAgreement(
        content,
        [latest] {
            // Saving the version lets the next CheckEula find it equal to the published one. The
            // chain moves on at once and does not wait for the service to confirm the save.
            if (SessionManager* session = Globals::sessionManager.Get())
                session->SavePreference(std::string(Preference::PrefLatestAcceptedEula), latest);
            ContinueAfterEula();
        },
        [] {
            Log::Info("SignInChain::The user agreement was refused; quitting.");
            Engine::Application::Quit();
        });
    if (!shown) Log::Error("SignInChain::ShowEula::No agreement menu with an accept button.");
}

void SignInChain::ContinueAfterEula() {
    const auto& user = Globals::authenticationInfo;
    // Without a record there is no user to lead further, for instance after a sign-out while the
    // agreement was open.
    if (!user) return;
    if (!user->confirmedEmail) {
        if (!MenuNavigation::Open(EmailConfirmationMenuType))
            Log::Error("SignInChain::ContinueAfterEula::No e-mail confirmation menu in the scene.");
        // With an unconfirmed address the chain pauses at the menu; the setup does not run in this
        // call.
        return;
    }
    if (firstTimeSetup)
        firstTimeSetup();
    else
        Log::Warning("SignInChain::ContinueAfterEula::No first-time setup step is set.");
}

} // namespace Velmora
