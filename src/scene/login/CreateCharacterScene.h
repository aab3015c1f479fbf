#pragma once

#include "scene/login/FrontScreen.h"
#include "ui/animation/BitmapAnimation.h"

namespace qiv {

/// The screen on which a new player picks one of six heroes and a name.
class CreateCharacterBase final : public FrontScreen {
private:
    static constexpr int kHeadCount = 6;
    static constexpr int kRaceCount = 3;

    struct RaceNodes {
        Ref<Sprite> face, mark, description;
    };

    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;
    void onExit() override;

    // The heads come in pairs, a woman and a man of each race.
    int race() const { return head_ / 2 + 1; }
    bool isMale() const { return head_ % 2 == 1; }

    void selectHead(int head);
    void UpdateRoleInfo();
    void updateRoleSort();
    void randomName();
    void create();

    Ref<Node> mLeaveBtn, mSelectRole, mNameNode;
    Ref<Sprite> mNameIcon;
    std::array<Ref<Sprite>, kHeadCount> mSelectBgs, mIcons;
    std::array<RaceNodes, kRaceCount> races_;
    Ref<BitmapAnimation_New> preview_;
    Ref<EditBox> name_;
    int head_ = 4;
};

using CreateCharacterLoader = LayoutLoader<CreateCharacterBase>;

class CreateCharacterScene final : public Layer {
public:
    CreateCharacterScene();
};

}  // namespace qiv
