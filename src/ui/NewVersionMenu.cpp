/*
 * Sends a version check when the menu awakes and, when asked, opens the address held by that check
 * in the browser. The shared request object links the two steps: CheckForUpdate creates and sends
 * it, and GetNewVersion reads newVersionURL from it.
 */
#include "ui/NewVersionMenu.h"

#include "core/Globals.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/net/BrowserLauncher.h"
#include "online/CurrentVersionRequest.h"
#include "online/WebserverManager.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::NewVersionMenu, Velmora::Menu, "Velmora.NewVersionMenu") {
    type.Method("CheckForUpdate", &NewVersionMenu::CheckForUpdate)
        .Method("GetNewVersion", &NewVersionMenu::GetNewVersion);
}

void NewVersionMenu::Awake() {
    CheckForUpdate();
    Menu::Awake();
}

void NewVersionMenu::CheckForUpdate() {
    const WebserverManager* manager = Globals::webserverManager.Get();
    if (!manager) {
        Engine::Log::Warning("NewVersionMenu::CheckForUpdate::No web server manager; no version check.");
        return;
    }
    // A new check replaces the stored request, so GetNewVersion sees only the latest one. Without
    // a manager the method has already returned and an earlier request stays in place.
    currentVersionRequest = CurrentVersionRequest::Create(manager->ApiCallBaseUrl(), manager->simulationID,
                                                          WebserverManager::Platform);
    WebserverManager::RunWebRequest(currentVersionRequest);
}

void NewVersionMenu::GetNewVersion() {
    if (!currentVersionRequest || currentVersionRequest->newVersionURL.empty()) {
        Engine::Log::Warning("NewVersionMenu::GetNewVersion::No address of a newer build is known.");
        return;
    }
    Engine::BrowserLauncher::OpenURL(currentVersionRequest->newVersionURL);
}

} // namespace Velmora
