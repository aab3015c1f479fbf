#pragma once

#include "ui/animation/OffsetSprite.h"

namespace qiv {

/// A skill's effect around a fighter. Played once, it removes itself at its end.
class SceneSpell final : public OffsetSprite {
public:
    static Ref<SceneSpell> create() { return make<SceneSpell>(); }

    /// `side` is 'f' or 'b'; an effect that has no form of its own for that side plays its plain one.
    void playAnimation(const std::string& name, bool sideSpecific, char side, bool loop);
    void playDefaultHitAnimation(bool loop);
    void playDefaultMaxMPAnimation(bool loop);
};

}  // namespace qiv
