#pragma once

#include <array>

#include "engine/controls/EditBox.h"
#include "engine/layout/LayoutLoader.h"

namespace qiv {

/// What the login and the creation screen share: three drifting clouds, and their kind of edit box.
class FrontScreen : public Layer, public LayoutTarget {
public:
    /// Drops the animations, sheets and pictures that nothing uses.
    static void purgeCaches();

protected:
    void bind(LayoutBinder& layout) override { layout.members("mCloudSprite%d", mCloudSprites); }
    void onEnter() override;

    /// Fills `holder` with a box for an account, a password or a name.
    static Ref<EditBox> addEditBox(Node& holder, std::string_view background, Color textColor);

private:
    void CloudMove();

    std::array<Ref<Sprite>, 3> mCloudSprites;
};

}  // namespace qiv
