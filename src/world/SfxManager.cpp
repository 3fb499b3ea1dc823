/*
 * Keeps a table of effect clips by name and plays them on request. Awake fills the table and hands
 * GameSounds a callback, so an effect asked for there arrives in PlaySfx, which picks the pool or
 * the camera's position to play it.
 */
#include "world/SfxManager.h"

#include "core/GameSounds.h"
#include "core/Globals.h"
#include "core/SoundVolumes.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Camera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "world/AudioSourceRoundRobin.h"

namespace Velmora {

ENGINE_REGISTER_TYPE(Velmora::SfxManager, Engine::Behaviour, "Velmora.SfxManager") {
    type.Method("PlaySfx", static_cast<void (SfxManager::*)(const std::string&)>(&SfxManager::PlaySfx));
}

const std::vector<std::string>& SfxManager::EffectNames() {
    static const std::vector<std::string> names{
        "Swallow",       "Take",       "ButtonPress",  "MenuOpen",     "MenuClose", "ScoreNegative",
        "ScorePositive", "Grunt_Male", "Grunt_Female", "Punch_Impact", "Box_Bounce"};
    return names;
}

void SfxManager::Awake() {
    // A table that already has entries is kept whole. A name whose clip fails to load still gets
    // an entry, so PlaySfx logs it instead of passing over it as unknown.
    if (effects.empty())
        for (const std::string& name : EffectNames())
            effects[name] = Engine::AudioClipLibrary::Load(name);
    // The callback stays installed, so it holds a Ref that it tests at each call instead of a bare
    // pointer to this manager.
    const Engine::Ref<SfxManager> self(this);
    GameSounds::SetSfxOutput([self](const std::string& effect) {
        if (self) self->PlaySfx(effect);
    });
}

void SfxManager::PlaySfx(const std::string& clipName) {
    const auto entry = effects.find(clipName);
    if (entry == effects.end()) return;
    Engine::Camera* camera = Engine::Camera::main();
    if (!entry->second || !camera) {
        Engine::Log::Info("SfxManager::PlaySfx::No clip attached to entry for " + clipName);
        return;
    }
    auto* pool = Globals::audioSourceRoundRobin
                     ? Globals::audioSourceRoundRobin->GetComponent<AudioSourceRoundRobin>()
                     : nullptr;
    if (pool)
        pool->PlayClip(entry->second, SoundVolumes::sfx);
    else
        Engine::AudioSource::PlayClipAtPoint(entry->second, camera->transform().position(),
                                             SoundVolumes::sfx);
}

// Unlike PlaySfx, this logs an unknown name too. The result is null for an unknown name and for an
// entry without a clip.
Engine::ClipHandle SfxManager::GetClip(const std::string& clipName) {
    const auto entry = effects.find(clipName);
    if (entry != effects.end() && entry->second) return entry->second;
    Engine::Log::Info("SfxManager::GetClip::Trying to get " + clipName + " which doesn't exist.");
    return nullptr;
}

} // namespace Velmora
