/*
 * Draws a tree of elements onto an image through cairo. paint sets up the canvas and the
 * variables, and Painter walks the tree: draw saves cairo's state, applies transform and style,
 * and then goes straight to the canvas, through a group for opacity, or onto a separate layer for
 * effects that need finished pixels. The three routes meet in drawPlain, which recurses into
 * children. Transform, operator and clip come back with cairo_restore, but the current path does
 * not, so shapes clear it themselves.
 */
#include "tools/art/Painter.h"

#include <fmt/format.h>

#include <algorithm>
#include <numbers>

#include "tools/art/Shapes.h"
#include "tools/art/Washes.h"

namespace qiv::art {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;
using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;
using Path = std::unique_ptr<cairo_path_t, decltype(&cairo_path_destroy)>;

/// What a group hands down to its elements.
struct Style {
    Value fill{std::in_place_type<Colour>};
    Value stroke{std::in_place_type<Colour>};
    double strokeWidth = 1;
};

Style readStyle(const Element& element, const Style& inherited) {
    Style style = inherited;
    if (element.has("fill")) style.fill = element.value("fill");
    if (element.has("stroke")) {
        const auto stroke = element.list("stroke");
        style.stroke = stroke[0];
        if (stroke.size() > 1) style.strokeWidth = toNumber(stroke[1]);
    }
    return style;
}

cairo_operator_t readBlend(const Element& element) {
    static const std::map<std::string, cairo_operator_t> kBlends{
        {"over", CAIRO_OPERATOR_OVER},         {"add", CAIRO_OPERATOR_ADD},   {"erase", CAIRO_OPERATOR_DEST_OUT},
        {"multiply", CAIRO_OPERATOR_MULTIPLY}, {"atop", CAIRO_OPERATOR_ATOP}, {"under", CAIRO_OPERATOR_DEST_OVER}};
    const auto blend = kBlends.find(element.text("blend", "over"));
    if (blend == kBlends.end()) throw Error(fmt::format("unknown blend '{}'", element.text("blend")));
    return blend->second;
}

// Lists the effects that work on finished pixels. drawLayer reads the same five; a name absent
// here would take no effect unless another of them stood beside it.
bool needsLayer(const Element& element) {
    const auto has = [&element](const char* attribute) { return element.has(attribute); };
    return std::ranges::any_of(std::array{"blur", "glow", "shadow", "outline", "tint"}, has);
}

Pattern makePattern(const Gradient& gradient, const Box& box) {
    Pattern pattern(gradient.kind == Gradient::Kind::Radial ? cairo_pattern_create_radial(0.5, 0.5, 0, 0.5, 0.5, 0.5)
                    : gradient.kind == Gradient::Kind::Down ? cairo_pattern_create_linear(0, 0, 0, 1)
                                                            : cairo_pattern_create_linear(0, 0, 1, 0),
                    cairo_pattern_destroy);
    for (const auto& [position, colour] : gradient.stops)
        cairo_pattern_add_color_stop_rgba(pattern.get(), position, colour.r, colour.g, colour.b, colour.a);
    cairo_matrix_t toUnitSquare;
    // Maps drawing coordinates onto the unit square: with x = 10 and width = 20, 30 becomes 1. The
    // lower bound of 0.1 keeps a straight line's flat box from dividing by zero.
    cairo_matrix_init_scale(&toUnitSquare, 1 / std::max(box.width, 0.1), 1 / std::max(box.height, 0.1));
    cairo_matrix_translate(&toUnitSquare, -box.x, -box.y);
    cairo_pattern_set_matrix(pattern.get(), &toUnitSquare);
    return pattern;
}

class Painter {
public:
    explicit Painter(const Image& canvas) : canvas_(canvas), context_(cairo_create(canvas.surface()), cairo_destroy) {
        cairo_set_tolerance(cairo(), 0.2);
        cairo_set_line_cap(cairo(), CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cairo(), CAIRO_LINE_JOIN_ROUND);
    }

    void drawChildren(const Element& parent, const Style& style) {
        parent.forEachChild([&](const Element& child) { draw(child, style); });
    }

private:
    cairo_t* cairo() const { return context_.get(); }

    void draw(const Element& element, const Style& inherited) {
        const double opacity = element.number("opacity", 1);
        if (opacity <= 0) return;
        cairo_save(cairo());
        if (transform(element)) {
            const Variables::Block block(element.variables());
            element.applySize();
            const Style style = readStyle(element, inherited);
            // Left alone where no blend is given, so children drawn straight to this context keep
            // their parent's operator.
            if (element.has("blend")) cairo_set_operator(cairo(), readBlend(element));
            if (needsLayer(element))
                drawLayer(element, style, opacity);
            else if (opacity < 1)
                drawFaded(opacity, [&] { drawPlain(element, style); });
            else
                drawPlain(element, style);
        }
        cairo_restore(cairo());
        // A cairo context keeps its first error and ignores later drawing, so one check after the
        // element is enough.
        if (const auto status = cairo_status(cairo())) throw Error(cairo_status_to_string(status));
    }

    /// False when the element shrinks to nothing.
    bool transform(const Element& element) {
        if (element.name() == "scatter")
            cairo_translate(cairo(), toNumber(*element.variables().find("x")),
                            toNumber(*element.variables().find("y")));
        // cairo applies the latest transform to the points first: scale and skew act around the
        // element's own origin, then it turns, then it moves.
        if (element.has("at")) {
            const Point at = element.pair("at");
            cairo_translate(cairo(), at.x, at.y);
        }
        if (element.has("rotate")) cairo_rotate(cairo(), element.number("rotate") * kDegree);
        if (element.has("skew")) {
            // x becomes x - y * tan(skew). As y points down, a skew of 45 moves the point (0, -10)
            // to (10, -10), leaning the top to the right.
            const cairo_matrix_t slant{1, 0, -std::tan(element.number("skew") * kDegree), 1, 0, 0};
            cairo_transform(cairo(), &slant);
        }
        if (!element.has("scale")) return true;
        const Point scale = element.pair("scale");
        // A scale of zero would put the context into an error state. Negative factors pass and
        // mirror the element.
        if (std::abs(scale.x * scale.y) < 1e-5) return false;
        cairo_scale(cairo(), scale.x, scale.y);
        return true;
    }

    void drawPlain(const Element& element, const Style& style) {
        if (element.isGroup()) return drawChildren(element, style);
        if (isWash(element)) return drawImage(renderWash(element, toColour(style.fill)), element.box());
        if (element.name() == "emoji") return drawEmoji(element);
        traceShape(cairo(), element);
        // A letter's contour goes behind it, or it would eat the thin strokes.
        const bool strokeFirst = element.name() == "text";
        // Doubled because an opaque fill then covers the inner half: a width of 3 is drawn as 6
        // and leaves 3 outside the letter.
        if (strokeFirst) stroke(style, 2);
        if (element.name() != "line" && element.name() != "curve" && setPaint(style.fill)) cairo_fill_preserve(cairo());
        if (!element.tag().children.empty()) drawInside(element);
        if (!strokeFirst) stroke(style, 1);
        cairo_new_path(cairo());
    }

    void stroke(const Style& style, double widthFactor) {
        if (!setPaint(style.stroke)) return;
        cairo_set_line_width(cairo(), style.strokeWidth * widthFactor);
        cairo_stroke_preserve(cairo());
    }

    /// Draws a shape's children clipped to the current path, and keeps that path.
    void drawInside(const Element& shape) {
        // Clipping consumes the path and cairo_restore does not bring it back, so a copy is put
        // back under the same matrix.
        const Path outline(cairo_copy_path(cairo()), cairo_path_destroy);
        cairo_save(cairo());
        cairo_clip(cairo());
        // The children start from a fresh style and do not inherit the shape's fill.
        drawChildren(shape, {});
        cairo_restore(cairo());
        cairo_append_path(cairo(), outline.get());
    }

    /// False when there is nothing to paint with.
    bool setPaint(const Value& paint) {
        if (const auto* gradient = std::get_if<Gradient>(&paint)) {
            double left = 0, top = 0, right = 0, bottom = 0;
            // The gradient spans the bounding box of the current path, so the path has to be
            // traced before the paint is set.
            cairo_path_extents(cairo(), &left, &top, &right, &bottom);
            cairo_set_source(cairo(), makePattern(*gradient, {left, top, right - left, bottom - top}).get());
            return true;
        }
        const Colour colour = toColour(paint);
        cairo_set_source_rgba(cairo(), colour.r, colour.g, colour.b, colour.a);
        return colour.a > 0;
    }

    void drawEmoji(const Element& element) {
        const Image emoji = renderEmoji(element.text("text"));
        // Fits the longer side to the font size: 128 by 64 at font 32 gives a scale of 0.25 and a
        // box of 32 by 16 centred on the origin.
        const double scale = element.number("font") / std::max(emoji.width(), emoji.height());
        const double width = emoji.width() * scale, height = emoji.height() * scale;
        drawImage(emoji, {-width / 2, -height / 2, width, height});
    }

    void drawImage(const Image& image, const Box& box) {
        cairo_save(cairo());
        cairo_translate(cairo(), box.x, box.y);
        cairo_scale(cairo(), box.width / image.width(), box.height / image.height());
        cairo_set_source_surface(cairo(), image.surface(), 0, 0);
        // Repeats the border pixels when scaling; otherwise the edges would blend with
        // transparency. It applies to the source just set, so it follows that call.
        cairo_pattern_set_extend(cairo_get_source(cairo()), CAIRO_EXTEND_PAD);
        cairo_rectangle(cairo(), 0, 0, image.width(), image.height());
        cairo_fill(cairo());
        cairo_restore(cairo());
    }

    void drawFaded(double opacity, const std::function<void()>& drawContent) {
        // Overlapping parts fade as one picture. The group has its own state: its content starts
        // with the over operator, and the element's operator returns for the final paint.
        cairo_push_group(cairo());
        cairo_set_operator(cairo(), CAIRO_OPERATOR_OVER);
        drawContent();
        cairo_pop_group_to_source(cairo());
        cairo_paint_with_alpha(cairo(), opacity);
    }

    /// Draws the element apart, so that its effects see it as one silhouette.
    void drawLayer(const Element& element, const Style& style, double opacity) {
        cairo_matrix_t matrix;
        cairo_get_matrix(cairo(), &matrix);
        // The mean scale, from the determinant: 2 across and 8 down give 4. It turns effect
        // lengths into pixels.
        const double zoom = std::sqrt(std::abs(matrix.xx * matrix.yy - matrix.xy * matrix.yx));
        const Image layer(canvas_.width(), canvas_.height());
        Painter painter(layer);
        cairo_set_matrix(painter.cairo(), &matrix);
        // Not draw, which would apply the transform a second time and enter drawLayer again
        // without end.
        painter.drawPlain(element, style);

        const double blur = element.number("blur", 0) * zoom;
        std::vector<Halo> halos;
        double reach = 0;
        // Also the drawing order, so an outline covers a glow and a glow covers a shadow.
        for (const std::string_view kind : {"shadow", "glow", "outline"}) {
            if (!element.has(kind)) continue;
            halos.push_back(readHalo(element, kind, zoom));
            reach = std::max(reach, halos.back().radius);
        }
        const Area ink = layer.inkArea();
        if (ink.empty()) return;
        // Leaves room for the blurs to spread; the 2 makes up for truncated fractions. Halo
        // offsets need none, as they shift the finished silhouette.
        const Area area = layer.grown(ink, static_cast<int>(blur + reach) + 2);
        Image content = layer.cut(area);
        if (element.has("tint")) {
            const auto tint = element.list("tint", 2);
            content.tint(toColour(tint[0]), toNumber(tint[1]));
        }
        content.blur(blur);

        // The content is already in canvas pixels, so the element's matrix must not act again;
        // draw restores it afterwards.
        cairo_identity_matrix(cairo());
        cairo_translate(cairo(), area.x, area.y);
        const auto compose = [&] {
            for (const Halo& halo : halos) drawHalo(content, halo);
            cairo_set_source_surface(cairo(), content.surface(), 0, 0);
            cairo_paint(cairo());
        };
        if (opacity < 1)
            drawFaded(opacity, compose);
        else
            compose();
    }

    /// A blurred silhouette behind an element. The higher its gain, the harder its edge.
    struct Halo {
        Colour colour;
        double radius;
        Point offset;
        int gain;
    };

    static Halo readHalo(const Element& element, std::string_view kind, double zoom) {
        const auto values = element.list(kind, 2);
        const auto length = [&](std::size_t i) { return i < values.size() ? toNumber(values[i]) * zoom : 0; };
        // An outline of 2 at zoom 1 blurs by 3, and the gain of 10 makes alpha 26 and above solid.
        if (kind == "outline") return {toColour(values[0]), length(1) * 1.5, {}, 10};
        return {toColour(values[0]), length(1), {length(2), length(3)}, kind == "glow" ? 2 : 1};
    }

    void drawHalo(const Image& content, const Halo& halo) {
        // A real copy: blurring a plain Image copy would blur the content too.
        Image silhouette = content.cut({0, 0, content.width(), content.height()});
        silhouette.blur(halo.radius);
        for (Pixel& pixel : silhouette.pixels())
            pixel.a = static_cast<std::uint8_t>(std::min(pixel.a * halo.gain, 255));
        setPaint(halo.colour);
        cairo_mask_surface(cairo(), silhouette.surface(), halo.offset.x, halo.offset.y);
    }

    Image canvas_;
    Context context_;
};

}  // namespace

// The canvas is rounded to whole pixels, while w and h keep the exact size. On return they are
// forgotten, but the random stream stays where drawing left it.
Image paint(const Element& element, Point size) {
    const Image canvas(static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y)));
    const Variables::Block block(element.variables());
    element.variables().set("w", size.x);
    element.variables().set("h", size.y);
    // A picture must not change because another was added before it.
    element.variables().random = Random();
    Painter(canvas).drawChildren(element, {});
    return canvas;
}

}  // namespace qiv::art
