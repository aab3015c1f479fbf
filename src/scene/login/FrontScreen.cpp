/*
 * Drifts three clouds across the screen and supplies the cache purge and edit boxes that the
 * derived screens use. onEnter parks the clouds beyond the left edge and schedules CloudMove, so a
 * derived onEnter has to call this one. Sprites and kCloudPaths are matched by index.
 */
#include "scene/login/FrontScreen.h"

#include "engine/Director.h"
#include "ui/LineEntry.h"
#include "util/I18N.h"

namespace qiv {
namespace {

struct CloudPath {
    float height;  ///< As a share of the screen's.
    float step;    ///< In points a frame.
};
constexpr std::array<CloudPath, 3> kCloudPaths{{{0, 1}, {0.2f, 1.5f}, {1, 1}}};

constexpr int kLongestEntry = 20;

}  // namespace

void FrontScreen::purgeCaches() {
    animationCache().clear();
    director().purgeCachedData();
}

void FrontScreen::onEnter() {
    Layer::onEnter();
    for (std::size_t i = 0; i < mCloudSprites.size(); ++i) {
        Sprite& cloud = *mCloudSprites[i];
        cloud.setPosition({-cloud.width(), kCloudPaths[i].height * director().visibleSize().height});
    }
    // The last path runs along the top edge, so its cloud hangs upside down.
    mCloudSprites.back()->setFlipY(true);
    schedule("CloudMove", 0, [this] { CloudMove(); });
}

void FrontScreen::CloudMove() {
    for (std::size_t i = 0; i < mCloudSprites.size(); ++i) {
        Sprite& cloud = *mCloudSprites[i];
        const float step = kCloudPaths[i].step;
        // On a screen 960 wide, a cloud 200 wide at 959 with step 1.5 would reach 960.5, so it
        // starts again at -198.5.
        const bool gone = cloud.position().x + step > director().visibleSize().width;
        cloud.setPositionX((gone ? -cloud.width() : cloud.position().x) + step);
    }
}

Ref<EditBox> FrontScreen::addEditBox(Node& holder, std::string_view background, Color textColor) {
    const Ref<EditBox> box = addLineEntry(holder, kLongestEntry);
    box->setBackground(picture(background));
    box->setFont(Font(tr("STRING_FONT_SONG"), 30));
    box->setTextColor(textColor);
    return box;
}

}  // namespace qiv
