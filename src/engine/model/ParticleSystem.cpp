/*
 * Moves, retires and emits particles once per Update, using the frame's time step. Living
 * particles are advanced first and expired ones removed, which frees room under `maxParticles`
 * before new ones are added. A fraction of a particle left over is carried in `owed`, so the rate
 * holds across frames of any length.
 */
#include "engine/model/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/ColorFieldCodec.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {

ENGINE_REGISTER_TYPE(Engine::ParticleSystem, Engine::Renderer, "Engine.ParticleSystem") {
    type.Field("emitting", &ParticleSystem::emitting)
        .Field("rate", &ParticleSystem::rate)
        .Field("lifetime", &ParticleSystem::lifetime)
        .Field("speed", &ParticleSystem::speed)
        .Field("spread", &ParticleSystem::spread)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("size", &ParticleSystem::size)
        .Field("color", &ParticleSystem::color)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Method("Play", &ParticleSystem::Play)
        .Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Update() {
    const float dt = Time::deltaTime();
    for (Particle& particle : alive) {
        particle.age += dt;
        // Velocity changes before position, so this frame's fall already counts in the move.
        particle.velocity.y -= gravity * dt;
        particle.position += particle.velocity * dt;
    }
    std::erase_if(alive, [this](const Particle& particle) { return particle.age >= lifetime; });
    if (!emitting || rate <= 0.f) {
        // Dropping the fraction makes the next emission start from nothing.
        owed = 0.f;
        return;
    }
    owed += rate * dt;
    // At 30 a second and steps of 0.05 s, the first frame earns 1.5 and emits 1; the next has 2.0
    // and emits 2.
    const int due = static_cast<int>(owed);
    owed -= static_cast<float>(due);
    // Particles above the limit are dropped, not owed. The inner max covers a limit lowered below
    // the number already alive.
    Emit(std::min(due, std::max(maxParticles - static_cast<int>(alive.size()), 0)));
}

void ParticleSystem::Emit(int count) {
    const Vector3 up = transform().up();
    // Any axis square to `up` will do. Close to vertical the cross product nears zero and can't be
    // normalized reliably, so a fixed axis is used.
    const Vector3 across = std::abs(up.y) < 0.99f ? glm::normalize(glm::cross(up, Vector3(0.f, 1.f, 0.f)))
                                                  : Vector3(1.f, 0.f, 0.f);
    const Vector3 other = glm::cross(up, across);
    // At 0 degrees all leave along `up`; at 180 the cosine reaches -1 and they leave in every
    // direction.
    const float widest = glm::radians(std::clamp(spread, 0.f, 180.f));
    for (int i = 0; i < count; ++i) {
        // Uniform over the cap of the cone around `up`.
        const float cosine = 1.f - Random::value() * (1.f - std::cos(widest));
        // The max keeps a rounding error from giving the root a negative number.
        const float sine = std::sqrt(std::max(0.f, 1.f - cosine * cosine));
        const float turn = Random::Range(0.f, glm::radians(360.f));
        const Vector3 direction = up * cosine + (across * std::cos(turn) + other * std::sin(turn)) * sine;
        alive.push_back({transform().position(), direction * speed, 0.f});
    }
}

} // namespace Engine
