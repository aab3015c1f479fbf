/*
 * Builds the hero creation screen from its layout and sends the finished choice to the game
 * server. One index, head_, drives the screen: race and sex are worked out from it, and
 * UpdateRoleInfo redraws the heads, the race marks and the preview after it changes. onLoaded must
 * have made the preview and the name box before onEnter runs, because entering already fills both.
 * Creating reads the name box and the current head at that moment, so nothing else has to be kept
 * in step.
 */
#include "scene/login/CreateCharacterScene.h"

#include "configs/ConfigCenter.h"
#include "engine/Director.h"
#include "engine/controls/Button.h"
#include "host/Host.h"
#include "network/GameServerChannel.h"
#include "network/requests/UserRequests.h"
#include "protocol/Wire.h"
#include "scene/CSceneManager.h"
#include "services/SoundManager.h"
#include "util/I18N.h"

namespace qiv {
namespace {

/// How layout members and frames spell each race, from race 1 on.
struct RaceName {
    std::string_view member;
    std::string_view frame;
};
constexpr RaceName kRaceNames[] = {{"Ren", "ren"}, {"Yao", "yao"}, {"Mo", "mo"}};

}  // namespace

CreateCharacterScene::CreateCharacterScene() {
    // Purged before the layout loads, so that pictures no longer in use do not lie in memory
    // beside the new ones.
    director().purgeCachedData();
    addChild(CreateCharacterLoader::load("UIRES/CreateRole.ccbi"));
}

void CreateCharacterBase::bind(LayoutBinder& layout) {
    FrontScreen::bind(layout);
    layout.member("mLeaveBtn", mLeaveBtn);
    layout.member("mSelectRole", mSelectRole);
    layout.member("mNameNode", mNameNode);
    layout.member("mNameIcon", mNameIcon);
    layout.members("mSelectBg%d", mSelectBgs);
    layout.members("mIcon%d", mIcons);
    // The first race, for example, fills races_[0] from mRen, mSelectRen and mSpriteRenProp.
    for (int i = 0; i < kRaceCount; ++i) {
        layout.member(fmt::format("m{}", kRaceNames[i].member), races_[i].face);
        layout.member(fmt::format("mSelect{}", kRaceNames[i].member), races_[i].mark);
        layout.member(fmt::format("mSprite{}Prop", kRaceNames[i].member), races_[i].description);
    }
    // The tag of a head's button is its index, counted from 0.
    layout.selector("OnClickHeadBgBtnCallBack", [this](Button& sender) { selectHead(sender.tag()); });
    layout.selector("RandomBtnClick", [this] { randomName(); });
    layout.selector("CreateBtnClick", [this] { create(); });
    layout.selector("OnClickLeaveBtnCallBack", [] { CSceneManager::getInstance().logOut(); });
}

void CreateCharacterBase::onLoaded() {
    const Size screen = director().visibleSize();
    const Size leave = mLeaveBtn->contentSize();
    mLeaveBtn->setPosition({screen.width - (leave.width + leave.height) / 2, screen.height - leave.height});

    preview_ = mSelectRole->add<BitmapAnimation_New>();
    preview_->setPosition({mSelectRole->boundingBox().size.width / 2, 50});
    name_ = addEditBox(*mNameNode, "inputbox.png", Color{255, 0, 0});
    // The name travels in GB18030 in a field of its own size, which would cut a longer one without a word.
    name_->setFits([](std::string_view text) {
        const std::string sent = I18N::Utf8ToAnsi(text);
        return cutToField(sent) == sent;
    });
}

void CreateCharacterBase::onEnter() {
    FrontScreen::onEnter();
    // The music returns when the host reports the end of the video.
    SoundManager::sharedManager().stopAllMusic();
    UpdateRoleInfo();
    host().playVideo("kcvideo.mp4");
}

void CreateCharacterBase::onExit() {
    FrontScreen::onExit();
    purgeCaches();
}

void CreateCharacterBase::selectHead(int head) {
    SoundManager::sharedManager().playEffect(Sound::DialogOpen);
    // The range is checked first, so a stray tag leaves head_ as it was. The exchange stores the
    // new head and yields the old one; a tap on the head already chosen stops here and keeps the
    // name in the box.
    if (head < 0 || head >= kHeadCount || std::exchange(head_, head) == head) return;
    UpdateRoleInfo();
}

void CreateCharacterBase::UpdateRoleInfo() {
    for (int i = 0; i < kHeadCount; ++i) {
        const std::string_view shade = i == head_ ? "" : "gray";
        mSelectBgs[i]->setPicture(fmt::format("{}head_bg.png", shade));
        // Pictures count from 1: with head 4 chosen, 5.png is shown in colour and the others, such
        // as gray1.png, in grey.
        mIcons[i]->setPicture(fmt::format("images/hero/mainicon/{}{}.png", shade, i + 1));
    }
    // Races count from 1 and the table from 0. Head 4 gives race 4 / 2 + 1 = 3, so entry 2, and is
    // even, hence mo_female.png.
    mNameIcon->setPicture(fmt::format("{}_{}.png", kRaceNames[race() - 1].frame, isMale() ? "male" : "female"));

    // Cleared at each change, so that the animations of heroes looked at earlier do not pile up.
    purgeCaches();
    const std::string animation = fmt::format("{}_build", head_ + 1);
    preview_->playAnimation("images/hero/create/" + animation, animation, false, true);
    updateRoleSort();
    // Names are drawn by sex, so a new head brings a new name, which also replaces one typed in.
    randomName();
}

void CreateCharacterBase::updateRoleSort() {
    for (int i = 0; i < kRaceCount; ++i) {
        const bool chosen = i + 1 == race();
        races_[i].face->setPicture(fmt::format("{}_select{}.png", kRaceNames[i].frame, chosen ? "" : "_normal"));
        races_[i].mark->setVisible(chosen);
        races_[i].description->setVisible(chosen);
    }
}

void CreateCharacterBase::randomName() {
    name_->setText(tables().roleName.getRandomName(isMale()));
}

void CreateCharacterBase::create() {
    // Converted just as the box's fit check converts it, so what was measured there is what is
    // sent here.
    CMessageHandlerCollection::CG_CREATE_USER_Generator(gameChannel(), I18N::Utf8ToAnsi(name_->text()), race(),
                                                        isMale());
}

}  // namespace qiv
