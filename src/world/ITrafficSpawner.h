#pragma once

namespace Velmora {

// The traffic system's main spawner as the program drives it: the program only limits how many
// cars it keeps. Implemented by the traffic system's component on its object.
class ITrafficSpawner {
public:
    virtual ~ITrafficSpawner() = default;
    // `total` cars at most, of which `current` drive now.
    virtual void SetCarCounts(int total, int current) = 0;

    // The first traffic spawner in the loaded scenes; none in a scene without traffic.
    static ITrafficSpawner* Main();
};

} // namespace Velmora
