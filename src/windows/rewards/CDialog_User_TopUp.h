#pragma once

#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/controls/Button.h"
#include "ui/CDialog.h"
#include "ui/Pager.h"
#include "ui/widgets/Progress.h"

namespace qiv {

struct VIP_INFO;

/// The privileges of one VIP level, in the order the cards show them: the first eight fill the left column, the rest
/// the right one.
struct VipPrivilegeColumns {
    std::string left;
    std::string right;
};
VipPrivilegeColumns vipPrivilegeColumns(const VIP_INFO& vip);

class CDialog_VIPPrivilege;

/// Recharge, and the privileges of every VIP level on cards paged sideways. Paying happens in the host; what it buys
/// arrives later from the game server as new VIP points and spirit stones.
class CDialog_User_TopUp final : public CDialog {
public:
    static constexpr int kLevels = 13;

    CDialog_User_TopUp() : CDialog(DialogTypeId::TopUp) {}
    static Ref<CDialog> createDialog(int, int) {
        return LayoutLoader<CDialog_User_TopUp>::load("UIRES/User_TopUp.ccbi");
    }

    /// The amount that the recharge button with this tag buys.
    static int amountOfTag(int tag);

    bool onPrivilegePages() const { return privilegePages_; }
    int currentCard() const { return pager_.page(); }
    const ProgressBar& bar() const { return *bar_; }
    void VIP_GotoBuy_CallBack();

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;

    void UpdateVIPCurrentInfo();
    void updateUserTopUpPanel();
    void showPage(bool privilegePages);

    Ref<Label> mTitle;
    Ref<Button> mVipTeQuanBtn;
    Ref<Sprite> mVipLevel, mNextVipLevel;
    Ref<Label> mBuyValue;
    Ref<Node> mProgressNode, mBuyNode, mVipNode, mNodePanel;
    Ref<ScrollView> mScrollView;

    Ref<Progress> bar_;
    Pager pager_;
    Ref<PageDots> dots_;
    bool privilegePages_ = false;
};

/// One VIP level's card: its badge, the points it needs and its privileges, with a button back to recharging.
class CDialog_VIPPrivilege final : public Node, public LayoutTarget {
public:
    static Ref<CDialog_VIPPrivilege> createPanel(CDialog_User_TopUp& owner);
    void setItemInfo(int level);

    int level() const { return level_; }

private:
    void bind(LayoutBinder& layout) override;

    CDialog_User_TopUp* owner_ = nullptr;
    Ref<Sprite> mVIPLevel;
    Ref<Label> mVIPNeed, mVIPTeQuan0, mVIPTeQuan1;
    int level_ = 0;
};

}  // namespace qiv
