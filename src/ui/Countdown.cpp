/*
 * Turns an end time into the time left by the shared TimeManager and writes it into a label.
 */
#include "ui/Countdown.h"

#include "engine/Label.h"
#include "services/TimeManager.h"
#include "util/Format.h"

namespace qiv {

void showTimeLeft(Label& label, Seconds end, std::string_view format) {
    label.setText(formatText(format, TimeManager::getTimeLeftStr(TimeManager::sharedManager().getTimeLeft(end))));
}

}  // namespace qiv
