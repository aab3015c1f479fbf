#include "engine/Font.h"

#include <SDL_ttf.h>

#include <fmt/core.h>

#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Sdl.h"
#include "engine/Singleton.h"

namespace qiv {
namespace {

constexpr std::string_view kFontFile = "fonts/default.ttc";
constexpr float kLargestSize = 400;
/// Sizes are kept to a quarter of a pixel: so many points at a quarter of the usual 72 dots per inch.
constexpr int kSizeSteps = 4;
constexpr int kDotsPerInch = 72 / kSizeSteps;

class Typeface {
public:
    // The file holds every Chinese character, of which a game shows few: mapped, only the pages of those are read.
    Typeface() : data_(files().map(kFontFile)) {
        if (TTF_Init() != 0 || !open({})) {
            reportMissing("font", kFontFile);
            data_ = {};
        }
    }
    ~Typeface() {
        sizes_.clear();
        TTF_Quit();
    }

    /// Null for a size too small to see, and without a font file.
    TTF_Font* open(Font font) {
        if (data_.empty() || !(font.size >= 1)) return nullptr;
        const int steps = stepsOf(font);
        auto& opened = sizes_[steps];
        if (opened) return opened.get();
        SDL_RWops* source = SDL_RWFromConstMem(data_.bytes().data(), static_cast<int>(data_.bytes().size()));
        opened.reset(TTF_OpenFontDPIRW(source, SDL_TRUE, steps, kDotsPerInch, kDotsPerInch));
        if (!opened) return nullptr;
        // Glyphs are not snapped to whole pixels, so a text is equally wide in points on every screen.
        TTF_SetFontHinting(opened.get(), TTF_HINTING_LIGHT_SUBPIXEL);
        return opened.get();
    }

    /// A line's width in pixels as the font measures it, from the lines measured lately: windows lay out the same texts
    /// each time they open, and measuring shapes the whole line. Null where the font cannot measure it.
    std::optional<int> widthOf(Font font, std::string_view text) {
        TTF_Font* opened = open(font);
        if (!opened) return std::nullopt;
        auto& widths = widths_[stepsOf(font)];
        if (const auto found = widths.find(text); found != widths.end()) return found->second;
        int width = 0;
        if (TTF_SizeUTF8(opened, std::string(text).c_str(), &width, nullptr) != 0) return std::nullopt;
        if (++widthCount_ > kKeptWidths) {
            for (auto& [steps, kept] : widths_) kept.clear();
            widthCount_ = 1;
        }
        widths.emplace(text, width);
        return width;
    }

    /// A line as `render` draws it, from the lines drawn lately: rendering a line costs far more than keeping it, and
    /// windows show the same texts each time they open.
    const Image& line(Font font, std::string_view text, const std::function<Image()>& render) {
        std::string key = fmt::format("{} {} {}", font.size, font.bold, text);
        if (const auto found = lines_.find(key); found != lines_.end()) {
            recent_.splice(recent_.begin(), recent_, found->second);
            return found->second->second;
        }
        recent_.emplace_front(key, render());
        lines_.emplace(std::move(key), recent_.begin());
        keptBytes_ += bytesOf(recent_.front().second);
        while (keptBytes_ > kKeptBytes && recent_.size() > 1) {
            keptBytes_ -= bytesOf(recent_.back().second);
            lines_.erase(recent_.back().first);
            recent_.pop_back();
        }
        return recent_.front().second;
    }

private:
    static constexpr std::size_t kKeptBytes = 2 << 20;
    static constexpr std::size_t kKeptWidths = 1 << 14;
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
    };

    static int stepsOf(Font font) {
        return static_cast<int>(std::lround(std::min(font.size, kLargestSize) * kSizeSteps));
    }

    static std::size_t bytesOf(const Image& image) { return image.pixels.size() * sizeof(std::uint32_t); }

    MappedFile data_;
    std::map<int, sdl::Owner<TTF_Font, TTF_CloseFont>> sizes_;
    std::list<std::pair<std::string, Image>> recent_;
    std::unordered_map<std::string, std::list<std::pair<std::string, Image>>::iterator> lines_;
    std::size_t keptBytes_ = 0;
    std::map<int, std::unordered_map<std::string, int, TextHash, std::equal_to<>>> widths_;
    std::size_t widthCount_ = 0;
};

TTF_Font* open(Font font) {
    return singleton<Typeface>().open(font);
}

bool isContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Whether the character that starts with this byte lies in U+3000 or above, where lines may break anywhere.
bool isIdeographic(char byte) {
    return static_cast<unsigned char>(byte) >= 0xE3;
}

/// How many bytes of `text` go on a line that has room for so many characters.
std::size_t breakPoint(std::string_view text, int characters) {
    std::size_t end = 0, lastGap = 0;
    for (int i = 0; i < std::max(characters, 1) && end < text.size(); ++i) {
        const char first = text[end++];
        while (end < text.size() && isContinuation(text[end])) ++end;
        if (end == text.size() || first == ' ' || text[end] == ' ' || isIdeographic(first) ||
            isIdeographic(text[end])) {
            lastGap = end;
        }
    }
    return lastGap > 0 ? lastGap : end;
}

/// Bold is the plain glyph smeared to the right by this many pixels, which keeps its spacing even at every size.
float boldSmear(const Font& font) {
    return font.bold ? std::min(font.size, kLargestSize) / 24 : 0;
}

Image smear(const Image& plain, float distance) {
    const int reach = static_cast<int>(std::ceil(distance));
    Image bold{plain.width + reach, plain.height};
    bold.pixels.reserve(static_cast<std::size_t>(bold.width) * bold.height);
    for (int y = 0; y < bold.height; ++y) {
        for (int x = 0; x < bold.width; ++x) {
            float alpha = 0;
            for (int back = 0; back <= reach; ++back) {
                const float share = std::min(distance + 1 - static_cast<float>(back), 1.0f);
                alpha += static_cast<float>(plain.at(x - back, y) >> 24) * share;
            }
            bold.pixels.push_back(static_cast<std::uint32_t>(std::min(alpha, 255.0f)) << 24 | 0xFFFFFF);
        }
    }
    return bold;
}

}  // namespace

Font::Font(std::string_view typeface, float size) : size(size), bold(typeface.find("Bold") != std::string_view::npos) {}

float Font::lineHeight() const {
    TTF_Font* font = open(*this);
    return font ? static_cast<float>(TTF_FontHeight(font)) : 0;
}

float Font::widthOf(std::string_view text) const {
    const auto width = text.empty() ? std::nullopt : singleton<Typeface>().widthOf(*this, text);
    return width ? static_cast<float>(*width) + std::round(boldSmear(*this)) : 0;
}

std::vector<std::string_view> Font::wrap(std::string_view text, float width) const {
    TTF_Font* font = width > 0 ? open(*this) : nullptr;
    std::vector<std::string_view> lines;
    for (std::size_t start = 0; start <= text.size();) {
        std::string_view rest = text.substr(start, text.find('\n', start) - start);
        start += rest.size() + 1;
        do {
            std::size_t length = rest.size();
            int fitting = 0;
            const int room = static_cast<int>(width - boldSmear(*this));
            if (font && widthOf(rest) > width &&
                TTF_MeasureUTF8(font, std::string(rest).c_str(), std::max(room, 1), nullptr, &fitting) == 0) {
                length = breakPoint(rest, fitting);
                while (length > 1 && rest[length - 1] == ' ') --length;
            }
            lines.push_back(rest.substr(0, length));
            rest.remove_prefix(std::min(rest.find_first_not_of(' ', length), rest.size()));
        } while (!rest.empty());
    }
    return lines;
}

Image Font::rasterize(std::string_view text) const {
    TTF_Font* font = open(*this);
    if (!font || text.empty()) return {};
    return singleton<Typeface>().line(*this, text, [&] {
        Image plain =
            sdl::toImage(sdl::Surface(TTF_RenderUTF8_Blended(font, std::string(text).c_str(), {255, 255, 255, 255})));
        return bold ? smear(plain, boldSmear(*this)) : plain;
    });
}

}  // namespace qiv
