#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace PzNetworkFramework {

/// Splits a text at any of the delimiter characters; there are no empty tokens.
class CStringTokenizer {
public:
    explicit CStringTokenizer(std::string_view text, std::string_view delimiters = " ") {
        for (auto begin = text.find_first_not_of(delimiters); begin != std::string_view::npos;) {
            const auto end = text.find_first_of(delimiters, begin);
            tokens_.emplace_back(text.substr(begin, end - begin));
            begin = text.find_first_not_of(delimiters, end);
        }
    }

    std::size_t countTokens() const { return tokens_.size(); }
    bool hasMoreTokens() const { return next_ < tokens_.size(); }
    /// An empty text when none is left.
    std::string nextToken() { return hasMoreTokens() ? tokens_[next_++] : std::string(); }

private:
    std::vector<std::string> tokens_;
    std::size_t next_ = 0;
};

}  // namespace PzNetworkFramework
