/*
 * Turns a line of speech from scenario XML into an object and back, loads its recording and
 * derives the file name of a synthesized one. Loading queues the text for translation first, then
 * settles the clip and the animation component, and last adds the line to the shared list. A
 * translation arrives through a callback that replaces the text and marks it changed, which also
 * changes the hash and the name built from it.
 */
#include "conversation/SpeechLine.h"

#include "conversation/Speech.h"
#include "conversation/TranslationRequests.h"
#include "core/Globals.h"
#include "core/Notices.h"
#include "core/XmlHelper.h"
#include "engine/audio/AudioClipLoader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/StaticResets.h"
#include "engine/io/SafePath.h"
#include "engine/text/InvariantNumber.h"
#include "engine/text/Utf8.h"
#include "scenario/AnimationOverrider.h"
#include "scenario/Scenario.h"
#include "world/Conversationalist.h"

#include <algorithm>

namespace Velmora {

using Engine::Log;
using Helpers::XmlHelper;

namespace {
// The static list holds shared pointers: until it is cleared, its lines stay alive and still count
// when clip names are compared.
[[maybe_unused]] Engine::StaticReset reset{[] { SpeechLine::allSpeechLines.clear(); }};

} // namespace

std::shared_ptr<SpeechLine> SpeechLine::LoadFromXml(Speech& owner, pugi::xml_node node) {
    auto line = std::make_shared<SpeechLine>();
    line->speech = &owner;
    line->text = XmlHelper::CheckAndSetString(node, "text", true);
    line->lookAt = XmlHelper::CheckAndSetString(node, "@lookAt", true);
    line->isChanged = XmlHelper::CheckAndSetBool(node, "@isChanged", true, false);
    line->duration = XmlHelper::CheckAndSetFloat(node, "@duration", true);
    // The weak pointer keeps a pending request from holding the line alive; a late answer then
    // finds it gone and changes nothing, yet is still counted as completed.
    TranslationRequests::Queue(line->text, [weak = std::weak_ptr<SpeechLine>(line)](
                                               const std::string& translated, const std::string& error) {
        if (!error.empty()) {
            Log::Info("SpeechLine::OnTranslationReadyText::" + error);
        } else if (const std::shared_ptr<SpeechLine> alive = weak.lock(); alive && !translated.empty()) {
            alive->text = TranslationRequests::PlainPunctuation(translated, " ");
            alive->isChanged = true;
        }
        // Counted once applied: counting the last answer saves the translated copy.
        GoogleTranslateBuffer::RequestCompleted();
    });
    line->clip = XmlHelper::CheckAndSetString(node, "clip", true);
    if (!line->clip.empty() && !Engine::SafePath::IsSafeName(line->clip)) {
        // A recording is a file of the "Audio" folder; anything else is never read, written or deleted.
        Log::Error("SpeechLine::LoadFromXml:: Ignored the clip [" + line->clip + "]: not a plain file name.");
        // Clearing the name skips the load below and makes ToXml write an empty clip, so a refused
        // name does not survive a save.
        line->clip.clear();
    }
    if (!line->clip.empty()) line->LoadVoice(line->clip);
    Conversationalist* character = owner.GetNPC();
    if (!character) {
        Log::Info("SpeechLine.LoadFromXml::No NPC by that name could be found, so couldn't add an animation "
                  "overrider.");
    } else {
        auto* overrider = character->gameObject().AddComponent<Helpers::AnimationOverrider>();
        if (const pugi::xml_node animations = node.child("animations"))
            overrider->LoadFromXml(animations, "xmlLoaded");
        line->animations = overrider;
    }
    allSpeechLines.push_back(line);
    return line;
}

// The child nodes must come from the same `xmlOut`, as pugixml's append_move works only within one
// document.
pugi::xml_node SpeechLine::ToXml(XmlHelper& xmlOut) const {
    pugi::xml_node element = xmlOut.CreateSimpleNode("line", "");
    xmlOut.AddAttribute(element, "lookAt", lookAt);
    xmlOut.AddAttribute(element, "isChanged", isChanged ? "True" : "False");
    xmlOut.AddAttribute(element, "duration", Engine::InvariantNumber::Format(duration));
    element.append_move(xmlOut.CreateSimpleNode("text", text));
    element.append_move(xmlOut.CreateSimpleNode("clip", clip));
    if (const Helpers::AnimationOverrider* overrider = animations.Get())
        element.append_move(overrider->ToXml(xmlOut));
    return element;
}

// The early returns leave `voice` and `clip` untouched. A line whose first load fails keeps its
// clip name without a voice, so GenerateAudio does not skip it even when its text is unchanged.
void SpeechLine::LoadVoice(const std::string& filename) {
    const Scenario* scenario = Globals::scenario.Get();
    if (!scenario) return;
    const auto path = Engine::SafePath::Join(scenario->fullDirectory, "Audio", filename);
    if (!path) {
        Log::Error("SpeechLine::LoadVoice:: The clip name [" + filename + "] is not a plain file name.");
        return;
    }
    auto loaded = Engine::AudioClipLoader::FromFile(*path);
    if (!loaded) {
        Log::Error("Response::WWW LOAD (" + path->string() + ") FAILED: " + loaded.reason);
        Notices::DisplayErrorMessage("Failed to load " + path->string() + "\n" + loaded.reason);
        return;
    }
    voice = std::move(*loaded.value);
}

// Even positions feed h1 and odd ones h2; unsigned arithmetic makes both wrap modulo 2^32. For
// "A", h1 becomes 177573 ^ 65 = 177636, h2 stays 5381, and the result is 372029405. Clip names
// carry this value, so other constants would give the same text another file name.
std::int32_t SpeechLine::GetHashCode() const {
    std::uint32_t h1 = 5381;
    std::uint32_t h2 = 5381;
    std::u16string units = Engine::Utf8::ToUtf16(text);
    // Only text before an embedded null counts; without one, find returns npos and min keeps the
    // full length.
    units.resize(std::min(units.size(), units.find(u'\0')));
    for (std::size_t i = 0; i < units.size(); ++i) {
        std::uint32_t& h = i % 2 == 0 ? h1 : h2;
        h = (h * 33u) ^ units[i];
    }
    return static_cast<std::int32_t>(h1 + h2 * 1566083941u);
}

// The hash is signed, so a minus may follow the underscore. "A" in a line without a speech gives
// "IDX_372029405.mp3".
std::string SpeechLine::SynthesizedClipName() const {
    const std::string owner = speech ? speech->npcid : std::string("IDX");
    return owner + "_" + std::to_string(GetHashCode()) + ".mp3";
}

} // namespace Velmora
