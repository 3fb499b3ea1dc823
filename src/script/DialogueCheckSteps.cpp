/*
 * Waits until the dialogue reaches an expected state: the options on offer, the voice clip being
 * spoken or a character's mood. The steps only read that state and compare it afresh on each
 * Advance, returning Waiting until it matches and then logging once. WaitingFor describes what is
 * still awaited, for options and mood together with the present value, so that a stalled script
 * can be understood. Bad numbers for a mood are refused when the step is made, before there is
 * anything to wait for.
 */
#include "conversation/SpeechBubbleController.h"
#include "conversation/SpeechLine.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/text/InvariantNumber.h"
#include "engine/ui/Text.h"
#include "script/ScriptObjects.h"
#include "script/ScriptStepRegistry.h"
#include "ui/DialogMenu.h"
#include "ui/DialogMenuPopulator.h"
#include "world/Conversationalist.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Velmora {

namespace {

// Font size of the button's caption, found through its child named "ButtonText". A null button, a
// missing child or a child without text gives 0 instead of failing.
int LabelSize(const Engine::GameObject* button) {
    const Engine::Transform* label = button ? button->transform().Find("ButtonText") : nullptr;
    const auto* text = label ? label->gameObject().GetComponent<Engine::Text>() : nullptr;
    return text ? text->fontSize : 0;
}

// What the open dialogue menu offers on its current tab, in order: "id" per option, "id*" for one
// shown as already said; "" when no dialogue menu is open.
std::string OfferedOptions() {
    // An open menu with no active option buttons also ends up as the empty text, so the result
    // alone does not tell it from a closed menu.
    const DialogMenu* menu = DialogMenu::openDialog.Get();
    const DialogMenuPopulator* populator = menu ? menu->dialogMenuPopulator.Get() : nullptr;
    if (!menu || !menu->isOpen || !populator) return "";
    // A said option's button is animated as used, or its caption drawn smaller than the template's.
    const int fullSize = LabelSize(populator->dialogOptionTemplate.Get());
    // The sibling index comes first in each pair so that sorting follows the order of the buttons
    // in the hierarchy, whatever order currentDialogOptions has.
    std::vector<std::pair<int, std::string>> shown;
    for (const auto& [optionId, buttonRef] : populator->currentDialogOptions) {
        Engine::GameObject* button = buttonRef.Get();
        if (!button || !button->activeInHierarchy()) continue;
        Engine::Animator* animator = button->GetComponent<Engine::Animator>();
        // Either sign is enough, and the animator may be missing. With a template caption of size
        // 24, one of size 20 gets the star. If the template has no caption, fullSize is 0, no
        // caption is smaller, and only the animator decides.
        const bool said = (animator && animator->GetBool("Used")) || LabelSize(button) < fullSize;
        shown.emplace_back(button->transform().GetSiblingIndex(), optionId + (said ? "*" : ""));
    }
    // Pairs compare by index first and by text on a tie. Entries (2, "bye*") and (0, "hello")
    // become "hello, bye*".
    std::sort(shown.begin(), shown.end());
    std::string offered;
    // The separator goes in front of every entry but the first, so none trails at the end.
    for (const auto& [index, option] : shown) offered += (offered.empty() ? "" : ", ") + option;
    return offered;
}

// expect-options OPTIONS: until the open dialogue menu offers exactly these options on its current
// tab, in this order ("id, id*": a star for one shown as already said).
class ExpectOptionsStep final : public ScriptStep {
public:
    explicit ExpectOptionsStep(std::string options) : options(std::move(options)) {}

    ScriptStepResult Advance(ScriptContext&) override {
        // The whole text is compared, so order, stars and the comma with one space all matter:
        // "a,b" does not match an offer of "a, b".
        if (OfferedOptions() != options) return ScriptStepResult::Waiting();
        Engine::Log::Info("Script: the dialogue menu offers " + options + ".");
        return ScriptStepResult::Done();
    }

    std::string WaitingFor() const override {
        // The offer is read again here, so the message shows the menu as it is when the message is
        // built.
        return "the dialogue menu to offer " + options + " (offered: " + OfferedOptions() + ")";
    }

private:
    std::string options;
};

// expect-voice CHARACTER CLIP: until the character's voice plays the clip of that name; logs the
// clip's length and the display time of the line it speaks.
class ExpectVoiceStep final : public ScriptStep {
public:
    ExpectVoiceStep(std::string who, std::string clip) : who(std::move(who)), clip(std::move(clip)) {}

    ScriptStepResult Advance(ScriptContext&) override {
        const Conversationalist* character = ScriptObjects::FindCharacter(who);
        const Engine::AudioSource* voice = character ? character->voiceSource.Get() : nullptr;
        const SpeechBubbleController* bubble = character ? character->npcText.Get() : nullptr;
        // The order of the tests matters: each pointer is checked before it is used, and the
        // bubble before its line index. The index must lie within the list, since a negative one
        // would turn into a huge position in the cast below.
        if (!voice || !voice->isPlaying() || !voice->clip || voice->clip->name() != clip || !bubble ||
            bubble->currentLine < 0 || bubble->currentLine >= static_cast<int>(bubble->lines.size()))
            return ScriptStepResult::Waiting();
        const SpeechLine* line = bubble->lines[static_cast<std::size_t>(bubble->currentLine)].get();
        // An empty line entry does not hold the step up; its display time is logged as 0.
        const float shown = line ? bubble->GetLineDuration(*line) : 0.f;
        // The two times are logged side by side and not compared, so a clip that outlasts its line
        // still completes the step.
        Engine::Log::Info("Script: " + who + " speaks with the voice clip " + clip + " (" +
                          Engine::Format::Fixed(voice->clip->length(), 2) + " s) while the line shows for " +
                          Engine::Format::Fixed(shown, 2) + " s.");
        return ScriptStepResult::Done();
    }

    std::string WaitingFor() const override { return "\"" + who + "\" to speak with the voice clip " + clip; }

private:
    std::string who;
    std::string clip;
};

// expect-mood CHARACTER ANGER HAPPINESS: until the character's mood holds those values.
class ExpectMoodStep final : public ScriptStep {
public:
    ExpectMoodStep(std::string who, float anger, float happiness)
        : who(std::move(who)), anger(anger), happiness(happiness) {}

    ScriptStepResult Advance(ScriptContext&) override {
        const Conversationalist* character = ScriptObjects::FindCharacter(who);
        // Both values must be within the tolerance in the same check. For an expected anger of
        // 0.5, a mood of 0.5004 passes and 0.502 waits.
        if (!character || std::fabs(character->mood.anger - anger) > Tolerance ||
            std::fabs(character->mood.happiness - happiness) > Tolerance)
            return ScriptStepResult::Waiting();
        Engine::Log::Info("Script: " + who + " is at anger " + Engine::InvariantNumber::Format(anger) +
                          " and happiness " + Engine::InvariantNumber::Format(happiness) + ".");
        return ScriptStepResult::Done();
    }

    std::string WaitingFor() const override {
        const Conversationalist* character = ScriptObjects::FindCharacter(who);
        // The present mood is added only when the character is found; without it, the message ends
        // after the expected values.
        return "\"" + who + "\" to be at anger " + Engine::InvariantNumber::Format(anger) + " and happiness " +
               Engine::InvariantNumber::Format(happiness) +
               (character ? " (now " + Engine::InvariantNumber::Format(character->mood.anger) + " and " +
                                Engine::InvariantNumber::Format(character->mood.happiness) + ")"
                          : std::string());
    }

private:
    // Moods are floats, and exact equality could miss a value that differs only by rounding.
    static constexpr float Tolerance = 1e-3f;
    std::string who;
    float anger;
    float happiness;
};

const bool expectOptionsRegistered = ScriptStepRegistry::Add(
    {"expect-options", "OPTIONS", 1, 1, true, true, [](const std::vector<std::string>& arguments, std::string&) {
         return std::make_unique<ExpectOptionsStep>(arguments[0]);
     }});

// The factory reads two arguments by position, the character before the clip.
const bool expectVoiceRegistered = ScriptStepRegistry::Add(
    {"expect-voice", "CHARACTER CLIP", 2, 2, false, true,
     [](const std::vector<std::string>& arguments, std::string&) {
         return std::make_unique<ExpectVoiceStep>(arguments[0], arguments[1]);
     }});

// The return type is spelled out because the lambda returns either nullptr or a new step, and the
// two could not be deduced to one type.
const bool expectMoodRegistered = ScriptStepRegistry::Add(
    {"expect-mood", "CHARACTER ANGER HAPPINESS", 3, 3, false, true,
     [](const std::vector<std::string>& arguments, std::string& error) -> std::unique_ptr<ScriptStep> {
         const std::optional<float> anger = Engine::InvariantNumber::ParseFloat(arguments[1]);
         const std::optional<float> happiness = Engine::InvariantNumber::ParseFloat(arguments[2]);
         // This asks whether the texts were numbers, not whether they are nonzero, so 0 is
         // accepted for either value. On failure the reason goes out through error and no step is
         // made.
         if (!anger || !happiness) {
             error = "'expect-mood' needs two numbers, the anger and the happiness";
             return nullptr;
         }
         return std::make_unique<ExpectMoodStep>(arguments[0], *anger, *happiness);
     }});

} // namespace

} // namespace Velmora
