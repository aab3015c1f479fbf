#include "tools/drive/Rounds.h"

#include "engine/Director.h"
#include "scene/CSceneManager.h"
#include "scene/login/FrontScreen.h"
#include "ui/CDialogManager.h"

namespace qiv {

LiveCounts liveCounts() {
    FrontScreen::purgeCaches();
    return {RefCounted::liveCount(), Texture::liveCount()};
}

void openAndCloseEveryWindow(GameDriver& game) {
    CDialogManager& dialogs = CDialogManager::getInstance();
    for (const DialogTypeId type : dialogs.builtDialogs()) {
        dialogs.openDialog(type);
        game.wait(0.5f);
        dialogs.closeDialog();
        game.wait(0.5f);
    }
}

void logOutAndIn(GameDriver& game) {
    CSceneManager::getInstance().logOut();
    game.waitForScene(SceneTypeId::Login);
    game.enterWorld();
}

}  // namespace qiv
