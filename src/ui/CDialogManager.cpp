/*
 * Opens, lines up and closes the windows, using a registry with one entry for each dialog type.
 * `init` fills in which windows may stay, open first or close along, and `registerDialog` adds the
 * factory; the two may come in either order, but without a factory a type does not open.
 * `openDialog` closes what may not stay, opens what must come first and then builds the window,
 * after which the modeless ones slide into a row. The alert and the error box live outside the
 * registry, one of each at a time.
 */
#include "ui/CDialogManager.h"

#include <algorithm>
#include <utility>

#include "engine/Action.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Singleton.h"
#include "services/SoundManager.h"
#include "ui/CAlertDialog.h"
#include "ui/CDialog.h"
#include "ui/CErrorDialog.h"
#include "ui/UiHooks.h"
#include "util/I18N.h"
#include "util/LookUp.h"

namespace qiv {
namespace {

constexpr float kSlideSeconds = 0.3f;
constexpr int kErrorDialogZ = 40;

// `keepOpenWith` is read from the row of the window being opened, so it works one way only:
// ItemSynthesis leaves Package open, but opening Package closes ItemSynthesis. Two windows that
// tolerate each other in either order must each name the other, as Hero and Package do.
std::vector<DIALOG_INFO> dialogTable() {
    using enum DialogTypeId;
    std::vector<DIALOG_INFO> table{
        {.type = Hero, .keepOpenWith = {Package}},
        {.type = Shop, .openFirst = {Package}},
        {.type = Storage, .keepOpenWith = {Package}, .openFirst = {Package}},
        {.type = Package, .keepOpenWith = {Hero, Shop, Storage}, .closeTogether = {Shop, Storage}},
        {.type = ItemSynthesis, .keepOpenWith = {Hero, Package}},
        {.type = HeroPractice, .keepOpenWith = {Hero}},
        {.type = HeroSeal, .keepOpenWith = {Hero}},
        {.type = HeroProperty, .keepOpenWith = {Hero}},
        {.type = TianTi, .closeTogether = {TianTiRank}},
        {.type = TianTiRank, .keepOpenWith = {TianTi}},
        {.type = ZhanXing, .closeTogether = {YuanYing, BuyItem}},
        {.type = YuanYing, .keepOpenWith = {ZhanXing}},
        {.type = BuyItem, .keepOpenWith = {ZhanXing}},
    };
    // These show alone.
    for (const DialogTypeId type :
         {Recruit,           Zhenfa,        Strengthen,    Instance,     FuBenOnhook, EliteInstance,
          EliteOnhook,       Task,          LianDan,       JingMai,      Helper,      TopUp,
          LianDanItem,       Notice,        BianQiang,     Friend,       FriendInfo,  Flowers,
          XiangMo,           Exchange,      BaiXian,       Activity,     SignIn,      DailyLogin,
          ChouQian,          FirstFlush,    LevelDownload, About,        FactionWar,  FactionLunDao,
          FactionQianDao,    FactionInfo,   Faction,       FactionItem,  FactionList, FactionApplyList,
          FactionMemberList, FactionRecord, Marriage,      MarriageHero, Ranking,     TeamList,
          SouShen,           SystemSet}) {
        table.push_back({.type = type});
    }
    return table;
}

/// Empties `holder` first, so that whatever the window does on its way out finds it closed.
template <class T>
void dismiss(Ref<T>& holder) {
    // The local reference keeps the window alive while it is removed, and a second call finds null
    // and does nothing.
    if (const Ref<T> window = std::exchange(holder, nullptr)) window->removeFromParent();
}

AlertCallback closeThen(std::function<void()> task) {
    return [task = std::move(task)](CAlertDialog& alert) {
        // Closes first, because the task may open an alert of its own, which closing afterwards
        // would take away.
        closeAlert(alert);
        task();
    };
}

}  // namespace

CDialogManager& CDialogManager::getInstance() {
    return singleton<CDialogManager>();
}

CDialogManager::CDialogManager() = default;
CDialogManager::~CDialogManager() = default;

void CDialogManager::init() {
    for (DIALOG_INFO& row : dialogTable()) {
        // Copies field by field, since assigning the whole row would wipe out a factory that is
        // already registered.
        DIALOG_INFO& entry = registry_[row.type];
        entry.type = row.type;
        entry.keepOpenWith = std::move(row.keepOpenWith);
        entry.openFirst = std::move(row.openFirst);
        entry.closeTogether = std::move(row.closeTogether);
    }
}

void CDialogManager::registerDialog(DialogTypeId type, DialogFactory factory) {
    DIALOG_INFO& entry = registry_[type];
    entry.type = type;
    entry.factory = std::move(factory);
}

void CDialogManager::openDialog(DialogTypeId type, int a, int b) {
    DIALOG_INFO* entry = find(type);
    if (!director().runningScene() || !entry) return;
    if (!entry->factory) return logInfo("dialog {} has no window", static_cast<int>(type));

    director().purgeCachedData();
    // An open window is not built again, only made visible in case it was hidden; `a` and `b` are
    // then ignored.
    if (entry->open) return showDialog(type);

    closeOthers(*entry);
    // Must follow `closeOthers`: opening Shop closes an open Package, which Shop does not list as
    // one to keep, and this step opens it again.
    for (const DialogTypeId first : entry->openFirst) openDialog(first);

    const Ref<CDialog> dialog = entry->factory(a, b);
    // The windows that closed or opened meanwhile may have opened this one already.
    if (!dialog || entry->open) return;
    // Marked open before it enters, because entering may close it again.
    entry->dialog = dialog;
    entry->open = true;
    director().runningScene()->addChild(dialog);
    // If entering closed the window again, this finds none and does nothing.
    centerWindow(type);
    centerWindows();
}

void CDialogManager::closeOthers(const DIALOG_INFO& opening) {
    for (const auto& [type, entry] : registry_) {
        // Closing changes entries but does not erase them, so the loop can go on. Companions
        // closed on the way are skipped when their turn comes.
        if (entry.open && std::ranges::count(opening.keepOpenWith, type) == 0) closeDialog(type);
    }
}

void CDialogManager::closeDialog(DialogTypeId type) {
    DIALOG_INFO* entry = find(type);
    // The flag drops before anything else happens, so a nested call for the same type, from the
    // leaving window or a companion, ends here without a second sound.
    if (!entry || !std::exchange(entry->open, false)) return;
    SoundManager::sharedManager().playEffect(Sound::DialogClose);
    dismiss(entry->dialog);
    centerWindows();
    // Closing Package also closes Shop and Storage, while closing Shop leaves Package open.
    for (const DialogTypeId companion : entry->closeTogether) closeDialog(companion);
}

void CDialogManager::toggleDialog(DialogTypeId type, int a, int b) {
    // A hidden window still counts as open, so toggling closes it rather than showing it.
    if (isOpen(type))
        closeDialog(type);
    else
        openDialog(type, a, b);
}

void CDialogManager::hideDialog(DialogTypeId type) {
    // The entry stays open and the window keeps its place in the row.
    if (CDialog* dialog = findDialog(type)) dialog->setVisible(false);
}

void CDialogManager::showDialog(DialogTypeId type) {
    if (CDialog* dialog = findDialog(type)) dialog->setVisible(true);
}

bool CDialogManager::isOpen(DialogTypeId type) const {
    const auto found = registry_.find(type);
    return found != registry_.end() && found->second.open;
}

bool CDialogManager::hasWindow(DialogTypeId type) const {
    const auto found = registry_.find(type);
    return found != registry_.end() && found->second.factory;
}

std::vector<DialogTypeId> CDialogManager::openDialogs() const {
    std::vector<DialogTypeId> types;
    for (const auto& [type, entry] : registry_) {
        if (entry.open) types.push_back(type);
    }
    return types;
}

bool CDialogManager::isRunningWindowOpen() const {
    return std::ranges::any_of(registry_, [](const auto& entry) {
        const CDialog* dialog = entry.second.open ? entry.second.dialog.get() : nullptr;
        // A hidden window does not count, even if its task is running.
        return dialog && dialog->isVisible() && dialog->isRunningTask();
    });
}

std::vector<DialogTypeId> CDialogManager::builtDialogs() const {
    std::vector<DialogTypeId> types;
    for (const auto& [type, entry] : registry_) {
        if (entry.factory) types.push_back(type);
    }
    return types;
}

// Clears every entry without sounds, companions or a new row, as no registered window is to
// remain.
void CDialogManager::closeDialog() {
    for (auto& [type, entry] : registry_) {
        entry.open = false;
        dismiss(entry.dialog);
    }
}

void CDialogManager::closeAll() {
    closeDialog();
    closeErrorDialog();
    closeAlertDialog();
}

void CDialogManager::centerWindow(DialogTypeId type) {
    if (CDialog* dialog = findDialog(type)) dialog->centerFrame();
}

// Sets the modeless windows edge to edge, in registry order, with the row centred on the screen.
// On a screen 1000 wide with its origin at 0, windows of 300 and 400 leave a margin of 150, and
// their middles go to 300 and 650. Heights stay as they are.
void CDialogManager::centerWindows() {
    std::vector<Node*> row;
    int total = 0;
    for (const auto& [type, entry] : registry_) {
        if (!entry.dialog || entry.dialog->isModal || !entry.dialog->frame()) continue;
        row.push_back(entry.dialog->frame());
        total += static_cast<int>(row.back()->contentSize().width);
    }
    const float margin = (director().visibleSize().width - static_cast<float>(total)) / 2;
    float x = std::trunc(director().visibleOrigin().x + margin);
    for (Node* frame : row) {
        const float width = frame->contentSize().width;
        // A slide still under way would otherwise pull the frame towards its old place at the same
        // time.
        frame->stopAllActions();
        frame->runAction(action::moveTo(kSlideSeconds, {x + width / 2, frame->position().y}));
        x = std::trunc(x + width);
    }
}

void CDialogManager::openAlertDialog(const std::string& text, AlertCallback confirm, AlertCallback cancel,
                                     AlertMode mode, const std::optional<std::string>& confirmTitle,
                                     const std::optional<std::string>& cancelTitle, bool useTitles) {
    // Only one alert exists at a time: a new one replaces the old, whose callbacks do not run.
    closeAlertDialog();
    if (!director().runningScene()) return;
    alert_ = CAlertDialog::createDialog(mode);
    if (!alert_) return;
    alert_->setAlertMessage(confirmTitle, text, cancelTitle, useTitles);
    alert_->setAlertConfirmCallbackFun(std::move(confirm));
    alert_->setAlertCancelCallbackFun(std::move(cancel));
    // Added last, so that `onEnter` passes on a confirm button that already has its title and
    // place.
    director().runningScene()->addChild(alert_);
}

namespace {

/// Lies in the window that an alert asks for, and takes the alert away when that window goes: a question about a
/// window that is no longer there cannot be answered.
class AlertWatch final : public Node {
public:
    explicit AlertWatch(Ref<CAlertDialog> alert) : alert_(std::move(alert)) {}

    void onExit() override {
        Node::onExit();
        CDialogManager& dialogs = CDialogManager::getInstance();
        // A newer alert may have taken this one's place and must stay. The reference held here
        // also keeps the old alert's address from being used again, so the comparison is sound.
        if (dialogs.alertDialog() == alert_.get()) dialogs.closeAlertDialog();
        alert_ = nullptr;
    }

private:
    Ref<CAlertDialog> alert_;
};

}  // namespace

void CDialogManager::openAlertDialog(Node& target, const std::string& text, AlertCallback confirm, AlertCallback cancel,
                                     AlertMode mode, const std::optional<std::string>& confirmTitle,
                                     const std::optional<std::string>& cancelTitle, bool useTitles) {
    const auto guarded = [&target](AlertCallback callback) -> AlertCallback {
        // An empty callback has to stay empty, because that is what hides its button; a wrapper
        // would look like a real one.
        if (!callback) return {};
        // Holds the window by reference, so that it can still be asked whether it is running after
        // it has left the scene. If it is not, the alert closes and the callback is skipped.
        return [held = Ref<Node>(&target), callback = std::move(callback)](CAlertDialog& alert) {
            if (held->isRunning())
                callback(alert);
            else
                closeAlert(alert);
        };
    };
    openAlertDialog(text, guarded(std::move(confirm)), guarded(std::move(cancel)), mode, confirmTitle, cancelTitle,
                    useTitles);
    // There is no alert when no scene runs or the layout failed to load.
    if (alert_) target.add<AlertWatch>(alert_);
}

void CDialogManager::closeAlertDialog() {
    dismiss(alert_);
}

CAlertDialog* CDialogManager::alertDialog() const {
    return alert_.get();
}

void CDialogManager::openErrorDialog(const std::string& text) {
    closeErrorDialog();
    if (!director().runningScene()) return;
    error_ = CErrorDialog::createDialog();
    if (!error_) return;
    error_->setErrorMessage(text);
    director().runningScene()->addChild(error_, kErrorDialogZ);
}

void CDialogManager::closeErrorDialog() {
    dismiss(error_);
}

CErrorDialog* CDialogManager::errorDialog() const {
    return error_.get();
}

// Returns true as soon as a pack is needed, without waiting for the player's answer.
bool CDialogManager::checkDownload() {
    if (!uiHooks().needsResourcePack()) return false;
    confirmThen(tr("DOWNLOAD_LEVEL_HINT"), [this] { openDialog(DialogTypeId::LevelDownload); });
    return true;
}

DIALOG_INFO* CDialogManager::find(DialogTypeId type) {
    return lookUp(registry_, type);
}

// Null both for an unknown type and for a known one whose window is closed.
CDialog* CDialogManager::findDialog(DialogTypeId type) const {
    const DIALOG_INFO* info = lookUp(registry_, type);
    return info ? info->dialog.get() : nullptr;
}

// Shaped as an `AlertCallback`, so it can serve as a cancel answer by itself; it closes whichever
// alert is current.
void closeAlert(CAlertDialog&) {
    CDialogManager::getInstance().closeAlertDialog();
}

void confirmThen(const std::string& text, std::function<void()> action) {
    CDialogManager::getInstance().openAlertDialog(text, closeThen(std::move(action)), closeAlert);
}

// Unlike the form without a window, the action is dropped if `window` has left the scene by the
// time the player answers.
void confirmThen(Node& window, const std::string& text, std::function<void()> action) {
    CDialogManager::getInstance().openAlertDialog(window, text, closeThen(std::move(action)), closeAlert);
}

}  // namespace qiv
