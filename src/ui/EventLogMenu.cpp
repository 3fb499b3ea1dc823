#include "ui/EventLogMenu.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "ui/EventLogPopulator.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::EventLogMenu, Velmora::Menu, "Velmora.EventLogMenu") {
    type.Field("populator", &EventLogMenu::populator);
}

void EventLogMenu::open(bool playSound) {
    Menu::open(playSound);
    if (EventLogPopulator* list = populator.Get())
        list->Populate();
    else
        Engine::Log::Error("EventLogMenu::open::No populator set; the event log stays empty.");
}

} // namespace Velmora
