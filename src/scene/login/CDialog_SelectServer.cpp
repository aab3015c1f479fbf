/*
 * Lists the game servers and lets the player choose one. The dialog draws whatever
 * GameServerClient holds, asks for a fresh list and draws again on SERVERLIST_CHANGE. A tapped
 * panel records its server in GameServerClient and posts two notes, and the dialog closes on the
 * first. Panel and dialog thus work together through the client and the notes, without the panel
 * knowing the dialog.
 */
#include "scene/login/CDialog_SelectServer.h"

#include "network/GameServerClient.h"
#include "network/HttpManager.h"
#include "util/I18N.h"
#include "util/Notes.h"

namespace qiv {
namespace {

constexpr int kColumns = 3;
constexpr float kLeftMargin = 19;
constexpr float kColumnGap = 16;
constexpr float kRowGap = 13;

/// The word for a server that lets no one in, or none.
std::string_view closedServerKey(ServerState state) {
    switch (state) {
        case ServerState::Maintaining:
            return "SELECTSERVER_MAINTAINING";
        case ServerState::Unpublished:
            return "SELECTSERVER_UNPUBLISHED";
        case ServerState::Open:
            break;
    }
    return {};
}

// With panels 200 wide the three columns start at 19, 235 and 451.
float leftOfColumn(int column, const Node& panel) {
    return kLeftMargin + (panel.width() + kColumnGap) * static_cast<float>(column);
}

}  // namespace

Ref<CDialog_Server_Panel> CDialog_Server_Panel::create(const ServerInfo& server) {
    const auto panel = LayoutLoader<CDialog_Server_Panel>::load("UIRES/Server_Panel.ccbi");
    if (panel) panel->setServerInfo(server);
    return panel;
}

void CDialog_Server_Panel::bind(LayoutBinder& layout) {
    layout.member("mServerBtn", mServerBtn);
    layout.member("mSelectServerBtn", mSelectServerBtn);
    layout.member("mSeverName", mSeverName);
    layout.member("mServerState", mServerState);
    layout.member("mNewServer", mNewServer);
    layout.member("mHotServer", mHotServer);
}

void CDialog_Server_Panel::setServerInfo(const ServerInfo& server) {
    serverId_ = server.id;
    mSeverName->setText(server.name);
    mNewServer->setVisible(server.isNew());
    // A server that is both new and hot carries only the new mark.
    mHotServer->setVisible(server.isHot() && !server.isNew());
    const std::string_view closed = closedServerKey(server.state);
    mServerState->setVisible(!closed.empty());
    if (closed.empty()) return;
    mServerState->setText(tr(closed));
    mServerBtn->setPicture("server_face_closed.png");
}

void CDialog_Server_Panel::onTap(const Touch&) {
    // Recorded before the notes go out, so that their listeners already find the new choice.
    GameServerClient::getInstance().addLastServerId(serverId_);
    post(note::SELECTSERVER_CHANGE);
    post(note::SERVERLIST_CHANGE);
}

Ref<CDialog_SelectServer> CDialog_SelectServer::createDialog() {
    return LayoutLoader<CDialog_SelectServer>::load("UIRES/SelectServer.ccbi");
}

void CDialog_SelectServer::bind(LayoutBinder& layout) {
    layout.member("mLastServerBg", mLastServerBg);
    layout.member("mNoLastServer", mNoLastServer);
    layout.member("mNoServer", mNoServer);
    layout.member("mScrollView", mScrollView);
    layout.selector("OnClickCloseBtn", [this] { removeFromParent(); });
}

void CDialog_SelectServer::onEnter() {
    CDialog::onEnter();
    onUpdateServer();
    observe(note::SELECTSERVER_CHANGE, [this] { removeFromParent(); });
    observe(note::SERVERLIST_CHANGE, [this] { onUpdateServer(); });
    // Asked for last, with the observers in place, so that an answer posted as SERVERLIST_CHANGE
    // cannot slip by unseen.
    HttpManager::sharedManager().requestServerlist();
}

void CDialog_SelectServer::onUpdateServer() {
    addLastServerPanels();
    addServerPanels();
    // Judged after the rebuild, so ids that gave no panel do not count.
    mNoLastServer->setVisible(mLastServerBg->children().empty());
    mNoServer->setVisible(GameServerClient::getInstance().serverList().empty());
}

void CDialog_SelectServer::addLastServerPanels() {
    const GameServerClient& client = GameServerClient::getInstance();
    mLastServerBg->removeAllChildren();
    int place = 0;
    for (const int id : client.lastServerIds()) {
        // A zero id takes no place, but an id without a server or panel leaves its place empty:
        // with 5, 0, 7, 9 and no server 7, server 5 stands in column 0 and 9 in column 2.
        if (id == 0) continue;
        const ServerInfo* server = client.getServerInfo(id);
        if (const auto panel = server ? CDialog_Server_Panel::create(*server) : nullptr) {
            panel->setPosition({leftOfColumn(place, *panel), (mLastServerBg->height() - panel->height()) / 2});
            mLastServerBg->addChild(panel);
        }
        ++place;
    }
}

void CDialog_SelectServer::addServerPanels() {
    const auto& servers = GameServerClient::getInstance().serverList();
    // Rounds up: seven servers give (7 + 2) / 3 = 3 rows.
    const int rows = (static_cast<int>(servers.size()) + kColumns - 1) / kColumns;
    float rowHeight = 0;
    int index = 0;
    mScrollView->clearContent();
    // Walks from the back of the list, so its last entry gets the top left place.
    for (auto entry = servers.rbegin(); entry != servers.rend(); ++entry, ++index) {
        const auto panel = CDialog_Server_Panel::create(entry->second);
        if (!panel) break;
        rowHeight = panel->height() + kRowGap;
        // Heights count upward from the bottom: with three rows, the panel at index 4 has 3 - 1 -
        // 1 = 1 row below it and stands in column 1.
        const int rowsBelow = rows - 1 - index / kColumns;
        panel->setPosition({leftOfColumn(index % kColumns, *panel), rowHeight * static_cast<float>(rowsBelow)});
        mScrollView->addContent(panel);
    }
    // For an empty list rowHeight and rows are both 0, and so is the container's height.
    mScrollView->setContainerSize({mScrollView->width(), rowHeight * static_cast<float>(rows)});
    mScrollView->scrollToTop();
}

}  // namespace qiv
