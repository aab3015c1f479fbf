#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace PzNetworkFramework {

class CProperties;

/// A repeating-key XOR over single packets. It obscures and does not protect; the game's traffic does not use it.
class CAuthCrypt {
public:
    static constexpr const char* kKeySection = "AuthCrypt";
    static constexpr const char* kKeyName = "key";
    static constexpr const char* kDefaultKey = "lotus73019452";

    /// The key is the property `kKeyName` of section `kKeySection`, or `kDefaultKey` where that is not set.
    explicit CAuthCrypt(const CProperties& settings);

    /// Goes back to the key of the settings.
    void init() { key_ = configuredKey_; }
    void setKey(const std::string& key) { key_ = key; }
    void addKeyElement(std::uint8_t element) { key_.push_back(static_cast<char>(element)); }

    /// Every packet starts at the key's first byte. An empty key changes nothing.
    void encryptSend(std::span<std::uint8_t> data) const;
    void decryptRecv(std::span<std::uint8_t> data) const { encryptSend(data); }

private:
    std::string configuredKey_;
    std::string key_;
};

}  // namespace PzNetworkFramework
