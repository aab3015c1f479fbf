#pragma once

#include <vector>

#include "engine/controls/Button.h"
#include "ui/CPanel.h"

namespace qiv {

class ScenePlayer;
struct MAP_INFO;

/// The travel window. A small copy of the player walks to the chosen place, and the server is then asked to follow.
class CWorldmapPanel final : public CPanel {
public:
    static Ref<CPanel> createPanel();

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

    void addMapButton(const MAP_INFO& map);
    void addAvatar();
    void onUpdateMapState();
    void onClickMap(int mapId);
    void moveTo(int mapId);
    void playerArriveCallback();

    Ref<Sprite> mMapImage;
    Ref<Button> mBtnLeft;
    /// Each is tagged with its map's id.
    std::vector<Button*> mapButtons_;
    ScenePlayer* avatar_ = nullptr;
};

using CWorldmapPanel_Loader = LayoutLoader<CWorldmapPanel>;

}  // namespace qiv
