/*
 * Holds the record of one user and passes its changes on to the figure in the scene. A setter
 * stores the value first and then forwards it if scenePlayer exists. init copies nothing from the
 * record into a new figure, so it has to run before the setters for their values to show.
 */
#include "model/user/CUser.h"

#include "engine/Director.h"
#include "engine/Texture.h"
#include "model/actors/ScenePlayer.h"
#include "model/user/HeroPictures.h"
#include "util/I18N.h"

namespace qiv {
namespace {

constexpr std::string_view kNoMainHero = "user mainhero id wrong!";

}  // namespace

CUser::CUser() = default;
CUser::~CUser() = default;

void CUser::init() {
    if (!scenePlayer) scenePlayer = make<ScenePlayer>();
}

void CUser::destroy() {
    // clear reaches the figure only through scenePlayer, so it has to run before the reference is
    // dropped.
    clear();
    scenePlayer = nullptr;
}

void CUser::clear() {
    userCode = 0;
    isBoss = isMonster = false;
    vipLevel = heroId = level = group = 0;
    for (std::string* name : {&rawNickName, &nickName, &rawGuildName, &guildName}) name->clear();
    if (scenePlayer) scenePlayer->clear();
}

void CUser::setUserCode(std::int64_t code) {
    userCode = code;
    if (scenePlayer) scenePlayer->userCode = code;
}

void CUser::setHeroId(int id) {
    heroId = id;
    if (scenePlayer) scenePlayer->setHeroId(id);
}

void CUser::setMonseterId(int id) {
    heroId = id;
    if (scenePlayer) scenePlayer->setMonseterId(id);
}

void CUser::setNickName(std::string_view wireName) {
    rawNickName = wireName;
    setNickName_UTF8(I18N::AnsiToUtf8(rawNickName));
}

void CUser::setNickName_UTF8(std::string name) {
    nickName = std::move(name);
    // The figure gets its group only here, so group has to be set before the name.
    if (scenePlayer) scenePlayer->setNickname(group, I18N::getGroupShortName(group) + nickName);
}

void CUser::setGuildname(std::string_view wireName) {
    rawGuildName = wireName;
    setGuildname_UTF8(I18N::AnsiToUtf8(rawGuildName));
}

void CUser::setGuildname_UTF8(std::string name) {
    guildName = std::move(name);
    if (!scenePlayer) return;
    // An empty name goes on as empty text, so that no bare brackets are shown.
    scenePlayer->setGuildname(guildName.empty() ? ""
                                                : tr("STRING_LEFTBRACKET") + guildName + tr("STRING_RIGHTBRACKET"));
}

void CUser::setPlayerPosition(const CPoint& position) {
    // The record keeps no position; without a figure the call has no effect.
    if (scenePlayer) scenePlayer->setPosition(director().convertToGL({position.x, position.y}));
}

std::string CUser::getIconName() const {
    return heroPicture("icon", heroId, kNoMainHero);
}

std::string CUser::getMainIconName() const {
    return heroPicture("mainicon", heroId, kNoMainHero);
}

Ref<Texture> CUser::getIcon() const {
    return textureCache().load(heroPicture("icon", heroId));
}

Ref<Texture> CUser::getMainIcon() const {
    return textureCache().load(getMainIconName());
}

}  // namespace qiv
