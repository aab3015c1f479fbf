#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "util/Format.h"

namespace qiv {

/// Every text that the player reads, looked up by key in the property files under "I18N/".
class I18N {
public:
    /// Forgets all texts and loads the four property files.
    static void preInit();
    /// Adds a file's "key=value" lines. The first definition of a key wins; an unreadable file adds nothing.
    static void loadLanguageFile(std::string_view path);

    /// A key without a text is reported missing and reads as "STRING_UNKNOWN". Valid until the next `preInit`.
    static const std::string& getStringForKey(std::string_view key);

    /// Entry `index` of the "|"-separated list under `key`; empty when there is no such entry.
    static std::string getListEntry(std::string_view key, int index);

    static std::string getRankName(int board) { return getListEntry("RANK_NAME_ENUM", board); }
    static std::string getGuildJobName(int job) { return getListEntry("GANGENUM_JOBNAME_ENUM", job); }
    static std::string getGroupFullName(int group) { return getListEntry("GROUP_NAME_ENUM", group); }
    static std::string getHelperItemName(int entry) { return getListEntry("HELPER_ITEM_NAME", entry); }
    static std::string getAttribInfoName(int attribute) { return getListEntry("ATTRIB_INFO_ENUM", attribute); }
    static std::string getRankStateName(int state) { return getListEntry("RANK_STATE_ENUM", state); }
    static std::string getTienName(int tien) { return getListEntry("YUANYING_TIEN_ENUM", tien); }
    static std::string getTaskTypeFullName(int type) { return getListEntry("TASK_TYPE_FULL_NAME", type); }
    static std::string getDrugAwardName(int type) { return getListEntry("ALCHEMY_DRUG_AWARD_ENUM", type); }
    static std::string getDrugName(int type) { return getListEntry("ALCHEMY_DRUG_ENUM", type); }
    static std::string getLianDanCoinLevelName(int quality) { return getListEntry("LIANDAN_COIN_TYPE_ENUM", quality); }
    static std::string getLianDanExpLevelName(int quality) { return getListEntry("LIANDAN_EXP_TYPE_ENUM", quality); }
    static std::string getMoneyName(int type) { return getListEntry("MONEY_NAME_ENUM", type); }
    static std::string getRaceName(int race) { return getListEntry("JOB_NAME_ENUM", race); }
    static std::string getBaiXianZengLiItemName(int index) { return getListEntry("BAIXIAN_ZENGLITIEN_ENUM", index); }
    static std::string getGenderName(bool male) { return getListEntry("GENDER_NAME_ENUM", male ? 0 : 1); }
    /// The faction's short name in brackets; empty for faction 0, which is none.
    static std::string getGroupShortName(int group);
    /// The grade of a strengthen level (a new one every ten levels), followed by the level.
    static std::string getQianghuaName(int level);

    // The game server speaks GB18030. A text is converted up to its first zero byte or invalid character.
    static std::string AnsiToUtf8(std::string_view text);
    static std::string Utf8ToAnsi(std::string_view text);
    static int getUtf8Length(std::string_view text);

    // Rich-text mark-up. `name` is literal text, escaped here; an index outside its colour list takes the nearest end.
    static std::string getRichNickname(int color, std::string_view name);
    /// A name that can be tapped, and then reports `type`, `id` and itself.
    static std::string getRichNickname(int color, std::string_view name, std::int64_t id, int type);
    static std::string getYuanYingNickname(int quality, std::string_view name);
    static std::string getBaiXianZengLiItemName(int index, std::string_view name);
    static std::string getItemName(int quality, std::string_view name);
    static std::string getInstanceName(std::string_view name);
    static std::string getFloorName(std::string_view name);

    static std::string getVIPImageName(int level) { return formatText("V%d.png", level); }
    static std::string getSexImageName(bool male) { return male ? "nan_icon.png" : "nv_icon.png"; }
};

/// The text of `key`, as it stands.
inline std::string tr(std::string_view key) {
    return I18N::getStringForKey(key);
}

/// The text of `key`, used as a format for `args`.
template <class... Args>
std::string tr(std::string_view key, const Args&... args) {
    return formatText(I18N::getStringForKey(key), args...);
}

}  // namespace qiv
