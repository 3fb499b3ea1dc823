/*
 * Shows a character's lines one after another in a bubble, each for a computed time. SetSpeech or
 * SetTextOverride opens it through SetText; Update then counts down, moves on to the next line or
 * closes, and renews position, scale and visibility each frame. The pose saved in Awake is the
 * base for all movement and shrinking. SetInteracting has to be called before the text is set,
 * because SetText reads moveToFit and Close clears it.
 */
#include "conversation/SpeechBubbleController.h"

#include "conversation/SpeechLine.h"
#include "core/UserSettings.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/QuaternionMath.h"
#include "engine/math/VectorMath.h"
#include "engine/text/Utf8.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenario/AnimationOverrider.h"
#include "world/Conversationalist.h"

#include <algorithm>
#include <cmath>

namespace Velmora {

using Engine::Log;
using Engine::Vector3;
using Engine::VectorMath;

ENGINE_REGISTER_TYPE(Velmora::SpeechBubbleController, Engine::Behaviour, "Velmora.SpeechBubbleController") {
    type.Field("timeToDisplay", &SpeechBubbleController::timeToDisplay)
        .Field("additionalTimePer100Chars", &SpeechBubbleController::additionalTimePer100Chars)
        .Field("textRenderer", &SpeechBubbleController::textRenderer)
        .Field("facePlayer", &SpeechBubbleController::facePlayer)
        .Field("lockYrotation", &SpeechBubbleController::lockYrotation)
        .Field("maxMovement", &SpeechBubbleController::maxMovement)
        .Field("lookingOffset", &SpeechBubbleController::lookingOffset)
        .Field("maxViewDistance", &SpeechBubbleController::maxViewDistance)
        .Field("ignoreMaxViewDistance", &SpeechBubbleController::ignoreMaxViewDistance)
        .Method("OnManagerLoaded", &SpeechBubbleController::OnManagerLoaded);
}

namespace {
// The player's view: the first-person camera sits on the avatar's head.
Engine::Transform* Head() {
    Engine::Camera* camera = Engine::Camera::main();
    return camera ? &camera->transform() : nullptr;
}
} // namespace

// Does nothing, but the type registration above binds it by name, so the two have to be removed
// together.
void SpeechBubbleController::OnManagerLoaded() {}

void SpeechBubbleController::Awake() {
    if (!textRenderer) textRenderer = gameObject().GetComponentInChildren<Engine::Text>(true);
    if (textBubbleImages.empty())
        for (Engine::Image* image : gameObject().GetComponentsInChildren<Engine::Image>(true))
            textBubbleImages.emplace_back(image);
    RenderBubbleImages(false);
    if (!textRenderer)
        Log::Error("SpeechBubbleController::Awake::No text element found among the children of " +
                   gameObject().name);
    // Taken before anything moves or scales the bubble, since RestorePose returns to these values.
    originalScale = transform().localScale;
    originalPosition = transform().localPosition;
    // The text is laid out once while hidden, so that the first real line costs no visible frame.
    if (Engine::Text* text = textRenderer.Get()) {
        text->SetEnabled(true);
        text->SetText("prewarm");
    }
}

Engine::Routine SpeechBubbleController::StopPrewarm() {
    co_await Engine::EndOfFrame();
    // A line may have opened the bubble before the frame ended, and its text must not be hidden.
    if (!isOpen) ShowText(false);
}

void SpeechBubbleController::RenderBubbleImages(bool flag) {
    for (const Engine::Ref<Engine::Image>& image : textBubbleImages)
        if (Engine::Image* i = image.Get()) i->SetEnabled(flag);
}

void SpeechBubbleController::ShowText(bool shown) {
    if (Engine::Text* text = textRenderer.Get()) text->SetEnabled(shown);
}

void SpeechBubbleController::RestorePose() {
    transform().localPosition = originalPosition;
    transform().localScale = originalScale;
}

void SpeechBubbleController::SetSpeech(std::vector<std::shared_ptr<SpeechLine>> speechLines) {
    lines = std::move(speechLines);
    // An empty list leaves an open bubble showing its present text until the countdown ends;
    // Update then closes it.
    if (lines.empty()) return;
    currentLine = 0;
    SetLine();
}

void SpeechBubbleController::SetTextOverride(const SpeechLine& line) {
    // With no lines left, Update closes the bubble after this text instead of going on with an
    // earlier speech.
    lines.clear();
    SetText(line.text, GetLineDuration(line));
}

void SpeechBubbleController::SetLine() {
    // A null line leaves countdown untouched, so when Update arrives here it is still at or below
    // zero and the next frame tries the following line.
    if (currentLine < 0 || currentLine >= static_cast<int>(lines.size()) || !lines[currentLine]) {
        Log::Info("SpeechBubbleController::SetLine::Trying to play a line that doesn't exist.");
        return;
    }
    const SpeechLine& line = *lines[currentLine];
    const float duration = GetLineDuration(line);
    SetText(line.text, duration);
    if (Helpers::AnimationOverrider* overrider = line.animations.Get()) overrider->UpdateAnimationState();
    if (Conversationalist* character = npc.Get()) character->PlayVoice(line.voice, line.text, duration);
}

// A positive duration on the line wins. Otherwise, with readSpeed 1, timeToDisplay 3 and
// additionalTimePer100Chars 2, a text of 150 UTF-16 units adds 3 s of reading: 6 s in all without
// a voice, or 7 s with a 4 s recording.
float SpeechBubbleController::GetLineDuration(const SpeechLine& line) const {
    if (line.duration > 0) return line.duration;
    const float length = static_cast<float>(Engine::Utf8::Utf16Length(line.text));
    const float reading = UserSettings::readSpeed * additionalTimePer100Chars * length / 100.f;
    if (line.voice) return line.voice->length() + reading;
    return UserSettings::readSpeed * timeToDisplay + reading;
}

void SpeechBubbleController::SetText(const std::string& tex, float duration) {
    if (tex.empty()) {
        Close();
        return;
    }
    const Conversationalist* character = npc.Get();
    const std::string shown = character ? character->VariableSubstitution(tex) : tex;
    // Restoring comes before SetMoveTarget, which limits the movement around the current position;
    // without it the bubble could drift further with each line. FacePlayer comes last because the
    // direction depends on the final position.
    RestorePose();
    countdown = duration;
    isOpen = true;
    RenderBubbleImages(true);
    if (Engine::Text* text = textRenderer.Get()) {
        text->SetEnabled(true);
        text->SetText(shown);
    }
    if (moveToFit) SetMoveTarget();
    FacePlayer(true);
}

void SpeechBubbleController::Update() {
    if (isOpen) {
        countdown -= static_cast<float>(Engine::Time::deltaTime());
        if (countdown <= 0) {
            if (lines.empty() || currentLine + 1 >= static_cast<int>(lines.size())) {
                Close();
            } else {
                ++currentLine;
                SetLine();
            }
        }
        // The pose is set again before turning and shrinking, since RestorePose also resets the
        // scale that ShrinkToFit then adjusts.
        if (isMoving)
            transform().SetPosition(movingTarget);
        else
            RestorePose();
        if (facePlayer) FacePlayer(true);
        if (shrinkToFit) ShrinkToFit();
        const Engine::Camera* camera = Engine::Camera::main();
        const Engine::Text* text = textRenderer.Get();
        // Distance hides only the visuals: the countdown and the lines go on, and coming closer
        // shows whichever line is current.
        if (camera && !ignoreMaxViewDistance &&
            VectorMath::Distance(camera->transform().position(), transform().position()) > maxViewDistance) {
            RenderBubbleImages(false);
            ShowText(false);
        } else if (isOpen && text && !text->enabled()) {
            RenderBubbleImages(true);
            ShowText(true);
        }
    }
    if (!firstFrameRendered) {
        firstFrameRendered = true;
        StartCoroutine(StopPrewarm());
    }
}

void SpeechBubbleController::FacePlayer(bool instant) {
    (void)instant; // the bubble always turns at once
    const Engine::Transform* head = Head();
    if (!head) return;
    Vector3 headPoint = head->position();
    // Taking the bubble's own height makes the direction horizontal, so it turns without tilting
    // up or down.
    if (lockYrotation) headPoint.y = transform().position().y;
    const Vector3 direction = headPoint - transform().position();
    // A zero direction can't be normalised, so the rotation stays as it is.
    if (VectorMath::Distance(headPoint, transform().position()) <= 0.f) return;
    // The negated direction makes the bubble's forward axis point away from the head.
    transform().SetRotation(Engine::QuaternionMath::LookRotation(VectorMath::Normalized(-direction)));
}

void SpeechBubbleController::ShrinkToFit() {
    const Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return;
    const float distance = VectorMath::Distance(camera->transform().position(), transform().position());
    // This is the extent of the view at the bubble's distance, with fieldOfView in degrees. At 60
    // degrees and 0.5 units it is about 0.58, so the bubble shrinks to 58 percent; at 1 unit it is
    // about 1.15 and the original scale stays. Scaling from originalScale keeps the shrinking from
    // adding up over frames.
    const float s = 2.f * distance * std::tan(camera->fieldOfView * 0.5f * 3.14159265f / 180.f);
    transform().localScale = s < 1.f ? originalScale * s : originalScale;
}

void SpeechBubbleController::SetMoveTarget() {
    Engine::Transform* head = Head();
    if (!head) return;
    const Vector3 from = transform().position();
    const float d = VectorMath::Distance(head->position(), from);
    // The view tilted by the looking offset: where the player reads a bubble.
    const Engine::Quaternion tilt = Engine::QuaternionMath::AngleAxis(-lookingOffset, head->right());
    // Keeps the bubble's present distance from the head but puts it on the tilted line of sight.
    Vector3 target = head->position() + (tilt * head->forward()) * d;
    // Each world axis is limited on its own: from x 2 with a limit of 0.5, a target of 3 becomes
    // 2.5. maxMovement must not be negative, because std::clamp needs its lower bound first.
    for (int axis = 0; axis < 3; ++axis)
        target[axis] =
            std::clamp(target[axis], from[axis] - maxMovement[axis], from[axis] + maxMovement[axis]);
    // Too far from the head, the bubble stays in place, and with isMoving off Update holds it at
    // its original pose.
    if (d > MAX_MOVE_DISTANCE) {
        isMoving = false;
        return;
    }
    isMoving = true;
    movingTarget = target;
    transform().SetPosition(target);
}

void SpeechBubbleController::Close() {
    isOpen = false;
    shrinkToFit = false;
    moveToFit = false;
    isMoving = false;
    RenderBubbleImages(false);
    ShowText(false);
    RestorePose();
}

void SpeechBubbleController::SetInteracting(bool flag) {
    // Ignored while a bubble is open, so a line keeps the fitting it started with.
    if (isOpen) return;
    shrinkToFit = flag;
    moveToFit = flag;
}

std::string SpeechBubbleController::ShownText() const {
    const Engine::Text* text = textRenderer.Get();
    // The text element keeps its last content after closing, hence the isOpen test. A bubble
    // hidden by distance still reports its line.
    return isOpen && text ? text->text : std::string();
}

} // namespace Velmora
