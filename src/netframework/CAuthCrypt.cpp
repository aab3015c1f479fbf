/*
 * XORs a packet in place with a repeating key, so a second pass with the same key restores it. The
 * key in use starts as the configured one.
 */
#include "netframework/CAuthCrypt.h"

#include "netframework/CProperties.h"

namespace PzNetworkFramework {

CAuthCrypt::CAuthCrypt(const CProperties& settings)
    : configuredKey_(settings.getStringProperty(kKeySection, kKeyName)) {
    if (configuredKey_.empty()) configuredKey_ = kDefaultKey;
    init();
}

void CAuthCrypt::encryptSend(std::span<std::uint8_t> data) const {
    if (key_.empty()) return;
    for (std::size_t i = 0; i < data.size(); ++i) data[i] ^= static_cast<std::uint8_t>(key_[i % key_.size()]);
}

}  // namespace PzNetworkFramework
