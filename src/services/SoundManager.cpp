/*
 * Plays music and effects by the names in the tables, and keeps both volumes in the user's
 * settings. Muting has no flag of its own: it is a volume near zero, so setting a volume and
 * muting go through the same setters, which apply the value and save it at once.
 */
#include "services/SoundManager.h"

#include "configs/ConfigCenter.h"
#include "engine/Audio.h"
#include "engine/Settings.h"
#include "engine/Singleton.h"
#include "util/Format.h"

namespace qiv {
namespace {

constexpr std::string_view kMusicVolumeKey = "MUSIC_VOLUME";
constexpr std::string_view kEffectVolumeKey = "EFFECT_VOLUME";
constexpr float kMusicVolume = 0.3f;
constexpr float kEffectVolume = 0.5f;

bool isSilent(float volume) {
    // 0.05 counts as silent, 0.1 does not.
    return volume < 0.1f;
}

void saveVolume(std::string_view key, float volume) {
    userDefaults().setFloat(key, volume);
    userDefaults().flush();
}

// Tells whether the tables had a name, not whether the sound could be played; without a name
// nothing sounds.
bool playNamed(const std::string* name) {
    if (name) audio().playEffect(formatText("sound/%s.mp3", *name));
    return name != nullptr;
}

}  // namespace

SoundManager& SoundManager::sharedManager() {
    return singleton<SoundManager>();
}

void SoundManager::init() {
    stopAllMusic();
    // Only on or off is taken from the stored volume: 0.7 counts as on, and is set and saved as
    // 0.3.
    setMusicMute(isSilent(userDefaults().getFloat(kMusicVolumeKey, kMusicVolume)));
    setEffectMute(isSilent(userDefaults().getFloat(kEffectVolumeKey, kEffectVolume)));
}

void SoundManager::playMusic(std::string_view file) {
    // Asking for the running piece again lets it play on instead of starting it over.
    if (music_ == file) return;
    stopAllMusic();
    // Set after stopAllMusic, which clears the name.
    music_ = file;
    audio().playMusic(file);
}

void SoundManager::stopAllMusic() {
    // Forgotten, so that playMusic can start the same file again.
    music_ = {};
    audio().stopMusic();
}

void SoundManager::playEffect(Sound sound) {
    playNamed(tables().sound.getSoundEffectName(static_cast<int>(sound)));
}

bool SoundManager::playSkillEffect(std::string_view skillName) {
    return playNamed(tables().sound.getSoundSkillName(skillName));
}

void SoundManager::setMusicVolume(float volume) {
    audio().setMusicVolume(volume);
    saveVolume(kMusicVolumeKey, volume);
}

void SoundManager::setEffectVolume(float volume) {
    audio().setEffectVolume(volume);
    saveVolume(kEffectVolumeKey, volume);
}

float SoundManager::getMusicVolume() const {
    // Read from the audio engine, not from the settings, so isMusicMute judges the volume in
    // force.
    return audio().musicVolume();
}

float SoundManager::getEffectVolume() const {
    return audio().effectVolume();
}

bool SoundManager::isMusicMute() const {
    return isSilent(getMusicVolume());
}

bool SoundManager::isEffectMute() const {
    return isSilent(getEffectVolume());
}

void SoundManager::setMusicMute(bool mute) {
    setMusicVolume(mute ? 0 : kMusicVolume);
}

void SoundManager::setEffectMute(bool mute) {
    setEffectVolume(mute ? 0 : kEffectVolume);
}

void SoundManager::pause() {
    audio().pause();
}

void SoundManager::resume() {
    audio().resume();
}

}  // namespace qiv
