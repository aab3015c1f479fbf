/*
 * Handles login, character creation, the player's basic data, currencies, VIP level and purchases.
 * A login reply either sends the player on to character creation or hands its result to the error
 * texts. The basic info then fills the player object, which the later messages update piece by
 * piece. Notes follow the changes they announce, and amounts and daily counts are taken from the
 * server as totals, not added up here.
 */
#include "handlers/Modules.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserAlchemyManager.h"
#include "model/user/CUserFight.h"
#include "model/user/CUserOwn.h"
#include "network/GameServerClient.h"
#include "network/requests/AlchemyRequests.h"
#include "protocol/UserMessages.h"
#include "services/Hints.h"
#include "services/TimeManager.h"
#include "util/Notes.h"

namespace qiv {
namespace {

constexpr Failures kLoginErrors{.numbered = "ERROR_LOGIN_CLIENT_", .last = 4};
constexpr Failures kCreateErrors{.named = {{1, "STRING_CREATEROLE_SAME"}}, .other = "STRING_CREATEROLE_INVALID"};
constexpr Failures kBuyCopperErrors{.numbered = "ERROR_BUY_COPPER", .last = 2};
constexpr Failures kBuyEnergyErrors{.numbered = "ERROR_BUY_ENERGY", .last = 2};

void GC_LOGIN_CLINET_Handler(const LoginReply& reply) {
    // A clock before 1970 would end every countdown on it at once.
    if (reply.serverTime >= 0) TimeManager::sharedManager().setGameTime(reply.serverTime);
    // Let in, the player waits on for his data and the world.
    if (reply.result != LoginResult::Ok) GameServerClient::getInstance().loginSettled();
    // A missing character is not treated as an error: it leads to the creation scene, and
    // returning here keeps it away from the error texts.
    if (reply.result == LoginResult::NoCharacter) return post(note::ENTER_CREATEROLESCENE);
    showFailure(kLoginErrors, static_cast<int>(reply.result));
}

void GC_CREATE_USER_Handler(const CreateUserReply& reply) {
    showFailure(kCreateErrors, reply.result);
}

void GC_SEND_USER_BASIC_INFO_Handler(const UserBasicInfoPush& push) {
    CUserOwn& own = player();
    // Must come first: the alchemy view and the request below read the user code and name from the
    // player object.
    own.setUserBasicInfo(push.info);
    for (const Protocol_TutorialTask& task : push.tutorialTasks) {
        // Only positive ids reach the tutorial; entries with 0 or less are skipped.
        if (task.taskId > 0) NewbieManager::sharedManager().setTaskState(task.taskId, TutorialTaskState{task.state});
    }
    own.alchemy().viewedUserCode = own.userCode;
    own.alchemy().viewedUserName = own.nickName;
    CMessageHandlerCollection::CG_ALCHEMY_STATE_Generator(gameChannel(), own.userCode);
    post(note::ZHAOCAI_SPARK_CHANGE);
}

/// Answers the text that lists the gains.
std::string storeCurrencies(std::span<const std::int32_t> amounts) {
    std::string gains;
    // The position in the message is the currency's MoneyType value, so the server's order and the
    // enum must agree.
    for (int index = 0; index < std::ssize(amounts); ++index) {
        const MoneyType type{index};
        // The old amount has to be read before setMoney replaces it, and widening first makes the
        // subtraction run in 64 bits. Going from 100 to 130 gives 30 and the text "+30"; going
        // from 130 to 100 stores the new amount but adds no text.
        const std::int64_t change = std::int64_t{amounts[index]} - player().money(type);
        player().setMoney(type, amounts[index]);
        if (change > 0) gains += formatText("%s : +%d ", I18N::getMoneyName(index), change);
        // Unlike the text, this note goes out for a loss as well as a gain.
        if (change != 0 && type == MoneyType::Channel) post(note::CHANNEL_SPARK_CHANGE);
    }
    return gains;
}

void GC_USER_CURRENCY_UPDATE_Handler(const CurrencyUpdatePush& push) {
    CUserOwn& own = player();
    if (own.group != push.group) {
        // Set before the name is assigned again, so that the label is built with the new faction.
        own.group = push.group;
        own.setNickName_UTF8(own.nickName);  // The name label begins with the faction.
        post(note::FACTION_CHANGE);
    }
    // Runs for the first message too, because the amounts must be stored even when the text is
    // then dropped.
    const std::string gains = storeCurrencies(push.currencies);
    own.extraEnergy = push.extraEnergy;
    // What the first message brings was not gained: the player had it all along.
    const bool isFirst = !std::exchange(own.previousExtraEnergy, push.extraEnergy).has_value();
    if (!isFirst && !gains.empty()) {
        // During a fight the text is queued in fightHints instead of being shown at once.
        if (own.fight().running) {
            own.fightHints.push_back(gains);
        } else {
            TextHintManager::sharedManager().pushText(gains);
        }
    }
    post(note::CURRENCY_CHANGE);
}

void GC_VIP_UPDATE_Handler(const VipUpdateReply& reply) {
    player().vipLevel = reply.vipLevel;
    player().vipPoints = reply.vipPoints;
    if (reply.change == VipChange::Up) showHint("VIP_LEVELUP", reply.vipLevel);
    if (reply.change == VipChange::Down) showHint("VIP_LEVELDOWN", reply.vipLevel);
    post(note::VIP_CHANGE);
    post(note::ZHAOCAI_SPARK_CHANGE);
}

void GC_BUY_COPPER_Handler(const BuyCopperReply& reply) {
    // A refused purchase leaves the daily count untouched and posts nothing.
    if (reply.result != 0) return showFailure(kBuyCopperErrors, reply.result);
    showHint("BUY_CE_OK");
    player().copperBoughtToday = reply.boughtToday;
    post(note::BUYCOUNT_CHANGE);
    post(note::ZHAOCAI_SPARK_CHANGE);
}

void GC_BUY_ENERGY_Handler(const BuyEnergyReply& reply) {
    if (reply.result != 0) return showFailure(kBuyEnergyErrors, reply.result);
    showHint("BUY_CE_OK");
    player().energyBoughtToday = reply.boughtToday;
    post(note::BUYCOUNT_CHANGE);
}

}  // namespace

HandlerTable userHandlers() {
    return {
        on<GC_LOGIN_CLINET_Handler>("MS_GC_LOGIN_CLIENT"),
        on<GC_CREATE_USER_Handler>("MS_GC_CREATE_USER"),
        on<GC_SEND_USER_BASIC_INFO_Handler>("MS_GC_SEND_USER_BASIC_INFO"),
        on<GC_USER_CURRENCY_UPDATE_Handler>("MS_GC_USER_CURRENCY_UPDATE"),
        on<GC_VIP_UPDATE_Handler>("MS_GC_VIP_UPDATE"),
        on<GC_BUY_COPPER_Handler>("MS_GC_BUY_COPPER"),
        on<GC_BUY_ENERGY_Handler>("MS_GC_BUY_ENERGY"),
    };
}

}  // namespace qiv
