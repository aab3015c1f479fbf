/*
 * Names changes with shared constants, so that a sender and an observer refer to the same text
 * without typing it twice. The text of each constant equals the constant's own name, and no two
 * are alike. Being views of string literals, they stay valid for the whole run and can be kept
 * without a copy. A name says nothing about the payload that travels with it: sender and handler
 * must agree on that, as the furnace window's handlers show, of which one reads an index and the
 * others take nothing.
 */
#pragma once

#include <string_view>

/// The names under which changes are announced through the notification centre.
namespace qiv::note {

// Connection, login and the host
inline constexpr std::string_view NETWORK_CLOSE = "NETWORK_CLOSE";
inline constexpr std::string_view SERVERLIST_CHANGE = "SERVERLIST_CHANGE";
inline constexpr std::string_view SELECTSERVER_CHANGE = "SELECTSERVER_CHANGE";
inline constexpr std::string_view NOTICE_CHANGE = "NOTICE_CHANGE";
inline constexpr std::string_view SDK_INITED = "SDK_INITED";
inline constexpr std::string_view SDKPRAXO_LEAVE_PLATFORM = "SDKPRAXO_LEAVE_PLATFORM";
inline constexpr std::string_view SDKPRAXO_SESSION_INVALID = "SDKPRAXO_SESSION_INVALID";
inline constexpr std::string_view SDKPRAXO_NOT_LOGINED = "SDKPRAXO_NOT_LOGINED";
inline constexpr std::string_view SDKPRAXO_UNKNOWN_LOGIN_ERROR = "SDKPRAXO_UNKNOWN_LOGIN_ERROR";

// Scenes and the map
inline constexpr std::string_view ENTER_CREATEROLESCENE = "ENTER_CREATEROLESCENE";
inline constexpr std::string_view ENTER_MAINSCENE = "ENTER_MAINSCENE";
inline constexpr std::string_view ENTER_FIGHTSCENE = "ENTER_FIGHTSCENE";
inline constexpr std::string_view ENTER_ESCORTSCENE = "ENTER_ESCORTSCENE";
inline constexpr std::string_view REPLY_FIGHTSCENE = "REPLY_FIGHTSCENE";
inline constexpr std::string_view LOADING_PROGRESS = "LOADING_PROGRESS";
inline constexpr std::string_view SCENEPLAYER_CHANGED = "SCENEPLAYER_CHANGED";
inline constexpr std::string_view SHOW_PLAYERMENU = "SHOW_PLAYERMENU";
inline constexpr std::string_view HIDE_OTHERS = "HIDE_OTHERS";
inline constexpr std::string_view UPDATE_FIND_PATH = "UPDATE_FIND_PATH";
inline constexpr std::string_view NAVMENU_SHOW = "NAVMENU_SHOW";

// The player
inline constexpr std::string_view CURRENCY_CHANGE = "CURRENCY_CHANGE";
inline constexpr std::string_view CURRENCY_NO = "CURRENCY_NO";
inline constexpr std::string_view FACTION_CHANGE = "FACTION_CHANGE";
// While the player's own furnaces are on view, the furnace window answers this by deciding anew
// whether to show its upgrade key, because the VIP level caps how far a furnace may rise. During a
// visit to a friend it ignores the note.
inline constexpr std::string_view VIP_CHANGE = "VIP_CHANGE";
inline constexpr std::string_view BUYCOUNT_CHANGE = "BUYCOUNT_CHANGE";
inline constexpr std::string_view HELPER_CHANGE = "HELPER_CHANGE";
inline constexpr std::string_view TOTAL_FIGHTLEVEL_CHANGE = "TOTAL_FIGHTLEVEL_CHANGE";
inline constexpr std::string_view NEWBIE_UID_CHANGE = "NEWBIE_UID_CHANGE";

// Heroes
inline constexpr std::string_view SELF_HERO_LIST_CHANGE = "SELF_HERO_LIST_CHANGE";
inline constexpr std::string_view SELF_MAIN_HERO_CHANGE = "SELF_MAIN_HERO_CHANGE";
inline constexpr std::string_view SELF_MAIN_HERO_LEVELUP = "SELF_MAIN_HERO_LEVELUP";
inline constexpr std::string_view OTHER_HERO_LIST_CHANGE = "OTHER_HERO_LIST_CHANGE";
inline constexpr std::string_view RECRUIT_COUNT_CHANGE = "RECRUIT_COUNT_CHANGE";
inline constexpr std::string_view HERO_PRACTICE_RESULT = "HERO_PRACTICE_RESULT";
inline constexpr std::string_view HERO_PROPERTY_UPDATE = "HERO_PROPERTY_UPDATE";
inline constexpr std::string_view HERO_TAB_CHANGE = "HERO_TAB_CHANGE";
inline constexpr std::string_view ZHENFA_LOCATION_UPDATE = "ZHENFA_LOCATION_UPDATE";

// Items
inline constexpr std::string_view PACKAGE_ITEM_CHANGE = "PACKAGE_ITEM_CHANGE";
// A different name from PACKAGE_ITEM_CHANGE, not a special case of it: an observer that cares
// about both has to register for both.
inline constexpr std::string_view PACKAGE_ITEM_COUNT_CHANGE = "PACKAGE_ITEM_COUNT_CHANGE";
inline constexpr std::string_view WAREHOUSE_ITEM_CHANGE = "WAREHOUSE_ITEM_CHANGE";
inline constexpr std::string_view WAREHOUSE_ITEM_COUNT_CHANGE = "WAREHOUSE_ITEM_COUNT_CHANGE";
inline constexpr std::string_view RECOVER_ITEM_CHANGE = "RECOVER_ITEM_CHANGE";
inline constexpr std::string_view HERO_ITEM_CHANGE = "HERO_ITEM_CHANGE";
inline constexpr std::string_view ITEM_SELECT_CHANGE = "ITEM_SELECT_CHANGE";
inline constexpr std::string_view ITEM_EQUIP_REQUESTED = "ITEM_EQUIP_REQUESTED";
inline constexpr std::string_view SELL_ITEM = "SELL_ITEM";

// Spirits
inline constexpr std::string_view TEMP_SPIRIT_CHANGE = "TEMP_SPIRIT_CHANGE";
inline constexpr std::string_view PACKAGE_SPIRIT_CHANGE = "PACKAGE_SPIRIT_CHANGE";
inline constexpr std::string_view HERO_SPIRIT_CHANGE = "HERO_SPIRIT_CHANGE";
inline constexpr std::string_view YUANYING_COUNT_CHANGE = "YUANYING_COUNT_CHANGE";
inline constexpr std::string_view TIEN_CHANGE = "TIEN_CHANGE";

// Alchemy
inline constexpr std::string_view ALCHEMY_STATE_CHANGE = "ALCHEMY_STATE_CHANGE";
// Concerns one furnace. The furnace window reads the payload as an integer, the furnace's index
// from 0, and drops the note when the index is out of range, so a sender has to supply it. One
// note redraws one furnace; a change to several needs a note for each.
inline constexpr std::string_view ALCHEMY_STOVE_STATE_CHANGE = "ALCHEMY_STOVE_STATE_CHANGE";
// Not among the names that `CDialog_LianDan::onEnter` observes: announcing this one alone does not
// make its handlers run.
inline constexpr std::string_view ALCHEMY_REFRESH_CHANGE = "ALCHEMY_REFRESH_CHANGE";

// Tasks
inline constexpr std::string_view TASK_STATE_CHANGE = "TASK_STATE_CHANGE";
inline constexpr std::string_view TASK_ACCEPTED = "TASK_ACCEPTED";
inline constexpr std::string_view TASK_FINISH = "TASK_FINISH";
inline constexpr std::string_view BACK_TASKTRACE = "BACK_TASKTRACE";

// Fights, instances and world bosses
inline constexpr std::string_view START_FIGHTROUND = "START_FIGHTROUND";
inline constexpr std::string_view FIGHT_RESULT_ARRIVE = "FIGHT_RESULT_ARRIVE";
inline constexpr std::string_view INSTANCE_STATE_UPDATE = "INSTANCE_STATE_UPDATE";
inline constexpr std::string_view INSTANCE_FLOOR_STATE_UPDATE = "INSTANCE_FLOOR_STATE_UPDATE";
inline constexpr std::string_view AUTO_FIGHT_STATE_UPDATE = "AUTO_FIGHT_STATE_UPDATE";
inline constexpr std::string_view AUTO_FIGHT_COMPLETE = "AUTO_FIGHT_COMPLETE";
inline constexpr std::string_view BOSS_UPDATE = "BOSS_UPDATE";
inline constexpr std::string_view BOSS_CD_REMOVE = "BOSS_CD_REMOVE";

// Arena and leaderboards
inline constexpr std::string_view TOURNAMENT_SELF_CHANGE = "TOURNAMENT_SELF_CHANGE";
inline constexpr std::string_view TOURNAMENT_USERLIST_CHANGE = "TOURNAMENT_USERLIST_CHANGE";
inline constexpr std::string_view TOURNAMENT_FIGHTTIME_CHANGE = "TOURNAMENT_FIGHTTIME_CHANGE";
inline constexpr std::string_view TOURNAMENT_HISTORY_CHANGE = "TOURNAMENT_HISTORY_CHANGE";
inline constexpr std::string_view TOURNAMENT_TOPUSER = "TOURNAMENT_TOPUSER";
inline constexpr std::string_view RANK_LIST_UPDATE = "RANK_LIST_UPDATE";

// Teams
inline constexpr std::string_view TEAM_UPDATE = "TEAM_UPDATE";
inline constexpr std::string_view TEAM_CLOSE_BATTLE = "TEAM_CLOSE_BATTLE";
inline constexpr std::string_view TEAMINSTANCE_COUNT_UPDATE = "TEAMINSTANCE_COUNT_UPDATE";
inline constexpr std::string_view TEAMINSTANCE_HERO_UPDATE = "TEAMINSTANCE_HERO_UPDATE";
inline constexpr std::string_view TEAMINSTANCE_MONSTER_UPDATE = "TEAMINSTANCE_MONSTER_UPDATE";
inline constexpr std::string_view TEAMINSTANCE_STATE_UPDATE = "TEAMINSTANCE_STATE_UPDATE";

// Escorts
inline constexpr std::string_view ESCORTINFO_UPDATE = "ESCORTINFO_UPDATE";
inline constexpr std::string_view ESCORTSTATUS_UPDATE = "ESCORTSTATUS_UPDATE";
inline constexpr std::string_view ESCORTPLAYER_UPDATE = "ESCORTPLAYER_UPDATE";
inline constexpr std::string_view ESCORTHELPER_UPDATE = "ESCORTHELPER_UPDATE";

// Activities
inline constexpr std::string_view ACTIVITY_LIST_UPDATE = "ACTIVITY_LIST_UPDATE";
inline constexpr std::string_view ONLINE_AWARD_UPDATE = "ONLINE_AWARD_UPDATE";
inline constexpr std::string_view CHECKIN_CHANGE = "CHECKIN_CHANGE";
inline constexpr std::string_view EACHDAY_CHANGE = "EACHDAY_CHANGE";
inline constexpr std::string_view FINISH_DRAWLOTS = "FINISH_DRAWLOTS";
inline constexpr std::string_view FINISH_LUCK_CARD = "FINISH_LUCK_CARD";
/// The server refused the card or the draw that the window waits for.
inline constexpr std::string_view EACHDAY_CARD_REFUSED = "EACHDAY_CARD_REFUSED";
// The draw's half of the comment above, as EACHDAY_CARD_REFUSED is the card's. With two names, a
// window that waits for one is not disturbed by a refusal of the other.
inline constexpr std::string_view DRAWLOTS_REFUSED = "DRAWLOTS_REFUSED";
inline constexpr std::string_view CHOUQIANREWARD_CHANGE = "CHOUQIANREWARD_CHANGE";

// Chat
inline constexpr std::string_view NEW_MESSAGE = "NEW_MESSAGE";
inline constexpr std::string_view NEW_POPUPNOTIFY = "NEW_POPUPNOTIFY";
inline constexpr std::string_view CHATUSEYU_UPDATE = "CHATUSEYU_UPDATE";
inline constexpr std::string_view FRIEND_PRIATECHAT_UPDATE = "FRIEND_PRIATECHAT_UPDATE";

// Friends, flowers and marriage
inline constexpr std::string_view FRIEND_LIST_UPDATE = "FRIEND_LIST_UPDATE";
inline constexpr std::string_view RANDOM_USERS = "RANDOM_USERS";
inline constexpr std::string_view MYFLOWER_UPDATE = "MYFLOWER_UPDATE";
inline constexpr std::string_view OTHERFLOWER_UPDATE = "OTHERFLOWER_UPDATE";
inline constexpr std::string_view SOCIAL_UPDATE = "SOCIAL_UPDATE";
inline constexpr std::string_view MARRIAGE_UPDATE = "MARRIAGE_UPDATE";
inline constexpr std::string_view RANDOM_UNMARRIED_USERS = "RANDOM_UNMARRIED_USERS";

// Guilds
inline constexpr std::string_view GUILD_UPDATE = "GUILD_UPDATE";
inline constexpr std::string_view OTHERGUILD_UPDATE = "OTHERGUILD_UPDATE";
inline constexpr std::string_view GUILDLIST_UPDATE = "GUILDLIST_UPDATE";
inline constexpr std::string_view MYGUILD_MEMBER_UPDATE = "MYGUILD_MEMBER_UPDATE";
inline constexpr std::string_view OTHERGUILD_MEMBER_UPDATE = "OTHERGUILD_MEMBER_UPDATE";
inline constexpr std::string_view GUILD_MYJOB_UPDATE = "GUILD_MYJOB_UPDATE";
inline constexpr std::string_view GUILD_APPLY_UPDATE = "GUILD_APPLY_UPDATE";
inline constexpr std::string_view GUILD_INVITE_UPDATE = "GUILD_INVITE_UPDATE";
inline constexpr std::string_view GUILD_EVENT_UPDATE = "GUILD_EVENT_UPDATE";
inline constexpr std::string_view GUILD_PUNCH_UPDATE = "GUILD_PUNCH_UPDATE";
inline constexpr std::string_view GUILD_PARTY_UPDATE = "GUILD_PARTY_UPDATE";
inline constexpr std::string_view OPEN_GUILD_PANEL = "OPEN_GUILD_PANEL";

// The sparks that draw the eye to a navigation key
inline constexpr std::string_view ACTIVITY_SPARK_CHANGE = "ACTIVITY_SPARK_CHANGE";
inline constexpr std::string_view BOSS_SPARK_CHANGE = "BOSS_SPARK_CHANGE";
inline constexpr std::string_view CHANNEL_SPARK_CHANGE = "CHANNEL_SPARK_CHANGE";
inline constexpr std::string_view DRAG_SPARK_CHANGE = "DRAG_SPARK_CHANGE";
// Separate from EACHDAY_CHANGE in the activities group: code that alters both the data and the
// spark has two names to announce.
inline constexpr std::string_view EACHDAY_SPARK_CHANGE = "EACHDAY_SPARK_CHANGE";
inline constexpr std::string_view ESCORT_SPARK_CHANGE = "ESCORT_SPARK_CHANGE";
inline constexpr std::string_view MARRIAGE_SPARK_CHANGE = "MARRIAGE_SPARK_CHANGE";
inline constexpr std::string_view ONLINE_SPARK_CHANGE = "ONLINE_SPARK_CHANGE";
inline constexpr std::string_view TEAM_SPARK_CHANGE = "TEAM_SPARK_CHANGE";
inline constexpr std::string_view TOURNAMENT_SPARK_CHANGE = "TOURNAMENT_SPARK_CHANGE";
inline constexpr std::string_view ZHAOCAI_SPARK_CHANGE = "ZHAOCAI_SPARK_CHANGE";

}  // namespace qiv::note
