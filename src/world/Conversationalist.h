#pragma once

#include "conversation/DialogOption.h"
#include "conversation/NPCMood.h"
#include "core/FloatInterpolaterer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "scenario/PatientVitals.h"
#include "scenario/WalkerDestination.h"
#include "world/TouchableObject.h"
#include "world/VoiceSettings.h"

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmora {

class AttackableEntity;
class AutoTalker;
class Speech;
class SpeechBubbleController;
class SpeechLine;
class TakeableObject;

// A scripted character of the running scenario that the player can talk to. The loader gives it
// its id and where its `NPC` element is; shortly after it starts, the character reads that
// element from the scenario's document, as the load read it from disk, and becomes ready.
class Conversationalist : public TouchableObject {
public:
    enum class ReadyState { NotStarted, LoadingMetaData, LoadingDialog, Ready };

    // Every talking character by character id (exact case), the narrator included.
    inline static std::map<std::string, Engine::Ref<Conversationalist>> allConversationalists;

    // Read from the element.
    std::string id;
    // Set by the loader: the running scenario's folder and the XPath of this character's element.
    std::string directory;
    std::string xPath;
    // Set by the loader: the registry key at start-up.
    std::string npcID;
    bool spawnOnLoad = false;
    std::string classType;
    std::string avatar;
    std::string spawnPoint;
    VoiceSettings gcVoice;
    // The definition was read, or was looked for and not found.
    bool ready = false;
    ReadyState readyState = ReadyState::NotStarted;
    // The verb "talk" is offered.
    bool willTalk = true;
    // A telephone caller: no body, never walks.
    bool disembodied = false;
    // The spawn actions have run.
    bool isSpawned = false;
    // The live vital signs, and the starting values as read (what the editor changes and saves).
    std::unique_ptr<PatientVitals> vitals;
    std::unique_ptr<PatientVitals> startingVitals;
    NPCMood mood;
    // The dialogue options in file order, and their classes (the menu's tabs) in order of first use.
    DialogOptionMap allDialogOptions;
    std::vector<std::string> allDialogClasses;
    // The dialogue class whose tab is selected in the menu, or "All".
    std::string selectedClass;
    // The player is in conversation with this character.
    bool isTalking = false;
    Engine::Ref<SpeechBubbleController> npcText;
    // The bubble made from the stored template when the character had none.
    Engine::Ref<Engine::GameObject> speechBubbleObject;
    Engine::Ref<Engine::AudioSource> voiceSource;
    // Moves the mouth for lines without a recording.
    Engine::Ref<AutoTalker> autoTalker;
    // The body's attack reactions; a dead body does not speak or talk.
    Engine::Ref<AttackableEntity> attackableEntity;
    // The face's blend towards the latest mood; once set, written to the animator every frame.
    std::optional<Helpers::FloatInterpolaterer> angerInterpolater;
    std::optional<Helpers::FloatInterpolaterer> happinessInterpolater;

    void Awake() override;
    void Start() override;
    void Update() override;

    // The object's verbs, then "talk", "close" while the dialogue menu is open, and with `fetchAll`
    // also "kill", "fall down" and "get up". Reads the definition first when it is not read yet.
    VerbTable getMenuOptions(bool fetchAll) override;

    // Reads the definition at `elementPath` filtered by `characterId` from the running scenario's document.
    virtual void NetworkLoadNPCData(const std::string& elementPath, const std::string& characterId);
    // Runs when the character is shown: at load for those spawned at load, else by a spawn event.
    virtual void DoSpawnActions();
    // Leaves the registry and the object index; runs when the character is destroyed.
    void Unload() override;
    // Walks to a scripted destination after its delay; started by responses.
    virtual Engine::Routine SetDestination(WalkerDestination destination);
    // Applies a response's vital-sign change to `vitals`.
    void UpdateVitals(const VitalsModifier* vitalsModifier);
    // Speaks one speech of a response after its delay, through the speech bubble.
    virtual Engine::Routine FireSpeech(std::shared_ptr<Speech> s);
    void SetSpeech(std::vector<std::shared_ptr<SpeechLine>> lines);
    // The body's attack reactions report it dead.
    bool IsDead() const;
    // Plays one line's voice: the clip through the voice source at the voice volume, else moves the
    // mouth for `duration` seconds.
    void PlayVoice(const Engine::ClipHandle& clip, const std::string& text, float duration);
    // Gives the character a new id and renames it wherever the scenario names it: its dialogue
    // responses, interaction responses and conditions (whole ids only). Refused, with the error box,
    // when the id is in use, and, logged, when it is "", "narrator" or no plain id.
    bool ChangeNpcId(const std::string& newNpcID);
    // An id can name files and events: no separators, "..", quotes or control characters.
    static bool IsAcceptableId(std::string_view characterId);
    // Starts a conversation: opens the dialogue menu for this character and reports the talk.
    virtual std::string talk(Engine::GameObject* target);
    // The dialogue menu closed.
    virtual void closeConversation();
    // The player's and this character's names for their placeholders, then other characters' names.
    virtual std::string VariableSubstitution(const std::string& text) const;
    // Each "%%id%%" of a character in the scene becomes its name, in one pass over the text; " %% id %%"
    // too once "%%id%%" was found. From the first placeholder without a character on, the text is kept.
    virtual std::string SubstituteNPCNames(const std::string& text) const;
    // An object administered to the character; a plain character only asks what is going on.
    virtual void ReceiveDrug(TakeableObject* io);
    // Add to (Update) or set (Set) the mood, report both values as events and blend the face to them.
    // The blend always lasts 0.3 s, whatever `period` says.
    void UpdateMood(float angerModifier, float happinessModifier, float period);
    void SetMood(float angerModifier, float happinessModifier, float period);
    void BlendMood(float period);
    // Appends this character's `NPC` element as it is now to `npcs`: the element it read, with what
    // the character holds written over it. False, appending nothing, for the narrator and for a
    // character that has read no element.
    virtual bool ToXml(pugi::xml_node npcs) const;
    // Reads the definition now when it has not been read yet, so that saving does not drop it.
    void ReadBeforeSaving();

    // Removes every character but the narrator, whose object outlives scenarios, and empties the registry.
    static void UnloadNPCs();
    // The registered character of `characterId`, or nullptr.
    static Conversationalist* Find(const std::string& characterId);
    // "NotStarted", "LoadingMetaData", "LoadingDialog" or "Ready".
    static std::string ReadyStateName(ReadyState state);

protected:
    // Reads what this class knows of the element; subclasses read their own parts after it.
    virtual void ReadDefinition(pugi::xml_node element);

private:
    // The element as read, so that writing keeps the parts this build does not interpret.
    pugi::xml_document definition;
    bool reattemptPending = false;

    // Reads the definition at once when it is asked for before the delayed load has run.
    void LoadNowWhenNotReady();
    // The animator's fall, then, one physics step later, lying still with the walker off.
    Engine::Routine FallDown();
    void GetUp();

    Engine::Routine WaitBeforeLoadNpcData();
    Engine::Routine ReattemptLoad(std::string elementPath, std::string characterId);
    void Register(const std::string& characterId);
    void ReportMood();
    void FindSpeechBubble();
    void FindVoiceSource();
    DialogOptionMap LoadDialogOptions(pugi::xml_node dialogXML);
};

} // namespace Velmora
