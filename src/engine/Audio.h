#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Subscription.h"

namespace qiv {

/// Music and sound effects. Until a device is open, and where there is none, it keeps its state and stays silent.
class Audio {
public:
    Audio();
    ~Audio();

    bool openDevice();

    void playMusic(std::string_view file, bool loop = true);
    void stopMusic();
    /// Empty while no music is on.
    const std::string& currentMusic() const { return music_; }
    void playEffect(std::string_view file);

    /// Volumes run from 0 to 1.
    float musicVolume() const { return musicVolume_; }
    float effectVolume() const { return effectVolume_; }
    void setMusicVolume(float volume);
    void setEffectVolume(float volume);

    /// Music and effects alike.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    /// Hears of every effect that is asked for.
    [[nodiscard]] Subscription watchEffects(std::function<void(std::string_view)> watcher);

private:
    struct Device;

    std::unique_ptr<Device> device_;
    SubscriberList<std::function<void(std::string_view)>> watchers_;
    std::string music_;
    float musicVolume_ = 1;
    float effectVolume_ = 1;
    bool paused_ = false;
};

Audio& audio();

}  // namespace qiv
