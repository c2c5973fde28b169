#include "engine/backend/AudioOutput.h"

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/audio/AudioMix.h"
#include "engine/log/Debug.h"

namespace {
// The synthesised clips are made at this rate; SDL converts to the device's own.
constexpr int kFrequency = 22050;
// More than this much sound waiting in the device means the frames ran ahead of it.
constexpr double kMaxQueuedSeconds = 0.15;

SDL_AudioDeviceID g_device = 0;
double g_carry = 0.0;  // the fraction of a sample left from the previous frame
std::vector<float> g_buffer;
}  // namespace

namespace engine::detail {

bool OpenAudioOutput() {
    if (g_device) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("No audio output: ") + SDL_GetError());
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = kFrequency;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    g_device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (!g_device) {
        Debug::LogWarning(std::string("No audio output: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    g_carry = 0.0;
    // A little silence first, so that a slow frame does not leave the device empty.
    std::vector<float> lead(static_cast<size_t>(kFrequency * 0.05), 0.0f);
    SDL_QueueAudio(g_device, lead.data(), static_cast<Uint32>(lead.size() * sizeof(float)));
    SDL_PauseAudioDevice(g_device, 0);
    return true;
}

void QueueAudioOutput(float seconds) {
    if (!g_device || seconds <= 0.0f) return;
    double wanted = seconds * kFrequency + g_carry;
    size_t count = static_cast<size_t>(wanted);
    g_carry = wanted - static_cast<double>(count);
    double queued = static_cast<double>(SDL_GetQueuedAudioSize(g_device)) / sizeof(float) / kFrequency;
    if (count == 0 || queued > kMaxQueuedSeconds) return;
    g_buffer.assign(count, 0.0f);
    MixAudioSources(g_buffer, kFrequency);
    SDL_QueueAudio(g_device, g_buffer.data(), static_cast<Uint32>(count * sizeof(float)));
}

void CloseAudioOutput() {
    if (!g_device) return;
    SDL_CloseAudioDevice(g_device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    g_device = 0;
    g_buffer = {};
}

}  // namespace engine::detail
