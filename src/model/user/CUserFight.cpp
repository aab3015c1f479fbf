/*
 * Records a fight round by round and hands it to the scene through a cursor. Positions are
 * converted to screen positions as they come in, so mirrored has to be set before addRoundAction
 * and initSceneHeros. endRound sets the outcome and then posts the note that starts the playback.
 */
#include "model/user/CUserFight.h"

#include "engine/Notifications.h"
#include "model/user/CUserOwn.h"
#include "util/Notes.h"

namespace qiv {
namespace {

bool isOnField(int position) {
    return position >= 0 && position < CUserFight::kPositionCount;
}

}  // namespace

void FightResult::setInstanceResult(const InstanceFightResultPush& result) {
    *this = {result.instanceId, result.floor,  result.defenceScore, result.attackScore,
             result.stars,      result.heroes, result.items};
}

int CUserFight::onScreen(int position) const {
    // Mirrored, 2 becomes 11 and 11 becomes 2.
    return mirrored ? (position + kPositionCount / 2) % kPositionCount : position;
}

void CUserFight::addRoundAction(int round, int position, int type, int value, int secondValue) {
    // Only the last round is compared, so the actions of a round have to arrive together.
    if (!rounds.empty() && rounds.back().round == round) {
        if (!isOnField(position)) return;
        rounds.back().actions.push_back({onScreen(position), RoundActionType{type}, value, secondValue});
        return;
    }
    // A round without an actor is still opened, or the first of its effects would be taken for its heading.
    const int target = isOnField(value) ? value : isOnField(position) ? position : 0;
    // In a heading, value is the target: position 4 with value 13 makes 4 act on 13. With position
    // -1 the same value opens an Effects round at 13.
    if (isOnField(position)) {
        rounds.push_back({round, onScreen(position), RoundType{type}, onScreen(target), secondValue});
    } else {
        rounds.push_back({round, onScreen(target), RoundType::Effects, onScreen(target), secondValue});
    }
}

void CUserFight::endRound(bool firstSideWon) {
    const bool playerIsSecond = participates && !mirrored;
    // For a participant who is not mirrored, a win of the first side is a loss. A spectator's won
    // simply follows the first side.
    won = firstSideWon != playerIsSecond;
    player().showTipAfterFight = participates && !won;
    player().bossFight = participates && fightType == FightType::WorldBoss;
    finished = true;
    post(note::START_FIGHTROUND);
}

void CUserFight::initSceneHeros() {
    sceneHeros = {};
    for (const FightingUser& side : sides) {
        for (const FightingUserHero& hero : side.heroes) {
            // An empty place may carry any position, a living hero's too.
            if (hero.heroId > 0 && isOnField(hero.position)) sceneHeros[onScreen(hero.position)] = hero;
        }
    }
    // Empty places get their number too, and copied heroes swap the server's position for the one
    // on the screen.
    for (int position = 0; position < kPositionCount; ++position) sceneHeros[position].position = position;
}

void CUserFight::clear() {
    // The serial has to outlive the reset, or scenes could not notice the change.
    const unsigned next = serial_ + 1;
    *this = {};
    serial_ = next;
}

const RoundInfo* CUserFight::nextRound() {
    const RoundInfo* round = currentRound();
    if (round) ++cursor_;
    return round;
}

}  // namespace qiv
