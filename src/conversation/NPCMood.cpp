/*
 * Stores two mood values and limits each on every change made through its methods.
 */
#include "conversation/NPCMood.h"

#include "engine/text/Format.h"

#include <algorithm>

namespace Velmora {

namespace {
float Clamped(float value) {
    return std::clamp(value, -1.f, 1.f);
}
} // namespace

// The excess is lost at the limit: 0.8 plus 0.5 gives 1, and taking 0.5 away again leaves 0.5.
void NPCMood::AdjustAnger(float amount) {
    anger = Clamped(anger + amount);
}

void NPCMood::AdjustHappiness(float amount) {
    happiness = Clamped(happiness + amount);
}

void NPCMood::SetAnger(float amount) {
    anger = Clamped(amount);
}

void NPCMood::SetHappiness(float amount) {
    happiness = Clamped(amount);
}

std::string NPCMood::ToString() const {
    return "Anger:" + Engine::Format::Fixed(anger, 2) + ". Happiness:" + Engine::Format::Fixed(happiness, 2);
}

} // namespace Velmora
