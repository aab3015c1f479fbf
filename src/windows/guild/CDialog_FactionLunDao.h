/*
 * Declares the windows of the guild's gathering and of the guild war, each loaded from its layout
 * through a LayoutLoader alias. For the gathering, bind fills the seat nodes, onLoaded hangs names
 * and figures on them, and onEnter draws and starts observing; talking_, nextBubble_ and lines_
 * carry the state of a running talk.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/Label.h"
#include "engine/controls/Button.h"
#include "engine/controls/ScrollView.h"
#include "model/actors/NewbieArraw.h"
#include "ui/CDialog.h"
#include "ui/animation/BitmapAnimation.h"

namespace qiv {

/// The guild's gathering: six seats, joined by members or hired companions; a full table talks, seat by seat.
class CDialog_FactionLunDao final : public CDialog {
public:
    // Sizes the seat arrays, and is also the number of bubbles in a talk and the count named in
    // the tip.
    static constexpr int kSeats = 6;
    static constexpr float kTalkSeconds = 2.0f;

    CDialog_FactionLunDao() : CDialog(DialogTypeId::FactionLunDao) {}
    static Ref<CDialog> createDialog(int, int);

    bool isTalking() const { return talking_; }

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;
    void onExit() override;

    void onUpdateGuildLevel();
    void onUpdateParty();
    void startTalk();
    void nextTalk(float);
    void OnClickLunDaoBtnCallBack() const;
    void OnClickZhaoHuanBtnCallBack();

    Ref<Label> mLunDaoTip;
    Ref<Button> mLunDaoBtn, mZhaoHuanBtn, mZjbzBtn;
    std::array<Ref<Node>, kSeats> mHero;
    // Indexed by seat like mHero, and null until onLoaded makes them.
    std::array<Ref<Label>, kSeats> names_;
    std::array<Ref<BitmapAnimation_New>, kSeats> figures_;
    Ref<NewbieTooltip> bubble_;
    std::vector<std::string> lines_;
    // The seat that speaks next, from 0 up to kSeats; at kSeats the talk is over.
    int nextBubble_ = 0;
    // True from startTalk until the last bubble's time is up or the window exits.
    bool talking_ = false;
};

/// The guild war: its window can be seen, but the war itself is still to come.
class CDialog_FactionWar final : public CDialog {
public:
    CDialog_FactionWar() : CDialog(DialogTypeId::FactionWar) {}
    static Ref<CDialog> createDialog(int, int);

    void InitFactionWarInfo() {}
    void onUpdateZhanli() {}
    void addZhanliInfoPanel(const char*) {}

private:
    void bind(LayoutBinder& layout) override;

    Ref<Node> mNode;
    Ref<ScrollView> mScrollView;
    Ref<Label> mName, mRoleNum, mBangZhu, mTime, mZhanLi;
};

using CDialog_FactionLunDao_Loader = LayoutLoader<CDialog_FactionLunDao>;
using CDialog_FactionWar_Loader = LayoutLoader<CDialog_FactionWar>;

}  // namespace qiv
