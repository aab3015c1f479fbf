/*
 * Turns shape elements into the current cairo path, and emoji into images. traceShape looks the
 * element's name up in kShapes and calls a tracer, which reads its attributes and adds to the path
 * without filling or stroking it. Point lists pass through readPoints and, for curves, blobs and
 * brushes, through smoothed before they become straight segments. Text and emoji share layOut, but
 * text becomes an outline while an emoji is drawn in its own colours.
 */
#include "tools/art/Shapes.h"

#include <fmt/format.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <numbers>

namespace qiv::art {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr const char* kTextFont = "WenQuanYi Micro Hei";
constexpr const char* kEmojiFont = "Noto Color Emoji";
constexpr double kEmojiFontSize = 109;

std::vector<Point> readPoints(const Element& element) {
    const auto numbers = element.numbers("points", 4);
    if (numbers.size() % 2 != 0) throw Error("'points' needs pairs of numbers");
    std::vector<Point> points;
    for (std::size_t i = 0; i < numbers.size(); i += 2) points.push_back({numbers[i], numbers[i + 1]});
    return points;
}

/// Samples a Catmull-Rom spline through the points. A point written twice makes a corner.
std::vector<Point> smoothed(const std::vector<Point>& points, bool closed) {
    constexpr int kSteps = 10;
    const int count = static_cast<int>(points.size());
    const auto point = [&](int i) {
        // Beyond the ends, a closed curve wraps round, so that -1 is the last point, and an open
        // one repeats its end point.
        return points[static_cast<std::size_t>(closed ? (i + count) % count : std::clamp(i, 0, count - 1))];
    };
    std::vector<Point> samples{points.front()};
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        // The doubled pair adds no samples itself, but it still serves as outer point to the spans
        // beside it. That straightens their approach and makes the corner.
        if (point(i).x == point(i + 1).x && point(i).y == point(i + 1).y) continue;
        for (int step = 1; step <= kSteps; ++step) {
            const auto along = [&, t = 1.0 * step / kSteps](double Point::*axis) {
                const double a = point(i - 1).*axis, b = point(i).*axis, c = point(i + 1).*axis, d = point(i + 2).*axis;
                // This gives b at t = 0 and c at t = 1, so the curve passes through the written
                // points. With a = b = 0 and c = d = 10, t = 0.5 gives 5. Steps start at 1 because
                // b is already the last sample.
                return b + t / 2 * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a)));
            };
            samples.push_back({along(&Point::x), along(&Point::y)});
        }
    }
    return samples;
}

void traceThrough(cairo_t* cairo, const std::vector<Point>& points, bool closed) {
    // With no current point, cairo_line_to acts as a move, so the first point needs no special
    // case after the path has been cleared.
    for (const Point& point : points) cairo_line_to(cairo, point.x, point.y);
    if (closed) cairo_close_path(cairo);
}

void traceRect(cairo_t* cairo, const Element& element) {
    const auto [x, y, width, height] = element.box();
    // Limited to half the shorter side, so that the corners cannot overlap: a 100 by 40 box with a
    // radius of 30 gets 20.
    const double radius = std::min({element.number("radius", 0), width / 2, height / 2});
    if (radius <= 0) return cairo_rectangle(cairo, x, y, width, height);
    // Cairo joins each arc to the end of the one before with a straight line, which supplies the
    // sides.
    cairo_arc(cairo, x + width - radius, y + radius, radius, -kPi / 2, 0);
    cairo_arc(cairo, x + width - radius, y + height - radius, radius, 0, kPi / 2);
    cairo_arc(cairo, x + radius, y + height - radius, radius, kPi / 2, kPi);
    cairo_arc(cairo, x + radius, y + radius, radius, kPi, 1.5 * kPi);
    cairo_close_path(cairo);
}

void traceCircle(cairo_t* cairo, const Element& element) {
    const Point radius = element.pair("r");
    // Scaling by zero would put the cairo context into an error state, so a vanishing circle
    // leaves the path empty.
    if (radius.x <= 0.001 || radius.y <= 0.001) return;
    const Point angles = element.has("angles") ? element.pair("angles") : Point{0, 360};
    cairo_save(cairo);
    cairo_scale(cairo, radius.x, radius.y);
    cairo_arc(cairo, 0, 0, 1, angles.x * kPi / 180, angles.y * kPi / 180);
    if (!element.has("angles")) cairo_close_path(cairo);
    // Restoring brings back the matrix but keeps the path, so a later stroke is not stretched
    // along with an ellipse.
    cairo_restore(cairo);
}

void traceStar(cairo_t* cairo, const Element& element) {
    const Point radius = element.pair("r");
    const int rays = element.integer("rays", 5);
    for (int i = 0; i < 2 * rays; ++i) {
        // Corners alternate between the two radii, half a ray apart: five rays give ten corners at
        // steps of 36 degrees. Sine and negative cosine put the first one straight up.
        const double reach = i % 2 == 0 ? radius.x : radius.y, angle = i * kPi / rays;
        cairo_line_to(cairo, reach * std::sin(angle), -reach * std::cos(angle));
    }
    cairo_close_path(cairo);
}

/// The outline of a stroke whose width changes along its way.
void traceBrush(cairo_t* cairo, const Element& element) {
    const auto spine = smoothed(readPoints(element), false);
    auto widths = element.numbers("width");
    // A single width swells and tapers: 10 becomes 0, 8, 10, 7, 0.
    if (widths.size() == 1) widths = {0, widths[0] * 0.8, widths[0], widths[0] * 0.7, 0};
    const std::size_t last = spine.size() - 1;
    // When the points all coincide, smoothed returns one sample, which has no direction to follow.
    if (last == 0) return;
    std::vector<Point> outline(2 * spine.size());
    for (std::size_t i = 0; i <= last; ++i) {
        const Point before = spine[i == 0 ? 0 : i - 1], after = spine[std::min(i + 1, last)];
        const double angle = std::atan2(after.y - before.y, after.x - before.x);
        // Maps the sample to a position among the widths. With five widths and last = 20, sample 7
        // is at 1.4, so it lies 40% of the way from widths[1] to widths[2]. Capping the key lets
        // the final sample use the last pair with a fraction of 1.
        const double place = static_cast<double>(i * (widths.size() - 1)) / static_cast<double>(last);
        const std::size_t key = std::min(static_cast<std::size_t>(place), widths.size() - 2);
        const double half = std::lerp(widths[key], widths[key + 1], place - static_cast<double>(key)) / 2;
        const Point side{-half * std::sin(angle), half * std::cos(angle)};
        // One edge fills the array from the front and the other from the back, so reading it in
        // order goes down one side and returns along the other.
        outline[i] = {spine[i].x + side.x, spine[i].y + side.y};
        outline[outline.size() - 1 - i] = {spine[i].x - side.x, spine[i].y - side.y};
    }
    traceThrough(cairo, outline, true);
}

void traceSegment(cairo_t* cairo, char command, const std::vector<double>& n) {
    if (command == 'M') return cairo_move_to(cairo, n[0], n[1]);
    if (command == 'L') return cairo_line_to(cairo, n[0], n[1]);
    if (command == 'C') return cairo_curve_to(cairo, n[0], n[1], n[2], n[3], n[4], n[5]);
    Point from;
    cairo_get_current_point(cairo, &from.x, &from.y);
    // Cairo has only cubic curves, so a quadratic one is raised: its control points lie two thirds
    // of the way from either end to the written one. From 0 by 30 to 60, they are 20 and 40.
    cairo_curve_to(cairo, (from.x + 2 * n[0]) / 3, (from.y + 2 * n[1]) / 3, (n[2] + 2 * n[0]) / 3,
                   (n[3] + 2 * n[1]) / 3, n[2], n[3]);
}

void tracePath(cairo_t* cairo, const Element& element) {
    const std::string data = element.text("d");
    char command = 'M';
    std::vector<double> numbers;
    for (std::string_view item : splitList(data)) {
        if (std::string_view("MLQCZ").find(item.front()) != std::string_view::npos) {
            // A command that comes too early leaves the loop with `command` still naming the
            // unfinished one, so the check below reports both this case and data that ends short.
            if (!numbers.empty()) break;
            command = item.front();
            item.remove_prefix(1);
            if (command == 'Z') cairo_close_path(cairo);
            // A letter may stand alone or be joined to its first number, as in M10.
            if (item.empty()) continue;
        }
        numbers.push_back(toNumber(evaluate(item, element.variables())));
        if (numbers.size() < (command == 'C' ? 6U : command == 'Q' ? 4U : 2U)) continue;
        traceSegment(cairo, command, numbers);
        numbers.clear();
        // Further pairs after a move are lines, so M 0 0 10 0 draws one. Other commands stay in
        // force until the next letter.
        if (command == 'M') command = 'L';
    }
    if (!numbers.empty()) throw Error(fmt::format("a path's {} lacks numbers", command));
}

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

Layout layOut(cairo_t* cairo, const std::string& text, const char* family, double size, bool bold) {
    Layout layout(pango_cairo_create_layout(cairo), g_object_unref);
    const std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)> font(
        pango_font_description_new(), pango_font_description_free);
    pango_font_description_set_family(font.get(), family);
    // An absolute size is in canvas units, so the text does not change with the font map's
    // resolution.
    pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
    pango_font_description_set_weight(font.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout.get(), font.get());
    pango_layout_set_text(layout.get(), text.c_str(), -1);
    return layout;
}

void traceText(cairo_t* cairo, const Element& element) {
    const Layout layout =
        layOut(cairo, element.text("text"), kTextFont, element.number("font"), element.number("bold", 1) != 0);
    const std::string align = element.text("align", "centre");
    if (element.has("wrap")) pango_layout_set_width(layout.get(), element.integer("wrap", 0) * PANGO_SCALE);
    if (align == "centre") pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER);
    PangoRectangle extent;
    pango_layout_get_pixel_extents(layout.get(), nullptr, &extent);
    // Text is narrowed but not widened: an extent of 199 with a "fit" of 100 gives 0.5. The added
    // 1 avoids dividing by zero for empty text, and makes the default come out as exactly 1.
    const double squeeze = std::min(1.0, element.number("fit", extent.width + 1) / (extent.width + 1));
    cairo_save(cairo);
    cairo_scale(cairo, std::max(squeeze, 0.01), 1);
    // Puts the chosen edge or the middle at x = 0 and centres the height on y = 0. The offset is
    // in squeezed units, so alignment holds after narrowing.
    cairo_move_to(cairo,
                  -extent.x - extent.width * (align == "left"    ? 0
                                              : align == "right" ? 1
                                                                 : 0.5),
                  -extent.height / 2.0);
    pango_cairo_layout_path(cairo, layout.get());
    cairo_restore(cairo);
}

const std::map<std::string_view, void (*)(cairo_t*, const Element&)> kShapes{
    {"rect", traceRect},
    {"circle", traceCircle},
    {"star", traceStar},
    {"path", tracePath},
    {"brush", traceBrush},
    {"text", traceText},
    {"line", [](cairo_t* c, const Element& e) { traceThrough(c, readPoints(e), false); }},
    {"polygon", [](cairo_t* c, const Element& e) { traceThrough(c, readPoints(e), true); }},
    {"curve", [](cairo_t* c, const Element& e) { traceThrough(c, smoothed(readPoints(e), false), false); }},
    {"blob", [](cairo_t* c, const Element& e) { traceThrough(c, smoothed(readPoints(e), true), true); }},
};

}  // namespace

void traceShape(cairo_t* cairo, const Element& element) {
    const auto shape = kShapes.find(element.name());
    if (shape == kShapes.end()) throw Error(fmt::format("<{}> is neither a shape nor a symbol", element.name()));
    // The tracers rely on starting without a current point; a leftover path would be joined to the
    // new shape.
    cairo_new_path(cairo);
    shape->second(cairo, element);
}

Image renderEmoji(const std::string& character) {
    const Image image(160, 160);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(image.surface()), cairo_destroy);
    pango_cairo_show_layout(cairo.get(), layOut(cairo.get(), character, kEmojiFont, kEmojiFontSize, false).get());
    const Area ink = image.inkArea();
    // The cut needs some ink to work on, so a text that draws nothing is reported by name.
    if (ink.empty()) throw Error(fmt::format("no emoji '{}'", character));
    return image.cut(ink);
}

}  // namespace qiv::art
