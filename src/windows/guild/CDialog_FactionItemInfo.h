#pragma once

#include <cstdint>
#include <string>

#include "engine/Sprite.h"
#include "engine/layout/LayoutLoader.h"
#include "protocol/Types.h"
#include "ui/DialogTypeId.h"

namespace qiv {

/// The row of every guild list, in one of four modes: a guild that invited the player, a player who asks to join
/// the player's guild, a member of another guild, or a member of the player's own.
class CDialog_FactionItemInfo final : public Node, public LayoutTarget {
public:
    static Ref<CDialog_FactionItemInfo> create();

    void setInviteFactionItemInfo(float width, std::int64_t guildId, int rank, const std::string& name,
                                  const std::string& leaderName, int level, int members, int memberMax, float x1,
                                  float x2, float x3, float x4, float x5, float x6);
    void setFactionApplyItemInfo(float width, std::int64_t userCode, const std::string& name, int level, float x1,
                                 float x2, float x3);
    void setGuildMemberInfo(float width, std::int64_t userCode, const std::string& name, const std::string& postName,
                            int value1, int value2, float x1, float x2, float x3, float x4);
    void setmyGuildMemberInfo(float width, std::int64_t userCode, const std::string& name, const std::string& postName,
                              int value1, int value2, const std::string& onlineText, GuildJob job, float x1, float x2,
                              float x3, float x4, float x5);

    std::int64_t code() const { return code_; }

private:
    void bind(LayoutBinder& layout) override;
    void onEnter() override;

    void remember(float width, std::int64_t code, const std::string& name);
    void addCells(std::initializer_list<std::pair<std::string, float>> cells);
    void addButton(std::string_view base, std::string_view captionKey, float x, void (CDialog_FactionItemInfo::*)());

    void OnClickAgreeInviteBtnCallBack();
    void OnClickRejectInviteBtnCallBack();
    void OnClickCheckBtnCallBack();
    void OnClickAcceptApplyBtnCallBack();
    void OnClickRejectApplyBtnCallBack();
    void OnClickCheckPlayerInfoBtnCallBack();
    void OnClickOperateBtnCallBack();

    Ref<NineSlice> mNodeBg;
    std::int64_t code_ = 0;
    std::string name_;
    GuildJob job_ = GuildJob::Member;
    float middle_ = 0;
};

using CDialog_FactionItemInfo_Loader = LayoutLoader<CDialog_FactionItemInfo>;

/// The guild and whether to show it as the player's own, for the window that shows another guild.
void viewGuild(std::int64_t guildId, DialogTypeId returnTo);

}  // namespace qiv
