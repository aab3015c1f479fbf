#pragma once

#include "model/manager/EscortManager.h"

namespace qiv {

class Label;
class OffsetSprite;

/// A cart rolling along the road, under its owner's name. Its position is where its wheels meet the ground.
class EscortPlayer final : public CartSprite {
public:
    EscortPlayer();
    static Ref<CartSprite> create() { return make<EscortPlayer>(); }

    void show(const EscortCart& cart) override;
    bool covers(Vec2 point) const override;
    int getEscortType() const { return escortType_; }

private:
    void onEnter() override;
    void onExit() override;

    void setEscortType(int type);
    void setNickname(const std::string& name);
    void playAnimation();

    OffsetSprite* figure_;
    Label* nameLabel_;
    int escortType_ = 0;
    std::string animation_;  ///< Empty for a kind that the table does not know.
};

}  // namespace qiv
