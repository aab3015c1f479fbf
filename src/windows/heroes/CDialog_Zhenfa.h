#pragma once

#include <array>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/controls/Button.h"
#include "ui/CDialog.h"
#include "ui/DragAndDrop.h"

namespace qiv {

class BitmapAnimation_New;
struct CUserHero;

/// The battle formation: heroes are dragged between the nine places of the board and a bench of nine.
class CDialog_Zhenfa final : public CDialog {
public:
    static constexpr int kPlaceCount = 9;
    static constexpr int kMostPlaced = 5;

    CDialog_Zhenfa();
    static Ref<CDialog> createDialog(int, int);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    enum Kind { kBench = 0, kPlace = 1 };

    struct Place {
        int heroId = -1;
        bool isMain = false;
        bool active = false;
        bool occupied = false;
        Vec2 centre;
        Ref<Sprite> base;
        BitmapAnimation_New* figure = nullptr;
    };
    struct BenchSlot {
        int heroId = -1;
        bool occupied = false;
        Vec2 home;
        Ref<Sprite> icon;
    };

    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;
    void onExit() override;

    void markActivePlaces();
    void fillFromModel();
    void drawOnPlace(int index, const CUserHero& hero);
    void addHeroAnimation(int heroId, int index);
    void addHeroIcon(int heroId);
    void emptyPlace(Place& place);
    void emptyBenchSlot(BenchSlot& slot);
    void showFightOrder();

    int benchSlotAt(Vec2 point) const;
    /// The place whose base lies under the point, up to its rim; where two bases overlap, the first in index order.
    int placeAt(Vec2 point) const;
    /// Shows the highlight and the tip of the place under the finger.
    void hover(Vec2 point);
    void drop(Vec2 point);
    void dropOnBench();
    void dropOnPlace(int target);
    void refuse(std::string_view hint);
    int placedCount() const;

    Ref<Node> mZhenFaNode;
    std::array<Ref<Sprite>, kPlaceCount> mUnlock, mHeadIcon;
    std::array<Ref<Sprite>, kMostPlaced> mHand;
    Ref<Sprite> mDuiGou, mSelectedBox;
    Ref<Label> mZhenFaTip;
    Ref<Button> mCloseBtn;

    std::array<Place, kPlaceCount> places_;
    std::array<BenchSlot, kPlaceCount> bench_;
    Size placeBox_, iconBox_;
    DragAndDrop drag_;
    bool showOrder_ = false;
};

using CDialog_Zhenfa_Loader = LayoutLoader<CDialog_Zhenfa>;

}  // namespace qiv
