/*
 * Packs an action and its argument into one text and takes such a text apart again.
 */
#include "model/manager/PopupNotifyMessage.h"

#include "util/Format.h"
#include "util/StringUtil.h"

namespace qiv {

std::optional<PopupCommand> PopupCommand::parse(std::string_view command) {
    const std::size_t bar = command.find('|');
    // Only the first bar separates, so "4|Ann|2|Hi" gives action 4 and the argument "Ann|2|Hi",
    // while "3|" gives an empty argument.
    if (bar == std::string_view::npos) return std::nullopt;
    return PopupCommand{static_cast<Action>(StringUtil::toInt(command.substr(0, bar))),
                        std::string(command.substr(bar + 1))};
}

std::string PopupCommand::write(Action action, std::string_view argument) {
    return formatText("%d|%s", action, argument);
}

std::string PopupCommand::write(Action action, std::int64_t argument) {
    return write(action, std::to_string(argument));
}

std::int64_t PopupCommand::number() const {
    return StringUtil::toInt64(argument);
}

}  // namespace qiv
