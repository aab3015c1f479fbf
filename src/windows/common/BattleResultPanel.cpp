/*
 * Gives the panels shown after a fight their common buttons, title and reward list. Leaving and
 * replaying both close the panel before they post the note for what comes next.
 */
#include "windows/common/BattleResultPanel.h"

#include "model/user/CUserFight.h"
#include "model/user/CUserOwn.h"
#include "util/Notes.h"
#include "windows/common/ItemNameList.h"

namespace qiv {

void BattleResultPanel::bind(LayoutBinder& layout) {
    layout.selector("OnClickLeaveCallBack", [this] {
        close();
        leave();
    });
    layout.selector("OnClickRepeatCallBack", [this] { replay(); });
    layout.selector("OnClickChangChatCallBack", [] {});
}

void BattleResultPanel::leave() {
    post(note::ENTER_MAINSCENE);
}

void BattleResultPanel::replay() {
    close();
    // Reset before the note, so that its observers find the round already cleared.
    player().fight().resetRound();
    post(note::REPLY_FIGHTSCENE);
}

void BattleResultPanel::showTitle(Sprite& title, bool won) {
    title.setPicture(won ? "battleresult_wintitle.png" : "battleresult_losttitle.png");
}

void BattleResultPanel::showRewards(Node& list, std::span<const int> itemIds, std::span<const int> counts) {
    list.removeAllChildren();
    getItemNameList(itemIds, counts, list);
    // The last child's right edge counts as the list's length: 500 in a node 400 wide gives a
    // scale of 0.8. A list that fits gets 1, which also undoes an earlier shrinking.
    const float used = list.children().empty() ? 0 : list.children().back()->boundingBox().maxX();
    list.setScale(used > list.width() ? list.width() / used : 1);
}

}  // namespace qiv
