#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <string>

namespace PzNetworkFramework {

/// An IPv4 address and port.
class CInetAddress {
public:
    CInetAddress() { init(); }
    /// Throws `CUnknownHostException` when the host does not resolve.
    CInetAddress(const std::string& host, std::uint16_t port);

    void init();
    /// Takes a dotted address as it is, and a name's first address otherwise. Throws `CUnknownHostException`.
    void setByName(const std::string& host);
    void setPort(std::uint16_t port) { address_.sin_port = htons(port); }
    void setSocketAddress(const sockaddr_in& address);

    std::uint16_t getPort() const { return ntohs(address_.sin_port); }
    const sockaddr_in& getSocketAddress() const { return address_; }
    /// The dotted text of the address.
    std::string getHostAddress() const;
    const std::string& getHostName() const { return hostName_; }
    bool isValid() const { return valid_ && getPort() != 0; }
    std::string toString() const;

    bool operator==(const CInetAddress& other) const;

private:
    std::string hostName_;
    bool valid_ = false;
    sockaddr_in address_{};
};

}  // namespace PzNetworkFramework
