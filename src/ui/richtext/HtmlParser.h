#pragma once

#include "ui/richtext/ExternalEventButton.h"
#include "ui/richtext/HtmlPieces.h"

namespace qiv {

/// Lays rich-text mark-up out once, as labels, sprites and name buttons, downward from its own origin.
/// docs/content.md describes the mark-up; a player's words must go through `escapeMarkup`.
class HtmlParser final : public Node {
public:
    /// Lines are 2 points higher than `size`, unless they are tight.
    static Ref<HtmlParser> createParserHtml(std::string_view text, int width, int size, Color color,
                                            bool tightLines = false, HtmlButtonCallback callback = {});
    /// In white, at size 24.
    static Ref<HtmlParser> createParserHtml(std::string_view text, int width, bool tightLines = false,
                                            HtmlButtonCallback callback = {});
    HtmlParser(int width, int size, Color color, bool tightLines, HtmlButtonCallback callback);

    /// Lays out further mark-up from the first line on; what is there already stays.
    void setHtmlText(std::string_view text);
    /// For the buttons made from now on.
    void setExternalEventCallBack(HtmlButtonCallback callback) { callback_ = std::move(callback); }

    /// From the origin down to the bottom of the last line.
    float getHtmlParserHeight() const { return static_cast<float>(-y_); }
    /// The used width of the last line.
    float getHtmlParserRealWidth() const { return static_cast<float>(x_); }

    static Color getColor3B(int index);

private:
    void layOut(const HtmlPiece& piece);
    void layOutRun(std::string_view text, int size, Color color, bool plain);
    void layOutImage(std::string_view frameName);
    void append(Ref<Node> node);
    void newLine();

    int width_;
    int defaultSize_;
    Color defaultColor_;
    int lineHeight_;
    HtmlButtonCallback callback_;
    int x_ = 0;
    int y_ = 0;
};

}  // namespace qiv
