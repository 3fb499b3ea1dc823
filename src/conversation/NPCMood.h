#pragma once

#include <string>

namespace Velmora {

// A talking character's anger and happiness, each kept within [-1, 1].
class NPCMood {
public:
    float anger = 0;
    float happiness = 0;

    void AdjustAnger(float amount);
    void AdjustHappiness(float amount);
    void SetAnger(float amount);
    void SetHappiness(float amount);

    // "Anger:0.50. Happiness:-1.00"
    std::string ToString() const;
};

} // namespace Velmora
