#pragma once

#include <map>
#include <string>
#include <string_view>

namespace qiv {

/// Values by key, as a ".plist" file holds them. A value that is absent or of another kind gives the fallback.
class PropertyList {
public:
    /// Adds the file's values, those of nested dictionaries too. A missing or damaged file is reported and adds none.
    bool load(std::string_view file);

    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;

    void setString(std::string_view key, std::string_view value);
    void setInt(std::string_view key, int value);
    void setFloat(std::string_view key, float value);
    void setBool(std::string_view key, bool value);

protected:
    std::string serialize() const;

    bool changed_ = false;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

/// The player's own settings, in a file under the writable path. Changes are written at the end of their frame.
class UserDefaults : public PropertyList {
public:
    UserDefaults();
    ~UserDefaults() { flush(); }

    /// Writes the changes now, if there are any.
    void flush();

private:
    std::string file_;
};

UserDefaults& userDefaults();

/// The values that the game is shipped with.
PropertyList& configuration();

}  // namespace qiv
