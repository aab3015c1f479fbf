/*
 * Draws text in two ways. Label wraps and measures its text at once when something that affects
 * its size changes, but only drops its texture then; the next draw that can be seen makes a new
 * one at the renderer's pixel scale. GlyphLabel makes no picture of its own and draws each
 * character as a piece of a ready one. AtlasLabel and BitmapLabel fill its glyph table, and must
 * do so before they set the text, because the layout looks the characters up there.
 */
#include "engine/Label.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/Files.h"
#include "engine/Renderer.h"
#include "engine/Xml.h"

namespace qiv {
namespace {

/// No texture is larger; a text beyond it is cut.
constexpr float kLargestTexture = 8000;

/// The share of the spare room that goes before the text.
float leadingShare(auto alignment) {
    // Rests on the numeric values of the enumerators: 0 leaves all spare room after the text, 1
    // halves it and 2 puts all of it before.
    return static_cast<float>(alignment) / 2;
}

Size sizeOf(const std::vector<std::string_view>& lines, Font font) {
    float width = 0;
    for (const auto line : lines) width = std::max(width, font.widthOf(line));
    return {width, font.lineHeight() * static_cast<float>(lines.size())};
}

/// Coverage values, 0 to 255.
struct Mask {
    int width;
    int height;
    // The initialiser reads width and height, so both must stay declared before it.
    std::vector<std::uint8_t> values = std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height);

    // Keeps the larger value instead of adding, so overlapping glyphs cannot overflow a byte.
    // Points outside the mask are dropped, which lets callers place lines that hang over its
    // edges.
    void raise(int x, int y, unsigned value) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        std::uint8_t& old = values[static_cast<std::size_t>(y) * width + x];
        if (value > old) old = static_cast<std::uint8_t>(value);
    }

    /// `to` becomes at least `from` weighted by `share` of 256. Every pixel of a text with an outline passes here once
    /// for each pixel of the outline's reach, so where the processor has them, sixteen go at a time.
    static void raiseRow(std::uint8_t* to, const std::uint8_t* from, int count, unsigned share) {
        const auto weight = static_cast<std::uint16_t>(std::min(share, 256u));
        int x = 0;
#if defined(__SSE2__)
        constexpr int kBlock = 16;
        const __m128i zero = _mm_setzero_si128(), weights = _mm_set1_epi16(static_cast<short>(weight));
        for (; x + kBlock <= count; x += kBlock) {
            __m128i raised = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
            // At a weight of 256 the product shifted by 8 is the byte itself, so full weight skips
            // the multiplication.
            if (weight < 256) {
                // Products of a byte and a weight of at most 255 fit in 16 bits.
                const __m128i low = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(raised, zero), weights), 8);
                const __m128i high = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(raised, zero), weights), 8);
                raised = _mm_packus_epi16(low, high);
            }
            auto* target = reinterpret_cast<__m128i*>(to + x);
            _mm_storeu_si128(target, _mm_max_epu8(_mm_loadu_si128(target), raised));
        }
#endif
        // Finishes the pixels that fill no block of sixteen, or the whole row without SSE2. A
        // value of 200 with a share of 128 gives 200 * 128 >> 8 = 100.
        for (; x < count; ++x) to[x] = std::max(to[x], static_cast<std::uint8_t>(from[x] * weight >> 8));
    }

    /// The shape grown by `radius` pixels, with a soft edge.
    Mask grown(float radius) const {
        // A separate mask, since pixels raised in place would be spread again by later offsets.
        Mask result{width, height};
        const int reach = static_cast<int>(std::ceil(radius));
        for (int dy = -reach; dy <= reach; ++dy) {
            for (int dx = -reach; dx <= reach; ++dx) {
                // Full weight up to the radius, then a fall to nothing within one pixel. With a
                // radius of 2, the offset (2, 0) weighs 256, (2, 1) weighs 195 and (2, 2) weighs
                // 43.
                const auto share =
                    static_cast<unsigned>(256 * std::clamp(radius + 1 - Vec2(dx, dy).length(), 0.0f, 1.0f));
                if (share == 0) continue;
                // Rows and columns that stay inside once moved, so that the inner loop needs no checks.
                const int left = std::max(0, -dx), right = std::min(width, width - dx);
                for (int y = std::max(0, -dy); y < std::min(height, height - dy); ++y) {
                    const std::uint8_t* from = &values[static_cast<std::size_t>(y) * width + left];
                    std::uint8_t* to = &result.values[static_cast<std::size_t>(y + dy) * width + left + dx];
                    raiseRow(to, from, right - left, share);
                }
            }
        }
        return result;
    }
};

/// `fill` over `edge`, as one pixel with straight alpha.
std::uint32_t blend(Color fill, unsigned fillAlpha, Color edge, unsigned edgeAlpha) {
    // The edge shows only through what the fill leaves open, so the sum stays within 255: with
    // both at 128, the edge keeps 128 * 127 / 255 = 63 and the pixel gets 191.
    edgeAlpha = edgeAlpha * (255 - fillAlpha) / 255;
    const unsigned alpha = fillAlpha + edgeAlpha;
    // Straight alpha needs the colours weighted by their alphas and divided by the sum. Where that
    // is 0, the edge's colour is taken and the division avoided.
    const auto mix = [&](unsigned a, unsigned b) { return alpha ? (a * fillAlpha + b * edgeAlpha) / alpha : b; };
    return alpha << 24 | mix(fill.r, edge.r) << 16 | mix(fill.g, edge.g) << 8 | mix(fill.b, edge.b);
}

}  // namespace

void TextNode::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    layOut();
}

Label::Label(std::string_view text, Font font, Color color) : font_(font) {
    Node::setColor(color);
    // setText returns early for a text equal to the current one, as an empty text is in a new
    // label, so the first layout is called directly.
    text.empty() ? Label::layOut() : setText(text);
}

Size Label::measure(std::string_view text, Font font, float wrapWidth) {
    return sizeOf(font.wrap(text, wrapWidth), font);
}

void Label::setFont(Font font) {
    if (std::exchange(font_, font) != font) layOut();
}

void Label::setColor(Color color) {
    // Plain text is white and tinted when drawn; with an outline the colour is part of the picture.
    if (outlineWidth_ > 0 && color != this->color()) texture_ = nullptr;
    Node::setColor(color);
}

void Label::setOutline(Color color, float width) {
    constexpr float kWidestOutline = 8;
    outlineColor_ = color;
    outlineWidth_ = std::clamp(width, 0.0f, kWidestOutline);
    // The outline lies outside the content size, so a new one needs another picture but no layout.
    texture_ = nullptr;
}

void Label::setDimensions(Size dimensions) {
    if (std::exchange(dimensions_, dimensions) != dimensions) layOut();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
    // Alignment moves the lines within the box without changing its size, so here too only the
    // picture is dropped.
    texture_ = nullptr;
}

void Label::setMaxWidth(float width) {
    if (std::exchange(maxWidth_, width) != width) layOut();
}

void Label::layOut() {
    texture_ = nullptr;
    fitted_ = font_;
    Size size = measure(text(), font_, dimensions_.width);
    if (maxWidth_ > 0 && size.width > maxWidth_) {
        // Rounds down to half a point: a size of 24 that measures 300 wide against a limit of 210
        // would need 16.8 and gets 16.5. The text is then measured again, since its wrapping and
        // height depend on the size.
        fitted_.size = std::floor(font_.size * maxWidth_ / size.width * 2) / 2;
        size = measure(text(), fitted_, dimensions_.width);
    }
    // A positive dimension fixes its side even when the text is larger; otherwise the measured
    // text decides.
    Node::setContentSize({dimensions_.width > 0 ? dimensions_.width : size.width,
                          dimensions_.height > 0 ? dimensions_.height : size.height});
}

// Places the lines in a pixel box, the label plus `margin` on each side with y running down, and
// then crops it to what is drawn. The returned left and top say where the crop begins in that box,
// and draw() needs them to put the picture back in place.
Label::Lettering Label::rasterize(float scale, int margin) const {
    const auto pixels = [scale](float points) {
        return static_cast<int>(std::min(points * scale, kLargestTexture) + 0.5f);
    };
    const Font font(fitted_.size * scale, fitted_.bold);
    // Wraps with the unscaled font, so that the lines break where layOut() measured them, whatever
    // the pixel scale.
    const auto lines = fitted_.wrap(text(), dimensions_.width);
    const float lineHeight = fitted_.lineHeight();
    // Text taller than the box starts at its top instead of above it, and the loop below leaves
    // out lines that would begin past the bottom.
    float top = std::max(height() - lineHeight * static_cast<float>(lines.size()), 0.0f) * leadingShare(vertical_);

    struct Line {
        Image glyphs;
        int left;
        int top;
    };
    std::vector<Line> placed;
    for (const auto line : lines) {
        if (top >= height()) break;
        Image glyphs = font.rasterize(line);
        // With a share of a half, a line of 60 pixels in a box of 100 starts 20 pixels after the
        // margin. A line wider than the box gets a negative offset and hangs over.
        const int left =
            margin + static_cast<int>(static_cast<float>(pixels(width()) - glyphs.width) * leadingShare(horizontal_));
        placed.push_back({std::move(glyphs), left, margin + pixels(top)});
        top += lineHeight;
    }

    // Only the lines and the outline's reach around them are made: a label's box is often far wider than its text, and
    // the rest would be clear pixels to outline, upload and blend in every frame.
    const int boxWidth = pixels(width()) + 2 * margin, boxHeight = pixels(height()) + 2 * margin;
    int minX = boxWidth, minY = boxHeight, maxX = 0, maxY = 0;
    for (const Line& line : placed) {
        minX = std::min(minX, line.left);
        minY = std::min(minY, line.top);
        maxX = std::max(maxX, line.left + line.glyphs.width);
        maxY = std::max(maxY, line.top + line.glyphs.height);
    }
    minX = std::max(minX - margin, 0);
    minY = std::max(minY - margin, 0);
    maxX = std::min(maxX + margin, boxWidth);
    maxY = std::min(maxY + margin, boxHeight);
    // With no line placed the bounds are still crossed, and a single clear pixel stands in so that
    // the picture has a size.
    if (minX >= maxX || minY >= maxY) minX = minY = 0, maxX = maxY = 1;

    Mask fill{maxX - minX, maxY - minY};
    for (const Line& line : placed) {
        const std::uint32_t* pixel = line.glyphs.pixels.data();
        for (int y = 0; y < line.glyphs.height; ++y) {
            for (int x = 0; x < line.glyphs.width; ++x, ++pixel) {
                // Only the alpha in the top eight bits matters; the colour is added later.
                if (*pixel >> 24) fill.raise(line.left - minX + x, line.top - minY + y, *pixel >> 24);
            }
        }
    }

    Image image{fill.width, fill.height, std::vector<std::uint32_t>(fill.values.size())};
    if (outlineWidth_ > 0) {
        // Grown from all lines together, so that the outline of one line cannot cover the letters
        // of another.
        const Mask edge = fill.grown(outlineWidth_ * scale);
        // Most pixels lie clear of the text or wholly inside it, and need no mixing.
        const std::uint32_t clear = blend(color(), 0, outlineColor_, 0), solid = blend(color(), 255, outlineColor_, 0);
        std::ranges::transform(fill.values, edge.values, image.pixels.begin(), [&](unsigned inner, unsigned outer) {
            if (inner == 255) return solid;
            return inner == 0 && outer == 0 ? clear : blend(color(), inner, outlineColor_, outer);
        });
    } else {
        std::ranges::transform(fill.values, image.pixels.begin(),
                               [](unsigned alpha) { return alpha << 24 | 0xFFFFFF; });
    }
    return {std::move(image), minX, minY};
}

void Label::draw(Renderer& renderer, const Transform& toScreen) {
    if (text().empty() || opacity() == 0 || contentSize().empty() ||
        !renderer.isOnScreen(toScreen, {{}, contentSize()}))
        return;
    const float scale = renderer.pixelScale();
    // The same margin goes into rasterize() and into `border` below, or the picture would be
    // shifted. An outline of 1.5 at a scale of 2 gives 2 + 3 = 5 pixels.
    const int margin = 2 + static_cast<int>(std::ceil(outlineWidth_ * scale));
    if (!texture_ || textureScale_ != scale) {
        Lettering lettering = rasterize(scale, margin);
        texture_ = make<Texture>(std::move(lettering.image), scale);
        textureScale_ = scale;
        textureLeft_ = lettering.left;
        textureTop_ = lettering.top;
    }
    const Size size = texture_->size() * (1 / scale);
    const float border = static_cast<float>(margin) / scale;
    // Picture rows count down from the top while the node's y counts up, hence the flip: a
    // textureTop_ of 0 puts the upper edge at height() + border.
    Rect area({static_cast<float>(textureLeft_) / scale - border,
               height() + border - static_cast<float>(textureTop_) / scale - size.height},
              size);
    if (toScreen.a == scale && toScreen.d == -scale) {
        // Unscaled text lands on whole pixels, which keeps it sharp.
        const Vec2 corner = toScreen.apply(area.origin);
        // The y term has the opposite sign because toScreen flips that axis. A corner at 10.25 on
        // both axes moves by -0.25 / scale in x and +0.25 / scale in y, and lands on pixel 10 in
        // both.
        area.origin += Vec2(std::round(corner.x) - corner.x, corner.y - std::round(corner.y)) / scale;
    }
    renderer.draw(*texture_, {{}, texture_->size()}, toScreen, area,
                  {outlineWidth_ > 0 ? colors::white : color(), opacity()});
}

void GlyphLabel::layOut() {
    constexpr std::size_t kLongestCharacter = 4;
    line_.clear();
    float width = 0;
    for (std::size_t at = 0; at < text().size(); ++at) {
        // Tries one to four bytes, the length of a UTF-8 character, and takes the shortest match.
        // The outer loop still moves on by one byte, but the rest of a longer character matches
        // nothing as long as the keys are whole characters. A character without a glyph takes no
        // room.
        for (std::size_t length = 1; length <= kLongestCharacter; ++length) {
            const auto glyph = glyphs_.find(std::string_view(text()).substr(at, length));
            if (glyph == glyphs_.end()) continue;
            // Points into glyphs_, so the entries must stay in place for as long as this line is
            // in use.
            line_.push_back(&glyph->second);
            width += glyph->second.advance;
            break;
        }
    }
    setContentSize({width, lineHeight_});
}

void GlyphLabel::draw(Renderer& renderer, const Transform& toScreen) {
    float x = 0;
    // Without a texture the subclasses here add no glyphs, so the line is empty and texture_ is
    // not dereferenced.
    for (const Glyph* glyph : line_) {
        const Size size = glyph->source.size;
        // Each glyph is centred in its advance and hangs from the top of the line: a picture 16
        // wide with an advance of 20 has 2 on either side.
        const Rect area({x + (glyph->advance - size.width) / 2, lineHeight_ - size.height}, size);
        renderer.draw(*texture_, glyph->source, toScreen, area, {color(), opacity()});
        x += glyph->advance;
    }
}

AtlasLabel::AtlasLabel(std::string_view text, std::string_view image, Size cell, char first) {
    cut(image, cell, first);
    setText(text);
}

AtlasLabel::AtlasLabel(std::string_view text, std::string_view description) {
    if (const auto root = loadXml(description); root && !root->attribute("first").empty()) {
        const auto cell = root->numbers("cell", 2);
        cut(pathBeside(root->attribute("image"), description), {cell[0], cell[1]}, root->attribute("first").front());
    }
    setText(text);
}

void AtlasLabel::cut(std::string_view image, Size cell, char first) {
    texture_ = textureCache().load(image);
    // Without a picture or a cell with an area, the table stays empty and the label draws nothing.
    if (!texture_ || cell.empty()) return;
    lineHeight_ = cell.height;
    Rect source({}, cell);
    // The picture is one row of equal cells for consecutive character codes, and ends with the
    // last whole cell or short of '~'. At a width of 160, cells 16 wide from '0' on give '0' to
    // '9'.
    for (char character = first; character < '~' && source.maxX() <= texture_->size().width; ++character) {
        glyphs_[std::string(1, character)] = {source, cell.width};
        source.origin.x += cell.width;
    }
}

BitmapLabel::BitmapLabel(std::string_view text, std::string_view fontFile) {
    const auto root = loadXml(fontFile);
    if (root) texture_ = textureCache().load(pathBeside(root->attribute("image"), fontFile));
    if (texture_) {
        lineHeight_ = root->number("height");
        for (const XmlElement& glyph : root->children) {
            const auto rect = glyph.numbers("rect", 4);
            // The advance is separate from the rectangle's width, so glyphs may be spaced wider or
            // closer than their pictures. If a character is listed twice, the later entry holds.
            glyphs_[std::string(glyph.attribute("char"))] = {{rect[0], rect[1], rect[2], rect[3]},
                                                             glyph.number("advance")};
        }
    }
    setText(text);
}

}  // namespace qiv
