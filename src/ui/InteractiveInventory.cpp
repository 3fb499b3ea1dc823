/*
 * Adds an "open" verb to a scene object and shows its contents in the inventory menu. Start looks
 * the menu up if none was assigned, and running the verb passes `contents` to that menu and logs
 * the action.
 */
#include "ui/InteractiveInventory.h"

#include "core/Globals.h"
#include "core/SessionActions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "ui/InventoryMenu.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::InteractiveInventory, Velmora::InteractiveObject, "Velmora.InteractiveInventory") {
    type.Field("invMenu", &InteractiveInventory::invMenu)
        .Field("contents", &InteractiveInventory::contents)
        .Field("shouldLoad", &InteractiveInventory::shouldLoad);
}

void InteractiveInventory::Start() {
    if (invMenu) return;
    if (Engine::GameObject* menus = Globals::MenuObject.Get()) invMenu = menus->GetComponentInChildren<InventoryMenu>(true);
}

InteractiveObject::VerbTable InteractiveInventory::getMenuOptions(bool fetchAll) {
    VerbTable verbs = InteractiveObject::getMenuOptions(fetchAll);
    // The verb captures this object by raw pointer, so the table must not be used after the object
    // is destroyed.
    verbs.emplace_back("open", [this](InteractiveObject* t) { return open(t); });
    return verbs;
}

std::string InteractiveInventory::open(InteractiveObject*) {
    InventoryMenu* menu = invMenu.Get();
    if (!menu) {
        Engine::Log::Warning("InteractiveInventory::open::There is no inventory menu to show " + objectName + " in.");
        return "";
    }
    // While the menu is open or `ignoreReopen` is set the verb does nothing, so no second opening
    // is logged.
    if (menu->isOpen || menu->ignoreReopen) return "";
    menu->open(false, contents);
    SessionActions::Log("opened inventory", "");
    return "";
}

} // namespace Velmora
