#pragma once

#include <array>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/controls/Button.h"
#include "model/manager/TeamInstanceManager.h"
#include "ui/CPanel.h"
#include "ui/DragAndDrop.h"

namespace qiv {

class BitmapAnimation_New;

/// The shared grid of a team: every member's heroes on nine places, which the leader swaps by dragging, and the
/// order in which they fight.
class CSouShenZhenfa_Panel final : public CPanel {
public:
    static constexpr int kPlaceCount = static_cast<int>(TeamInstanceManager::kSlotCount);

    CSouShenZhenfa_Panel();
    static Ref<CPanel> createPanel();

    void OnUpdateSouShenZhenFa();
    void ShowHeroFightOrder(bool show);
    /// The back row lies lowest, so that the front row stands before it; 0 for no place.
    static int getNpcLayerTag(int place);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    struct Place {
        int heroId = -1;
        bool taken = false;
        Vec2 centre;  ///< In the grid node's space.
        Ref<BitmapAnimation_New> figure;
    };

    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;

    /// The first place whose box holds the point of the grid's space, or -1.
    int placeAt(Vec2 point, bool takenOnly) const;

    Ref<Node> mZhenFaNode;
    Ref<Sprite> mDuiGou;
    std::array<Ref<Sprite>, 6> mHand;
    std::array<Ref<Sprite>, kPlaceCount> mUnlock;
    std::array<Place, kPlaceCount> places_;
    Size cellSize_;
    DragAndDrop drag_;
    bool showOrder_ = false;
};

/// Which of his own heroes, besides the main one, the player brings into the team's fights.
class CChangeHero_Panel final : public CPopupPanel {
public:
    static constexpr int kSlotCount = 4;

    static Ref<CPanel> createPanel();

    void setChangeHero_Panel(int);
    void ChangeHeroInfo(int slot);

private:
    struct Slot {
        int heroId = 0;
        int level = 0;
        int fightLevel = 0;
        std::string name;
    };

    void bind(LayoutBinder& layout) override;

    void OnClickSelectedBtnCallBack(Button& sender);
    void onClickOkBtnCallBack();

    Ref<Label> mName;
    Ref<Label> mLevel;
    Ref<Label> mZhanLi;
    Ref<Sprite> mLight;
    std::array<Ref<Node>, kSlotCount> mNodes;
    std::array<Ref<Sprite>, kSlotCount> mIcons;
    std::array<Slot, kSlotCount> slots_;
    int selected_ = -1;
};

using CSouShenZhenfa_Panel_Loader = LayoutLoader<CSouShenZhenfa_Panel>;
using CChangeHero_Panel_Loader = LayoutLoader<CChangeHero_Panel>;

}  // namespace qiv
