#include "ui/ReplyWait.h"

#include "engine/Log.h"
#include "engine/Node.h"
#include "network/AnswerTimeLimit.h"
#include "services/Hints.h"

namespace qiv {

ReplyWait::ReplyWait(Node& owner, std::function<void()> giveUp, std::string key)
    : owner_(owner), giveUp_(std::move(giveUp)), key_(std::move(key)) {}

void ReplyWait::begin() {
    waiting_ = true;
    owner_.scheduleOnce(key_, static_cast<float>(kAnswerTimeLimit), [this] { giveUp(); });
}

bool ReplyWait::settle() {
    const bool awaited = isWaiting();
    cancel();
    return awaited;
}

void ReplyWait::cancel() {
    waiting_ = false;
    owner_.unschedule(key_);
}

// A clean-up of the owner ends its timers: a wait whose timer has gone can no longer end, so it is over.
bool ReplyWait::isWaiting() const {
    return waiting_ && owner_.isScheduled(key_);
}

void ReplyWait::giveUp() {
    waiting_ = false;
    logError("the game server has not answered a window's request within {} s", kAnswerTimeLimit);
    showHint(kUnknownError);
    if (giveUp_) giveUp_();
}

}  // namespace qiv
