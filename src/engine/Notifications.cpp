/*
 * Delivers named payloads as plain calls: `post` runs the watchers first, then the observers filed
 * under that name, all from one shared center. A name gets its list when it is first observed;
 * posting never creates one.
 */
#include "engine/Notifications.h"

#include <map>

#include "engine/Singleton.h"

namespace qiv {
namespace {

struct NotificationCenter {
    // The transparent comparison lets `post` search by `string_view` without building a string.
    std::map<std::string, SubscriberList<Observer>, std::less<>> observers;
    SubscriberList<std::function<void(std::string_view, const Payload&)>> watchers;
};

}  // namespace

std::string Payload::text() const {
    const auto* text = std::get_if<std::string>(&value_);
    return text ? *text : std::string();
}

void post(std::string_view name, const Payload& payload) {
    auto& center = singleton<NotificationCenter>();
    center.watchers.forEach([&](auto& watcher) { watcher.value(name, payload); });
    // Looked up after the watchers have run, so a list that one of them has just created is found.
    if (const auto found = center.observers.find(name); found != center.observers.end()) {
        found->second.forEach([&](auto& observer) { observer.value(payload); });
    }
}

Subscription addObserver(std::string_view name, Observer observer) {
    return singleton<NotificationCenter>().observers[std::string(name)].add(std::move(observer));
}

Subscription watchNotifications(std::function<void(std::string_view, const Payload&)> watcher) {
    return singleton<NotificationCenter>().watchers.add(std::move(watcher));
}

}  // namespace qiv
