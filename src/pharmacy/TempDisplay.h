#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {
class Image;
}

namespace Calyra {

// A dispensary thermometer's LED read-out: digit images laid out under the display, the unit sign
// in position 0 and the number's digits after it, least significant first.
class TempDisplay : public Engine::Behaviour {
public:
    // The sheet of the digit images: 0 to 9 the digits, 10 the unit sign, 11 the minus sign.
    static constexpr const char* SpriteSheet = "LEDnumbers02";
    static constexpr int UnitSign = 10;
    static constexpr int MinusSign = 11;
    static constexpr std::size_t SheetSize = 12;

    std::int32_t temperature = 0;
    std::int32_t displaySize = 4;
    // The stored template of one digit image.
    std::string numberTemplate;
    // The sheet's picture names, by index.
    std::vector<std::string> sprites;
    // The digit images; position 0 is the one made last.
    std::vector<Engine::Ref<Engine::Image>> numbers;

    void Start() override;
    void UpdateDisplay();
    void ResetDisplay();
    // The unit sign, the decimal digits of the magnitude of `num` (least significant first, none
    // for 0), and the minus sign when it is negative.
    static std::vector<int> GetIntArray(std::int32_t num);

private:
    void MakeDigits();
    void Show(std::size_t position, int image);
};

} // namespace Calyra
