#include "online/SignInChain.h"

#include "core/DevicePrefsHelper.h"
#include "core/Globals.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticResets.h"
#include "engine/io/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "online/AuthenticateTokenRequest.h"
#include "online/AuthenticationInfo.h"
#include "online/EulaCheckRequest.h"
#include "online/SessionManager.h"
#include "online/WebserverManager.h"
#include "ui/EulaMenu.h"

namespace Velmora {

namespace {

using Engine::KeyValueStore;
using Engine::Log;

Engine::StaticReset reset{[] { SignInChain::firstTimeSetup = nullptr; }};

Engine::Routine OpenOnceErrorBoxDismissed(Engine::Ref<Menu> login) {
    while (SignInChain::ErrorBoxOrMenuChangePending())
        co_await Engine::NextFrame();
    if (Menu* menu = login.Get()) menu->open(true);
}

} // namespace

Menu* SignInChain::FindMenu(std::string_view type) {
    for (Menu* menu : Engine::ObjectQueries::FindObjectsOfType<Menu>(true))
        if (menu->GetType().fullName == type) return menu;
    return nullptr;
}

bool SignInChain::ErrorBoxOrMenuChangePending() {
    if (const Menu* box = FindMenu(ErrorMenuType); box && box->isOpen) return true;
    const Menu* current = Menu::currentlyOpen.Get();
    return current && current->hasPendingMenu();
}

void SignInChain::OpenLoginMenu() {
    Menu* login = FindMenu(LoginMenuType);
    if (!login) {
        Log::Error("SignInChain::OpenLoginMenu::No login menu in the scene.");
        return;
    }
    // Opened at once, the login menu would hide the reason the learner ended up there.
    if (ErrorBoxOrMenuChangePending() && login->gameObject().activeInHierarchy())
        login->StartCoroutine(OpenOnceErrorBoxDismissed(login));
    else
        login->open(true);
}

void SignInChain::CloseLoginMenu() {
    if (Menu* login = FindMenu(LoginMenuType)) login->close(true);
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
        if (SessionManager* current = Globals::sessionManager.Get(); current && !current->username.empty())
            current->Logout(false);
    };
    WebserverManager::RunWebRequest(std::move(request));
}

void SignInChain::ShowEula(const std::string& latest, const std::string& content) {
    auto* menu = static_cast<EulaMenu*>(FindMenu("Velmora.EulaMenu"));
    Engine::Button* accept = menu ? menu->AcceptButton() : nullptr;
    if (!accept) {
        Log::Error("SignInChain::ShowEula::No agreement menu with an accept button.");
        return;
    }
    menu->SetLicenseText(content);
    menu->open(true);
    accept->onClick.RemoveAllListeners();
    Engine::Ref<EulaMenu> eula = menu;
    accept->onClick.AddListener([eula, latest] {
        if (SessionManager* session = Globals::sessionManager.Get())
            session->SavePreference(std::string(Preference::PrefLatestAcceptedEula), latest);
        EulaMenu* shown = eula.Get();
        if (!shown) return;
        shown->close(true);
        if (Engine::Button* button = shown->AcceptButton()) button->onClick.RemoveAllListeners();
        ContinueAfterEula();
    });
    if (Engine::Button* quit = menu->QuitButton()) {
        quit->onClick.RemoveAllListeners();
        quit->onClick.AddListener([] {
            Log::Info("SignInChain::The user agreement was refused; quitting.");
            Engine::Application::Quit();
        });
    }
}

void SignInChain::ContinueAfterEula() {
    const auto& user = Globals::authenticationInfo;
    if (!user) return;
    if (!user->confirmedEmail) {
        if (Menu* confirmation = FindMenu(EmailConfirmationMenuType))
            confirmation->open(true);
        else
            Log::Error("SignInChain::ContinueAfterEula::No e-mail confirmation menu in the scene.");
        return;
    }
    if (firstTimeSetup)
        firstTimeSetup();
    else
        Log::Warning("SignInChain::ContinueAfterEula::No first-time setup step is set.");
}

} // namespace Velmora
