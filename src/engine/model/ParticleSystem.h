#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/model/Renderer.h"

#include <vector>

namespace Engine {

// A stream of small particles from its object: while `emitting`, `rate` a second leave along the
// object's up direction, within `spread` degrees of it, at `speed`, fall by `gravity` and live for
// `lifetime` seconds. Stopping the emission lets those in the air live out their time. Simulated
// headless as in a window, where each shows as a square of `size` metres facing the camera, in
// `color` fading out over its life.
class ParticleSystem : public Renderer {
public:
    struct Particle {
        Vector3 position{0.f};
        Vector3 velocity{0.f};
        float age = 0.f;
    };

    bool emitting = false;
    float rate = 30.f;
    float lifetime = 1.f;
    float speed = 1.f;
    float spread = 15.f;
    float gravity = 0.f;
    float size = 0.05f;
    Color color = Color::white;
    int maxParticles = 500;

    void Play() { emitting = true; }
    void Stop() { emitting = false; }
    const std::vector<Particle>& particles() const { return alive; }

    void Update() override;

private:
    void Emit(int count);

    std::vector<Particle> alive;
    float owed = 0.f; // the part of a particle the rate has earned so far
};

} // namespace Engine
