#pragma once

#include "engine/core/Ref.h"
#include "ui/Menu.h"

namespace Velmora {

class EventLogPopulator;

// Shows the events of the running scenario as they stood when the menu opened.
class EventLogMenu : public Menu {
public:
    Engine::Ref<EventLogPopulator> populator;

    void open(bool playSound) override;
};

} // namespace Velmora
