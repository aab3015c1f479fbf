#pragma once

#include "scene/login/FrontScreen.h"

namespace qiv {

/// Which group of controls the login screen shows.
enum class LoginSceneState { Register = 0, AccountLogin = 1, EnterGame = 2, Nothing = 3, Platform = 4 };

/// The login screen: the account, the choice of a server, and the way into the game.
class LoginLayer final : public FrontScreen {
public:
    LoginSceneState state() const { return state_; }
    void setLoginSceneStateShow(LoginSceneState state);
    /// Connects to the most recent server, once the channel's account is logged in.
    void login();

    static bool hasNonAscii(std::string_view text);

private:
    void bind(LayoutBinder& layout) override;
    void onLoaded() override;
    void onEnter() override;
    void onKey(Key key) override;

    void addVersionLabel();
    void AddSnow();
    void Register_Init();
    void LoginAccount_Init();

    void onUpdateInitSDK();
    void onUpdateServer();
    /// Opens the list of servers, or, when it could not be loaded, asks for it again.
    void onChangeServer();
    void registerAccount();
    void logInWithAccount();
    /// Says why the way into the server of that id (0 for none) is barred, until the choice changes or the player
    /// turns to another group: a hint that floats away is gone before it is read, and a refused choice is kept.
    void refuse(std::string_view key, int serverId);

    Ref<Node> mCreateAccountNode, mAccountNode, mPasswordNode, mConfirmPasswordNode;
    Ref<Label> mShowTip;
    Ref<EditBox> newAccount_, newPassword_, confirmedPassword_;

    Ref<Node> mLoginAccountNode, mLAAccountNode, mLAPasswordNode;
    Ref<EditBox> account_, password_;

    Ref<Node> mEnterGameNode, mPlatformNode;
    Ref<Label> mEGAccount, mEGServerName, mPlatformServerName;
    Ref<Sprite> mNewServer, mHotServer;
    Ref<Node> mRefusalNode;
    Ref<Label> mRefusal;
    int refusedServer_ = 0;

    LoginSceneState state_ = LoginSceneState::Nothing;
};

using LoginLayerLoader = LayoutLoader<LoginLayer>;

class LoginScene final : public Layer {
public:
    LoginScene();
};

}  // namespace qiv
