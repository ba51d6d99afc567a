/*
 * Waits on a shared count and, when it changes, plays a tone that was computed once at the start.
 * The audio device is opened afresh for each tone, with standard error diverted meanwhile, and
 * closed again afterwards.
 */
#include "display/speaker.h"

#include <SDL.h>
#include <fcntl.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/descriptor.h"

namespace lumra {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kToneMilliseconds = 120;
constexpr double kPitch = 800;

std::vector<Sint16> Tone() {
    std::vector<Sint16> samples(kSampleRate * kToneMilliseconds / 1000);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // Half a sine wave over the whole tone: 0 at the start, 1 at 60 ms, near 0 at the end.
        // Without it the tone would start and stop with a click.
        const double swell = std::sin(std::numbers::pi * time * 1000 / kToneMilliseconds);
        samples[i] = static_cast<Sint16>(6000 * swell * std::sin(2 * std::numbers::pi * kPitch * time));
    }
    return samples;
}

// The sound libraries complain at length about a missing device, which is no fault here.
SDL_AudioDeviceID OpenDeviceQuietly() {
    const Descriptor errors(dup(STDERR_FILENO));
    dup2(Descriptor(open("/dev/null", O_WRONLY | O_CLOEXEC)).number(), STDERR_FILENO);
    SDL_AudioSpec format{};
    format.freq = kSampleRate;
    format.format = AUDIO_S16SYS;
    format.channels = 1;
    format.samples = 1024;
    const bool ready = SDL_WasInit(SDL_INIT_AUDIO) != 0 || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    const SDL_AudioDeviceID device = ready ? SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0;
    // Must follow the opening, whether or not that succeeded, or later messages would be lost.
    dup2(errors.number(), STDERR_FILENO);
    return device;
}

}  // namespace

void PlayBeeps(const SharedWord& beeps) {
    const std::vector<Sint16> tone = Tone();
    // The count is read again after each tone, so beeps that arrive during one are merged: if it
    // goes from 1 to 3 meanwhile, one more tone follows.
    for (std::uint32_t played = 0;; played = beeps.Get()) {
        while (beeps.Get() == played) beeps.SleepWhile(played);
        // An open device burns time on silence, so it is open only for the tone.
        const SDL_AudioDeviceID device = OpenDeviceQuietly();
        if (device == 0) return;
        SDL_QueueAudio(device, tone.data(), static_cast<Uint32>(tone.size() * sizeof(Sint16)));
        SDL_PauseAudioDevice(device, 0);
        // Closing the device discards what is still queued, so this waits 240 ms for a tone of 120
        // ms.
        SDL_Delay(2 * kToneMilliseconds);
        SDL_CloseAudioDevice(device);
    }
}

}  // namespace lumra
