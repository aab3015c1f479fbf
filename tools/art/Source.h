#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qiv::art {

/// One XML element of a source, as written.
struct Tag {
    struct Attribute {
        std::string name;
        std::string text;
    };

    std::string name;
    std::vector<Attribute> attributes;
    std::vector<Tag> children;
    std::string place;  ///< "file:line", for messages

    [[nodiscard]] const std::string* find(std::string_view attribute) const;
};

/// The root element of a source file.
[[nodiscard]] Tag readSource(const std::filesystem::path& file);

void writeFile(const std::filesystem::path& file, std::string_view bytes);

/// Makes `text` safe inside an XML attribute or element.
[[nodiscard]] std::string escapeXml(std::string_view text);

}  // namespace qiv::art
