/*
 * Turns bytes into fields and back, one field shape at a time. The reader gets its values through
 * `take`, which checks the bounds and records a failure in `ok_`; nothing sets that flag back, so
 * one check after the last field is enough. The writer only appends.
 */
#include "protocol/Wire.h"

namespace qiv {
namespace {

std::string textUpToZero(WireView bytes, std::size_t limit) {
    // `first` must not be asked for more bytes than the view has, hence the `min`.
    bytes = bytes.first(std::min(bytes.size(), limit));
    return {bytes.begin(), std::ranges::find(bytes, 0)};
}

}  // namespace

bool WireReader::seek(std::size_t offset) {
    if (!ok_ || offset >= bytes_.size()) return false;
    position_ = offset;
    return true;
}

WireView WireReader::take(std::size_t size) {
    if (size > remaining()) {
        ok_ = false;
        // Going to the end makes later values fail as well, instead of decoding from the wrong
        // place; numbers then become 0 and texts empty.
        position_ = bytes_.size();
        return {};
    }
    const WireView taken = bytes_.subspan(position_, size);
    position_ += size;
    return taken;
}

std::uint64_t WireReader::takeInteger(std::size_t size) {
    std::uint64_t value = 0;
    unsigned shift = 0;
    for (const std::uint8_t byte : take(size)) {
        // The lowest byte comes first: E8 03 gives 0xE8 + (0x03 << 8) = 1000. The byte is widened
        // before the shift, since shifts reach 56 bits.
        value |= std::uint64_t{byte} << shift;
        shift += 8;
    }
    return value;
}

void WireReader::read(field::Text text) {
    text.value = textUpToZero(take(text.size), text.limit);
}

void WireReader::read(field::CountedText text) {
    std::int16_t length = 0;
    read(length);
    // A negative length counts as 0. All `length` bytes are consumed even if `limit` keeps fewer,
    // so the next field starts in the right place.
    text.value = textUpToZero(take(length > 0 ? static_cast<std::size_t>(length) : 0), text.limit);
}

void WireReader::read(field::LongText text) {
    std::uint32_t length = 0;
    // With fewer than four bytes left the length stays 0, which gives an empty text and no
    // failure.
    if (follows(sizeof length)) read(length);
    text.value = textUpToZero(take(std::min<std::size_t>(length, remaining())), length);
}

void WireReader::read(field::Unused gap) {
    position_ += std::min(gap.size, remaining());
}

void WireReader::read(field::Tag tag) {
    if (takeInteger(1) != tag.value) ok_ = false;
}

bool WireWriter::seek(std::size_t offset) {
    if (offset < bytes_.size()) return false;
    bytes_.resize(offset);
    return true;
}

void WireWriter::putInteger(std::uint64_t value, std::size_t size) {
    for (std::size_t i = 0; i < size; ++i) bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

void WireWriter::putBytes(std::string_view bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

// The terminator sits in the last byte but one; the last byte keeps whatever an over-long text has there.
void WireWriter::write(field::Text text) {
    std::string padded = text.value.substr(0, text.value.find('\0'));
    padded.resize(text.size);
    // The field must have at least 2 bytes. In one of 22, text fills bytes 0 to 19 and byte 20
    // ends it.
    padded[text.size - 2] = '\0';
    putBytes(padded);
}

void WireWriter::write(field::CountedText text) {
    const auto bytes = std::string_view(text.value).substr(0, std::numeric_limits<std::int16_t>::max());
    putInteger(bytes.size(), sizeof(std::int16_t));
    putBytes(bytes);
}

void WireWriter::write(field::LongText text) {
    putInteger(text.value.size(), sizeof(std::uint32_t));
    putBytes(text.value);
}

void WireWriter::write(field::Unused gap) {
    bytes_.resize(bytes_.size() + gap.size);
}

void WireWriter::write(field::Tag tag) {
    write(tag.value);
}

}  // namespace qiv
