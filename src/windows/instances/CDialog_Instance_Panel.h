#pragma once

#include "windows/instances/FloorCell.h"

namespace qiv {

enum class InstanceCellKind { Open = 0, RatingTakeable = 1, RatingTaken = 2, Closed = 3 };

/// A card of the instance window: a floor, or the rating of the whole instance. It is filled once.
class CDialog_Instance_Panel final : public FloorCell {
public:
    void updateInstancePanel(int instanceId, int floor);
    void updateCLoseInstancePanel();
    /// A `rewardFlag` other than 0 says that the reward cannot be taken.
    void updateRateInstancePanel(int instanceId, int stars, std::string_view instanceName, int rewardFlag);

    bool onTouchBegan(const Touch& touch) override;

private:
    enum class Part { Card, AutoFight, Reward };

    void bind(LayoutBinder& layout) override;
    void onEnter() override;
    void onPressed(bool pressed) override;
    void onTap(const Touch& touch) override;

    Part partAt(Vec2 world) const;
    void OnClickEntryFuBenCallBack() const;
    void OnClickGuaJiBtnCallBack() const;
    void OnClickLingJiangBtnCallBack() const;

    // The layout hides all of these.
    Ref<Label> mFuBenTitle;
    Ref<Label> mFuBenPingJia;
    Ref<Sprite> mGuaJiBtn;
    Ref<Sprite> mSelectGuaJiBtn;
    Ref<Sprite> mLingJiangBtn;
    Ref<Sprite> mSelectLingJiangBtn;

    InstanceCellKind kind_ = InstanceCellKind::Open;
    Part pressedPart_ = Part::Card;
    int instanceId_ = 0;
    int floor_ = 0;
};

using CDialog_Instance_Panel_Loader = LayoutLoader<CDialog_Instance_Panel>;

}  // namespace qiv
