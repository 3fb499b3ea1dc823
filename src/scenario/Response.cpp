/*
 * Reads a scenario response from XML, writes it back and carries out its effects when it fires.
 * Each response is a component on its character's object, or on the managers object when it has no
 * character. Fire starts the effects in a fixed order, with `used` separating the first completed
 * firing from later ones and `firing` blocking a firing from within itself. Effects that take time
 * run as coroutines, some of them on the scenario or its manager so that they outlast the
 * response.
 */
#include "scenario/Response.h"

#include "conversation/Speech.h"
#include "conversation/TranslationRequests.h"
#include "core/DialogMenus.h"
#include "core/Globals.h"
#include "core/UserSettings.h"
#include "core/XmlHelper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/CaseRules.h"
#include "engine/text/Format.h"
#include "engine/text/InvariantNumber.h"
#include "scenario/AnimationOverrider.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioEnded.h"
#include "scenario/ScenarioManager.h"
#include "ui/Fader.h"
#include "world/Conversationalist.h"
#include "world/PlayerManager.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

namespace Velmora {

// Only plain members are registered; the speeches, destinations and other parts come from
// LoadFromXml.
ENGINE_REGISTER_TYPE(Velmora::Response, Engine::Behaviour, "Velmora.Response") {
    type.Field("used", &Response::used)
        .Field("id", &Response::id)
        .Field("loadScenarioID", &Response::loadScenarioID)
        .Field("music", &Response::music)
        .Field("fadeOutTime", &Response::fadeOutTime)
        .Field("fadeOutDelay", &Response::fadeOutDelay);
}

namespace {
using Helpers::XmlHelper;

[[maybe_unused]] Engine::StaticReset reset{[] { Response::allResponses.clear(); }};

// Event codes are compared exactly, case included, unlike the words "nowhere" and "player" in
// destinations.
constexpr const char* EndScenarioCode = "end_scenario";
constexpr const char* CloseDialogCode = "close_dialog";
constexpr float EndScenarioDelay = 5.f;
constexpr float FadeSpeed = 8.f;
constexpr float TeleportFadeSpeed = 1.f;
constexpr float TeleportFadeWait = 0.75f;

// Direct children only, in document order, which is thus the order in which speeches start and
// destinations are followed.
std::vector<pugi::xml_node> ChildrenNamed(pugi::xml_node node, const char* name) {
    std::vector<pugi::xml_node> children;
    for (pugi::xml_node child : node.children(name))
        children.push_back(child);
    return children;
}

// May be null when there is neither a character nor a managers object; the caller has to check.
Engine::GameObject* OwnerObject(Conversationalist* npc) {
    if (npc) return &npc->gameObject();
    return Globals::managersObject.Get();
}
} // namespace

// Returns the responses in the order of the nodes. The list is empty when no object can hold them,
// so an empty result does not prove that there were no nodes.
std::vector<Response*> Response::LoadFromXml(Conversationalist* npc, const std::vector<pugi::xml_node>& nodes,
                                             const std::string& npc_id) {
    Engine::Log::Info("Response::LoadFromXml:: Loading " + std::to_string(nodes.size()) + " responses for " +
                      npc_id);
    std::vector<Response*> responses;
    Engine::GameObject* owner = OwnerObject(npc);
    if (!owner) {
        Engine::Log::Error("Response::LoadFromXml:: No object to hold the responses of " + npc_id +
                           ": the managers object is missing.");
        return responses;
    }
    for (pugi::xml_node node : nodes) {
        Response* response = owner->AddComponent<Response>();
        response->LoadFromXml(npc, node, npc_id);
        Engine::Log::Info("Response::LoadFromXml:: " + npc_id + " response " + response->id);
        responses.push_back(response);
    }
    return responses;
}

void Response::ReadAnimations(Conversationalist* npc, pugi::xml_node element) {
    if (!element) return;
    if (!npc) {
        // Nothing to animate without an owning character; the settings are kept for writing back.
        Engine::Log::Warning("Response::LoadFromXml:: Response " + id +
                             " has animations but no character to apply them to; they are kept unused.");
        // A deep copy into the response's own document, so it does not depend on the document
        // being read. AppendKeptParts writes it back.
        keptParts.append_copy(element);
        return;
    }
    animations = npc->gameObject().AddComponent<Helpers::AnimationOverrider>();
    animations->LoadFromXml(element, "xmlLoaded");
}

void Response::LoadFromXml(Conversationalist* npc, pugi::xml_node node, const std::string& npc_id) {
    id = XmlHelper::CheckAndSetString(node, "@id", false);
    speeches = Speech::LoadFromXml(ChildrenNamed(node, "speech"), npc_id);
    // Created even without an <image> child: pugixml then yields an empty node, and the object is
    // still there for ToXml and FireSpecific.
    imageResponse = std::make_shared<ImageResponse>();
    imageResponse->LoadFromXml(node.child("image"));
    destinations = WalkerDestination::LoadFromXml(npc, ChildrenNamed(node, "destination"), npc_id);
    interactions = InteractEvent::LoadFromXml(ChildrenNamed(node, "interact_event"), npc_id);
    eventCodes.clear();
    for (pugi::xml_node code : node.children("event"))
        eventCodes.push_back(XmlHelper::CheckAndSetString(code, ".", true));
    // A plain name reads a child element, as ToXml writes it, while the leading "@" of the id
    // reads an attribute.
    music = XmlHelper::CheckAndSetString(node, "music", true);
    fadeOutTime = XmlHelper::CheckAndSetFloat(node, "fadeOutTime", true);
    fadeOutDelay = XmlHelper::CheckAndSetFloat(node, "fadeOutDelay", true);
    loadScenarioID = XmlHelper::CheckAndSetInt(node, "loadScenarioID", true);
    dependency = std::make_unique<Expression>();
    dependency->CreateExpression(XmlHelper::CheckAndSetString(node, "dependencies", true));
    score = std::make_shared<Score>();
    score->LoadFromXml(node.child("score"));
    // The translation may arrive after this response is gone. The callback therefore holds the
    // score weakly, and it reports the request as completed whether or not the score still exists.
    if (!score->rationale.empty())
        TranslationRequests::Queue(score->rationale, [weak = std::weak_ptr<Score>(score)](
                                                         const std::string& translated, const std::string& error) {
            if (const std::shared_ptr<Score> alive = weak.lock()) alive->OnTranslationReady(translated, error);
            GoogleTranslateBuffer::RequestCompleted();
        });
    spawns = SpawnEvent::LoadFromXml(ChildrenNamed(node, "spawn"));
    moods = MoodModifier::LoadFromXml(ChildrenNamed(node, "mood"));
    vitalsModifiers = VitalsModifier::LoadFromXml(ChildrenNamed(node, "vital"));
    // Emptied before ReadAnimations, which may add to it; otherwise a second load would write the
    // old animations back next to the new ones.
    keptParts.reset();
    ReadAnimations(npc, node.child("animations"));
    LoadSpecific(node);
    // Registered last, when all parts have been read.
    allResponses.emplace_back(this);
}

// Each part is first created at the top level of `xmlOut` and then moved under the response. The
// order here sets the order of the elements in the file.
pugi::xml_node Response::ToXml(XmlHelper& xmlOut) const {
    pugi::xml_node element = xmlOut.CreateSimpleNode("response", "");
    xmlOut.AddAttribute(element, "id", id);
    // pugixml moves nodes only within one document, so every part must be made with the same
    // `xmlOut`.
    const auto append = [&element](pugi::xml_node child) { element.append_move(child); };
    if (dependency) append(dependency->ToXml(xmlOut));
    append(xmlOut.CreateSimpleNode("loadScenarioID", Engine::InvariantNumber::Format(loadScenarioID)));
    append(xmlOut.CreateSimpleNode("music", music));
    append(xmlOut.CreateSimpleNode("fadeOutTime", Engine::Format::Fixed(fadeOutTime, 2)));
    append(xmlOut.CreateSimpleNode("fadeOutDelay", Engine::Format::Fixed(fadeOutDelay, 2)));
    if (score) append(score->ToXml(xmlOut));
    // Written from the live overrider or from the kept copy, never both, so the element is not
    // doubled.
    if (const Helpers::AnimationOverrider* overrider = animations.Get())
        append(overrider->ToXml(xmlOut));
    else
        AppendKeptParts(element, "animations");
    if (imageResponse) append(imageResponse->ToXml(xmlOut));
    for (const std::string& code : eventCodes)
        append(xmlOut.CreateSimpleNode("event", code));
    for (const WalkerDestination& destination : destinations)
        append(destination.ToXml(xmlOut));
    for (const std::shared_ptr<Speech>& speech : speeches)
        append(speech->ToXml(xmlOut));
    for (const InteractEvent& interaction : interactions)
        append(interaction.ToXml(xmlOut));
    for (const MoodModifier& mood : moods)
        append(mood.ToXml(xmlOut));
    for (const VitalsModifier& vital : vitalsModifiers)
        append(vital.ToXml(xmlOut));
    for (const SpawnEvent& spawn : spawns)
        append(spawn.ToXml(xmlOut));
    return element;
}

// Copies rather than moves, because the parts belong to another document and must remain for the
// next save.
void Response::AppendKeptParts(pugi::xml_node element, const char* name) const {
    for (pugi::xml_node part : keptParts.children(name))
        element.append_copy(part);
}

bool Response::HasEventCode(const std::vector<std::string>& codes, const std::string& code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The order matters: spawns come first so that a character created by this response can already be
// looked up for its speech or destination. `used` stays false until the end, so all the first-time
// steps of one firing see the same state.
void Response::Fire(const std::string& context) {
    if (firing) {
        // An event this firing reported selected this response again: running it now would repeat
        // the first-time effects, or never end.
        Engine::Log::Warning("Response::Fire:: Ignored firing response " + id + " (" + context +
                             ") again from inside its own firing.");
        return;
    }
    firing = true;
    if (!used)
        for (SpawnEvent& spawn : spawns)
            spawn.Spawn();
    for (const std::shared_ptr<Speech>& speech : speeches)
        StartSpeech(speech);
    if (Helpers::AnimationOverrider* overrider = animations.Get()) overrider->UpdateAnimationState();
    for (WalkerDestination& destination : destinations)
        if (!SendToDestination(destination)) {
            // A firing that stops here has not completed: the next one is a first firing again.
            firing = false;
            // Skips the remaining destinations, the interactions, the fade, closing the dialog,
            // the first-time effects and FireSpecific. Spawns and speeches have already started,
            // and `used` keeps the value it had.
            return;
        }
    for (const InteractEvent& interaction : interactions)
        interaction.Fire();
    // A time of 0 means no fade at all, even when a delay is given.
    if (fadeOutTime > 0) StartCoroutine(FadeInThenOut(fadeOutTime, fadeOutDelay));
    if (HasEventCode(eventCodes, CloseDialogCode)) DialogMenus::Close(true);
    if (!used) RunFirstTimeEffects(context);
    FireSpecific();
    used = true;
    firing = false;
}

// A missing character costs only this speech; the rest of the firing goes on.
void Response::StartSpeech(const std::shared_ptr<Speech>& speech) {
    Conversationalist* character = Conversationalist::Find(speech->npcid);
    if (!character) {
        Engine::Log::Error("DialogMenu:: Couldn't display dialog response for " + gameObject().name +
                           " with npcid [" + speech->npcid + "]. NPC hasn't spawned!");
        return;
    }
    // On the catalogue, so that the speech goes on when this response's object goes away.
    ScenarioManager* manager = Globals::scenarioManager.Get();
    // The casts give both branches one type. Without a manager the response runs the speech
    // itself.
    Engine::Behaviour& runner = manager ? static_cast<Engine::Behaviour&>(*manager) : *this;
    runner.StartCoroutine(character->FireSpeech(speech));
}

// False only for "nowhere", which makes Fire stop. A missing character or avatar still returns
// true, so the other destinations get their turn.
bool Response::SendToDestination(WalkerDestination& destination) {
    if (Engine::CaseRules::ToLowerInvariant(destination.destination) == "nowhere") return false;
    if (Engine::CaseRules::ToLowerInvariant(destination.npcid) == "player") {
        SendPlayer(destination);
        return true;
    }
    Conversationalist* character = Conversationalist::Find(destination.npcid);
    if (!character) {
        Engine::Log::Info("DialogMenu::Destination::Couldn't send walk instruction. No npc found by id " +
                          destination.npcid);
        return true;
    }
    if (destination.teleport)
        StartTeleport(character->gameObject(), destination);
    else
        StartCoroutine(character->SetDestination(destination));
    return true;
}

// A teleport always goes ahead. A walk is started only when gamer controls are off or the
// destination is forced; otherwise it is just logged.
void Response::SendPlayer(WalkerDestination& destination) {
    PlayerManager* player = Globals::playerManager.Get();
    Engine::GameObject* avatar = player ? player->avatar.Get() : nullptr;
    if (!avatar) {
        Engine::Log::Info("No playerManager.avatar set?");
        return;
    }
    if (destination.teleport) {
        StartTeleport(*avatar, destination);
    } else if (!UserSettings::gamerControls || destination.forced) {
        StartCoroutine(player->SetDestination(destination));
    } else {
        Engine::Log::Info("Trying to force the player to move somewhere?");
    }
}

// Runs on the scenario when there is one, so that a teleport under way, and the fade that goes
// with it, does not depend on this response's object.
void Response::StartTeleport(Engine::GameObject& go, const WalkerDestination& destination) {
    Scenario* scenario = Globals::scenario.Get();
    Engine::Behaviour& runner = scenario ? static_cast<Engine::Behaviour&>(*scenario) : *this;
    runner.StartCoroutine(Teleport(destination.delay, &go, destination));
}

// The parameters are taken by value because the coroutine goes on after its caller has returned; a
// reference to the destination could dangle by then. The object is held by Ref and checked again
// after the waits, since it may be gone.
Engine::Routine Response::Teleport(float delay, Engine::Ref<Engine::GameObject> go,
                                   WalkerDestination destination) {
    co_await Engine::WaitForSeconds(delay);
    const auto isAvatar = [&go] {
        const PlayerManager* player = Globals::playerManager.Get();
        return go && player && player->avatar.Get() == go.Get();
    };
    // Decided once and used for both fades, so a fade that was begun is also undone even if the
    // avatar is replaced or removed during the waits.
    const bool fades = isAvatar();
    if (Fader* fader = Globals::fader.Get(); fader && fades)
        fader->StartFader(true, TeleportFadeSpeed, nullptr, "");
    co_await Engine::WaitForSeconds(TeleportFadeWait);
    // Looked up only now, after the delay. A missing waypoint leaves the object where it is, but
    // the routine carries on so that the fade is lifted.
    if (Engine::GameObject* target = destination.GetWaypoint()) {
        if (Engine::GameObject* moved = go.Get())
            moved->transform().SetPositionAndRotation(target->transform().position(),
                                                      target->transform().rotation());
    } else {
        Engine::Log::Error("Response::Teleport::Could not find waypoint '" + destination.destination + "'");
    }
    co_await Engine::WaitForSeconds(TeleportFadeWait);
    if (Fader* fader = Globals::fader.Get(); fader && fades)
        fader->StartFader(false, TeleportFadeSpeed, nullptr, "");
}

// Called by Fire only while `used` is false, so that repeating a response does not score, change
// moods or vitals, or end the scenario again.
void Response::RunFirstTimeEffects(const std::string& context) {
    Scenario* scenario = Globals::scenario.Get();
    // An entry needs a rationale, a context and a running scenario; if one is lacking, the score
    // is passed over silently.
    if (score && !score->rationale.empty() && !context.empty() && scenario)
        scenario->AddScoreEvent(score, context);
    for (MoodModifier& mood : moods)
        mood.Apply();
    for (VitalsModifier& vital : vitalsModifiers)
        vital.Apply();
    // A follow-up id of 1 or more ends the scenario even without the event code. The code alone
    // ends it and leaves the follow-up id as it was.
    if (HasEventCode(eventCodes, EndScenarioCode) || loadScenarioID >= 1) {
        // The score card offers the follow-up scenario.
        if (loadScenarioID >= 1) ScenarioEnded::followUpScenarioID = loadScenarioID;
        // On the scenario, so that the end comes even when this response's object goes first.
        if (scenario)
            scenario->EndScenario(EndScenarioDelay);
        else
            Engine::Log::Error("Response::Fire:: No running scenario to end for response " + id);
    }
}

// Runs on every completed firing, so the image is shown again when the response is repeated.
void Response::FireSpecific() {
    if (imageResponse) imageResponse->Fire();
}

void Response::LoadSpecific(pugi::xml_node node) {
    (void)node;
}

// Replaces exact matches, case included, in the parts that name a character by `npcid`. The
// response's own id, the text of its dependencies and the kept animations stay as they are.
void Response::ChangeNpcID(const std::string& oldNpcID, const std::string& newNpcID) {
    for (SpawnEvent& spawn : spawns)
        if (spawn.npcid == oldNpcID) spawn.npcid = newNpcID;
    for (VitalsModifier& vital : vitalsModifiers)
        if (vital.npcid == oldNpcID) vital.npcid = newNpcID;
    for (MoodModifier& mood : moods)
        if (mood.npcid == oldNpcID) mood.npcid = newNpcID;
    for (WalkerDestination& destination : destinations)
        if (destination.npcid == oldNpcID) destination.npcid = newNpcID;
    for (InteractEvent& interaction : interactions)
        if (interaction.npcid == oldNpcID) interaction.npcid = newNpcID;
    for (const std::shared_ptr<Speech>& speech : speeches)
        if (speech->npcid == oldNpcID) speech->npcid = newNpcID;
}

// The waits read the members, not the parameters, and `fadeOutTime` is read only after the delay
// has passed. With a delay of 1 and a time of 3, the fader is started at 1 second and reversed at
// 4. It is looked up anew each time because it may have gone during a wait.
Engine::Routine Response::FadeInThenOut(float time, float delay) {
    (void)time;
    (void)delay;
    co_await Engine::WaitForSeconds(fadeOutDelay);
    if (Fader* fader = Globals::fader.Get()) fader->StartFader(true, FadeSpeed, nullptr, "");
    co_await Engine::WaitForSeconds(fadeOutTime);
    if (Fader* fader = Globals::fader.Get()) fader->StartFader(false, FadeSpeed, nullptr, "");
}

} // namespace Velmora
