#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/Font.h"
#include "engine/Node.h"

namespace qiv {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// A node that shows a text, and knows its size as soon as it has the text. Anchored at its centre.
class TextNode : public Node {
public:
    const std::string& text() const { return text_; }
    void setText(std::string_view text);

protected:
    TextNode() { setAnchor(anchor::center); }
    virtual void layOut() = 0;

private:
    std::string text_;
};

/// Text in the game's typeface. It is rasterised at the screen's own resolution when it is first drawn after a change.
class Label : public TextNode {
public:
    explicit Label(std::string_view text = {}, Font font = {}, Color color = colors::white);

    /// The size that a label of this text would have.
    static Size measure(std::string_view text, Font font, float wrapWidth = 0);

    Font font() const { return font_; }
    void setFont(Font font);
    void setFontSize(float size) { setFont({size, font_.bold}); }
    void setColor(Color color) override;
    /// The outline lies outside the label's size.
    void setOutline(Color color, float width = 1);

    /// A width above 0 wraps the text and is the label's width; a height above 0 is its height and cuts what is beyond.
    void setDimensions(Size dimensions);
    Size dimensions() const { return dimensions_; }
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Top);
    /// A text that would be wider is set in a smaller size; 0 lifts the limit.
    void setMaxWidth(float width);

protected:
    void layOut() override;
    void draw(Renderer& renderer, const Transform& toScreen) override;

private:
    /// The pixels of the text and its outline, and where they lie in the label's box widened by `margin` on every side.
    struct Lettering {
        Image image;
        int left = 0;
        int top = 0;
    };
    Lettering rasterize(float scale, int margin) const;

    Font font_;
    Font fitted_;
    Size dimensions_;
    float maxWidth_ = 0;
    HAlign horizontal_ = HAlign::Left;
    VAlign vertical_ = VAlign::Top;
    Color outlineColor_ = colors::black;
    float outlineWidth_ = 0;
    Ref<Texture> texture_;
    float textureScale_ = 0;
    /// Where the texture lies in the widened box, in pixels.
    int textureLeft_ = 0;
    int textureTop_ = 0;
};

/// One line of text made of pictures, one for each character. Characters without a picture are left out.
class GlyphLabel : public TextNode {
protected:
    struct Glyph {
        Rect source;
        float advance = 0;
    };

    void layOut() override;
    void draw(Renderer& renderer, const Transform& toScreen) override;

    Ref<Texture> texture_;
    /// By the character's UTF-8 bytes.
    std::map<std::string, Glyph, std::less<>> glyphs_;
    float lineHeight_ = 0;

private:
    std::vector<const Glyph*> line_;
};

/// Takes its glyphs from a row of equal cells, in ASCII order.
class AtlasLabel : public GlyphLabel {
public:
    AtlasLabel(std::string_view text, std::string_view image, Size cell, char first);
    /// From a description: <atlas image="digits.png" cell="24 32" first="+"/>
    AtlasLabel(std::string_view text, std::string_view description);

private:
    void cut(std::string_view image, Size cell, char first);
};

/// Takes its glyphs from a ".fnt" file.
class BitmapLabel : public GlyphLabel {
public:
    BitmapLabel(std::string_view text, std::string_view fontFile);
};

}  // namespace qiv
