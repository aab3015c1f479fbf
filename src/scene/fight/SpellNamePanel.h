#pragma once

#include "engine/Label.h"
#include "engine/Sprite.h"

namespace qiv {

/// The name of a skill on a ribbon.
class SpellNamePanel final : public Sprite {
public:
    /// Null, with a soft assertion, when there is no such frame.
    static Ref<SpellNamePanel> createWithSpriteFrameName(std::string_view name);
    explicit SpellNamePanel(Ref<SpriteFrame> frame);

    void setSpellName(std::string_view name);
    void setOpacity(int opacity) override;

private:
    BitmapLabel* label_;
};

}  // namespace qiv
