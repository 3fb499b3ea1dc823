/*
 * Shows a whole-number temperature as a row of images that is refreshed every second. Start makes
 * the images and collects the sprite names; each UpdateDisplay then sets the whole row to zero and
 * writes the unit sign, the digits and any minus sign over it. An image number is an index into
 * `sprites`, so the sheet's order must put each digit at its own index.
 */
#include "pharmacy/TempDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRegistry.h"

#include <algorithm>
#include <cstdlib>

namespace Calyra {

using Engine::Log;

// UpdateDisplay is registered because InvokeRepeating calls it by name.
ENGINE_REGISTER_TYPE(Calyra::TempDisplay, Engine::Behaviour, "Calyra.TempDisplay") {
    type.Field("temperature", &TempDisplay::temperature)
        .Field("displaySize", &TempDisplay::displaySize)
        .Field("numberTemplate", &TempDisplay::numberTemplate)
        .Method("UpdateDisplay", &TempDisplay::UpdateDisplay);
}

namespace {
constexpr float UpdatePeriod = 1.f;
}

void TempDisplay::Start() {
    MakeDigits();
    sprites.clear();
    for (const Engine::Sprite* sprite : Engine::SpriteRegistry::FindSheet(SpriteSheet))
        sprites.push_back(sprite->name);
    if (sprites.size() < SheetSize)
        Log::Error("TempDisplay::Start::The sprite sheet " + std::string(SpriteSheet) + " has " +
                   std::to_string(sprites.size()) + " of its " + std::to_string(SheetSize) +
                   " images; the display stays blank.");
    // The first refresh comes one period after Start, not at once.
    InvokeRepeating("UpdateDisplay", UpdatePeriod, UpdatePeriod);
}

void TempDisplay::MakeDigits() {
    numbers.clear();
    const Engine::Template* digit = Engine::Template::Find(numberTemplate);
    if (!digit) {
        Log::Error("TempDisplay::Start::No digit template " + numberTemplate + " for " + gameObject().name);
        return;
    }
    for (std::int32_t i = 0; i < displaySize; ++i) {
        Engine::GameObject* made =
            Engine::Object::Instantiate(*digit, transform().position(), transform().rotation(), &transform());
        if (!made) continue;
        // Inserting at the front reverses the order: the image made last is at position 0 and gets
        // the unit sign.
        numbers.insert(numbers.begin(), made->GetComponentInChildren<Engine::Image>(true));
    }
}

void TempDisplay::UpdateDisplay() {
    // Show indexes `sprites` without a check, so an incomplete sheet has to stop here.
    if (sprites.size() < SheetSize) return;
    ResetDisplay();
    const std::vector<int> shown = GetIntArray(temperature);
    // When the number needs more places than there are images, the entries at the end are dropped,
    // which are the minus sign and the highest digits.
    for (std::size_t position = 0; position < std::min(shown.size(), numbers.size()); ++position)
        Show(position, shown[position]);
}

// Places the number does not reach keep this zero, so 5 on four images is shown as 005 and the
// unit sign.
void TempDisplay::ResetDisplay() {
    for (std::size_t position = 0; position < numbers.size(); ++position)
        Show(position, 0);
}

void TempDisplay::Show(std::size_t position, int image) {
    if (Engine::Image* shown = numbers[position].Get()) shown->SetSprite(sprites[static_cast<std::size_t>(image)]);
}

// Lowest place first: -25 gives the unit sign, 5, 2 and the minus sign. 0 gives the unit sign
// alone, and its zeros come from ResetDisplay. The magnitude is a long long because that of the
// smallest 32-bit number does not fit in 32 bits.
std::vector<int> TempDisplay::GetIntArray(std::int32_t num) {
    std::vector<int> entries{UnitSign};
    for (long long magnitude = std::llabs(num); magnitude > 0; magnitude /= 10)
        entries.push_back(static_cast<int>(magnitude % 10));
    if (num < 0) entries.push_back(MinusSign);
    return entries;
}

} // namespace Calyra
