#pragma once

#include <string>
#include <utility>

namespace PzNetworkFramework {

class CProperties;

/// A source of properties.
class CLoader {
public:
    enum class Result { BadArgument = 0, Failed = 2, Done = 3 };

    explicit CLoader(std::string name) : name_(std::move(name)) {}
    virtual ~CLoader() = default;

    /// Hands every property of the source to the owner.
    virtual Result loadProperties() = 0;
    /// The owner asks before it removes or changes a property on this loader's behalf.
    virtual Result resetProperty(const std::string& section, const std::string& name) = 0;
    virtual Result setProperty(const std::string& section, const std::string& name, const std::string& value) = 0;

    const std::string& getName() const { return name_; }
    /// The store that the loader is registered with, or null.
    CProperties* getOwner() const { return owner_; }

private:
    friend class CProperties;

    std::string name_;
    CProperties* owner_ = nullptr;
};

}  // namespace PzNetworkFramework
