/*
 * Drives a conversation and checks it: starts a talk, picks an option, waits for a line and waits
 * for silence. Talk and choose act on the scene and return Done in the same call, so a step acts
 * once; the other two only read. Each step holds just names or texts and searches again on every
 * Advance, which lets characters and buttons turn up late. Silence is also true before anyone has
 * begun to speak, so a script should wait for the speech first and for silence afterwards.
 */
#include "conversation/DialogOption.h"
#include "conversation/SpeechBubbleController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectQueries.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "script/PointerPress.h"
#include "script/ScriptObjects.h"
#include "script/ScriptStepRegistry.h"
#include "ui/DialogMenu.h"
#include "ui/DialogMenuPopulator.h"
#include "ui/DialogOptionButtonStorer.h"
#include "world/Conversationalist.h"
#include "world/PlayerManager.h"

namespace Velmora {

namespace {

// talk CHARACTER: the player talks to the ready character whose id or name that is, as its "talk"
// verb does; waits until the character is ready.
class TalkStep final : public ScriptStep {
public:
    explicit TalkStep(std::string who) : who(std::move(who)) {}

    ScriptStepResult Advance(ScriptContext&) override {
        // The scene is searched on each call, so a character that appears later is still found.
        for (Conversationalist* character :
             Engine::ObjectQueries::FindObjectsOfType<Conversationalist>(false)) {
            if (character->id != who && character->objectName != who) continue;
            // The first character that matches decides. If it is not ready the search stops here,
            // and another one with the same name is not tried.
            if (!character->ready) return ScriptStepResult::Waiting();
            // Reached only once the character is ready. Returning Done straight after keeps the
            // talk from being started again.
            character->talk(PlayerManager::Avatar());
            Engine::Log::Info("Script: talked to \"" + who + "\".");
            return ScriptStepResult::Done();
        }
        return ScriptStepResult::Waiting();
    }

    // One message serves both cases, a character that is absent and one that is not ready.
    std::string WaitingFor() const override { return "the character \"" + who + "\" to be there and ready"; }

private:
    std::string who;
};

// choose OPTION: clicks the open dialogue menu's button of the option with that id or shown text,
// through the event system; waits until the menu shows it.
class ChooseStep final : public ScriptStep {
public:
    explicit ChooseStep(std::string option) : option(std::move(option)) {}

    ScriptStepResult Advance(ScriptContext&) override {
        Engine::GameObject* button = ShownButton();
        if (!button) return ScriptStepResult::Waiting();
        // AtCentre presses the button and returns the reason when it cannot; an empty text means
        // the press went through. An option that is shown but cannot be reached fails at once,
        // while one not shown yet is waited for.
        if (const std::string unreachable = PointerPress::AtCentre(*button); !unreachable.empty())
            return ScriptStepResult::Failed("the option \"" + option +
                                            "\" cannot be clicked: " + unreachable);
        Engine::Log::Info("Script: chose the dialogue option \"" + option + "\".");
        return ScriptStepResult::Done();
    }

    std::string WaitingFor() const override { return "the dialogue menu to offer \"" + option + "\""; }

private:
    // Finds the button to press, or null while the menu is closed or offers no such option.
    // Buttons are tried in the order of currentDialogOptions, and the first match wins, even if a
    // later one has the same text.
    Engine::GameObject* ShownButton() const {
        const DialogMenu* menu = DialogMenu::openDialog.Get();
        const DialogMenuPopulator* populator = menu ? menu->dialogMenuPopulator.Get() : nullptr;
        if (!menu || !menu->isOpen || !populator) return nullptr;
        for (const auto& [optionId, buttonRef] : populator->currentDialogOptions) {
            Engine::GameObject* button = buttonRef.Get();
            // A button that is gone or inactive is passed over, so an option that is listed but
            // not visible is waited for.
            if (!button || !button->activeInHierarchy()) continue;
            const auto* storer = button->GetComponent<DialogOptionButtonStorer>();
            // The button refers to its option weakly. The lock keeps the option alive while its
            // text is compared, and gives null if it no longer exists; the id and the caption can
            // still match then.
            const std::shared_ptr<DialogOption> said = storer ? storer->dialogOption.lock() : nullptr;
            const Engine::Transform* label = button->transform().Find("ButtonText");
            const auto* text = label ? label->gameObject().GetComponent<Engine::Text>() : nullptr;
            // The option's own text and the caption on the button are separate strings, so a
            // script may use either of them, or the id.
            if (optionId == option || (said && said->text == option) || (text && text->text == option))
                return button;
        }
        return nullptr;
    }

    std::string option;
};

// expect-speech CHARACTER TEXT: until the character's speech bubble shows exactly TEXT (after its
// names are filled in); logs what was read.
class ExpectSpeechStep final : public ScriptStep {
public:
    ExpectSpeechStep(std::string who, std::string text) : who(std::move(who)), text(std::move(text)) {}

    ScriptStepResult Advance(ScriptContext&) override {
        const Conversationalist* character = ScriptObjects::FindCharacter(who);
        const SpeechBubbleController* bubble = character ? character->npcText.Get() : nullptr;
        // The comparison is exact, so part of a line does not match. A bubble must exist even when
        // the expected text is empty.
        if (!bubble || bubble->ShownText() != text) return ScriptStepResult::Waiting();
        Engine::Log::Info("Script: " + who + " said \"" + text + "\".");
        return ScriptStepResult::Done();
    }

    std::string WaitingFor() const override {
        const Conversationalist* character = ScriptObjects::FindCharacter(who);
        const SpeechBubbleController* bubble = character ? character->npcText.Get() : nullptr;
        // A missing character or bubble is reported as an empty text, just like a bubble that
        // shows nothing.
        return "\"" + who + "\" to say \"" + text + "\" (shown: \"" + (bubble ? bubble->ShownText() : "") +
               "\")";
    }

private:
    std::string who;
    std::string text;
};

// wait-silent CHARACTER: until the character's bubble is closed and its voice has stopped.
class WaitSilentStep final : public ScriptStep {
public:
    explicit WaitSilentStep(std::string who) : who(std::move(who)) {}

    ScriptStepResult Advance(ScriptContext&) override {
        const Conversationalist* character = ScriptObjects::FindCharacter(who);
        // An absent character does not count as silent; otherwise a misspelt name would complete
        // the step at once.
        if (!character) return ScriptStepResult::Waiting();
        const SpeechBubbleController* bubble = character->npcText.Get();
        const Engine::AudioSource* voice = character->voiceSource.Get();
        // Bubble and voice can end at different times, so either one keeps the step waiting. A
        // character that lacks one of them is judged by the other, and one with neither counts as
        // silent.
        const bool talking = (bubble && bubble->isOpen) || (voice && voice->isPlaying());
        return talking ? ScriptStepResult::Waiting() : ScriptStepResult::Done();
    }

    std::string WaitingFor() const override { return "\"" + who + "\" to stop talking"; }

private:
    std::string who;
};

// The factory takes the character first and the text second, the order that the constructor
// expects.
const bool expectSpeechRegistered =
    ScriptStepRegistry::Add({"expect-speech", "CHARACTER TEXT", 2, 2, true, true,
                             [](const std::vector<std::string>& arguments, std::string&) {
                                 return std::make_unique<ExpectSpeechStep>(arguments[0], arguments[1]);
                             }});

const bool waitSilentRegistered =
    ScriptStepRegistry::Add({"wait-silent", "CHARACTER", 1, 1, true, true,
                             [](const std::vector<std::string>& arguments, std::string&) {
                                 return std::make_unique<WaitSilentStep>(arguments[0]);
                             }});

// This constant exists for its initialiser, which adds the step to the registry.
const bool talkRegistered = ScriptStepRegistry::Add(
    {"talk", "CHARACTER", 1, 1, true, true, [](const std::vector<std::string>& arguments, std::string&) {
         return std::make_unique<TalkStep>(arguments[0]);
     }});

const bool chooseRegistered = ScriptStepRegistry::Add(
    {"choose", "OPTION", 1, 1, true, true, [](const std::vector<std::string>& arguments, std::string&) {
         return std::make_unique<ChooseStep>(arguments[0]);
     }});

} // namespace

} // namespace Velmora
