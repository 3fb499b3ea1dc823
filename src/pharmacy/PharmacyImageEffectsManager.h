#pragma once

#include "core/FloatInterpolaterer.h"
#include "core/ImageEffectsManager.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "pharmacy/ConsumptionFilter.h"

#include <array>
#include <optional>

namespace Engine {
class Camera;
}

namespace Calyra {

class TakeableProduct;

// What a tasted product does to the learner's view, chosen by its ATC code: a blood overlay, an eye
// wave, a blur or a blur with a glow, each a camera filter faded in, held and faded out. Each kind has
// one filter: a second effect of a kind restarts it from where it stands.
class PharmacyImageEffectsManager : public Velmora::ImageEffectsManager {
public:
    using Kind = ConsumptionFilter::Kind;

    float easeTime = 1.5f;
    float bloodEffectIntensity = 0.8f;
    float blurEffectIntensity = 5.f;
    float eyes1Intensity = 15.f;
    float bloomIntensity = 6.f;

    void Start() override;
    void Update() override;
    using ImageEffectsManager::ProcessProduct;
    virtual void ProcessProduct(const TakeableProduct& product);

    void AddTemporaryBlood(float duration, float intensity);
    void AddTemporaryBlur(float duration, float intensity);
    void AddTemporaryEyes1(float duration, float intensity);
    void AddTemporaryBloom(float duration, float intensity);

    // The filter of a kind while its effect runs, else none.
    ConsumptionFilter* Filter(Kind kind) const;

private:
    struct Slot {
        Engine::Ref<ConsumptionFilter> filter;
        std::optional<Velmora::Helpers::FloatInterpolaterer> strength;
        Engine::Coroutine routine;
    };

    // The scene's main camera, looked up again once a scene change has taken the last one.
    Engine::Camera* MainCamera();
    void Play(Kind kind, float duration, float intensity);
    Engine::Routine Run(Kind kind, float duration, float intensity);
    Slot& SlotOf(Kind kind) { return slots[static_cast<std::size_t>(kind)]; }
    static float RestValue(Kind kind) { return kind == Kind::Blood ? 1.f : 0.f; }

    Engine::Ref<Engine::Camera> mainCamera;
    std::array<Slot, 4> slots;
};

} // namespace Calyra
