/*
 * Picks one number out of the text that Linux keeps under /proc for a process.
 */
#include "tools/drive/ProcessStatus.h"

#include <fstream>
#include <sstream>

namespace qiv {

std::optional<double> processStatus(std::string_view field, const std::string& process) {
    std::ifstream status("/proc/" + process + "/status");
    for (std::string line; std::getline(status, line);) {
        // The colon must follow the name at once, so that "VmR" does not match "VmRSS: 1234 kB".
        if (!line.starts_with(field) || line.size() <= field.size() || line[field.size()] != ':') continue;
        std::istringstream value(line.substr(field.size() + 1));
        if (double figure = 0; value >> figure) return figure;
    }
    return std::nullopt;
}

}  // namespace qiv
