/*
 * Paints mountains, mist and grain into images smaller than the box they will be stretched over.
 * renderWash picks the painter by element name; mountains build a list of random peaks and paint
 * them one over another, while mist and grain share one noise loop and differ in the function that
 * turns noise into strength. The randomness comes from the element's seed, so the order in which
 * numbers are drawn is part of the picture.
 */
#include "tools/art/Washes.h"

#include <algorithm>

namespace qiv::art {
namespace {

/// Soft washes are computed coarsely: stretching them costs nothing to the eye.
Image canvasFor(const Box& box, double coarseness) {
    // Rounding up keeps a partly filled last pixel: a width of 100 at coarseness 1.5 gives 67
    // pixels.
    return {static_cast<int>(std::ceil(box.width / coarseness)), static_cast<int>(std::ceil(box.height / coarseness))};
}

struct Peak {
    double centre, halfWidth, height;
    int seed;
};

/// Dark along the ridge, creased by strokes that fan out from the summit, and dissolving into haze at the foot.
void paintPeak(const Image& image, const Peak& peak, const Colour& ink, const Colour& haze) {
    // A peak may reach past either side of the image, so its columns are cut to those that exist.
    const int left = std::max(0, static_cast<int>(peak.centre - peak.halfWidth));
    const int right = std::min(image.width(), static_cast<int>(peak.centre + peak.halfWidth));
    const double foot = image.height(), summit = foot - peak.height;
    RoughNoise cliffs(peak.seed), creases(peak.seed + 5);
    Noise shrubs(peak.seed);
    const auto sideAt = [&peak](double x) { return (x - peak.centre) / peak.halfWidth; };
    const auto ridgeAt = [&](double x) {
        const double side = sideAt(x);
        const double bell = std::pow(smoothStep(1, 0, std::abs(side)), 1.15);
        const double crags = cliffs(side * 4.5, 0) * 0.34 + shrubs(x / 4.0, 0) * 0.012;
        return foot - peak.height * bell * (0.654 + crags);
    };
    for (int x = left; x < right; ++x) {
        const double side = sideAt(x), before = ridgeAt(x), after = ridgeAt(x + 1);
        // A steep ridge crosses several pixels of a column, and must fade over all of them not to look stepped.
        const double ridge = std::min(before, after), edge = 1 + std::abs(after - before);
        for (int y = std::max(0, static_cast<int>(ridge)); y < image.height(); ++y) {
            // Depth counts pixels below the ridge, from the pixel's lower edge: a ridge at 10.3
            // gives row 10 a depth of 0.7, which serves as its coverage on a flat ridge. Descent
            // runs from 0 at the summit to 1 at the foot.
            const double depth = y + 1 - ridge, descent = (y - summit) / peak.height;
            // Dividing by the descent makes the strokes fan out: side is scaled by about 15.6 at
            // the summit, but by about 4.8 at the foot.
            const double crease = creases(side * 7 / (descent + 0.45), descent * 3.2);
            const double shade = smoothStep(0.42, 0.62, crease) * 0.2 + 0.28 / (1 + depth / 5) + side * 0.12;
            Colour colour = mix(haze, ink, std::clamp(0.86 - descent * 0.62 + shade, 0.0, 1.0));
            // This replaces the mixed alpha, so the haze's own alpha has no effect. The crease
            // term roughens the fade, and shrinks to nothing at the foot.
            colour.a = ink.a * std::min(depth / edge, 1.0) *
                       smoothStep(1, 0.62, descent + (0.5 - crease) * (1 - descent) * 0.5);
            image.at(x, y).cover(colour);
        }
    }
}

Image renderMountains(const Element& element, const Colour& ink) {
    const Box box = element.box();
    const Image image = canvasFor(box, 1.5);
    const Colour haze = element.has("haze") ? toColour(element.value("haze")) : mix(ink, {1, 1, 1, 1}, 0.75);
    const int seed = element.integer("seed", 1);
    // At least one peak, because the spacing divides by the count. A box 500 wide gets two by
    // default.
    const int count = std::max(1, element.integer("peaks", static_cast<int>(box.width / 170)));
    const double spread = element.number("spread", 1), spacing = 1.0 * image.width() / count;
    Random random(static_cast<std::uint32_t>(seed));
    std::vector<Peak> peaks;
    for (int i = 0; i < count; ++i) {
        const double height = image.height() * (count == 1 ? 1 : random.between(0.45, 1));
        // The braces fix the order of the draws, centre before half-width; changing it changes the
        // picture for a given seed. Seeds ten apart leave room for the 5 that paintPeak adds for
        // creases.
        peaks.push_back({spacing * (i + random.between(0.15, 0.85)),
                         spread * (spacing * 0.5 + height * random.between(0.35, 0.7)), height, seed * 100 + i * 10});
    }
    // The tallest go first, so that lower peaks are painted in front of them.
    std::ranges::sort(peaks, std::greater{}, &Peak::height);
    for (const Peak& peak : peaks) paintPeak(image, peak, ink, haze);
    return image;
}

/// A wash of ink whose strength is `strength(noise, x, y)`, x and y running from 0 to 1.
Image renderNoise(const Element& element, const Colour& ink, Point cell, auto strength) {
    if (element.has("cell")) cell = element.pair("cell");
    // An eighth of the smaller cell side still resolves the noise: mist's 60 gives 7.5, held to 6,
    // and grain's 6 gives 0.75, raised to 1.5.
    const double coarseness = std::clamp(std::min(cell.x, cell.y) / 8, 1.5, 6.0);
    const Image image = canvasFor(element.box(), coarseness);
    // Noise cells per pixel, so that the pattern keeps its size in the box whatever the
    // coarseness. The lower bound prevents division by zero.
    const Point step{coarseness / std::max(cell.x, 0.5), coarseness / std::max(cell.y, 0.5)};
    RoughNoise noise(element.integer("seed", 1));
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double density = noise(x * step.x, y * step.y);
            const double alpha = strength(density, (x + 0.5) / image.width(), (y + 0.5) / image.height());
            if (alpha > 0) image.at(x, y).cover({ink.r, ink.g, ink.b, ink.a * alpha});
        }
    }
    return image;
}

}  // namespace

bool isWash(const Element& element) {
    return element.name() == "mountains" || element.name() == "mist" || element.name() == "grain";
}

// A name other than mountains or grain is painted as mist, so callers ask isWash first.
Image renderWash(const Element& element, const Colour& ink) {
    if (element.name() == "mountains") return renderMountains(element, ink);
    if (element.name() == "grain")
        return renderNoise(element, ink, {6, 6},
                           [](double density, double, double) { return smoothStep(0.35, 0.8, density); });
    // The tiny addition keeps the two edges of the smooth step apart when there is no taper.
    const double taper = element.number("taper", 0) + 1e-9;
    return renderNoise(element, ink, {260, 60}, [taper](double density, double x, double y) {
        const double band = smoothStep(0, 0.5, std::min(y, 1 - y)) * smoothStep(0, taper, std::min(x, 1 - x));
        // The band also shifts the noise, by +0.09 at full band and -0.21 near none, so the mist
        // breaks into patches towards its edges instead of only growing paler.
        return band * smoothStep(0.2, 0.75, density + (band - 0.7) * 0.3);
    });
}

}  // namespace qiv::art
