#include "windows/heroes/CLianGong_Panel.h"

#include <fmt/core.h>

#include "configs/ConfigCenter.h"
#include "configs/GlobalConfig.h"
#include "model/user/CUserOwn.h"
#include "services/TimeManager.h"

namespace qiv {
namespace {
constexpr std::string_view kTimer = "sitdown";
}  // namespace

Ref<CPanel> CLianGong_Panel::createPanel() {
    return LayoutLoader<CLianGong_Panel>::load("UIRES/LianGong.ccbi");
}

void CLianGong_Panel::bind(LayoutBinder& layout) {
    layout.member("mTipMessage", mTipMessage);
    layout.member("m_TimeStr", m_TimeStr);
    layout.member("m_Time", m_Time);
    layout.member("m_GetExpStr", m_GetExpStr);
    layout.member("m_GetExp", m_GetExp);
}

void CLianGong_Panel::onEnter() {
    CPopupPanel::onEnter();
    onUpdateTime(0);
    schedule(kTimer, 1.0f, [this](float interval) { onUpdateTime(interval); });
}

void CLianGong_Panel::onExit() {
    unschedule(kTimer);
    CPopupPanel::onExit();
}

void CLianGong_Panel::onUpdateTime(float) {
    CUserOwn& own = player();
    if (own.sitStartTime < 1) return;  // the texts keep what the sit-down came to
    const int elapsed = TimeManager::sharedManager().getTimePast(own.sitStartTime);
    m_Time->setText(TimeManager::getTimeLeftStr(elapsed));
    m_GetExp->setText(fmt::format("{}", GlobalConfig::sitdownExps(elapsed, own.level)));
    // The limit is checked here alone, so it takes effect only while the panel is open.
    if (elapsed >= tables().vip.getCurrentVIP(own.vipLevel).sitdownTime) own.stopSitDown();
}

}  // namespace qiv
