#include "netframework/CProperties.h"

#include <algorithm>
#include <cstdlib>

namespace PzNetworkFramework {
namespace {

using enum CProperties::Result;

std::string keyOf(const std::string& section, const std::string& name) {
    return section + "|" + name;
}

auto findLoader(auto& loaders, const CLoader* loader) {
    return std::ranges::find_if(loaders, [loader](const auto& candidate) { return candidate.get() == loader; });
}

}  // namespace

CProperties::Result CProperties::addLoader(std::shared_ptr<CLoader> loader) {
    if (!loader) return BadArgument;
    const synchronized lock(&monitor_);
    if (findLoader(loaders_, loader.get()) != loaders_.end()) return AlreadyRegistered;
    loader->owner_ = this;
    loaders_.push_back(std::move(loader));
    return Done;
}

CProperties::Result CProperties::deleteLoader(const CLoader* loader) {
    if (!loader) return BadArgument;
    const synchronized lock(&monitor_);
    const auto found = findLoader(loaders_, loader);
    if (found == loaders_.end()) return NotFound;
    (*found)->owner_ = nullptr;
    loaders_.erase(found);
    return Done;
}

CProperties::Result CProperties::deleteLoader(const std::string& name) {
    if (name.empty()) return BadArgument;
    const auto loader = getLoader(name);
    return loader ? deleteLoader(loader.get()) : NotFound;
}

std::shared_ptr<CLoader> CProperties::getLoader(const std::string& name) const {
    const synchronized lock(&monitor_);
    const auto found = std::ranges::find(loaders_, name, &CLoader::getName);
    return name.empty() || found == loaders_.end() ? nullptr : *found;
}

CProperties::Result CProperties::isConnected(const CLoader* loader) const {
    if (!loader) return BadArgument;
    const synchronized lock(&monitor_);
    return findLoader(loaders_, loader) != loaders_.end() ? Done : NotRegistered;
}

CProperties::Result CProperties::isConnected(const std::string& name) const {
    if (name.empty()) return BadArgument;
    return getLoader(name) ? Done : NotRegistered;
}

std::size_t CProperties::countLoader() const {
    return loaders().size();
}

std::size_t CProperties::countProperty() const {
    const synchronized lock(&monitor_);
    return properties_.size();
}

CProperties::Result CProperties::loadPropertis() {
    for (const auto& loader : loaders()) {
        if (loader->loadProperties() != CLoader::Result::Done) return LoaderFailed;
    }
    return Done;
}

CProperties::Result CProperties::addProperty(const std::string& loader, const std::string& section,
                                             const std::string& name, Value value) {
    const synchronized lock(&monitor_);
    properties_[keyOf(section, name)] = {loader, std::move(value.text)};
    return Done;
}

CProperties::Result CProperties::addProperty(const std::string& loader, const std::string& name, Value value) {
    return addProperty(loader, kDefaultSection, name, std::move(value));
}

CProperties::Result CProperties::addPropertyEx(const std::string& loader, const std::string& section,
                                               const std::string& name, Value value) {
    const auto supplier = getLoader(loader);
    if (!supplier) return BadArgument;
    if (supplier->setProperty(section, name, value.text) != CLoader::Result::Done) return LoaderFailed;
    return addProperty(loader, section, name, std::move(value));
}

bool CProperties::isProperty(const std::string& section, const std::string& name) const {
    const synchronized lock(&monitor_);
    return properties_.contains(keyOf(section, name));
}

std::string CProperties::getStringProperty(const std::string& section, const std::string& name) const {
    const synchronized lock(&monitor_);
    const auto found = properties_.find(keyOf(section, name));
    return found == properties_.end() ? std::string() : found->second.value;
}

int CProperties::getIntProperty(const std::string& section, const std::string& name) const {
    return static_cast<int>(std::strtol(getStringProperty(section, name).c_str(), nullptr, 10));
}

float CProperties::getFloatProperty(const std::string& section, const std::string& name) const {
    return std::strtof(getStringProperty(section, name).c_str(), nullptr);
}

void CProperties::deleteProperty(const std::string& section, const std::string& name) {
    const synchronized lock(&monitor_);
    properties_.erase(keyOf(section, name));
}

CProperties::Result CProperties::deletePropertyEx(const std::string& loader, const std::string& section,
                                                  const std::string& name) {
    const auto supplier = getLoader(loader);
    if (!supplier) return BadArgument;
    if (supplier->resetProperty(section, name) != CLoader::Result::Done) return LoaderFailed;
    deleteProperty(section, name);
    return Done;
}

void CProperties::deleteAll() {
    const synchronized lock(&monitor_);
    for (const auto& loader : loaders_) loader->owner_ = nullptr;
    loaders_.clear();
    properties_.clear();
}

std::vector<std::shared_ptr<CLoader>> CProperties::loaders() const {
    const synchronized lock(&monitor_);
    return loaders_;
}

}  // namespace PzNetworkFramework
