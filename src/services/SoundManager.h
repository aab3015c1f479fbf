#pragma once

#include <string_view>

#include "services/Sound.h"

namespace qiv {

/// Plays the two tunes and the effects, and keeps the player's mute settings.
class SoundManager {
public:
    static constexpr std::string_view g_szNormalMusic = "sound/bg.mp3";
    static constexpr std::string_view g_szFightMusic = "sound/fight.mp3";

    static SoundManager& sharedManager();
    SoundManager() { init(); }

    /// Stops the music and applies the stored mute settings.
    void init();

    // A tune that is already playing goes on undisturbed.
    void playNormalMusic() { playMusic(g_szNormalMusic); }
    void playFightMusic() { playMusic(g_szFightMusic); }
    void stopAllMusic();

    // Both play nothing when the sound table names no file.
    void playEffect(Sound sound);
    /// Returns whether the skill has a sound.
    bool playSkillEffect(std::string_view skillName);

    void setMusicVolume(float volume);
    void setEffectVolume(float volume);
    float getMusicVolume() const;
    float getEffectVolume() const;

    bool isMusicMute() const;
    bool isEffectMute() const;
    void setMusicMute(bool mute);
    void setEffectMute(bool mute);

    void pause();
    void resume();

private:
    void playMusic(std::string_view file);

    std::string_view music_;  ///< One of the two tunes, or empty.
};

}  // namespace qiv
