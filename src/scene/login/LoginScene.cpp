/*
 * Runs the login screen: it shows one group of controls at a time, takes in an account and
 * connects to the chosen server. Entering asks for the server list and shows the platform group,
 * starting the host's login if there is none yet. setLoginSceneStateShow is the switch between
 * groups and refreshes the account and server texts with it. The ways into the game meet in
 * login(), which may end in a host login, a refusal shown on the screen, or an attempt to connect.
 */
#include "scene/login/LoginScene.h"

#include "engine/Director.h"
#include "engine/ParticleEmitter.h"
#include "engine/Settings.h"
#include "host/Host.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerClient.h"
#include "network/HttpManager.h"
#include "scene/login/CDialog_SelectServer.h"
#include "services/GameConfiguration.h"
#include "services/Hints.h"
#include "services/SoundManager.h"
#include "ui/CDialogManager.h"
#include "util/Notes.h"

namespace qiv {
namespace {

constexpr std::string_view kUserNameKey = "USERNAME";
constexpr std::string_view kBoxBackground = "user_touming.png";

// In bytes.
constexpr std::size_t kLongestAccount = 32;
constexpr std::size_t kShortestPassword = 6;
constexpr std::size_t kLongestPassword = 20;

// For display only: the result may be the hint, which must not be taken for an account.
std::string userNameOrHint() {
    const std::string name = userDefaults().getString(kUserNameKey);
    return name.empty() ? tr("STRING_LOGIN_HINT") : name;
}

/// The account that entering the game logs in with: the channel's, when it names one, wins over the one typed in.
std::string accountOrHint() {
    // The host is asked for an account only once it is logged in. No account and an empty one both
    // fall back to the stored name.
    const auto channels = host().isLogined() ? host().getLoginUIN() : std::nullopt;
    return channels && !channels->empty() ? *channels : userNameOrHint();
}

void setAccount(const std::string& account) {
    // An account of 40 bytes keeps its first 32; a shorter one stays whole.
    player().account = account.substr(0, kLongestAccount);
}

/// The password is neither stored nor sent: the login message has no room for one. The account becomes the one in
/// use, in place of one that the desktop was started with.
void rememberAccount(const std::string& account) {
    userDefaults().setBool("islogin", true);
    userDefaults().setString(kUserNameKey, account);
    userDefaults().flush();
    host().accountTypedIn();
    setAccount(account);
}

}  // namespace

LoginScene::LoginScene() {
    FrontScreen::purgeCaches();
    addChild(LoginLayerLoader::load("UIRES/LoginScene.ccbi"));
}

bool LoginLayer::hasNonAscii(std::string_view text) {
    // The byte must be unsigned: where char is signed, bytes from 0x80 up are negative and would
    // never pass the comparison.
    return std::ranges::any_of(text, [](unsigned char byte) { return byte >= 0x80; });
}

void LoginLayer::bind(LayoutBinder& layout) {
    FrontScreen::bind(layout);
    layout.member("mCreateAccountNode", mCreateAccountNode);
    layout.member("mAccountNode", mAccountNode);
    layout.member("mPasswordNode", mPasswordNode);
    layout.member("mConfirmPasswordNode", mConfirmPasswordNode);
    layout.member("mShowTip", mShowTip);
    layout.member("mLoginAccountNode", mLoginAccountNode);
    layout.member("mLAAccountNode", mLAAccountNode);
    layout.member("mLAPasswordNode", mLAPasswordNode);
    layout.member("mEnterGameNode", mEnterGameNode);
    layout.member("mEGAccount", mEGAccount);
    layout.member("mEGServerName", mEGServerName);
    layout.member("mNewServer", mNewServer);
    layout.member("mHotServer", mHotServer);
    layout.member("mPlatformNode", mPlatformNode);
    layout.member("mPlatformServerName", mPlatformServerName);
    layout.member("mRefusalNode", mRefusalNode);
    layout.member("mRefusal", mRefusal);

    // Makes a callback for one group. The state is captured by value, as it is a parameter that is
    // gone by the time the button is pressed.
    const auto show = [this](LoginSceneState state) { return [this, state] { setLoginSceneStateShow(state); }; };
    layout.selector("OnClickRegisterBtnCallBack", [this] { registerAccount(); });
    layout.selector("OnClickCancelBtnCallBack", show(LoginSceneState::EnterGame));
    layout.selector("OnClickEGAccountBtnCallBack", show(LoginSceneState::AccountLogin));
    layout.selector("OnClickEGServerBtnCallBack", [this] { onChangeServer(); });
    layout.selector("OnClickEnterGameBtnCallBack", [this] { login(); });
    layout.selector("OnClickLACancelBtnCallBack", show(LoginSceneState::EnterGame));
    layout.selector("OnClickLALoginBtnCallBack", [this] { logInWithAccount(); });
    layout.selector("OnClickLACreateAccountBtnCallBack", show(LoginSceneState::Register));
}

void LoginLayer::onLoaded() {
    addVersionLabel();
    AddSnow();
    // Both sets of boxes must exist before onEnter, which switches the group and writes a
    // placeholder into account_.
    Register_Init();
    LoginAccount_Init();
    setKeysEnabled(true);
}

void LoginLayer::onEnter() {
    FrontScreen::onEnter();
    SoundManager::sharedManager().playNormalMusic();
    // Observed before the request goes out, so that the answer cannot slip by unseen.
    observe(note::SERVERLIST_CHANGE, [this] { onUpdateServer(); });
    HttpManager::sharedManager().requestServerlist();
    // Called once directly, since a notice posted before this screen began to observe would not
    // reach it.
    onUpdateInitSDK();
    observe(note::SDK_INITED, [this] { onUpdateInitSDK(); });
}

void LoginLayer::onKey(Key key) {
    if (key == Key::Back) host().exitGame();
}

void LoginLayer::addVersionLabel() {
    auto* version = add<Label>(tr("STRING_VERSION") + GameConfiguration::sharedConfig().getVersionString(),
                               Font(tr("STRING_FONT_SONG"), 20), Color{255, 255, 0});
    version->setOutline(colors::black, 1);
    version->place({1, 0}, {director().visibleSize().width - 20, 10});
}

void LoginLayer::AddSnow() {
    const Size screen = director().visibleSize();
    const ParticleEmitter::Settings snow{
        .count = 300, .life = {3, 1}, .speed = {130, 30}, .birthSpread = {screen.width / 2, 0}, .gravity = {0, -10}};
    add<ParticleEmitter>("images/particle/snow.png", snow)->setPosition({screen.width / 2, screen.height});
}

void LoginLayer::Register_Init() {
    mShowTip->setText(tr("LOGINSCENE_PASSWORD_TIP"));
    newAccount_ = addEditBox(*mAccountNode, kBoxBackground, colors::white);
    newPassword_ = addEditBox(*mPasswordNode, kBoxBackground, colors::white);
    confirmedPassword_ = addEditBox(*mConfirmPasswordNode, kBoxBackground, colors::white);
    newPassword_->setPassword(true);
    confirmedPassword_->setPassword(true);
    // Confirming a box leads on to the next one, and the last one registers as the button does.
    newAccount_->setOnConfirm([this] { newPassword_->beginEditing(); });
    newPassword_->setOnConfirm([this] { confirmedPassword_->beginEditing(); });
    confirmedPassword_->setOnConfirm([this] { registerAccount(); });
}

void LoginLayer::LoginAccount_Init() {
    account_ = addEditBox(*mLAAccountNode, kBoxBackground, colors::white);
    password_ = addEditBox(*mLAPasswordNode, kBoxBackground, colors::white);
    password_->setPassword(true);
    account_->setOnConfirm([this] { password_->beginEditing(); });
    password_->setOnConfirm([this] { logInWithAccount(); });
}

void LoginLayer::setLoginSceneStateShow(LoginSceneState state) {
    using enum LoginSceneState;
    state_ = state;
    // At most one group is visible; with Nothing, none is. This has to come before onUpdateServer,
    // which reads the visibility to decide on the server's marks.
    mCreateAccountNode->setVisible(state == Register);
    mLoginAccountNode->setVisible(state == AccountLogin);
    mEnterGameNode->setVisible(state == EnterGame);
    mPlatformNode->setVisible(state == Platform);
    // A box that has just been hidden would go on taking the keys.
    input().setTextFocus(nullptr);
    mRefusalNode->setVisible(false);

    // Read again at each switch, so that an account just remembered appears here and in the label
    // below.
    account_->setPlaceholder(userNameOrHint());
    mEGAccount->setText(accountOrHint());
    onUpdateServer();
}

void LoginLayer::onUpdateInitSDK() {
    setLoginSceneStateShow(LoginSceneState::Platform);
    // With a login already in place, the platform group is merely shown.
    if (!host().isLogined()) host().login();
}

void LoginLayer::onChangeServer() {
    GameServerClient& client = GameServerClient::getInstance();
    // Only a failure with nothing to show leads to a new request. If servers are known from
    // before, the list opens in spite of the failure.
    if (client.serverListFailed && client.serverList().empty()) {
        // Cleared before the refresh, so that the failure text gives way to a blank name while the
        // new request runs.
        client.serverListFailed = false;
        onUpdateServer();
        return HttpManager::sharedManager().requestServerlist();
    }
    // A touch beside the list reaches this screen, so a second press must not open a second list.
    const auto isList = [](const Ref<Node>& child) { return dynamic_cast<CDialog_SelectServer*>(child.get()); };
    if (std::ranges::none_of(children(), isList)) addChild(CDialog_SelectServer::createDialog());
}

void LoginLayer::onUpdateServer() {
    const GameServerClient& client = GameServerClient::getInstance();
    const ServerInfo* server = client.getLastestServerInfo();
    // Three cases: the server's name, the failure text, or nothing while there is neither a server
    // nor a failure.
    const std::string name = server                    ? server->name
                             : client.serverListFailed ? tr("LOGIN_SERVERLIST_FAILED")
                                                       : std::string();
    for (Label* label : {mEGServerName.get(), mPlatformServerName.get()}) label->setText(name);
    // The marks serve both groups that name the server, and so lie in neither.
    const bool named = server && (mEnterGameNode->isVisible() || mPlatformNode->isVisible());
    mHotServer->setVisible(named && server->isHot());
    mNewServer->setVisible(named && server->isNew());
    // A refusal of server 7 stays while 7 is still the latest server and not open. Choosing server
    // 8, or 7 opening, hides it. A refusal with id 0 stays until there is a server at all.
    const bool stillRefused =
        server ? server->id == refusedServer_ && server->state != ServerState::Open : refusedServer_ == 0;
    if (!stillRefused) mRefusalNode->setVisible(false);
}

// Checks the boxes in turn, each failure ending in its own hint, then makes the account the one in
// use and returns to the group for entering the game. It does not connect by itself.
void LoginLayer::registerAccount() {
    const std::string& account = newAccount_->text();
    const std::string password = I18N::Utf8ToAnsi(newPassword_->text());
    if (account.empty() || password.empty()) return showHint("LOGINSCENE_NULL_ERROR");
    if (newPassword_->text() != confirmedPassword_->text()) return showHint("LOGINSCENE_CONFIRMPASSWORD_ERROR");
    // Counted in bytes after conversion, both limits included: three common Chinese characters
    // take two bytes each and so just reach the shortest length of 6.
    if (password.size() < kShortestPassword || password.size() > kLongestPassword) {
        return showHint("LOGINSCENE_PASSWORD_ERROR");
    }
    // With ASCII alone a byte is a character, so the cut in setAccount cannot split one.
    if (hasNonAscii(account)) return showHint("ERROR_INVALID_ACCOUNT");
    rememberAccount(account);
    setLoginSceneStateShow(LoginSceneState::EnterGame);
}

void LoginLayer::logInWithAccount() {
    const std::string& account = account_->text();
    if (account.empty() || password_->text().empty()) return showHint("LOGINSCENE_ACCOUNTORPASSWORD_ERROR");
    if (hasNonAscii(account)) return showHint("ERROR_INVALID_ACCOUNT");
    rememberAccount(account);
    login();
}

void LoginLayer::refuse(std::string_view key, int serverId) {
    // onUpdateServer compares this id with the latest server to tell whether the refusal still
    // holds.
    refusedServer_ = serverId;
    mRefusal->setText(tr(key));
    mRefusalNode->setVisible(true);
}

void LoginLayer::login() {
    // Without a channel login this call only starts one and goes no further.
    if (!host().isLogined()) return host().login();
    // An account named by the channel takes the place of the one typed in.
    if (const auto account = host().getLoginUIN()) setAccount(*account);

    GameServerClient& client = GameServerClient::getInstance();
    // Raised before the stop, so that whatever handles the close finds it already set. The old
    // connection is ended before the checks below, and is gone even if the server is then refused.
    client.closedByClient = true;
    client.stopGameServerClient();

    const ServerInfo* server = client.getLastestServerInfo();
    // Tested first, since the later checks read the server's state and id.
    if (!server) return refuse("ERROR_SELECTSERVER", 0);
    if (server->state == ServerState::Unpublished) return refuse("ERROR_SERVER_UNPUBLISH", server->id);
    if (server->state == ServerState::Maintaining) return refuse("ERROR_SERVER_MAINTAINING", server->id);
    if (!client.startGameServerClient(server->id, server->ip, server->port)) {
        CDialogManager::getInstance().openErrorDialog(tr("STRING_ERROR_NETWORKDISCONNECT2"));
    }
}

}  // namespace qiv
