/*
 * Plays voices through one OpenAL context, which Open makes current and the destructor releases.
 * Start gives a voice its own source, Update pushes the voice's state to it and Stop deletes it;
 * the last two find it by voice number and ignore a number that has none. Starting a clip converts
 * it to a 16-bit buffer that later voices reuse.
 */
#include "engine/audio/OpenAlOutput.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <vector>

namespace Engine {

namespace {

// The world has x right, y up and z forward; OpenAL's z points back toward the listener.
Vector3 ToAl(const Vector3& v) {
    // Positions and directions must both pass through here: (1, 2, 3) becomes (1, 2, -3).
    return {v.x, v.y, -v.z};
}

} // namespace

std::unique_ptr<OpenAlOutput> OpenAlOutput::Open() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context || !alcMakeContextCurrent(context)) {
        if (context) alcDestroyContext(context);
        alcCloseDevice(device);
        return nullptr;
    }
    return std::unique_ptr<OpenAlOutput>(new OpenAlOutput(device, context));
}

OpenAlOutput::~OpenAlOutput() {
    // Sources go first, because OpenAL refuses to delete a buffer that is still attached to a
    // source.
    for (const auto& [voice, source] : sources) alDeleteSources(1, &source);
    for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer.id);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

unsigned OpenAlOutput::BufferFor(const ClipHandle& clip) {
    // The key is a bare address, which a new clip can reuse after an old one dies, so an expired
    // entry does not count as a match.
    if (const auto found = buffers.find(clip.get()); found != buffers.end() && !found->second.clip.expired())
        return found->second.id;
    std::vector<ALshort> samples(clip->data().size());
    std::transform(clip->data().begin(), clip->data().end(), samples.begin(), [](float sample) {
        // The upper bound lies just below 1 because 1 * 32768 does not fit a signed 16-bit sample:
        // 1 becomes 32767, -1 becomes -32768.
        return static_cast<ALshort>(std::clamp(sample, -1.f, 32767.f / 32768.f) * 32768.f);
    });
    ALuint id = 0;
    alGenBuffers(1, &id);
    alBufferData(id, clip->channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(ALshort)), clip->frequency());
    buffers[clip.get()] = {clip, id};
    return id;
}

void OpenAlOutput::Start(std::uint64_t voice, const AudioVoice& state) {
    if (!state.clip || state.clip->samples() == 0 || state.clip->channels() > 2) return;
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferFor(state.clip)));
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.f);
    // Listed before Update, which looks the source up here; gain, pitch and position are then in
    // place before playback begins.
    sources[voice] = source;
    Update(voice, state);
    alSourcef(source, AL_SEC_OFFSET, state.time);
    alSourcePlay(source);
}

void OpenAlOutput::Update(std::uint64_t voice, const AudioVoice& state) {
    const auto found = sources.find(voice);
    if (found == sources.end()) return;
    const ALuint source = found->second;
    alSourcef(source, AL_GAIN, state.gain);
    // OpenAL takes only a positive pitch, so zero or a negative value plays at 0.01.
    alSourcef(source, AL_PITCH, std::clamp(state.pitch, 0.01f, 4.f));
    alSourcei(source, AL_LOOPING, state.loop ? AL_TRUE : AL_FALSE);
    // A voice that is not positional sits at zero relative to the listener, so it stays centred
    // wherever the listener goes.
    alSourcei(source, AL_SOURCE_RELATIVE, state.positional ? AL_FALSE : AL_TRUE);
    const Vector3 at = state.positional ? ToAl(state.position) : Vector3(0.f);
    alSource3f(source, AL_POSITION, at.x, at.y, at.z);
}

void OpenAlOutput::Stop(std::uint64_t voice) {
    const auto found = sources.find(voice);
    if (found == sources.end()) return;
    alSourceStop(found->second);
    alDeleteSources(1, &found->second);
    sources.erase(found);
}

void OpenAlOutput::SetListener(const Vector3& position, const Vector3& forward, const Vector3& up) {
    const Vector3 at = ToAl(position);
    const Vector3 look = ToAl(forward);
    const Vector3 top = ToAl(up);
    alListener3f(AL_POSITION, at.x, at.y, at.z);
    const ALfloat orientation[] = {look.x, look.y, look.z, top.x, top.y, top.z};
    alListenerfv(AL_ORIENTATION, orientation);
}

void OpenAlOutput::EndFrame() {
    // A clip's buffer goes once the clip is gone; sources still bound to it were stopped with it.
    std::erase_if(buffers, [](const auto& entry) {
        if (!entry.second.clip.expired()) return false;
        alDeleteBuffers(1, &entry.second.id);
        return true;
    });
}

} // namespace Engine
