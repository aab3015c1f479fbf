#pragma once

#include <string_view>

#include "util/LocalTime.h"

namespace qiv {

class Label;

/// Writes the time left until `end`, on the server's clock, into the label: `format` holds one "%s" for it, before or
/// after its words. A window calls it from its own one-second timer for each countdown that it shows.
void showTimeLeft(Label& label, Seconds end, std::string_view format = "%s");

}  // namespace qiv
