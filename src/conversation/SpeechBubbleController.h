#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Velmora {

class Conversationalist;
class SpeechLine;

// A character's speech bubble: shows the lines of a speech one after another, each for its display
// time, starting the character's voice for each; turns towards the player's view, moves and shrinks
// to stay readable while the player talks to the character, and hides beyond a viewing distance.
class SpeechBubbleController : public Engine::Behaviour {
public:
    // The move rule applies only while the player's view is at most this far away, in metres.
    static constexpr float MAX_MOVE_DISTANCE = 2.f;

    float timeToDisplay = 3.5f;
    float additionalTimePer100Chars = 1.5f;
    float countdown = 0;
    Engine::Ref<Engine::Text> textRenderer;
    std::vector<Engine::Ref<Engine::Image>> textBubbleImages;
    bool isOpen = false;
    bool facePlayer = true;
    bool shrinkToFit = false;
    bool lockYrotation = true;
    bool moveToFit = true;
    Engine::Vector3 maxMovement{0.1f, 0.3f, 0.1f};
    float lookingOffset = 17.f;
    bool isMoving = false;
    Engine::Vector3 movingTarget{0.f};
    Engine::Vector3 originalScale{1.f};
    Engine::Vector3 originalPosition{0.f};
    std::vector<std::shared_ptr<SpeechLine>> lines;
    int currentLine = 0;
    std::string npcName;
    Engine::Ref<Conversationalist> npc;
    float maxViewDistance = 6.f;
    bool ignoreMaxViewDistance = false;
    bool firstFrameRendered = false;

    void Awake() override;
    void Update() override;
    // The managers exist; nothing to do.
    void OnManagerLoaded();

    void SetSpeech(std::vector<std::shared_ptr<SpeechLine>> speechLines);
    // Shows one line at once, dropping what was queued; no voice, gaze or animation starts.
    void SetTextOverride(const SpeechLine& line);
    void SetText(const std::string& tex, float duration);
    void SetLine();
    // Seconds a line stays: its fixed duration, else its recording's length or a base time, plus
    // reading time for its length, scaled by the learner's reading speed.
    float GetLineDuration(const SpeechLine& line) const;
    void Close();
    // While closed: move and shrink to stay readable while the player talks to the character.
    void SetInteracting(bool flag);
    void FacePlayer(bool instant);
    void ShrinkToFit();
    void SetMoveTarget();
    void RenderBubbleImages(bool flag);
    // The text shown now; empty when closed.
    std::string ShownText() const;

private:
    void RestorePose();
    void ShowText(bool shown);
    Engine::Routine StopPrewarm();
};

} // namespace Velmora
