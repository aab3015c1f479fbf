#pragma once

#include <array>

#include "engine/Label.h"
#include "engine/controls/Button.h"
#include "model/user/CUserSpiritManager.h"
#include "ui/CDialog.h"
#include "ui/CPanel.h"
#include "ui/animation/BitmapAnimation.h"
#include "windows/common/CYuanYing_Panel.h"

namespace qiv {

/// Star reading: five stations, of which the player stands at one; a read there costs copper, puts a new spirit in
/// the star list and may lead to another station. The list's twenty cells are spirit cells.
class CDialog_ZhanXing final : public CDialog {
public:
    static constexpr int kStations = 5;
    static constexpr int kListCells = CUserSpiritManager::kPackageCells;

    CDialog_ZhanXing() : CDialog(DialogTypeId::ZhanXing, Modality::Modal) {}
    static Ref<CDialog> createDialog(int, int);

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;

    void initSpirits();
    void onUpdateSpirit(const Payload& payload);
    void onUpdateCurrentTien();
    void playTienActiveEffect(int station);
    void onUpdateCurrency();
    void onUpdateNoCurrency();

    void openStationTip(Button& station);
    void readAll();
    void readDirectly();
    void pickAll();
    void sellAll();

    std::array<Ref<Node>, kListCells> mYYNode;
    std::array<Ref<Node>, kStations> mKingNode;
    std::array<Ref<Button>, kStations> mKing;
    Ref<Label> mLingShiCount, mTongBiCount;
    Ref<Button> mDingXingBtn;
    std::array<Ref<CYuanYing_Panel>, kListCells> cells_;
    Ref<BitmapAnimation> effect_;
};

using CDialog_ZhanXing_Loader = LayoutLoader<CDialog_ZhanXing>;

/// One station: its name, the price of a read there and where a read leads, with the button that reads.
class CZhanXingTip_Panel final : public CPopupPanel {
public:
    static Ref<CPanel> createPanel();

    void setTienInfo(int station);

private:
    void bind(LayoutBinder& layout) override;
    void read();

    Ref<Label> mItemName, mHuaFei, mItemDesc;
    Ref<Button> mZhanXingBtn;
    int station_ = 0;
};

using CZhanXingTip_Panel_Loader = LayoutLoader<CZhanXingTip_Panel>;

}  // namespace qiv
