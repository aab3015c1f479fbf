/*
 * Chooses a spell's files, loads them as a model and plays the animation named like the file; a
 * single run ends by removing the sprite from its parent.
 */
#include "ui/animation/SceneSpell.h"

#include "configs/ConfigCenter.h"
#include "engine/Files.h"

namespace qiv {

void SceneSpell::playAnimation(const std::string& name, bool sideSpecific, char side, bool loop) {
    const std::string folder = "images/spell/";
    const std::string sided = name + '_' + side;
    // For "fire" and side 'b' this tries "fire_b" and falls back to "fire".
    const std::string& chosen = sideSpecific && files().exists(folder + sided + ".xml") ? sided : name;
    stopAllActions();
    loadModel(folder + chosen);
    play(animationCache().find(chosen), loop, [this] { removeFromParent(); });
}

void SceneSpell::playDefaultHitAnimation(bool loop) {
    playAnimation(std::string(SpellConfig::g_szDefaultHitEffect), false, 'f', loop);
}

void SceneSpell::playDefaultMaxMPAnimation(bool loop) {
    playAnimation(std::string(SpellConfig::g_szDefaultMaxMPEffect), false, 'f', loop);
}

}  // namespace qiv
