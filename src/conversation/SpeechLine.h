#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmora {

namespace Helpers {
class AnimationOverrider;
class XmlHelper;
} // namespace Helpers
class Speech;

// One line of a speech: its text, an optional recording in the scenario's "Audio" folder, a fixed
// display time when above 0, what the speaker looks at and the animation changes it starts.
class SpeechLine : public std::enable_shared_from_this<SpeechLine> {
public:
    // Every line read for the running scenario; emptied when it unloads.
    inline static std::vector<std::shared_ptr<SpeechLine>> allSpeechLines;

    // The owning speech; none for lines made in code.
    Speech* speech = nullptr;
    std::string text;
    std::string lookAt;
    float duration = 0;
    Engine::ClipHandle voice;
    std::string clip;
    Engine::Ref<Helpers::AnimationOverrider> animations;
    // The text changed since the recording was made.
    bool isChanged = true;

    SpeechLine() = default;
    explicit SpeechLine(std::string text) : text(std::move(text)) {}

    // Reads one <line> of `owner` and lists the line in `allSpeechLines`.
    static std::shared_ptr<SpeechLine> LoadFromXml(Speech& owner, pugi::xml_node node);
    pugi::xml_node ToXml(Helpers::XmlHelper& xmlOut) const;

    // Loads the recording named `filename` from the running scenario's "Audio" folder; a name that
    // is not a plain file name, or a file that does not decode, is logged and leaves no recording.
    void LoadVoice(const std::string& filename);
    // The text's hash over its UTF-16 code units, as clip names carry it.
    std::int32_t GetHashCode() const;
    // "ID_HASH.mp3": the file a synthesized recording of this line is stored under.
    std::string SynthesizedClipName() const;
    // Asks the speech service for a new recording of the text in the speaker's voice. The recording
    // replaces the old one only once it has been written; a failure shows its error box and leaves
    // the line as it was.
    void GenerateAudio();
};

} // namespace Velmora
