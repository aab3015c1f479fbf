#pragma once

#include <string>

namespace qiv::test {

/// Files that open as a JPEG and are something else behind their header, which a decoder that guessed the format from
/// the content would take for what they go on as.
///
/// The start of a JPEG whose frame claims 257 x 257 pixels, and then, still inside that frame's segment and with no
/// zero byte before it, a vector picture of `side` x `side` filled by a rectangle of its size.
std::string svgBehindAJpegHeader(int side);

/// A JPEG whose frame, found by walking the markers by their lengths, claims 16 x 16 pixels, while a decoder that
/// hunts for the next marker byte by byte finds a whole JPEG of 64 x 48 inside a segment that the walk skips.
std::string jpegLargerThanItsHeader();

}  // namespace qiv::test
