/*
 * Offers the dispensary computer's verbs on its interaction menu and carries them out, mostly
 * through one dispensing screen. getMenuOptions adds the verbs to the base object's and ties them
 * to the handlers below. The handlers for using the computer and for browsing ask Screen() for the
 * screen at the time of the click and do nothing to it when there is none. The chart handler goes
 * instead to the linked chart object and runs a verb from that object's own menu.
 */
#include "pharmacy/InteractiveDispensingComputer.h"

#include "core/Globals.h"
#include "core/SafeLocalize.h"
#include "core/SessionActions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "pharmacy/DispensingScreens.h"
#include "scenario/Scenario.h"

namespace Calyra {

using Engine::Log;

ENGINE_REGISTER_TYPE(Calyra::InteractiveDispensingComputer, Velmora::TouchableObject,
                     "Calyra.InteractiveDispensingComputer") {
    type.Field("menu", &InteractiveDispensingComputer::menu)
        .Field("boxDropOffPosition", &InteractiveDispensingComputer::boxDropOffPosition)
        .Field("RobotWaypointName", &InteractiveDispensingComputer::RobotWaypointName)
        .Field("shelvesToSearch", &InteractiveDispensingComputer::shelvesToSearch)
        .Field("patientChart", &InteractiveDispensingComputer::patientChart);
}

namespace {
constexpr const char* ReviewChartVerb = "review chart";
}

void InteractiveDispensingComputer::Start() {
    TouchableObject::Start();
    // A scene loaded without the game system has no menus to look in yet; the screen is looked for
    // again at each use.
    if (!Screen() && Velmora::Globals::MenuObject)
        Log::Error("InteractiveDispensingComputer::Start::No dispensing computer menu on the menus object.");
}

DispensingScreen* InteractiveDispensingComputer::Screen() {
    // The menu is held as a component and cast to the screen interface on each call, so a
    // component that doesn't implement DispensingScreen gives null. A screen found here stays in
    // menu for later calls.
    if (!menu) menu = dynamic_cast<Engine::Behaviour*>(DispensingScreens::Computer());
    return dynamic_cast<DispensingScreen*>(menu.Get());
}

Velmora::InteractiveObject::VerbTable InteractiveDispensingComputer::getMenuOptions(bool fetchAll) {
    VerbTable verbs = TouchableObject::getMenuOptions(fetchAll);
    // The handlers capture this, so a verb table mustn't be used after the computer is destroyed.
    verbs.emplace_back("use computer", [this](InteractiveObject* t) { return use(t); });
    verbs.emplace_back("open browser", [this](InteractiveObject* t) { return browser(t); });
    if (patientChart || fetchAll)
        verbs.emplace_back("review patient data", [this](InteractiveObject* t) { return patient_chart(t); });
    const DispensingScreen* screen = Screen();
    if ((Velmora::Scenario::editMode && screen && screen->GetPatient()) || fetchAll)
        verbs.emplace_back("edit dispensing history", [this](InteractiveObject* t) { return edit_history(t); });
    return verbs;
}

std::string InteractiveDispensingComputer::use(Velmora::InteractiveObject*) {
    // A screen that is already showing keeps its current settings; the log entry and the scenario
    // event below still happen.
    if (DispensingScreen* screen = Screen(); screen && !screen->Showing()) {
        if (Engine::Transform* dropOff = boxDropOffPosition.Get())
            screen->SetDropOffPoint(*dropOff);
        else
            Log::Error("InteractiveDispensingComputer::use::No box drop off position assigned.");
        // The waypoint and shelves are handed over before Show, so the screen already has this
        // computer's settings when it opens.
        screen->SetRobotWaypointName(RobotWaypointName);
        screen->SetShelvesToSearch(shelvesToSearch);
        screen->Show(true);
    }
    Velmora::SessionActions::Log("used dispensing computer", objectName);
    if (Velmora::Scenario* scenario = Velmora::Globals::scenario.Get()) scenario->NotifyEvents("player.use computer");
    return "";
}

std::string InteractiveDispensingComputer::browser(Velmora::InteractiveObject*) {
    if (DispensingScreen* screen = Screen()) screen->OpenBrowser();
    return "";
}

std::string InteractiveDispensingComputer::patient_chart(Velmora::InteractiveObject* target) {
    // The chart's menu is read with fetchAll false, so its verb runs only if the chart offers it
    // now. With no chart, or no such verb, the message below is the answer.
    if (InteractiveObject* chart = patientChart.Get())
        for (const auto& [verb, handler] : chart->getMenuOptions(false))
            if (verb == ReviewChartVerb) return handler(target);
    return Velmora::SafeLocalize::Localize("Messages/No patient data");
}

std::string InteractiveDispensingComputer::edit_history(Velmora::InteractiveObject*) {
    Log::Error("InteractiveDispensingComputer::edit_history::The dispensing history editor is not available in "
               "this build; the history cannot be edited here.");
    return "";
}

} // namespace Calyra
