#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "netframework/CLoader.h"
#include "netframework/CMonitor.h"

namespace PzNetworkFramework {

/// A thread-safe store of settings by section and name, filled by loaders. Loaders are called without its lock.
class CProperties {
public:
    enum class Result {
        BadArgument = 0,
        LoaderFailed = 1,
        AlreadyRegistered = 2,
        NotFound = 3,
        NotRegistered = 4,
        Done = 5,
    };

    /// A property's text, given as a text or as a number.
    struct Value {
        Value(std::string value) : text(std::move(value)) {}
        Value(const char* value) : text(value) {}
        Value(int value) : text(std::to_string(value)) {}
        Value(float value) : text(std::to_string(value)) {}

        std::string text;
    };

    /// The section of the operations that name none.
    static constexpr const char* kDefaultSection = "Default";

    ~CProperties() { deleteAll(); }

    Result addLoader(std::shared_ptr<CLoader> loader);
    /// The properties that the loader supplied stay.
    Result deleteLoader(const CLoader* loader);
    Result deleteLoader(const std::string& name);
    std::shared_ptr<CLoader> getLoader(const std::string& name) const;
    Result isConnected(const CLoader* loader) const;
    Result isConnected(const std::string& name) const;
    std::size_t countLoader() const;
    std::size_t countProperty() const;

    /// Runs the loaders in order, up to the first that fails.
    Result loadPropertis();

    Result addProperty(const std::string& loader, const std::string& section, const std::string& name, Value value);
    Result addProperty(const std::string& loader, const std::string& name, Value value);
    /// Stores the value only if the named loader accepts it.
    Result addPropertyEx(const std::string& loader, const std::string& section, const std::string& name, Value value);

    bool isProperty(const std::string& section, const std::string& name) const;
    /// A missing property reads as an empty text, or 0.
    std::string getStringProperty(const std::string& section, const std::string& name) const;
    int getIntProperty(const std::string& section, const std::string& name) const;
    float getFloatProperty(const std::string& section, const std::string& name) const;

    bool isProperty(const std::string& name) const { return isProperty(kDefaultSection, name); }
    std::string getStringProperty(const std::string& name) const { return getStringProperty(kDefaultSection, name); }
    int getIntProperty(const std::string& name) const { return getIntProperty(kDefaultSection, name); }
    float getFloatProperty(const std::string& name) const { return getFloatProperty(kDefaultSection, name); }

    void deleteProperty(const std::string& section, const std::string& name);
    void deleteProperty(const std::string& name) { deleteProperty(kDefaultSection, name); }
    /// Removes the property only if the named loader agrees.
    Result deletePropertyEx(const std::string& loader, const std::string& section, const std::string& name);
    /// Drops every loader and every property.
    void deleteAll();

private:
    struct Property {
        std::string loader;
        std::string value;
    };

    std::vector<std::shared_ptr<CLoader>> loaders() const;

    mutable CMonitor monitor_;
    std::vector<std::shared_ptr<CLoader>> loaders_;
    std::map<std::string, Property> properties_;
};

}  // namespace PzNetworkFramework
