#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "world/Conversationalist.h"

#include <limits>

namespace Velmora {

class LipSync;

// The embodied talking character. Its body parts are set up only once its id is known: the loader
// sets the id and then runs the wake-up set-up again.
class InteractiveNPC : public Conversationalist {
public:
    // Where the player's view turns and the voice sits.
    Engine::Ref<Engine::Transform> head;
    // The skeleton's head bone, or the child named "Head".
    Engine::Ref<Engine::Transform> headTarget;
    // Where the head is placed this frame; zero: it stays.
    Engine::Vector3 desiredHeadTargetPosition{0.f};
    // Shapes the lips from the voice; the body template's own.
    Engine::Ref<LipSync> lipSyncComponent;

    // Seconds between coughs; 0 or less stops the cough.
    float coughFreq = std::numeric_limits<float>::max();
    bool coughIsWet = false;
    float coughSeverity = 0;
    Engine::Coroutine coughRoutine;

    void Awake() override;
    void Update() override;
    // A cup is thanked for and reported with how full it is; anything else is refused.
    void Given(TakeableObject* t) override;
    // The wait comes first: a character that dies meanwhile does not speak.
    Engine::Routine FireSpeech(std::shared_ptr<Speech> s) override;

    // Stores the cough and restarts the cough routine, which reads the fields anew on every turn.
    virtual void SetCoughing(float freq, bool isWet, float severity);
    virtual void StopCoughing();
    bool IsCoughing() const { return coughRoutine && coughFreq > 0; }

private:
    Engine::Routine Cough();
    void FindHead();
    // The voice and the speech bubble sit on the head.
    void SetUpVoice();
    // The lip sync reads the voice itself.
    void SetUpLipSync();
};

} // namespace Velmora
