#pragma once

#include "model/actors/ScenePlayer.h"
#include "ui/animation/BitmapAnimation.h"

namespace qiv {

struct HOTSPOT_INFO;
class SceneNPC;
struct MAP_INFO;

/// The map: a strip of pictures that scrolls sideways with the player, and all that stands on it.
class ScrollBGLayer final : public Layer {
public:
    /// NPCs and hot spots are asked about a touch before the ground is.
    static constexpr int kFixturePriority = 3;
    static constexpr int kGroundPriority = 4;

    ScrollBGLayer();

    /// Replaces whatever the layer shows. An unknown map leaves it empty.
    void setMapId(int mapId);
    void clearBG();
    /// The camera follows the figure that is added as `isSelf`.
    void addScenePlayer(ScenePlayer& figure, bool isSelf);

    /// Scrolls as little as brings the map's `x` within `zone` of the screen's middle, and never past an end.
    void center(float x, float zone);

    /// Shows the team floor's next monster, which stands the farther along the more have been beaten.
    void updateCurrentMonster(int index);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override { onTouchEnded(touch); }

private:
    void onEnter() override;
    void onExit() override;

    void addPieces(const MAP_INFO& map);
    void addNpcs();
    void addHotSpots();
    void addLevelLabel(const HOTSPOT_INFO& spot);

    void playerMoveCallback(const Node& figure);
    void playerArriveCallback(const Node& figure);
    void playerBreakOffCallback();

    void keepNpcNamesClear();
    void walkTo(Vec2 point);
    void checkLongPress(Vec2 finger);
    void showMoveTargetAni(Vec2 point);
    void hideMoveTargetAni();

    int mapId_ = 0;
    Ref<ScenePlayer> self_;
    /// Where on the map the finger was when it last sent the player off.
    Vec2 lastTarget_;
    Ref<BitmapAnimation> targetRing_ = BitmapAnimation::create();
    Ref<Sprite> targetArrow_ = make<Sprite>();
    struct NameScratch {
        std::vector<SceneNPC*> npcs;
        std::vector<const ScenePlayer*> figures;
        std::vector<Rect> npcNames;
        std::vector<Rect> playerNames;
    };
    NameScratch nameScratch_;
};

}  // namespace qiv
