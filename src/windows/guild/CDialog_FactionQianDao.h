/*
 * Declares the sign-in window and the window of guild events, which share one scheme: bind fills
 * the layout members, onLoaded makes records_ on the scroll view, and onEnter draws and starts
 * observing.
 */
#pragma once

#include <array>
#include <optional>

#include "engine/Label.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "ui/CDialog.h"
#include "windows/guild/GuildRecordList.h"

namespace qiv {

/// The guild's three daily ways of signing in, with what each costs and brings, and the latest sign-ins.
class CDialog_FactionQianDao final : public CDialog {
public:
    static constexpr std::size_t kRecords = 10;
    // Sizes the label and button arrays. The kinds run from 0 to 2 and serve both as array index
    // and as key of the punch table.
    static constexpr int kKinds = 3;

    CDialog_FactionQianDao() : CDialog(DialogTypeId::FactionQianDao) {}
    static Ref<CDialog> createDialog(int, int);

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;

    void onUpdateGuildLevel();
    void onUpdatePunch();
    void onUpdateRecordInfoList();
    void OnClickQianDaoBtnCallBack(int kind);

    Ref<Node> mRecordNode;
    Ref<ScrollView> mScrollView;
    Ref<Label> mTip;
    // Indexed by kind: the experience and the prestige that it brings, and its price with the name
    // of the money.
    std::array<Ref<Label>, kKinds> mAddExpNum, mAddWeiWangNum, mLossNum;
    std::array<Ref<Button>, kKinds> mQianDaoBtn;
    /// Says why the list is empty.
    Ref<Label> mNoRecords;
    // Optional because the list needs the bound scroll view, which is not there yet when the
    // window is constructed.
    std::optional<GuildRecordList> records_;
};

/// The latest events of the guild.
class CDialog_FactionRecord final : public CDialog {
public:
    static constexpr std::size_t kRecords = 30;

    CDialog_FactionRecord() : CDialog(DialogTypeId::FactionRecord) {}
    static Ref<CDialog> createDialog(int, int);

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;
    void onUpdateRecordInfoList();

    Ref<Node> mNode;
    Ref<ScrollView> mScrollView;
    Ref<Label> mNoRecords;
    std::optional<GuildRecordList> records_;
};

using CDialog_FactionQianDao_Loader = LayoutLoader<CDialog_FactionQianDao>;
using CDialog_FactionRecord_Loader = LayoutLoader<CDialog_FactionRecord>;

}  // namespace qiv
