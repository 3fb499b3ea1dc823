#include "conversation/DialogOption.h"
#include "conversation/SpeechLine.h"
#include "scenario/Scenario.h"

#include "core/Globals.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "online/SessionManager.h"
#include "online/WebserverManager.h"
#include "scenario/Response.h"
#include "scenario/ScenarioEnded.h"
#include "scenario/ScenarioManager.h"
#include "world/CarriedObject.h"
#include "world/Conversationalist.h"
#include "world/GoogleSpeechDownloader.h"
#include "world/GoogleTranslateBuffer.h"
#include "world/InteractivePhone.h"
#include "world/SpawnManager.h"

namespace Velmora {

void Scenario::EndScenario(float delay) {
    StartCoroutine(DelayedEndScenario(delay));
}

Engine::Routine Scenario::DelayedEndScenario(float delay) {
    if (scenarioEnded) co_return;
    scenarioEnded = true;
    endTime = static_cast<float>(Engine::Time::time());
    const std::uint64_t generation = loadGeneration;
    NotifyEvents("scenario.ended");
    co_await Engine::WaitForSeconds(delay);
    // An unload or a new load while waiting cancels the end of the old run.
    if (!IsCurrent(generation)) co_return;
    ScenarioEnded::Published().Invoke(ScenarioEnded{runningScoreTotal});
    if (WebserverManager* web = Globals::webserverManager.Get())
        web->SaveScore(simv_id_loaded, runningScoreTotal);
    if (SessionManager* session = Globals::sessionManager.Get(); session && !session->username.empty())
        session->EndSession();
}

void Scenario::UnloadScenario() {
    Engine::Log::Info("Scenario::UnloadScenario::Called.");
    ++loadGeneration;
    ready = false;
    runningScoreTotal = 0;
    scenarioEnded = false;
    ScenarioEnded::followUpScenarioID = 0;
    usedEvents.clear();
    eventHistory.Clear();
    if (ScenarioManager* manager = Globals::scenarioManager.Get()) manager->StopAllCoroutines();
    // Pending effects of the old run's responses must not reach the next one.
    for (const auto& [key, interactResponse] : interactResponses)
        if (interactResponse)
            for (const Engine::Ref<Response>& response : interactResponse->responses)
                if (Response* r = response.Get()) r->StopAllCoroutines();
    interactResponses.clear();
    responsesRead = false;
    Conversationalist::UnloadNPCs();
    allDependencies.Clear();
    scoreEvents.Clear();
    // Responses without a character live on the managers object, which outlives every scenario:
    // left there they would pile up load after load.
    for (const Engine::Ref<Response>& response : Response::allResponses)
        if (Response* r = response.Get()) {
            r->StopAllCoroutines();
            Engine::Object::Destroy(r);
        }
    Response::allResponses.clear();
    DialogOption::allDialogOptions.clear();
    SpeechLine::allSpeechLines.clear();
    SpawnManager::UnloadSpawnedObjects(true);
    InteractivePhone::ClearNPCs();
    // Speech and translation requests of this run answer into nothing now; their counts start again.
    GoogleSpeechDownloader::Reset();
    GoogleTranslateBuffer::Abandon();
    CarriedObject::carrying.Reset();
}

} // namespace Velmora
