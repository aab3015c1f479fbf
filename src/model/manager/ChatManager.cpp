/*
 * Keeps two first-in, first-out queues, one of chat lines and one of pop-up notices. A push stores
 * its entry and then posts a note, and a listener takes entries out with the matching pop. The
 * channel helpers go through pushNotice() and end in pushChatMessage(), so their lines are queued
 * and announced like any other.
 */
#include "model/manager/ChatManager.h"

#include "engine/Notifications.h"
#include "engine/Singleton.h"
#include "services/SoundManager.h"
#include "util/Notes.h"

namespace qiv {
namespace {

// Moves the entry out before pop_front() destroys it. An empty queue gives nullopt, as front()
// needs an element.
template <class T>
std::optional<T> takeOldest(std::deque<T>& queue) {
    if (queue.empty()) return std::nullopt;
    T oldest = std::move(queue.front());
    queue.pop_front();
    return oldest;
}

}  // namespace

ChatManager& ChatManager::sharedManager() {
    return singleton<ChatManager>();
}

void ChatManager::pushChatMessage(ChatMessage line) {
    lines_.push_back(std::move(line));
    post(note::NEW_MESSAGE);
}

void ChatManager::pushNotice(ChatChannelId channel, std::string markup) {
    ChatMessage line;
    line.channel = channel;
    line.text = std::move(markup);
    // Keeps ChatMessage::getRichText() from escaping the tags.
    line.isMarkup = true;
    pushChatMessage(std::move(line));
}

void ChatManager::pushGangMessage(std::string markup) {
    pushNotice(ChatChannelId::Guild, std::move(markup));
}

void ChatManager::pushSystemMessage(std::string markup) {
    pushNotice(ChatChannelId::System, std::move(markup));
}

void ChatManager::pushErrorMessage(std::string markup) {
    pushNotice(ChatChannelId::Error, std::move(markup));
}

std::optional<ChatMessage> ChatManager::popChatMessage() {
    return takeOldest(lines_);
}

void ChatManager::pushPopupNotify(PopupKind kind, std::string tag, std::string markup, std::string command) {
    notices_.push_back({kind, std::move(tag), std::move(markup), std::move(command)});
    SoundManager::sharedManager().playEffect(Sound::PopupNotify);
    post(note::NEW_POPUPNOTIFY);
}

std::optional<PopupNotifyMessage> ChatManager::popPopupNotify() {
    return takeOldest(notices_);
}

// The note goes out though no line was queued, so a listener must expect popChatMessage() to
// return nullopt.
void ChatManager::setPrivateTarget(std::string name, std::int64_t userCode) {
    privateTargetName = std::move(name);
    privateTargetCode = userCode;
    post(note::NEW_MESSAGE);
}

void ChatManager::clear() {
    lines_.clear();
    notices_.clear();
    privateTargetName.clear();
    privateTargetCode = 0;
}

}  // namespace qiv
