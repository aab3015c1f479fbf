#include "util/Markup.h"

#include <algorithm>
#include <array>

namespace qiv {
namespace {

struct Entity {
    std::string_view plain;
    std::string_view escaped;
};

// Attribute values are not quoted, so without the last entry a name such as "x type=9" could forge an attribute.
constexpr std::array<Entity, 4> kEntities{{{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"=", "&#61;"}}};

std::string translate(std::string_view text, std::string_view Entity::*from, std::string_view Entity::*to) {
    std::string result;
    while (!text.empty()) {
        const auto entity = std::ranges::find_if(kEntities, [&](const Entity& e) { return text.starts_with(e.*from); });
        const bool found = entity != kEntities.end();
        result += found ? *entity.*to : text.substr(0, 1);
        text.remove_prefix(found ? (*entity.*from).size() : 1);
    }
    return result;
}

}  // namespace

std::string escapeMarkup(std::string_view words) {
    std::string escaped = translate(words, &Entity::plain, &Entity::escaped);
    // A line feed starts a new line, which could pass for another speaker's or the system's.
    std::ranges::replace(escaped, '\n', ' ');
    return escaped;
}

std::string unescapeMarkup(std::string_view text) {
    return translate(text, &Entity::escaped, &Entity::plain);
}

}  // namespace qiv
