/*
 * Passes the host's reports on to the part of the game that deals with them: the director, the
 * notifications, the HTTP manager or the sound manager.
 */
#include "app/GameHostEvents.h"

#include "engine/Director.h"
#include "engine/Notifications.h"
#include "network/GameServerClient.h"
#include "network/HttpManager.h"
#include "services/SoundManager.h"
#include "util/Notes.h"

namespace qiv {

void GameHostEvents::exitApp() {
    director().quit();
}

void GameHostEvents::leavePlatform() {
    post(note::SDKPRAXO_LEAVE_PLATFORM);
}

void GameHostEvents::finishInitSdk() {
    // Set before the notification goes out, so an observer of it already finds the flag true.
    GameServerClient::getInstance().sdkInitialised = true;
    post(note::SDK_INITED);
}

void GameHostEvents::getToken(std::string_view parameters) {
    HttpManager::sharedManager().requestToken(parameters);
}

void GameHostEvents::getUid(std::string_view sid) {
    HttpManager::sharedManager().requestUID(sid);
}

void GameHostEvents::videoStopped() {
    SoundManager::sharedManager().playNormalMusic();
}

}  // namespace qiv
