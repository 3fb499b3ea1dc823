/*
 * Passes the static car limit to the traffic spawner once, at the end of the frame in which the
 * component starts.
 */
#include "ui/GetMaxCarsSetting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "ui/GraphicsSettingsMenu.h"
#include "world/ITrafficSpawner.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::GetMaxCarsSetting, Engine::Behaviour, "Velmora.GetMaxCarsSetting") {}

void GetMaxCarsSetting::Start() {
    StartCoroutine(HandOverAtEndOfFrame());
}

Engine::Routine GetMaxCarsSetting::HandOverAtEndOfFrame() {
    co_await Engine::EndOfFrame();
    ITrafficSpawner* traffic = ITrafficSpawner::Main();
    if (!traffic) {
        Engine::Log::Warning("GetMaxCarsSetting::HandOverAtEndOfFrame::No traffic spawner in the scene of " +
                             gameObject().name + "; the car limit is not applied.");
        co_return;
    }
    // Read after the wait, so a limit loaded earlier in the same frame counts. Later changes reach
    // the spawner through GraphicsSettingsMenu::SetMaxNonCriticalCars.
    const int cars = GraphicsSettingsMenu::maxNonCriticalCars;
    traffic->SetCarCounts(cars, cars);
}

} // namespace Velmora
