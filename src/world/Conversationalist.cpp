/*
 * Runs a scenario character from loading to unloading: its definition, mood, vitals, menu verbs,
 * speech and walking. Start lists it in the shared `allConversationalists` registry and starts a
 * delayed load, which retries until the scenario has a playable copy and then reads the
 * character's element. Two identifiers are in play: `npcID`, which the load is asked for, and
 * `id`, which the definition gives and which stays empty until then. A copy of the definition is
 * kept, and ToXml writes the present values over it when saving.
 */
#include "world/Conversationalist.h"

#include "conversation/AutoTalker.h"
#include "conversation/Speech.h"
#include "conversation/SpeechBubbleController.h"
#include "conversation/SpeechLine.h"
#include "conversation/TranslationRequests.h"
#include "core/DialogMenus.h"
#include "core/Globals.h"
#include "core/NamedEnum.h"
#include "core/Notices.h"
#include "core/ProgressTasks.h"
#include "core/SessionActions.h"
#include "core/SoundVolumes.h"
#include "core/UserSettings.h"
#include "core/XmlHelper.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/StaticResets.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Format.h"
#include "engine/text/InvariantNumber.h"
#include "scenario/Expression.h"
#include "scenario/InteractResponse.h"
#include "scenario/Response.h"
#include "scenario/Scenario.h"
#include "scenario/ScenarioFile.h"
#include "world/AttackableEntity.h"
#include "world/Walker.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <string_view>

namespace Velmora {

using Engine::Log;

ENGINE_REGISTER_TYPE(Velmora::Conversationalist, Velmora::TouchableObject, "Velmora.Conversationalist") {
    type.Field("id", &Conversationalist::id)
        .Field("directory", &Conversationalist::directory)
        .Field("xPath", &Conversationalist::xPath)
        .Field("npcID", &Conversationalist::npcID)
        .Field("spawnOnLoad", &Conversationalist::spawnOnLoad)
        .Field("classType", &Conversationalist::classType)
        .Field("avatar", &Conversationalist::avatar)
        .Field("spawnPoint", &Conversationalist::spawnPoint)
        .Field("willTalk", &Conversationalist::willTalk)
        .Field("disembodied", &Conversationalist::disembodied)
        .Field("selectedClass", &Conversationalist::selectedClass)
        .Field("isTalking", &Conversationalist::isTalking)
        .Method("DoSpawnActions", &Conversationalist::DoSpawnActions);
}

namespace {
constexpr std::array<std::string_view, 4> ReadyStateNames{"NotStarted", "LoadingMetaData", "LoadingDialog",
                                                          "Ready"};
constexpr std::string_view NarratorId = "narrator";
constexpr std::string_view AngerParameter = "angry_happy";
constexpr std::string_view HappinessParameter = "sad_happy";
constexpr float MoodBlendSeconds = 0.3f;

// The registry is static, so it has to be emptied by a reset rather than with any one character.
[[maybe_unused]] Engine::StaticReset resetRegistry{[] { Conversationalist::allConversationalists.clear(); }};
} // namespace

void Conversationalist::Awake() {
    readyState = ReadyState::NotStarted;
    TouchableObject::Awake();
    defaultBehaviour = "talk";
    FindSpeechBubble();
    FindVoiceSource();
    gcVoice = VoiceSettings::Default();
    Engine::Animator* animator = gameObject().GetComponent<Engine::Animator>();
    vitals = std::make_unique<PatientVitals>(animator);
    vitals->npcid = npcID;
    // A second record beside `vitals`: this one keeps the starting values for saving while the
    // other changes with time and modifiers.
    startingVitals = std::make_unique<PatientVitals>(animator);
    startingVitals->npcid = npcID;
}

// Does nothing without a scenario that has a file name. Otherwise an indexed character claims its
// `npcID` in the registry before its load begins, so that others can find it while it is still
// loading.
void Conversationalist::Start() {
    if (!attackableEntity) attackableEntity = gameObject().GetComponent<AttackableEntity>();
    const Scenario* scenario = Globals::scenario.Get();
    if (!scenario || scenario->xmlFilename.empty()) return;
    Log::Info("Conversationalist::Start:: " + name() + " npcID: " + npcID + " xPath: " + xPath +
              " directory: " + directory);
    if (isIndexed) {
        // The first character under an id keeps it. The later one neither registers nor loads, but
        // is marked ready so that nothing waits for it.
        if (const Conversationalist* holder = Find(npcID); holder && holder != this) {
            Log::Warning(npcID + " was already loaded!!??");
            ready = true;
            return;
        }
        Register(npcID);
    }
    if (directory.empty() || xPath.empty()) {
        const std::string line = "Tried to load NPC data without knowing where to load it. " + name();
        // Every scene holds the narrator, and a talking device is kept out of the index: neither has
        // a definition to read, which is not a fault.
        if (npcID == NarratorId || !isIndexed)
            Log::Info(line);
        else
            Log::Error(line);
        return;
    }
    StartCoroutine(WaitBeforeLoadNpcData());
}

void Conversationalist::Update() {
    // The two blends exist only after a first mood change; until then the animator's own values
    // are left alone.
    if (Engine::Animator* animator = gameObject().GetComponent<Engine::Animator>();
        animator && angerInterpolater && happinessInterpolater) {
        animator->SetFloat(AngerParameter, angerInterpolater->CurrentValue());
        animator->SetFloat(HappinessParameter, happinessInterpolater->CurrentValue());
    }
    if (vitals) vitals->ApplyTimeToVitals();
}

// Moves the mood by the amounts given, where SetMood replaces it. Both tell the scenario before
// the blend starts, so events carry the new mood at once while the face is still on its way there.
void Conversationalist::UpdateMood(float angerModifier, float happinessModifier, float period) {
    mood.AdjustAnger(angerModifier);
    mood.AdjustHappiness(happinessModifier);
    ReportMood();
    BlendMood(period);
}

void Conversationalist::SetMood(float angerModifier, float happinessModifier, float period) {
    mood.SetAnger(angerModifier);
    mood.SetHappiness(happinessModifier);
    ReportMood();
    BlendMood(period);
}

// Starts from what the animator shows now, so a change in the middle of a blend goes on from there
// without a jump. Each blend lasts MoodBlendSeconds.
void Conversationalist::BlendMood(float period) {
    (void)period;
    Engine::Animator* animator = gameObject().GetComponent<Engine::Animator>();
    if (!animator) return;
    const float now = static_cast<float>(Engine::Time::time());
    angerInterpolater.emplace(now, MoodBlendSeconds, animator->GetFloat(AngerParameter), mood.anger);
    happinessInterpolater.emplace(now, MoodBlendSeconds, animator->GetFloat(HappinessParameter),
                                  mood.happiness);
}

// Event names are built from `id`, the one the definition gave: a character with the id nurse
// reports "nurse.anger" and "nurse.happiness".
void Conversationalist::ReportMood() {
    Scenario* scenario = Globals::scenario.Get();
    if (!scenario) return;
    scenario->NotifyEvents(id + ".anger", mood.anger);
    scenario->NotifyEvents(id + ".happiness", mood.happiness);
}

void Conversationalist::UpdateVitals(const VitalsModifier* vitalsModifier) {
    if (vitals) vitals->ApplyModifier(vitalsModifier);
}

// A character that is not to spawn on load is hidden only once `ready` is set. Hiding it earlier
// would not last, since a successful load activates the object, and a deactivation could cut off
// the routine that retries the load. `ready` is also set when the definition is missing or
// refused, so the wait ends then too.
Engine::Routine Conversationalist::WaitBeforeLoadNpcData() {
    co_await Engine::WaitForSeconds(0.2f);
    NetworkLoadNPCData(xPath, npcID);
    if (spawnOnLoad) co_return;
    // Hidden until a spawn event shows it.
    while (!ready)
        co_await Engine::WaitForSeconds(0.1f);
    gameObject().SetActive(false);
}

// Takes its strings by value because it runs on after the caller's references may be gone.
Engine::Routine Conversationalist::ReattemptLoad(std::string elementPath, std::string characterId) {
    co_await Engine::WaitForSeconds(0.5f);
    // Cleared before the new attempt, which may have to schedule the next one; left set, the
    // retries would stop after the first.
    reattemptPending = false;
    NetworkLoadNPCData(elementPath, characterId);
}

// Ends in one of three ways. Without a playable copy it schedules a retry and leaves `ready`
// alone. With a missing element or a bad id it sets `ready` but leaves `readyState` at
// LoadingMetaData. After a successful read both say ready. `ready` therefore means that the
// attempt is over, and `readyState` whether a definition was read.
void Conversationalist::NetworkLoadNPCData(const std::string& elementPath, const std::string& characterId) {
    // Read once: a second read would load the dialogue again and forget which options were said.
    if (readyState == ReadyState::Ready && id == characterId) return;
    readyState = ReadyState::LoadingMetaData;
    Log::Info("Conversationalist::BaseNetworkLoadNPCData:: Loading NPC data for " + characterId);
    const Scenario* scenario = Globals::scenario.Get();
    if (scenario && !scenario->HasPlayableCopy()) {
        // Not marked ready: the loader must keep waiting until the definition has been read.
        Log::Info(
            "Conversationalist::BaseNetworkLoadNPCData:: Scenario is not available locally. Waiting...");
        // One attempt at a time, however often a read is asked for meanwhile.
        if (!reattemptPending) {
            reattemptPending = true;
            StartCoroutine(ReattemptLoad(elementPath, characterId));
        }
        return;
    }
    // Read from the scenario's document as this load read it: the file is not parsed again per character.
    if (scenario && !scenario->xmlDoc.document_element())
        Log::Error("Conversationalist::NetworkLoadNPCData:: No scenario document is loaded to read " +
                   characterId + " from.");
    // Without a scenario the node stays empty and takes the same path as a character that is not
    // in the document.
    const pugi::xml_node element =
        scenario ? ScenarioFile::FindCharacter(scenario->xmlDoc, elementPath, characterId) : pugi::xml_node();
    if (!element) {
        Log::Warning("Conversationalist::NetworkLoadNPCData:: Couldn't load NPC data for " + elementPath +
                     "[@id='" + characterId + "']");
        ready = true;
        return;
    }
    if (const std::string readId = element.attribute("id").as_string(); !IsAcceptableId(readId)) {
        // Ids name clip files and events: one holding separators or quotes is never taken.
        Log::Error("Conversationalist::NetworkLoadNPCData:: Refused the character id [" + readId +
                   "]: not a plain character id.");
        ready = true;
        return;
    }
    ReadDefinition(element);
    ready = true;
    // Has to follow ReadDefinition, which leaves the state at LoadingDialog.
    readyState = ReadyState::Ready;
    gameObject().SetActive(true);
    // Expressions see the starting mood.
    ReportMood();
    // Start listed the character under `npcID`. If the definition gives another id, it is listed
    // under that as well, unless a live character already holds it.
    if (!Find(id)) Register(id);
}

void Conversationalist::ReadDefinition(pugi::xml_node element) {
    // A deep copy, so it does not depend on the scenario's document staying loaded. ToXml starts
    // from it, which lets attributes and children that this class does not handle survive a save.
    definition.reset();
    definition.append_copy(element);
    id = element.attribute("id").as_string();
    const std::string readName = element.attribute("name").as_string();
    examineText = element.child("examine").text().as_string();
    // The original text stands until the answer comes. The callback holds a reference to the
    // character instead of a bare pointer, so an answer that arrives after the character is gone
    // changes nothing but is still counted. An error or an empty translation also leaves the
    // original text.
    TranslationRequests::Queue(examineText, [self = Engine::Ref<Conversationalist>(this)](
                                                const std::string& translated, const std::string& error) {
        if (!error.empty())
            Log::Info("Conversationalist::OnTranslationReadyExamine::" + error);
        else if (self && !translated.empty())
            self->examineText =
                Engine::Format::Replace(TranslationRequests::PlainPunctuation(translated, ""), "\\r", "");
        // Counted once applied: counting the last answer saves the translated copy.
        GoogleTranslateBuffer::RequestCompleted();
    });
    gcVoice = VoiceSettings::FromXml(element.child("voice"));
    objectName = readName.empty() ? "no_name" : readName;
    DoTranslation();
    allDialogOptions = LoadDialogOptions(element.child("dialog"));
    if (!vitals) return;
    vitals->npcid = npcID;
    // The clone is taken right after loading, before time or modifiers change the values. Without
    // this element both records keep what Awake gave them.
    if (const pugi::xml_node start = element.child("startVitals")) {
        vitals->LoadFromXml(start);
        startingVitals = vitals->Clone();
    }
}

// The progress task is completed on both paths, with or without a dialog element, so a character
// that has nothing to say does not leave it open. An absent element gives an empty map.
DialogOptionMap Conversationalist::LoadDialogOptions(pugi::xml_node dialogXML) {
    readyState = ReadyState::LoadingDialog;
    const std::shared_ptr<LoadTask> task = ProgressTasks::AddTask("Load dialog", false);
    DialogOptionMap options;
    if (!dialogXML) {
        Log::Info("Conversationalist::LoadDialogOptions:: Passed a null dialogXML reference, cannot load "
                  "dialog for " +
                  objectName);
    } else {
        std::vector<pugi::xml_node> elements;
        for (pugi::xml_node option : dialogXML.children("option"))
            elements.push_back(option);
        options = DialogOption::LoadFromXml(*this, elements);
        // Adds each dialogue class once, in the order first met.
        for (const std::shared_ptr<DialogOption>& option : options)
            if (std::find(allDialogClasses.begin(), allDialogClasses.end(), option->dialogClass) ==
                allDialogClasses.end())
                allDialogClasses.push_back(option->dialogClass);
        Log::Info("Conversationalist::LoadDialogOptions:: Loaded the dialog options for " + objectName +
                  ": there were: " + std::to_string(options.size()) + " options");
    }
    ProgressTasks::CompleteTask(task.get());
    return options;
}

namespace {
// Reuses an attribute that is already there, because appending would add a second one of the same
// name.
void SetAttribute(pugi::xml_node element, const char* name, const std::string& value) {
    pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) attribute = element.append_attribute(name);
    attribute.set_value(value.c_str());
}

// The child of that name, emptied, or a new one at the end.
pugi::xml_node FreshChild(pugi::xml_node element, const char* name) {
    pugi::xml_node child = element.child(name);
    if (!child) return element.append_child(name);
    while (child.first_child())
        child.remove_child(child.first_child());
    child.remove_attributes();
    return child;
}
} // namespace

// An empty `id` marks a character whose definition was never read. Call this before ToXml, which
// is const and cannot load; without a definition it would leave the character out of the save.
void Conversationalist::ReadBeforeSaving() {
    if (!id.empty() || xPath.empty() || npcID.empty() || npcID == NarratorId) return;
    Log::Info("NPC " + npcID + " wasn't loaded yet - emergency loading so we can save!");
    NetworkLoadNPCData(xPath, npcID);
}

// Copies the definition as it was read and then overwrites what this class keeps. Returns false,
// with nothing added to `npcs`, for the narrator, for a character without an `npcID` and for one
// whose definition was not read.
bool Conversationalist::ToXml(pugi::xml_node npcs) const {
    const pugi::xml_node read = definition.first_child();
    if (!read || npcID.empty() || npcID == "narrator" || objectName == "NARRATOR") return false;
    pugi::xml_node element = npcs.append_copy(read);
    SetAttribute(element, "id", id);
    if (objectName != "no_name" || element.attribute("name")) SetAttribute(element, "name", objectName);
    SetAttribute(element, "class", classType);
    SetAttribute(element, "avatar", avatar);
    element.remove_attribute("clothes");
    FreshChild(element, "examine").text().set(examineText.c_str());
    pugi::xml_node spawn = FreshChild(element, "spawn");
    spawn.text().set(spawnPoint.c_str());
    // Appending is enough here and for the voice below, since FreshChild has removed the old
    // attributes.
    spawn.append_attribute("atLoad") = spawnOnLoad ? "True" : "False";
    pugi::xml_node voice = FreshChild(element, "voice");
    voice.append_attribute("name") = gcVoice.name.c_str();
    voice.append_attribute("ssmlGender") = VoiceSettings::GenderName(gcVoice.ssmlGender).c_str();
    voice.append_attribute("naturalSampleRateHertz") =
        Engine::InvariantNumber::Format(gcVoice.naturalSampleRateHertz).c_str();
    voice.append_attribute("languageCode") =
        (gcVoice.languageCodes.empty() ? std::string() : gcVoice.languageCodes.front()).c_str();
    // The starting values are saved, not the present ones, so a reloaded scenario begins as this
    // one did. The scratch document owns the new node, so it is copied into `element` before the
    // scratch goes out of scope.
    if (startingVitals) {
        Helpers::XmlHelper scratch;
        const pugi::xml_node vitalsElement = startingVitals->ToXml(scratch);
        element.remove_child("startVitals");
        element.append_copy(vitalsElement);
    }
    Helpers::XmlHelper scratch;
    pugi::xml_node dialog = FreshChild(element, "dialog");
    for (const std::shared_ptr<DialogOption>& option : allDialogOptions)
        dialog.append_copy(option->ToXml(scratch));
    return true;
}

void Conversationalist::DoSpawnActions() {
    isSpawned = true;
}

void Conversationalist::Unload() {
    // Every entry of this character (its loader id and its read id), and no other: a duplicate id
    // must not drop the character registered first.
    std::erase_if(allConversationalists, [this](const auto& entry) { return entry.second == this; });
    TouchableObject::Unload();
}

void Conversationalist::UnloadNPCs() {
    // Looked up first, because the registry is emptied before the loop that has to spare the
    // narrator.
    const Conversationalist* narrator = Find(std::string(NarratorId));
    // The loop runs over a map of its own, because Unload erases the character's entries from the
    // shared one and would break an iteration over it. The clear that follows makes the moved-from
    // map certain to be empty.
    const auto registered = std::move(allConversationalists);
    allConversationalists.clear();
    std::set<const Conversationalist*> removed; // a character read under a new id is listed twice
    for (const auto& [characterId, character] : registered) {
        Conversationalist* live = character.Get();
        if (!live || live == narrator || !removed.insert(live).second) continue;
        // Before the object goes: what the character holds of the scene is returned while it still can be.
        live->Unload();
        // A telephone caller lives on the telephone's holder, which stays for the next scenario.
        if (live->disembodied)
            Object::Destroy(live);
        else
            Object::Destroy(&live->gameObject());
    }
}

// Gives null for an unknown id and also for an entry whose character has been destroyed, so a
// leftover entry counts as free to register again.
Conversationalist* Conversationalist::Find(const std::string& characterId) {
    const auto found = allConversationalists.find(characterId);
    return found == allConversationalists.end() ? nullptr : found->second.Get();
}

std::string Conversationalist::ReadyStateName(ReadyState state) {
    return Helpers::NameOf(ReadyStateNames, state);
}

// Replaces whatever the id pointed to. The callers look for another live holder first; this
// function does not.
void Conversationalist::Register(const std::string& characterId) {
    allConversationalists[characterId] = this;
}

// Takes the destination by value because the routine outlives the call while it waits out the
// delay. A disembodied character has no body to send anywhere, so it stops there.
Engine::Routine Conversationalist::SetDestination(WalkerDestination destination) {
    co_await Engine::WaitForSeconds(destination.delay);
    if (disembodied || !destination.IsValid()) co_return;
    // The walker keeps the record, and with it one marker for custom points, reused walk after walk.
    Walker* walker = GetComponent<Walker>();
    // The walker has to get the record before the waypoint is asked for, since that is then taken
    // from the walker's own copy.
    if (walker) walker->SetWalkerDestination(destination);
    Engine::GameObject* waypoint =
        walker ? walker->walkerDestination.GetWaypoint() : destination.GetWaypoint();
    if (!waypoint) {
        Log::Info("Conversationalist::SetDestination::Could not find waypoint '" + destination.destination +
                  " Waypoint'.");
        co_return;
    }
    if (!walker) {
        Log::Info("Conversationalist::SetDestination::Tried to set destination of " + name() +
                  " but no Walker component found.");
        co_return;
    }
    // The walker may have been switched off by a fall, so it is enabled first; the old walk is
    // then stopped before the new target is given.
    walker->SetEnabled(true);
    walker->Stop();
    walker->SetTarget(&waypoint->transform(), this);
}

} // namespace Velmora

namespace Velmora {

namespace {
constexpr std::string_view Marker = "%%";

// Compares `id`, so a character whose definition has not been read is not found by its `npcID`.
const Conversationalist* ActiveCharacter(std::string_view characterId) {
    for (const Conversationalist* character :
         Engine::ObjectQueries::FindObjectsOfType<Conversationalist>(false))
        if (character->id == characterId) return character;
    return nullptr;
}

} // namespace

// The ordinary load starts after a delay, so a player can reach the character before it has run.
// Without an `xPath`, as with the narrator, there is nothing to read and the call does nothing.
void Conversationalist::LoadNowWhenNotReady() {
    if (ready || xPath.empty()) return;
    Log::Info("Conversationalist::getMenuOptions::Safeguard Loading NPC data! " + objectName);
    NetworkLoadNPCData(xPath, npcID);
}

// Puts the inherited verbs first and adds the character's own after them. With `fetchAll` the list
// holds the verbs whatever the present state; otherwise "talk" needs `willTalk`, "close" needs a
// dialogue menu asking for it, and the last three are left out. The actions capture the character
// itself, so the table must not be used after the character is gone.
InteractiveObject::VerbTable Conversationalist::getMenuOptions(bool fetchAll) {
    LoadNowWhenNotReady();
    VerbTable verbs = TouchableObject::getMenuOptions(fetchAll);
    // Wraps an action without a result as a verb that answers with an empty string. "talk" is
    // added directly because it has an answer of its own.
    const auto add = [&](bool offered, const char* verb, std::function<void()> act) {
        if (offered)
            verbs.emplace_back(verb, [act = std::move(act)](InteractiveObject*) {
                act();
                return std::string();
            });
    };
    if (willTalk || fetchAll)
        verbs.emplace_back("talk", [this](InteractiveObject*) { return talk(interactingEntity.Get()); });
    add(fetchAll || DialogMenus::Requesting(), "close", [] { DialogMenus::Close(false); });
    add(fetchAll, "kill", [this] {
        if (AttackableEntity* body = attackableEntity.Get()) body->Shot(nullptr);
    });
    add(fetchAll, "fall down", [this] { StartCoroutine(FallDown()); });
    add(fetchAll, "get up", [this] { GetUp(); });
    return verbs;
}

// The trigger starts the fall, and "lying" follows one physics step later. The walker is switched
// off so that it does not move a body on the floor; GetUp undoes both.
Engine::Routine Conversationalist::FallDown() {
    Engine::Animator* animator = gameObject().GetComponent<Engine::Animator>();
    if (animator) animator->SetTrigger("falling_down");
    co_await Engine::FixedStep();
    if (animator) animator->SetBool("lying", true);
    if (Walker* walker = GetComponent<Walker>()) walker->SetEnabled(false);
}

void Conversationalist::GetUp() {
    if (Engine::Animator* animator = gameObject().GetComponent<Engine::Animator>())
        animator->SetBool("lying", false);
    if (Walker* walker = GetComponent<Walker>()) walker->SetEnabled(true);
}

std::string Conversationalist::talk(Engine::GameObject* target) {
    (void)target;
    // Has to come before the menu opens, so that the dialogue options are there to be shown.
    LoadNowWhenNotReady();
    // ConversationGaze polls this flag and turns the character to the player while it is set;
    // closeConversation clears it.
    isTalking = true;
    DialogMenus::Open(*this);
    // Uses `npcID`, unlike the mood events: talking to nurse raises "player.nurse.talk".
    if (Scenario* scenario = Globals::scenario.Get()) scenario->NotifyEvents("player." + npcID + ".talk");
    SessionActions::Log("talked to", npcID);
    return "";
}

void Conversationalist::closeConversation() {
    SessionActions::Log("stopped talking to", npcID);
    isTalking = false;
    if (SpeechBubbleController* bubble = npcText.Get()) bubble->SetInteracting(false);
}

// The two fixed placeholders are replaced first. Left in, they would be looked up as character ids
// by SubstituteNPCNames, which stops at the first one it cannot resolve.
std::string Conversationalist::VariableSubstitution(const std::string& text) const {
    std::string substituted = text;
    for (const char* placeholder : {"%%playername%%", "%% playername %%"})
        substituted = Engine::Format::Replace(substituted, placeholder, UserSettings::playerName);
    for (const char* placeholder : {"%%npcname%%", "%% npcname %%"})
        substituted = Engine::Format::Replace(substituted, placeholder, objectName);
    return SubstituteNPCNames(substituted);
}

std::string Conversationalist::SubstituteNPCNames(const std::string& text) const {
    // One pass from left to right: a name put in is never read again, so a name holding a
    // placeholder cannot recurse.
    std::string out;
    // Marks the end of the text already dealt with. In "Ask %%nurse%% now" the markers are at 4
    // and 11: the four characters before the first are copied, the name is added, and the search
    // goes on from 13.
    std::size_t at = 0;
    while (true) {
        const std::size_t open = text.find(Marker, at);
        const std::size_t close = open == std::string::npos ? open : text.find(Marker, open + Marker.size());
        // A marker without a partner ends the pass, and the rest is copied as it stands.
        if (close == std::string::npos) break;
        const std::string key = text.substr(open + Marker.size(), close - open - Marker.size());
        // "%% nurse %%" is looked up as nurse. The length test makes sure something is left once
        // both spaces are cut.
        const bool spaced = key.size() > 2 && key.front() == ' ' && key.back() == ' ';
        const std::string bare = spaced ? key.substr(1, key.size() - 2) : key;
        const Conversationalist* named = ActiveCharacter(bare);
        // A spaced placeholder is replaced only when the same text also holds the unspaced form
        // somewhere.
        const bool replaces =
            named &&
            (!spaced || text.find(std::string(Marker) + bare + std::string(Marker)) != std::string::npos);
        if (!replaces) {
            Log::Info("Conversationalist::SubstituteNPCNames:: Could not replace " + key + " with NPC name.");
            // Ends the whole pass, so any placeholders after an unresolved one stay as written
            // too.
            break;
        }
        out.append(text, at, open - at);
        out += named->objectName;
        at = close + Marker.size();
    }
    out.append(text, at, std::string::npos);
    return out;
}

void Conversationalist::ReceiveDrug(TakeableObject*) {
    if (SpeechBubbleController* bubble = npcText.Get()) bubble->SetTextOverride(SpeechLine("What are you doing?"));
}

} // namespace Velmora

namespace Velmora {

namespace {
constexpr const char* SpeechBubbleTemplate = "Speech Bubble";
constexpr float VoiceStartDelay = 0.1f;
constexpr float SilentVoiceDecibels = -40.f;
} // namespace

// A bubble already below the character is preferred; otherwise one is made from the template as
// its child. Having neither is only logged here, but SetSpeech then refuses each line with an
// error.
void Conversationalist::FindSpeechBubble() {
    npcText = gameObject().GetComponentInChildren<SpeechBubbleController>(true);
    if (!npcText)
        if (const Engine::Template* bubble = Engine::Template::Find(SpeechBubbleTemplate)) {
            speechBubbleObject = Engine::Object::Instantiate(*bubble, &transform());
            npcText = speechBubbleObject->GetComponentInChildren<SpeechBubbleController>(true);
        }
    if (SpeechBubbleController* bubble = npcText.Get()) {
        bubble->npc = this;
        // Awake runs before the definition is read, so this is not yet the character's read name;
        // SetSpeech sets it again for each speech.
        bubble->npcName = objectName;
    } else {
        Log::Info("Conversationalist::Awake:: No speech bubble for " + name());
    }
}

void Conversationalist::FindVoiceSource() {
    voiceSource = gameObject().GetComponent<Engine::AudioSource>();
    if (!voiceSource) voiceSource = gameObject().AddComponent<Engine::AudioSource>();
    // The source is started by PlayVoice, not when the object wakes.
    voiceSource->playOnAwake = false;
}

// Holds the speech by shared pointer, so its lines are still there after the delay.
Engine::Routine Conversationalist::FireSpeech(std::shared_ptr<Speech> s) {
    if (IsDead()) {
        Log::Info("Conversationalist::FireSpeech::Tried to talk while dead? " + npcID);
        co_return;
    }
    co_await Engine::WaitForSeconds(s->delay);
    SetSpeech(s->speechLines);
}

// A character without an AttackableEntity cannot be dead.
bool Conversationalist::IsDead() const {
    const AttackableEntity* body = attackableEntity.Get();
    return body && body->dead;
}

void Conversationalist::SetSpeech(std::vector<std::shared_ptr<SpeechLine>> lines) {
    SpeechBubbleController* bubble = npcText.Get();
    if (!bubble) {
        Log::Error("Conversationalist::SetSpeech::[" + id + "] is Trying to talk, but no Speech Bubble!");
        return;
    }
    bubble->npcName = objectName;
    bubble->SetSpeech(std::move(lines));
}

// Without a clip, a voice still playing is stopped and the auto talker, if enabled, moves for
// `duration` instead. With a clip, the old one is stopped first and the new one starts after
// VoiceStartDelay. The volume is read from the settings at each call, so a change takes effect
// with the next clip.
void Conversationalist::PlayVoice(const Engine::ClipHandle& clip, const std::string& text, float duration) {
    (void)text;
    Engine::AudioSource* source = voiceSource.Get();
    if (!clip) {
        if (source && source->isPlaying()) source->Stop();
        if (AutoTalker* talker = autoTalker.Get(); talker && talker->enabled())
            talker->StartTalking(duration);
        return;
    }
    if (!source) return;
    source->Stop();
    const float linear = SoundVolumes::voice;
    const std::shared_ptr<Engine::AudioMixerGroup> group = source->outputAudioMixerGroup;
    // The group holds its mixer weakly; once the mixer is gone, the volume goes to the source
    // itself.
    const std::shared_ptr<Engine::AudioMixer> mixer = group ? group->audioMixer.lock() : nullptr;
    // The mixer takes decibels, so the setting is spread evenly from -40 to 0: 0 gives -40, 0.5
    // gives -20 and 1 gives 0.
    if (mixer)
        mixer->SetFloat("VoiceVolume", SilentVoiceDecibels + (0.f - SilentVoiceDecibels) * linear);
    else
        source->volume = linear;
    source->clip = clip;
    source->PlayDelayed(VoiceStartDelay);
}

} // namespace Velmora

namespace Velmora {

namespace {
bool IsIdCharacter(char c) {
    // The unsigned form is needed because isalnum is undefined for negative values. Bytes from
    // 0x80 up count as part of an id, so that a UTF-8 letter does not split one.
    const auto u = static_cast<unsigned char>(c);
    return std::isalnum(u) || c == '_' || c == '-' || u >= 0x80;
}

// `text` with each occurrence of `from` that is a whole id (not part of a longer one) replaced.
std::string ReplaceIdTokens(const std::string& text, const std::string& from, const std::string& to) {
    // Renaming anna to eva turns "anna.anger > joanna.anger" into "eva.anger > joanna.anger": the
    // dot ends an id, while the o before the second match makes it part of a longer one. The
    // search runs over the original text, so an id just put in is not matched again.
    std::string out;
    std::size_t at = 0;
    for (std::size_t found = text.find(from); found != std::string::npos;
         found = text.find(from, found + 1)) {
        const bool startsToken = found == 0 || !IsIdCharacter(text[found - 1]);
        const std::size_t end = found + from.size();
        const bool endsToken = end == text.size() || !IsIdCharacter(text[end]);
        // A match that starts before `at` overlaps one already replaced and is skipped.
        if (!startsToken || !endsToken || found < at) continue;
        out.append(text, at, found - at);
        out += to;
        at = end;
    }
    out.append(text, at, std::string::npos);
    return out;
}

void RenameInResponses(const std::vector<Engine::Ref<Response>>& responses, const std::string& from,
                       const std::string& to) {
    for (const Engine::Ref<Response>& response : responses)
        if (Response* r = response.Get()) r->ChangeNpcID(from, to);
}
} // namespace

// Refuses an empty id, two dots in a row, slashes, quotes and control characters. A single dot is
// allowed: dr.smith passes, while ../smith does not.
bool Conversationalist::IsAcceptableId(std::string_view characterId) {
    if (characterId.empty() || characterId.find("..") != std::string_view::npos) return false;
    return std::none_of(characterId.begin(), characterId.end(), [](char c) {
        return c == '/' || c == '\\' || c == '"' || c == '\'' || std::iscntrl(static_cast<unsigned char>(c));
    });
}

// Gives the character a new `id` and carries it into what refers to the old one: dialogue
// responses, interact responses and dependency expressions. The checks all come before the first
// change, so a refused rename leaves everything as it was.
bool Conversationalist::ChangeNpcId(const std::string& newNpcID) {
    if (newNpcID == NarratorId || !IsAcceptableId(newNpcID)) {
        Log::Error("Conversationalist::ChangeNpcId::Refused to change npcID from " + npcID + " to [" +
                   newNpcID + "]: not a plain character id.");
        return false;
    }
    if (Find(newNpcID)) {
        Log::Error("Conversationalist::ChangeNpcId::Tried to change npcID from " + npcID + " to " + newNpcID +
                   " but " + newNpcID + " already exists!");
        Notices::DisplayErrorTerm("ErrorMessage/Tried to use npcID that already exists");
        return false;
    }
    // Copied because `id` is overwritten next and the old text is still needed by each step below.
    const std::string old = id;
    id = newNpcID;
    // Goes through the registered characters and not just this one, because another character's
    // dialogue may refer to the renamed id.
    for (const auto& [characterId, character] : allConversationalists)
        if (const Conversationalist* c = character.Get())
            for (const std::shared_ptr<DialogOption>& option : c->allDialogOptions)
                RenameInResponses(option->responses, old, newNpcID);
    for (const auto& [key, interactResponse] : Scenario::interactResponses) {
        if (!interactResponse) continue;
        if (interactResponse->npcid == old) interactResponse->npcid = newNpcID;
        RenameInResponses(interactResponse->responses, old, newNpcID);
    }
    if (Scenario* scenario = Globals::scenario.Get()) {
        // The roots are collected first, since the loop reindexes the collection they come from.
        const std::vector<Expression*> roots = scenario->allDependencies.Roots();
        for (Expression* root : roots) {
            const std::string text = root->original_root_expression();
            const std::string renamed = ReplaceIdTokens(text, old, newNpcID);
            // An expression that does not mention the old id is neither rewritten nor reindexed.
            if (renamed == text) continue;
            root->RewriteRoot(renamed);
            // Follows the rewrite so that the index is built from the new text.
            scenario->allDependencies.Reindex(*root);
        }
    }
    // Goes by key, unlike Unload: an entry of the same character under a different id stays.
    std::erase_if(allConversationalists, [&](const auto& entry) { return entry.first == old; });
    Register(newNpcID);
    return true;
}

} // namespace Velmora
