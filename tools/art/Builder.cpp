/*
 * Turns an art script into the pictures, sheets, animations, fonts, sounds and documents of the
 * content folder. The script hands each output element to build, which picks the builder by the
 * element's name. A builder paints or synthesises from the element's attributes, packs several
 * images into one sheet where needed, and writes a description beside the picture. Values that
 * change from one pass to the next, such as the slice, frame or character, reach the attributes
 * through the element's shared variables, so they must be set before an attribute that uses them
 * is read.
 */
#include "tools/art/Builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "tools/art/Packer.h"
#include "tools/art/Painter.h"
#include "tools/art/Synth.h"

namespace qiv::art {
namespace {

namespace fs = std::filesystem;

// Works on its own copy of the path and swaps only the last ending: "hero.xml" with ".plist" gives
// "hero.plist".
fs::path withEnding(fs::path file, const char* ending) {
    return file.replace_extension(ending);
}

std::string rectOf(const Area& area) {
    return fmt::format("{} {} {} {}", area.x, area.y, area.width, area.height);
}

// Stops at a misplaced or misspelt child, which would otherwise be painted as if it were the
// expected one.
void expectName(const Element& element, std::string_view name) {
    if (element.name() != name) throw Error(fmt::format("expected <{}>", name));
}

/// Where the element's file goes; its folder exists afterwards.
fs::path outputFile(const Element& element, const fs::path& content) {
    fs::path file = content / element.text("file");
    fs::create_directories(file.parent_path());
    return file;
}

/// The ink and one clear pixel around it, for the edge to fade into. Never empty.
Area trimmedArea(const Image& image) {
    return image.grown(image.inkArea(), 1);
}

// Collects named frames and packs them into one picture when saved. The three lists run in
// parallel: entry i of each belongs to the same frame, so they must grow together.
class Sheet {
public:
    /// `attributes` go into the frame's description as they are.
    void add(const std::string& name, const Image& image, const std::string& attributes) {
        // Checked before anything is stored, so a refused frame leaves the three lists equally
        // long.
        if (std::ranges::count(names_, name) > 0) throw Error(fmt::format("two frames are named '{}'", name));
        names_.push_back(name);
        images_.push_back(image);
        attributes_.push_back(attributes);
    }

    void save(const fs::path& description, const fs::path& picture) const {
        const Packed packed = pack(images_);
        // The description gives the picture by file name without a folder, so both files have to
        // lie side by side.
        std::string xml = fmt::format("<sheet image=\"{}\">\n", escapeXml(picture.filename().string()));
        // The areas come back in the order in which the images were given. The attributes follow
        // the rect directly and unescaped, so they must begin with a space and be valid XML
        // already.
        for (std::size_t i = 0; i < names_.size(); ++i)
            xml += fmt::format("  <frame name=\"{}\" rect=\"{}\"{}/>\n", escapeXml(names_[i]), rectOf(packed.areas[i]),
                               attributes_[i]);
        packed.image.save(picture);
        writeFile(description, xml + "</sheet>\n");
    }

private:
    std::vector<std::string> names_;
    std::vector<Image> images_;
    std::vector<std::string> attributes_;
};

void buildPicture(const Element& element, const fs::path& content) {
    const Image image = paint(element, element.pair("size"));
    // A count below 1 is taken as 1. The width is rounded down: 100 pixels in 3 slices make strips
    // of 33, and the last column belongs to none.
    const int slices = std::max(element.integer("slices", 1), 1), width = image.width() / slices;
    for (int i = 0; i < slices; ++i) {
        const Variables::Block block(element.variables());
        // Counts from 1 and is set before the file name is read, so the name can contain the
        // slice. With a fixed name each strip would overwrite the one before.
        element.variables().set("slice", i + 1.0);
        image.cut({i * width, 0, width, image.height()}).save(outputFile(element, content));
    }
}

std::string readInsets(const Element& frame) {
    if (!frame.has("insets")) return "";
    const auto insets = frame.numbers("insets");
    // Too few numbers are repeated in turn: "4" gives 4 4 4 4, and "4 8" gives 4 8 4 8.
    const auto side = [&insets](std::size_t i) { return insets[i % insets.size()]; };
    // The leading space separates this from the rect that Sheet writes before it.
    return fmt::format(" insets=\"{} {} {} {}\"", side(0), side(1), side(2), side(3));
}

void buildSheet(const Element& element, const fs::path& content) {
    Sheet sheet;
    element.forEachLeaf([&sheet](const Element& frame) {
        expectName(frame, "frame");
        sheet.add(frame.text("name"), paint(frame, frame.pair("size")), readInsets(frame));
    });
    const fs::path file = outputFile(element, content);
    sheet.save(file, withEnding(file, ".png"));
}

/// One animation file: its description, its sheet and, when it has an anchor, its ".pos" file.
class AnimationFile {
public:
    explicit AnimationFile(const Element& element)
        : size_(element.pair("size")),
          anchor_(element.has("anchor") ? std::optional(element.pair("anchor")) : std::nullopt),
          flips_(element.number("flips", 0) != 0),
          // The game draws the frames of a JPEG sheet additively.
          ending_(element.number("additive", 0) != 0 ? ".jpg" : ".png") {}

    // Paints the frames of one animation and appends its description to the text that save wraps
    // up later. The sheet is shared by all animations of the file, so animation names must differ,
    // or their frames would clash in Sheet.
    void add(const Element& animation) {
        expectName(animation, "animation");
        const std::string name = animation.text("name");
        const int count = animation.integer("frames", 1);
        animations_ += fmt::format("  <animation>\n    <name>{}</name>\n    <delay>{}</delay>\n", escapeXml(name),
                                   animation.number("delay", 0.1));
        for (int i = 0; i < count; ++i) {
            const Variables::Block block(animation.variables());
            animation.variables().set("frame", 1.0 * i);
            // With 4 frames t runs 0, 0.25, 0.5, 0.75 and stops short of 1, so a loop does not
            // show the same picture twice in a row. The next variable, u, runs 0, 1/3, 2/3, 1 and
            // does reach the end; its lower limit of 1 avoids 0/0 for a single frame.
            animation.variables().set("t", 1.0 * i / count);
            animation.variables().set("u", i / std::max(count - 1.0, 1.0));
            // The number is padded to three digits so that names sort in the order of the frames,
            // which the offsets in the ".pos" file depend on: "run_010" comes after "run_009".
            addFrame(fmt::format("{}_{:03}{}", name, i, ending_), paint(animation, size_));
        }
        animations_ += "  </animation>\n";
    }

    void save(const fs::path& file) const {
        // The sheet, its picture and the ".pos" file take their names from the main file, so its
        // own ending must be none of theirs.
        const fs::path sheet = withEnding(file, ".plist");
        sheet_.save(sheet, withEnding(file, ending_));
        writeFile(file, fmt::format("<animations>\n  <plist>{}</plist>\n{}</animations>\n",
                                    escapeXml(sheet.filename().string()), animations_));
        // Without an anchor the offsets are already in the sheet, put there by addFrame.
        if (!anchor_) return;
        std::string positions =
            fmt::format("{:.0f},{:.0f}\n{:.0f},{:.0f}\n{}\n", size_.x, size_.y, anchor_->x, anchor_->y, areas_.size());
        // The lines carry no names; an offset is matched to its frame by position alone.
        for (const auto& [name, area] : areas_) positions += fmt::format("{},{}\n", area.x, area.y);
        writeFile(withEnding(file, ".pos"), positions);
    }

private:
    /// A frame's place on the canvas is told once: by the ".pos" file where there is one, otherwise by the sheet.
    void addFrame(const std::string& name, const Image& image) {
        Area area = trimmedArea(image);
        if (flips_) {
            // The game flips a frame where it stands, so only one that is centred keeps its feet in place.
            area.x = std::min(area.x, image.width() - area.x - area.width);
            area.width = image.width() - 2 * area.x;
        }
        const std::string trim =
            fmt::format(" size=\"{} {}\" trim=\"{} {}\"", image.width(), image.height(), area.x, area.y);
        sheet_.add(name, image.cut(area), anchor_ ? "" : trim);
        areas_[name] = area;
        animations_ += fmt::format("    <spriteFrame>{}</spriteFrame>\n", escapeXml(name));
    }

    Point size_;
    std::optional<Point> anchor_;
    bool flips_;
    const char* ending_;
    Sheet sheet_;
    std::string animations_;
    std::map<std::string, Area> areas_;  ///< by frame name, the order in which the game hands out offsets
};

void buildAnimations(const Element& element, const fs::path& content) {
    AnimationFile animations(element);
    element.forEachLeaf([&animations](const Element& animation) { animations.add(animation); });
    animations.save(outputFile(element, content));
}

/// Paints the element once for each character of its "range", with `char` set.
std::map<char, Image> paintCharacters(const Element& element, std::string_view usualRange, Point size) {
    const std::string range = element.text("range", usualRange);
    // The ends are inclusive and may be equal. Keeping the last one at '~' or below also lets the
    // loop end, as the character after it still fits a signed char.
    if (range.size() != 2 || range[0] < ' ' || range[0] > range[1] || range[1] > '~')
        throw Error("'range' is the first and the last ASCII character");
    std::map<char, Image> images;
    for (char character = range[0]; character <= range[1]; ++character) {
        const Variables::Block block(element.variables());
        element.variables().set("char", std::string(1, character));
        images.emplace(character, paint(element, size));
    }
    return images;
}

// Puts equal cells side by side, so that a character's place follows from its code. The usual
// range "+9" has 15 cells, with the signs before the digits; '0' is the sixth and starts at 5
// times the cell width.
void buildDigits(const Element& element, const fs::path& content) {
    const auto cells = paintCharacters(element, "+9", element.pair("size"));
    const auto& [first, firstCell] = *cells.begin();
    const int width = firstCell.width(), height = firstCell.height();
    const Image row(width * static_cast<int>(cells.size()), height);
    for (const auto& [character, cell] : cells)
        for (int y = 0; y < height; ++y) std::copy_n(&cell.at(0, y), width, &row.at((character - first) * width, y));
    const fs::path file = outputFile(element, content), picture = withEnding(file, ".png");
    row.save(picture);
    // When the named file is itself the ".png", the picture is all that is wanted; a description
    // would overwrite it.
    if (file == picture) return;
    writeFile(file, fmt::format("<atlas image=\"{}\" cell=\"{} {}\" first=\"{}\"/>\n",
                                escapeXml(picture.filename().string()), width, height, escapeXml({&first, 1})));
}

// Cuts each character to the columns that hold ink but keeps the full height, so that all glyphs
// share one baseline. The canvas is twice as wide as high, which leaves room for wide letters.
void buildFont(const Element& element, const fs::path& content) {
    const int height = static_cast<int>(element.number("height")), spacing = element.integer("spacing", 0);
    const auto cells = paintCharacters(element, " ~", {2.0 * height, 1.0 * height});
    std::vector<Image> glyphs;
    for (const auto& [character, cell] : cells) {
        const Area ink = cell.inkArea();
        // A character without ink, such as the space, gets a width of its own. The spacing is
        // taken off because it is added again to the advance: height 32 and spacing 2 give width 6
        // and advance 8.
        glyphs.push_back(cell.cut({ink.x, 0, ink.empty() ? height / 4 - spacing : ink.width, height}));
    }
    const Packed packed = pack(glyphs);
    const fs::path file = outputFile(element, content), picture = withEnding(file, ".png");
    std::string xml =
        fmt::format("<font image=\"{}\" height=\"{}\">\n", escapeXml(picture.filename().string()), height);
    // The glyphs were packed in the order of this map, so the areas can be walked in step with it.
    for (auto area = packed.areas.begin(); const auto& [character, cell] : cells) {
        xml += fmt::format("  <glyph char=\"{}\" rect=\"{}\" advance=\"{}\"/>\n", escapeXml({&character, 1}),
                           rectOf(*area), area->width + spacing);
        ++area;
    }
    packed.image.save(picture);
    writeFile(file, xml + "</font>\n");
}

void buildSound(const Element& element, const fs::path& content) {
    writeFile(outputFile(element, content), synthesise(element));
}

// Copies a tag with its children, working out the parts in braces. An attribute called "tag"
// replaces the element's name and is not copied itself, which allows a computed name. Escaping
// comes after interpolation, so that computed text cannot break the XML either.
std::string copyXml(const Tag& tag, Variables& variables) {
    const std::string name = tag.find("tag") ? interpolate(*tag.find("tag"), variables) : tag.name;
    std::string xml = "<" + name;
    for (const auto& [attribute, text] : tag.attributes)
        if (attribute != "tag") xml += fmt::format(" {}=\"{}\"", attribute, escapeXml(interpolate(text, variables)));
    xml += ">\n";
    for (const Tag& child : tag.children) xml += copyXml(child, variables);
    return xml + "</" + name + ">\n";
}

void buildDocument(const Element& element, const fs::path& content) {
    // The enclosing element is not written, so its one child becomes the root, of which an XML
    // file has exactly one.
    if (element.tag().children.size() != 1) throw Error("a document holds one root element");
    writeFile(outputFile(element, content), copyXml(element.tag().children.front(), element.variables()));
}

// A new kind of output needs an entry here; build refuses any name it does not find.
const std::map<std::string_view, void (*)(const Element&, const fs::path&)> kOutputs{
    {"picture", buildPicture}, {"sheet", buildSheet}, {"animations", buildAnimations}, {"digits", buildDigits},
    {"font", buildFont},       {"sound", buildSound}, {"document", buildDocument}};

}  // namespace

std::vector<fs::path> build(const fs::path& source, const fs::path& library, const fs::path& content) {
    Script script(library);
    script.run(source, [&content](const Element& element) {
        const auto output = kOutputs.find(element.name());
        if (output == kOutputs.end())
            throw Error(fmt::format("<{}> is neither an output nor a symbol", element.name()));
        output->second(element, content);
    });
    return script.files();
}

}  // namespace qiv::art
