#pragma once

#include "engine/Label.h"
#include "engine/controls/ScrollView.h"
#include "ui/CDialog.h"
#include "ui/TapCell.h"

namespace qiv {

struct ServerInfo;

/// One server to pick. One that the list says is closed says so, so that it is not chosen in vain.
class CDialog_Server_Panel final : public TapCell {
public:
    static Ref<CDialog_Server_Panel> create(const ServerInfo& server);

    int serverId() const { return serverId_; }
    void setServerInfo(const ServerInfo& server);

private:
    void bind(LayoutBinder& layout) override;
    void onPressed(bool pressed) override { mSelectServerBtn->setVisible(pressed); }
    void onTap(const Touch&) override;

    Ref<Sprite> mServerBtn;
    Ref<Node> mSelectServerBtn;
    Ref<Label> mSeverName, mServerState;
    Ref<Sprite> mNewServer, mHotServer;
    int serverId_ = 0;
};

/// Lists the servers, under a row of those used last. It belongs to the login screen, not to the dialog manager, and
/// is an ordinary window: a touch beside it reaches the screen.
class CDialog_SelectServer final : public CDialog {
public:
    static Ref<CDialog_SelectServer> createDialog();

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;

    void onUpdateServer();
    void addLastServerPanels();
    void addServerPanels();

    Ref<Node> mLastServerBg, mNoLastServer, mNoServer;
    Ref<ScrollView> mScrollView;
};

}  // namespace qiv
