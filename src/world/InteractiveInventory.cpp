/*
 * Adds the verb "open", which passes the container's contents to the game screen and acts on the
 * outcome it reports.
 */
#include "world/InteractiveInventory.h"

#include "core/GameScreen.h"
#include "core/SessionActions.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::InteractiveInventory, Velmora::InteractiveObject, "Velmora.InteractiveInventory") {
    type.Field("contents", &InteractiveInventory::contents).Field("shouldLoad", &InteractiveInventory::shouldLoad);
}

InteractiveObject::VerbTable InteractiveInventory::getMenuOptions(bool fetchAll) {
    VerbTable verbs = InteractiveObject::getMenuOptions(fetchAll);
    // Listed whatever fetchAll says and even when contents is empty, since nothing is checked
    // before the menu is asked to show it.
    verbs.emplace_back("open", [this](InteractiveObject* t) { return open(t); });
    return verbs;
}

std::string InteractiveInventory::open(InteractiveObject*) {
    switch (GameScreen::ShowContents(contents)) {
    case GameScreen::ContentsShown::NoMenu:
        Engine::Log::Warning("InteractiveInventory::open::There is no inventory menu to show " + objectName + " in.");
        break;
    case GameScreen::ContentsShown::Opened:
        // Logged only when the menu really opened; choosing "open" while it is already showing
        // adds no second entry to the session log.
        SessionActions::Log("opened inventory", "");
        break;
    case GameScreen::ContentsShown::AlreadyOpen:
        break;
    }
    return "";
}

} // namespace Velmora
