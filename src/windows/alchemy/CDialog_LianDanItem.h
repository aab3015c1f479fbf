#pragma once

#include <array>

#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "ui/CDialog.h"
#include "ui/TapCell.h"

namespace qiv {

class CHero_IconPanel;

/// Hears which hero icon was tapped.
class CCHeroIconDelegate {
public:
    virtual void Selected_Hero_CallBack(CHero_IconPanel* cell) = 0;

protected:
    ~CCHeroIconDelegate() = default;
};

/// One hero's picture in a row that scrolls; a tap tells the delegate.
class CHero_IconPanel final : public TapCell {
public:
    static Ref<CHero_IconPanel> createPanel();

    void setHeroIdInfo(int heroId, std::string_view icon);
    void setDelegate(CCHeroIconDelegate* delegate) { delegate_ = delegate; }
    int heroId() const { return heroId_; }

private:
    void bind(LayoutBinder& layout) override;
    void onTap(const Touch& touch) override;

    Ref<Sprite> mIcon;
    int heroId_ = -1;
    CCHeroIconDelegate* delegate_ = nullptr;
};

using CHero_IconPanel_Loader = LayoutLoader<CHero_IconPanel>;

/// Starts a pill in an idle furnace for a hero: the quality that it will have can be refreshed first. Starting and
/// closing both go back to the furnaces.
class CDialog_LianDanItem final : public CDialog, public CCHeroIconDelegate {
public:
    static constexpr int kQualities = 5;

    CDialog_LianDanItem() : CDialog(DialogTypeId::LianDanItem) {}
    static Ref<CDialog> createDialog(int stove, int pillType);

    void setLanDanTypeInfo(int stove, int pillType);
    void Selected_Hero_CallBack(CHero_IconPanel* cell) override;
    bool onTouchBegan(const Touch& touch) override;

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;

    void HeroTitleListInit();
    void updateSelectedHeroInfo();
    void updateSelectedHeroAward();
    void onUpdateRefresh();
    void onVIPChange();
    std::string unselectedPicture(int quality) const;

    void offerRefresh(bool toTop);
    void start();
    void backToFurnaces();

    Ref<Button> mCloseBtn, mFreshBtn, mFullBtn, mLianZhiBtn;
    Ref<ScrollView> mHeroScrollView;
    Ref<Node> mHeroTitle;
    Ref<Label> mHeroName, mHeroLevelValue, mHeroExpValue, mItemName, mGetItemValue;
    std::array<Ref<Sprite>, kQualities> mLianDanItemBox, mItem;
    std::array<Ref<Label>, kQualities> mItemType;
    Ref<Sprite> marker_;

    int stove_ = 0;
    int pillType_ = 0;
    int selectedHero_ = -1;
};

using CDialog_LianDanItem_Loader = LayoutLoader<CDialog_LianDanItem>;

}  // namespace qiv
