#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The packed little-endian wire format.
//
// A record lists its fields once, in `void fields(auto& wire) { wire(a, b, c); }`, and that list is run with a
// `WireReader` to decode and with a `WireWriter` to encode. A field is an integer, a bool, an enum, another record,
// a `std::array` of these, or one of the shapes in `qiv::field`.
namespace qiv {

using WireBytes = std::vector<std::uint8_t>;
using WireView = std::span<const std::uint8_t>;

inline constexpr std::size_t kNameFieldSize = 22;

/// What is left of `text` in a field of `fieldSize` bytes, whose last two bytes never carry text.
constexpr std::string_view cutToField(std::string_view text, std::size_t fieldSize = kNameFieldSize) {
    return text.substr(0, fieldSize - 2);
}

namespace field {

/// GB18030 text in a zero-padded field of `size` bytes; a reader keeps at most `limit` bytes of it.
struct Text {
    std::string& value;
    std::size_t size;
    std::size_t limit = size;
};

/// GB18030 text behind a signed 16-bit length; a reader keeps at most `limit` bytes of it.
struct CountedText {
    std::string& value;
    std::size_t limit;
};

/// GB18030 text behind a 32-bit length; a reader takes what there is when the length overstates it.
struct LongText {
    std::string& value;
};

/// Bytes that are written as zero and never looked at, so they may be missing at the end of a message.
struct Unused {
    std::size_t size;
};

/// A byte that tells layouts apart; a reader fails on any other value.
struct Tag {
    std::uint8_t value;
};

/// A count, then that many records.
template <class Record, class Count = std::uint8_t>
struct Counted {
    std::vector<Record>& records;
};

/// A count byte, then room for `capacity` records, of which the first `count` are in use.
template <class Record>
struct Slots {
    std::vector<Record>& records;
    std::size_t capacity;
};

inline Text text(std::string& value, std::size_t size) {
    return {value, size};
}

inline Text name(std::string& value) {
    return {value, kNameFieldSize};
}

/// A name that is read no further than it can be sent, so that it still means the same player in a request.
inline Text cutName(std::string& value) {
    return {value, kNameFieldSize, kNameFieldSize - 2};
}

constexpr Unused unused(std::size_t size) {
    return {size};
}

template <class Count = std::uint8_t, class Record>
Counted<Record, Count> counted(std::vector<Record>& records) {
    return {records};
}

template <class Record>
Slots<Record> slots(std::vector<Record>& records, std::size_t capacity) {
    return {records, capacity};
}

}  // namespace field

template <class T>
concept WireScalar = std::integral<T> || std::is_enum_v<T>;

/// Reads fields, never beyond the bytes it was given. After the first field that does not fit, `ok()` is false.
class WireReader {
public:
    explicit WireReader(WireView bytes) : bytes_(bytes) {}

    void operator()(auto&&... fields) { (read(fields), ...); }

    /// Guards an optional part: true when at least `size` more bytes follow.
    [[nodiscard]] bool follows(std::size_t size, bool /*written*/ = true) const { return remaining() >= size; }

    /// Guards an optional part at a fixed offset: goes there when the bytes reach beyond it.
    [[nodiscard]] bool seek(std::size_t offset);

    [[nodiscard]] bool ok() const { return ok_; }

private:
    [[nodiscard]] std::size_t remaining() const { return bytes_.size() - position_; }
    WireView take(std::size_t size);
    std::uint64_t takeInteger(std::size_t size);

    template <WireScalar T>
    void read(T& value) {
        value = static_cast<T>(takeInteger(sizeof(T)));
    }

    template <class Record>
    requires requires(Record& record, WireReader& wire) { record.fields(wire); }
    void read(Record& record) { record.fields(*this); }

    template <class T, std::size_t N>
    void read(std::array<T, N>& values) {
        for (T& value : values) read(value);
    }

    // The count is never trusted with an allocation: the list grows only as records really arrive.
    template <class Record, class Count>
    void read(field::Counted<Record, Count> list) {
        list.records.clear();
        for (auto left = takeInteger(sizeof(Count)); left > 0 && ok_; --left) read(list.records.emplace_back());
    }

    template <class Record>
    void read(field::Slots<Record> list) {
        const auto used = static_cast<std::size_t>(takeInteger(1));
        list.records.resize(list.capacity);
        for (Record& record : list.records) read(record);
        list.records.resize(std::min(used, list.capacity));
    }

    void read(field::Text text);
    void read(field::CountedText text);
    void read(field::LongText text);
    void read(field::Unused gap);
    void read(field::Tag tag);

    WireView bytes_;
    std::size_t position_ = 0;
    bool ok_ = true;
};

/// Writes fields. A list is cut at what its count can say.
class WireWriter {
public:
    void operator()(auto&&... fields) { (write(fields), ...); }

    /// Guards an optional part: true when it is to be `written`.
    [[nodiscard]] static bool follows(std::size_t /*size*/, bool written = true) { return written; }

    /// Guards an optional part at a fixed offset: pads up to it, unless it is already behind.
    [[nodiscard]] bool seek(std::size_t offset);

    [[nodiscard]] WireBytes release() { return std::move(bytes_); }

private:
    void putInteger(std::uint64_t value, std::size_t size);
    void putBytes(std::string_view bytes);

    template <WireScalar T>
    void write(T value) {
        putInteger(static_cast<std::uint64_t>(value), sizeof(T));
    }

    template <class Record>
    requires requires(Record& record, WireWriter& wire) { record.fields(wire); }
    void write(Record& record) { record.fields(*this); }

    template <class T, std::size_t N>
    void write(std::array<T, N>& values) {
        for (T& value : values) write(value);
    }

    template <class Record, class Count>
    void write(field::Counted<Record, Count> list) {
        const std::size_t count = std::min<std::size_t>(list.records.size(), std::numeric_limits<Count>::max());
        putInteger(count, sizeof(Count));
        for (std::size_t i = 0; i < count; ++i) write(list.records[i]);
    }

    template <class Record>
    void write(field::Slots<Record> list) {
        putInteger(std::min(list.records.size(), list.capacity), 1);
        Record empty{};
        for (std::size_t i = 0; i < list.capacity; ++i) write(i < list.records.size() ? list.records[i] : empty);
    }

    void write(field::Text text);
    void write(field::CountedText text);
    void write(field::LongText text);
    void write(field::Unused gap);
    void write(field::Tag tag);

    WireBytes bytes_;
};

/// The bytes of one record, without a message header.
template <class Record>
WireBytes pack(Record record) {
    WireWriter wire;
    wire(record);
    return wire.release();
}

}  // namespace qiv
