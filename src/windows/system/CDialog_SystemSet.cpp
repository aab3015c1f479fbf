/*
 * Builds three check boxes over live settings and wires the buttons for leaving the character or
 * the account. A box keeps no setting of its own: it reads the state through its Setting, and a
 * tap turns the opposite on and reads it back.
 */
#include "windows/system/CDialog_SystemSet.h"

#include "engine/Settings.h"
#include "host/Host.h"
#include "model/user/CUserOwn.h"
#include "services/SoundManager.h"
#include "ui/CDialogManager.h"
#include "ui/UiHooks.h"
#include "ui/widgets/ChoiceBox.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

// Plain function pointers suffice because the lambdas below capture nothing, which also lets the
// settings be constexpr.
struct Setting {
    std::string_view captionKey;
    bool (*isOn)();
    void (*turn)(bool on);
};

constexpr Setting kHideOthers{"SYSTEMSETUP_HIDEPLAYER_TEXT", [] { return player().hideOthers; },
                              [](bool on) {
                                  player().hideOthers = on;
                                  userDefaults().setBool("HIDE_OTHERS", on);
                                  // Posted last, so that observers already find the new value in
                                  // the player.
                                  post(note::HIDE_OTHERS);
                              }};
// The sound manager keeps mute flags, so both sound settings negate them: a checked box means not
// muted.
constexpr Setting kMusic{"SYSTEMSETUP_BGMUSIC_TEXT", [] { return !SoundManager::sharedManager().isMusicMute(); },
                         [](bool on) { SoundManager::sharedManager().setMusicMute(!on); }};
constexpr Setting kEffects{"SYSTEMSETUP_SOUND_EFFECTS_TEXT",
                           [] { return !SoundManager::sharedManager().isEffectMute(); },
                           [](bool on) { SoundManager::sharedManager().setEffectMute(!on); }};

void addCheckBox(Node& area, Vec2 position, const Setting& setting) {
    ChoiceBox* box = area.add<ChoiceBox>("duigou_choicebox.png", "duigou_selected.png", tr(setting.captionKey));
    box->setPosition(position);
    box->setChecked(setting.isOn());
    // The setting is copied into the callback, which outlives this call. Reading isOn() again
    // after the turn makes the box show what really took effect.
    box->TouchCallbackFun([box, setting] {
        setting.turn(!setting.isOn());
        box->setChecked(setting.isOn());
    });
}

void switchCharacter() {
    // The log-out hook is handed over uncalled and runs only on confirmation.
    confirmThen(tr("SWITCH_CHARACTER"), uiHooks().logOut);
}

void switchAccount() {
    confirmThen(tr("SWITCH_ACCOUNT"), [] {
        // The character is logged out of the game before the host changes the account.
        uiHooks().logOut();
        host().switchAccount();
    });
}

}  // namespace

Ref<CDialog> CDialog_SystemSet::createDialog(int, int) {
    return CDialog_SystemSet_Loader::load("UIRES/SystemSet.ccbi");
}

void CDialog_SystemSet::bind(LayoutBinder& layout) {
    layout.member("mBg0", mBg0);
    layout.member("mBg1", mBg1);
    layout.selector("OnClickCloseBtn", [this] { close(); });
    layout.selector("OnClickRoleSelectCallBack", switchCharacter);
    layout.selector("OnClickSwithAccountBtnCallBack", switchAccount);
    layout.selector("OnClickAboutBtnCallBack", [] { CDialogManager::getInstance().openDialog(DialogTypeId::About); });
}

void CDialog_SystemSet::onLoaded() {
    addCheckBox(*mBg0, {10, 20}, kHideOthers);
    // Both sound boxes share one area, set 200 apart so that they stand side by side.
    addCheckBox(*mBg1, {10, 20}, kMusic);
    addCheckBox(*mBg1, {210, 20}, kEffects);
}

}  // namespace qiv
