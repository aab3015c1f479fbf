#include "engine/Audio.h"

#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <map>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Sdl.h"
#include "engine/Singleton.h"

namespace qiv {
namespace {

constexpr int kAllChannels = -1;

int mixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

/// Opened as a stream, so that the mixer goes by what the file holds and not by its ending.
SDL_RWops* openSound(std::string_view file) {
    const auto path = files().fullPath(file);
    return path ? SDL_RWFromFile(path->c_str(), "rb") : nullptr;
}

void ignoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// The ALSA library writes each error of its search for a device to standard error itself, line after line on a
/// machine without a sound card. Where SDL plays through it, the one line that says why there is no sound is ours.
void silenceAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // The same library that SDL loads when it tries ALSA, and which stays loaded, so that the handler stays set.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!alsa) return;
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        setHandler(ignoreAlsaError);
    }
}

}  // namespace

struct Audio::Device {
    sdl::Owner<Mix_Music, Mix_FreeMusic> music;
    std::map<std::string, sdl::Owner<Mix_Chunk, Mix_FreeChunk>> effects;

    ~Device() {
        music.reset();
        effects.clear();
        Mix_CloseAudio();
    }
};

Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::openDevice() {
    constexpr int kStereo = 2, kBufferSamples = 1024, kEffectsAtOnce = 16;
    if (device_) return true;
    silenceAlsa();
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) != 0) {
        logInfo(
            "playing without sound, since no sound device could be opened ({}); SDL_AUDIODRIVER can name another "
            "of SDL's audio drivers",
            Mix_GetError());
        return false;
    }
    device_ = std::make_unique<Device>();
    Mix_AllocateChannels(kEffectsAtOnce);
    setMusicVolume(musicVolume_);
    setEffectVolume(effectVolume_);
    return true;
}

void Audio::playMusic(std::string_view file, bool loop) {
    stopMusic();
    music_ = file;
    if (device_) device_->music.reset(Mix_LoadMUS_RW(openSound(file), SDL_TRUE));
    if (device_ ? !device_->music : !files().exists(file)) return reportMissing("sound", file);
    if (device_) Mix_PlayMusic(device_->music.get(), loop ? -1 : 1);
}

void Audio::stopMusic() {
    music_.clear();
    if (device_) device_->music.reset();
}

void Audio::playEffect(std::string_view file) {
    watchers_.forEach([file](auto& watcher) { watcher.value(file); });
    if (!device_) {
        if (!files().exists(file)) reportMissing("sound", file);
        return;
    }
    auto& effect = device_->effects[std::string(file)];
    if (!effect) effect.reset(Mix_LoadWAV_RW(openSound(file), SDL_TRUE));
    if (!effect) return reportMissing("sound", file);
    if (!paused_) Mix_PlayChannel(kAllChannels, effect.get(), 0);
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_) Mix_VolumeMusic(mixerVolume(musicVolume_));
}

void Audio::setEffectVolume(float volume) {
    effectVolume_ = std::clamp(volume, 0.0f, 1.0f);
    if (device_) Mix_Volume(kAllChannels, mixerVolume(effectVolume_));
}

void Audio::pause() {
    paused_ = true;
    if (!device_) return;
    Mix_PauseMusic();
    Mix_Pause(kAllChannels);
}

void Audio::resume() {
    paused_ = false;
    if (!device_) return;
    Mix_ResumeMusic();
    Mix_Resume(kAllChannels);
}

Subscription Audio::watchEffects(std::function<void(std::string_view)> watcher) {
    return watchers_.add(std::move(watcher));
}

Audio& audio() {
    return singleton<Audio>();
}

}  // namespace qiv
