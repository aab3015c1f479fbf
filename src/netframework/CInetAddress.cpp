/*
 * Holds an IPv4 address and port, set from a dotted address or a host name. setByName tries the
 * text as an address first and asks the resolver only when that fails, so a name can block and can
 * throw CUnknownHostException.
 */
#include "netframework/CInetAddress.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <array>
#include <cstring>
#include <memory>

#include "netframework/CException.h"

namespace PzNetworkFramework {

CInetAddress::CInetAddress(const std::string& host, std::uint16_t port) : CInetAddress() {
    setPort(port);
    setByName(host);
}

void CInetAddress::init() {
    hostName_.clear();
    valid_ = false;
    address_ = {};
    address_.sin_family = AF_INET;
}

void CInetAddress::setByName(const std::string& host) {
    // If the lookup below throws, valid_ stays false from here.
    valid_ = inet_pton(AF_INET, host.c_str(), &address_.sin_addr) == 1;
    if (valid_) {
        hostName_ = host;
        return;
    }

    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_CANONNAME;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0) throw CUnknownHostException("InetAddress::setByName");
    // Frees the whole list on leaving, though only its first entry is used.
    const std::unique_ptr<addrinfo, void (*)(addrinfo*)> first(found, freeaddrinfo);

    sockaddr_in resolved{};
    std::memcpy(&resolved, first->ai_addr, sizeof resolved);
    // Copies the address alone: the lookup names no service, so its port is 0 and would wipe out
    // the one from setPort.
    address_.sin_addr = resolved.sin_addr;
    hostName_ = first->ai_canonname ? first->ai_canonname : host;
    valid_ = true;
}

void CInetAddress::setSocketAddress(const sockaddr_in& address) {
    address_ = address;
    valid_ = true;
}

std::string CInetAddress::getHostAddress() const {
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &address_.sin_addr, text.data(), text.size());
    return text.data();
}

std::string CInetAddress::toString() const {
    return getHostAddress() + ":" + std::to_string(getPort());
}

// The host name and valid_ do not count in the comparison.
bool CInetAddress::operator==(const CInetAddress& other) const {
    return address_.sin_family == other.address_.sin_family && address_.sin_port == other.address_.sin_port &&
           address_.sin_addr.s_addr == other.address_.sin_addr.s_addr;
}

}  // namespace PzNetworkFramework
