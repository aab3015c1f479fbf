// What ChatManager makes of each type of broadcast.

#include "configs/ConfigCenter.h"
#include "model/manager/BossManager.h"
#include "model/manager/ChatManager.h"
#include "model/manager/EscortManager.h"
#include "model/manager/FlowerManager.h"
#include "model/manager/GuildManager.h"
#include "model/manager/NewbieManager.h"
#include "model/user/CUserActivitiesManager.h"
#include "model/user/CUserAlchemyManager.h"
#include "model/user/CUserFriendManager.h"
#include "model/user/CUserInstance.h"
#include "model/user/CUserOwn.h"
#include "model/user/CUserTournamentManager.h"
#include "protocol/Broadcasts.h"
#include "services/Hints.h"
#include "services/TimeManager.h"
#include "ui/CDialogManager.h"
#include "util/I18N.h"
#include "util/Markup.h"
#include "util/Notes.h"
#include "util/StringUtil.h"

namespace qiv {
namespace {

using Action = PopupCommand::Action;

/// A player's words from the wire, fit to stand in mark-up.
std::string literal(std::string_view wireText) {
    // Converted before it is escaped, so that the escaping works on the text as it will be shown.
    return escapeMarkup(I18N::AnsiToUtf8(wireText));
}

std::string richName(int color, std::string_view wireName) {
    return I18N::getRichNickname(color, I18N::AnsiToUtf8(wireName));
}

void announce(std::string markup) {
    ChatManager::sharedManager().pushSystemMessage(std::move(markup));
}

void notify(std::string tag, std::string markup) {
    ChatManager::sharedManager().pushPopupNotify(PopupKind::Notice, std::move(tag), std::move(markup));
}

// `markup` is what the player reads, while `argument` goes into the command. Callers therefore
// escape names for the first and pass them plain for the second.
void ask(std::string tag, std::string markup, Action action, std::string_view argument) {
    ChatManager::sharedManager().pushPopupNotify(PopupKind::Request, std::move(tag), std::move(markup),
                                                 PopupCommand::write(action, argument));
}

void offerReward(std::int64_t broadcastId, std::string markup) {
    // The broadcast's id is part of the tag, so two rewards differ in theirs, where notices of one
    // sort share a fixed tag. The same id goes into the claim.
    ChatManager::sharedManager().pushPopupNotify(PopupKind::Reward, formatText("chatReward_%lld", broadcastId),
                                                 std::move(markup),
                                                 PopupCommand::write(Action::ClaimReward, broadcastId));
}

void handleCommonChat(const ChatBroadcast& chat) {
    ChatManager::sharedManager().pushChatMessage({
        .channel = chat.channel,
        .senderCode = chat.senderCode,
        .senderName = I18N::AnsiToUtf8(chat.senderName),
        .heroId = chat.heroId,
        .vipLevel = chat.vipLevel,
        .nameColor = chat.nameColor,
        .kind = chat.kind,
        .text = I18N::AnsiToUtf8(chat.text),
    });
}

/// The server's own words, which may carry mark-up.
void handleNotice(const NoticeBroadcast& notice) {
    // A colour number beyond the palette takes the last entry: with six colours, 9 becomes 5.
    const auto color = ChatManager::COLORS[std::min<std::size_t>(notice.color, ChatManager::COLORS.size() - 1)];
    const std::string markup = formatText("<font  color=%s>%s</font>", color, I18N::AnsiToUtf8(notice.text));
    // The two flags are independent: a notice may go to the chat, to a popup, to both or to
    // neither.
    if (notice.flags & NoticeBroadcast::kShowInChat) announce(markup);
    if (notice.flags & NoticeBroadcast::kShowAsPopup) notify("normal", markup);
}

void handleFriendsFollow(const FriendFollowBroadcast& follow) {
    if (!NewbieManager::sharedManager().isUIOpen(GuideUiId::Friends)) return;
    const std::string name = I18N::AnsiToUtf8(follow.name);
    // Two forms of one name: the plain one finds the friend and goes into the command, the escaped
    // one stands in the text.
    const std::string shown = escapeMarkup(name);
    // With a relation of whatever kind in place there is nothing to offer, so the player is merely
    // told. Otherwise the popup carries the command to follow back.
    if (player().friends().getTypeByName(name) != FriendRelation::None) {
        return notify("Friend", tr("NOTICE_FRIENDS_FOLLOW2", shown));
    }
    ask("Friend", tr("NOTICE_FRIENDS_FOLLOW1", shown, shown), Action::FollowBack, name);
}

void handleUserLoginAndLogout(const PresenceBroadcast& presence) {
    // Not escaped, as the name serves for looking up a friend or guild member and is not shown
    // here.
    const std::string name = I18N::AnsiToUtf8(presence.name);
    player().friends().setOnlineState(name, presence.online);
    GuildManager::sharedManager().setMemberOnlineState(name, presence.online);
}

void handleAlchemySteal(const AlchemyStealBroadcast& theft) {
    notify("Alchemy", tr("NOTICE_ALCHEMY_STEAL", literal(theft.thiefName), I18N::getDrugName(theft.pillType),
                         theft.amount, I18N::getDrugAwardName(theft.pillType)));
    AlchemyTripod* stove = player().alchemy().ownStove(theft.stove);
    // The notice above goes out in any case, but the stove's count is raised only if the stove is
    // found and its dialog is open.
    if (!stove || !CDialogManager::getInstance().isOpen(DialogTypeId::LianDan)) return;
    ++stove->stealCount;
    stove->announceChange();
}

void handleSitDown(const SitDownBroadcast& rest) {
    notify("sitdown", tr("SITDOWN_OFFLINE_TIPS", TimeManager::getTimeLeftStr(rest.seconds), rest.gain));
}

void handleGangReward(const GuildRewardBroadcast& reward) {
    offerReward(reward.id,
                tr("GANG_JUYI_REWARD_TIPS", TimeManager::toDate(reward.time, DateStyle::DateTime), reward.amount));
}

std::string damageRanking(const BossBroadcast& news) {
    std::string rows;
    int place = 0;
    for (const Protocol_BossDamage& row : news.ranking) {
        // Counted before the name is looked at, so a nameless row keeps its place: with the second
        // of three rows empty, the places shown are 1 and 3.
        ++place;
        // Damage comes in tenths, so 125 is shown as 12.5.
        if (!row.name.empty()) rows += tr("BOSS_CHAT_DAMAGE_PLAYER", place, literal(row.name), row.damage / 10.0);
    }
    return rows;
}

void handleBoss(const BossBroadcast& news) {
    const BOSS_INFO* boss = tables().boss.getBossInfo(news.bossId);
    // News of a boss the tables do not know is dropped whole, with no line in the chat and no
    // change to the living bosses.
    if (!boss) return;
    BossManager& bosses = BossManager::sharedManager();
    const std::string hero = literal(news.name);
    const auto congratulate = [&](std::string_view key, const std::string& prize) {
        // Compares the plain name, since the escaped `hero` would miss a nickname that holds
        // mark-up characters. Only the player who won the prize gets this notice, beside the line
        // for everyone.
        if (I18N::AnsiToUtf8(news.name) == player().nickName) notify("boss_reward_tips", tr(key, prize));
    };

    using enum BossBroadcast::Kind;
    // `value` changes its meaning with the kind: seconds for Countdown, a map id for Start, tenths
    // for Damage. DamageReward puts it into the text as it is.
    switch (news.kind) {
        case Countdown:
            // Whole minutes, rounded down but at least 1: 150 seconds are announced as 2 and 30
            // seconds as 1.
            return announce(tr("BOSS_CHAT_START_CD", boss->name, std::max(news.value / kSecondsPerMinute, 1)));
        case Start:
            // With an unknown map the boss is neither announced nor marked as alive.
            if (const MAP_INFO* map = tables().map.getMapInfo(news.value)) {
                announce(tr("BOSS_CHAT_START", boss->name, map->name));
                bosses.updateBossState(news.bossId, news.value);
            }
            return;
        case FirstBlood: {
            const std::string prize = tables().item.getItemNameList(boss->firstBloodReward, ",");
            announce(tr("BOSS_CHAT_FIRST_BLOOD", hero, boss->name, prize));
            return congratulate("BOSS_TIPS_FIRST_BLOOD", prize);
        }
        case Kill: {
            const std::string prize = tables().item.getItemNameList(boss->killReward, ",");
            announce(tr("BOSS_CHAT_KILL", boss->name, hero, hero, prize));
            congratulate("BOSS_TIPS_KILL", prize);
            // Whoever made the kill, the boss leaves the list of the living here, just as when it
            // goes away by itself.
            return bosses.updateBossState(news.bossId, BossManager::kGone);
        }
        case Leave:
            announce(tr("BOSS_CHAT_LEAVE", boss->name));
            return bosses.updateBossState(news.bossId, BossManager::kGone);
        case Damage:
            // The damage line, the heading and the rows are joined into one message, so other chat
            // cannot come between them.
            return announce(tr("BOSS_CHAT_DAMAGE", boss->name, news.value / 10.0) + tr("BOSS_CHAT_DAMAGE_RANK") +
                            damageRanking(news));
        case DamageReward:
            return offerReward(news.id, tr("BOSS_TIPS_DAMAGE_REWARD", news.value,
                                           tables().item.getItemName(news.reward.itemId, news.reward.count)));
        case FinalRanking:
            return announce(tr("BOSS_CHAT_DAMAGE_FINALRANK") + damageRanking(news));
    }
}

void announceRichCart(const EscortBroadcast& news) {
    constexpr int kFinestCart = 5;
    const ESCORT_INFO* cart = tables().escort.getEscortInfo(news.escortType);
    if (!cart) return;
    // Types below 5 take the texts ending in 1, and from 5 on those ending in 2. Type 5 with
    // `GoodCart` thus uses "ESCORT_NOTIFY_REFRESH_GOOD2".
    const int wording = news.escortType < kFinestCart ? 1 : 2;
    const std::string owner = literal(news.name);
    const std::string cartName = I18N::getBaiXianZengLiItemName(news.escortType, cart->name);
    if (news.kind == EscortBroadcast::Kind::GoodCart) {
        return announce(tr(formatText("ESCORT_NOTIFY_REFRESH_GOOD%d", wording), owner, cartName));
    }
    // `handleEscort` sends two kinds here, so whatever is not `GoodCart` is a robbery. The owner
    // is passed twice because the arguments follow the text's placeholders.
    announce(tr(formatText("ESCORT_NOTIFY_ROB_GOOD%d", wording), literal(news.robberName), owner, cartName, owner));
}

void handleEscort(const EscortBroadcast& news) {
    // Puts the number of the kind into the text's key, so the enum's values and the suffixes in
    // the text table must agree. A kind numbered 3 turns "ESCORT_NOTIFY_FINISH_%d" into
    // "ESCORT_NOTIFY_FINISH_3".
    const auto key = [&](std::string_view format) { return formatText(format, news.kind); };

    using enum EscortBroadcast::Kind;
    switch (news.kind) {
        case EventSoon:
        case EventStarted:
        case EventEnded:
            return announce(tr(key("ESCORT_NOTIFY_ACTIIVITIES_%d")));
        case Finished:
        case GuardFinished:
            return offerReward(news.id, tr(key("ESCORT_NOTIFY_FINISH_%d"), news.copper, news.prestige));
        case Attacked:
        case GuardAttacked:
            // The outcome picks the family of texts and the kind picks the one within it, which
            // separates an attack on one's own cart from one on a guarded cart.
            return notify("escort_notify_win_lost",
                          tr(key(news.lost ? "ESCORT_NOTIFY_LOST_%d" : "ESCORT_NOTIFY_WIN_%d"), literal(news.name),
                             news.copper, news.prestige));
        case GoodCart:
        case GoodCartRobbed:
            return announceRichCart(news);
    }
}

/// Team instances are left out: their counts come in a message of their own.
void handleDayReset(const DayResetBroadcast&) {
    CUserOwn& own = player();
    showHint("DAY_RESET_NOTIFY");
    own.instances().dayReset();
    own.alchemy().dayReset();
    // Both counts are zeroed before the note, so whoever listens to it reads the new day's values.
    own.copperBoughtToday = own.energyBoughtToday = 0;
    post(note::BUYCOUNT_CHANGE);
    own.tournament().dayReset();
    GuildManager::sharedManager().dayReset();
    EscortManager::sharedManager().dayReset();
    // Asked of the server, where the resets above are made on the spot.
    own.activities().requestDayRewardState();
}

void handleFirstCharge(const FirstChargeBroadcast& charge) {
    // An id of 0 is the offer itself, and another id is a reward ready to be claimed. A reward
    // therefore also withdraws the offer, and a repeated message posts no second note.
    const bool offered = charge.id == 0;
    // The offer is the open state of a heads-up key, which follows the tutorial's open states.
    if (std::exchange(player().activities().firstRechargeOffered, offered) != offered) post(note::NEWBIE_UID_CHANGE);
    if (charge.id != 0) offerReward(charge.id, tr("CHARGE_FIRST_AWARD"));
}

std::string coloredName(const ITEM_INFO& item) {
    return I18N::getYuanYingNickname(item.quality, item.name);
}

std::string coloredItems(const ItemBroadcast& news) {
    std::vector<ItemCountInfo> items;
    // Turns the pairs from the wire into the type that the item table's list function takes.
    for (const auto& [itemId, count] : news.items) items.push_back({itemId, count});
    return tables().item.getItemColorNameList(items, ",");
}

void announceComposed(const ItemBroadcast& news, const std::string& who) {
    // The list may be empty, so it is checked before `front`. The first entry is the item made,
    // and further ones are not looked at.
    const ITEM_INFO* made = news.items.empty() ? nullptr : tables().item.getItem(news.items.front().itemId);
    if (!made) return;
    // A subject of 0 means the item was made anew, and otherwise it names the item that was
    // upgraded. If the tables do not know that item, nothing is announced.
    if (news.subjectId == 0) return announce(tr("ITEM_COMPOSE_NOTIFY", who, coloredName(*made)));
    if (const ITEM_INFO* base = tables().item.getItem(news.subjectId)) {
        announce(tr("ITEM_UPGRADE_NOTIFY", who, coloredName(*base), coloredName(*made)));
    }
}

void announceSpirits(const ItemBroadcast& news, const std::string& who) {
    constexpr int kRareQuality = 4;
    for (const Protocol_ItemCount& found : news.items) {
        const SPIRIT_INFO* spirit = tables().spirit.getSpirit(found.itemId);
        // Skips just this one: the other spirits of the same message still get a line each.
        if (!spirit) continue;
        // The better wording starts at quality 4, so 3 takes "YUANYING_GET_NOTIFY1" and 4 takes
        // "YUANYING_GET_NOTIFY2".
        announce(tr(spirit->quality >= kRareQuality ? "YUANYING_GET_NOTIFY2" : "YUANYING_GET_NOTIFY1", who,
                    I18N::getYuanYingNickname(spirit->quality, spirit->name)));
    }
}

void handleGetItem(const ItemBroadcast& news) {
    const std::string who = richName(news.nameColor, news.name);

    using enum ItemBroadcast::Kind;
    // `subjectId` points into a different table for each kind: an instance, the upgraded item, a
    // gift, a hero or a map. Spirit and FirstRecharge do not read it. Where the row is missing,
    // the line is left out rather than shown with a gap.
    switch (news.kind) {
        case InstanceDrop: {
            const INSTANCE_INFO* instance = tables().instance.getInstance(news.subjectId);
            // A floor is found by the instance and its number together, so both rows are needed
            // for the text.
            const INSTANCEFLOOR_INFO* floor = tables().instanceFloor.getInstanceFloor(news.subjectId, news.floor);
            if (!instance || !floor) return;
            return announce(tr("INSTANCE_GET_ITEM_NOTIFY", who, I18N::getInstanceName(instance->name),
                               I18N::getFloorName(floor->name), coloredItems(news)));
        }
        case Compose:
            return announceComposed(news, who);
        case Gift:
            if (const ITEM_INFO* gift = tables().item.getItem(news.subjectId)) {
                announce(tr("OPEN_GIFTS_NOTIFY", who, coloredName(*gift), coloredItems(news)));
            }
            return;
        case Spirit:
            return announceSpirits(news, who);
        case Recruit:
            if (const HERO_INFO* hero = tables().hero.getHeroInfo(news.subjectId)) {
                announce(tr("RECRUIT_NOTIFY", who, hero->name));
            }
            return;
        case TeamInstanceDrop:
            if (const MAP_INFO* map = tables().map.getMapInfo(news.subjectId)) {
                announce(tr("TEAM_INSTANCE_GET_ITEM_NOTIFY", who, map->name, coloredItems(news)));
            }
            return;
        case FirstRecharge:
            return announce(tr("OPEN_FIRSTRECHARGE_NOTIFY", who, coloredItems(news)));
    }
}

void handleGangNotify(const GuildBroadcast& news) {
    const std::string guild = literal(news.guildName);
    // Level 1 is taken as the founding of the guild, and another level as a rise to it.
    announce(news.level == 1 ? tr("GANG_CREATED_NOTIFY", guild) : tr("GANG_LEVELUP_NOTIFY", guild, news.level));
}

void handleInstance(const InstanceBroadcast& news) {
    const INSTANCE_INFO* instance = tables().instance.getInstance(news.instanceId);
    if (!instance) return;
    const std::string who = richName(news.nameColor, news.name);
    const std::string where = I18N::getInstanceName(instance->name);
    // Answered before the floor is looked up, so a message about the whole instance needs no valid
    // floor.
    if (news.all) return announce(tr("INSTACE_COMPLETE_ALL_NOTIFY", who, where));
    if (const INSTANCEFLOOR_INFO* floor = tables().instanceFloor.getInstanceFloor(news.instanceId, news.floor)) {
        announce(tr("INSTACE_COMPLETE_NOTIFY", who, where, I18N::getFloorName(floor->name)));
    }
}

void handleArena(const ArenaBroadcast& news) {
    // The 1 and 0 are name colours, fixed here because the handler takes none from the message.
    const std::string winner = richName(1, news.winnerName);
    const std::string loser = richName(0, news.loserName);

    using enum ArenaBroadcast::Change;
    switch (news.change) {
        case NewTop:
            return announce(tr("ARENA_TOP_CHANGE", winner, loser));
        case RankUp:
            return announce(tr("ARENA_RANK_UP", winner, loser, news.rank));
        case RankDown:
            // A lost place goes to a popup and not to the chat, and its text gets the winner and
            // the new rank but not the loser.
            return notify("arena_notify_lost", tr("ARENA_RANK_DOWN", winner, news.rank));
    }
}

void handleFlower(const FlowerBroadcast& gift) {
    constexpr int kFlowersForAll = 2;  // So grand that they rain on every player's screen.
    constexpr unsigned kNameColor = 0xFFFF00;
    constexpr unsigned kFlowerColor = 0x0FF000;

    const FLOWER_INFO* flower = tables().flower.getFlowerInfo(gift.flowerType);
    // An unknown flower stops here, before it could be left pending for the display.
    if (!flower) return;
    // Set before the line is announced: the display picks a pending flower up with each chat line.
    if (gift.toMe || gift.flowerType == kFlowersForAll) FlowerManager::sharedManager().pendingFlower = gift.flowerType;

    const std::string sender = literal(gift.senderName);
    if (gift.toMe) {
        // The formats come from the flower table, so their placeholders must match these arguments
        // in number and order: sender, receiver and flower here, but sender, message and flower
        // for `worldFormat`.
        const std::string words = formatText(flower->receiverFormat, sender, tr("STRING_YOU"), flower->name);
        // The command takes sender, type and message in one argument, as in "Moon|2|Hello". They
        // are converted but not escaped, unlike the text that is shown.
        return ask(
            "flower", words + tr("STRING_DOUHAO") + flower->wishText, Action::ShowFlower,
            formatText("%s|%d|%s", I18N::AnsiToUtf8(gift.senderName), gift.flowerType, I18N::AnsiToUtf8(gift.text)));
    }
    // Escaped first and coloured afterwards: the other way round, the mark-up that adds the colour
    // would be escaped as well.
    announce(formatText(flower->worldFormat, StringUtil::addColor(sender, kNameColor),
                        StringUtil::addColor(literal(gift.text), kNameColor),
                        StringUtil::addColor(flower->name, kFlowerColor)));
}

void handleRankReward(const RankRewardBroadcast& news) {
    // A list of one, because the function that names the items takes a list.
    const std::vector<ItemCountInfo> prize{{news.reward.itemId, news.reward.count}};
    offerReward(news.id, tr("RANK_REWARD_TIPS", I18N::getRankName(news.rankKind), news.rank,
                            tables().item.getItemNameList(prize, ",")));
}

void handleMarry(const MarryBroadcast& news) {
    const std::string name = literal(news.name);
    const std::string partner = literal(news.partnerName);

    using enum MarryBroadcast::Kind;
    // The kind also decides where the news goes: a proposal asks, an answer or a divorce gives a
    // notice, a level reward can be claimed, and the rest are chat lines.
    switch (news.kind) {
        case Proposal:
            // The proposer's name is shown escaped, but the command gets it plain.
            return ask("marry_request", tr("NOTICE_REQUEST_MARRY", name), Action::AcceptProposal,
                       I18N::AnsiToUtf8(news.name));
        case Answer:
            return notify("marry_reply", tr("NOTICE_REPLY_MARRY", name));
        case LevelReward:
            return offerReward(news.id, tr("NOTICE_MARRY_LEVELREWARD", news.level, news.value));
        case LevelUp:
            return announce(tr("NOTICE_MARRY_LEVELUP", name, partner, news.level));
        case Divorce:
            return notify("marry_divorce", tr("NOTICE_DIVORCE", name));
        case Wedding:
            return announce(tr("NOTICE_SUCCESS_MARRY", name, partner));
        case BigGrow:
            return announce(tr("NOTICE_BIGGROW", name));
    }
}

/// Runs the handler when the message is a whole broadcast of its type.
template <class Broadcast>
void route(WireView message, void (*handler)(const Broadcast&)) {
    // The type is compared before decoding, so a handler for another type costs no more than this
    // test. A message that fails to decode is dropped in silence.
    if (broadcastTypeOf(message) != Broadcast::kType) return;
    if (const auto broadcast = decode<Broadcast>(message)) handler(*broadcast);
}

// The parameter of each handler names the broadcast it takes, and `route` reads the type from
// there. A new handler therefore needs just an entry here, given a broadcast with its own `kType`
// and a `decode`. The order does not matter as long as no two share a type.
constexpr auto kHandlers = std::make_tuple(
    handleCommonChat, handleNotice, handleFriendsFollow, handleUserLoginAndLogout, handleAlchemySteal, handleSitDown,
    handleGangReward, handleBoss, handleEscort, handleDayReset, handleFirstCharge, handleGetItem, handleGangNotify,
    handleInstance, handleArena, handleFlower, handleRankReward, handleMarry);

}  // namespace

void ChatManager::handleBroadcast(WireView message) {
    // The fold offers the message to the handlers one after another, without stopping at a match.
    // A type that no handler knows passes through with no effect. The view is used only during
    // this call, as `decode` and the handlers run inside it.
    std::apply([message](auto... handler) { (route(message, handler), ...); }, kHandlers);
}

}  // namespace qiv
