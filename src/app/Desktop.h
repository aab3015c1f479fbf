#pragma once

#include <memory>
#include <string>

#include "host/Host.h"

namespace qiv {

/// The desktop's host, which asks and tells through the game's own alert box and hints.
std::unique_ptr<Host> makeDesktopHost(std::string account);

}  // namespace qiv
