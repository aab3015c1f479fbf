#pragma once

#include <map>
#include <span>
#include <string_view>
#include <vector>

namespace qiv {

class TableRow;

/// Which of two rows with the same key a table keeps.
enum class Repeats { FirstWins, LastWins };

/// How title rows divide a file. They are not handed to the table.
enum class Sections {
    None,
    /// A title is a row that does not begin with a digit; the runs of other rows count from 1.
    DigitRuns,
    /// Every row that does not begin with a digit opens the next section; the rows before the first are section 0.
    AfterTitles,
    /// The same, for rows that begin with "[".
    AfterBrackets,
};

/// The reading rules of one table.
struct TableFormat {
    std::string_view file;
    std::size_t leastFields = 0;  ///< A shorter row is dropped, even a title.
    int headerLines = 1;
    Repeats repeats = Repeats::FirstWins;
    Sections sections = Sections::None;
};

/// The reader of the comma-separated files under "data/". Blank lines are not counted, and there is no quoting.
///
/// A loaded table is read-only: the pointers and spans that it hands out stay valid until it is closed. A look-up that
/// finds nothing gives null, or an empty span.
class ConfigTable {
public:
    virtual ~ConfigTable() = default;

    virtual const TableFormat& format() const = 0;
    /// Empties the table, so that it can be loaded again.
    virtual void close() = 0;

    /// False, with the table unchanged, when the file cannot be read.
    bool loadFile(std::string_view path);
    void loadText(std::string_view text);

    /// The lines read so far, rejected ones included.
    int rowCount() const { return rowCount_; }

protected:
    ConfigTable() = default;
    ConfigTable(ConfigTable&&) = default;
    ConfigTable& operator=(ConfigTable&&) = default;

    /// Takes one row that is neither header nor title and has at least `leastFields()` fields.
    virtual void parseRow(const TableRow& row) = 0;
    /// Called after the last line of a file.
    virtual void parseFinish() {}
    virtual std::size_t leastFields() const { return format().leastFields; }

    int section() const { return section_; }

    /// Files a record by the table's rule for repeated keys, and returns whether the key is new.
    template <class Map>
    bool store(Map& map, typename Map::key_type key, typename Map::mapped_type record) const {
        if (format().repeats == Repeats::LastWins) return map.insert_or_assign(key, std::move(record)).second;
        return map.try_emplace(key, std::move(record)).second;
    }

    template <class Map, class Key>
    static const typename Map::mapped_type* lookUp(const Map& map, const Key& key) {
        const auto entry = map.find(key);
        return entry != map.end() ? &entry->second : nullptr;
    }

    template <class Record>
    static const Record* lookUp(const std::vector<Record>& list, int index) {
        return index >= 0 && index < std::ssize(list) ? &list[static_cast<std::size_t>(index)] : nullptr;
    }

    template <class Record>
    static std::span<const Record> lookUpList(const std::map<int, std::vector<Record>>& lists, int key) {
        const auto* list = lookUp(lists, key);
        return list ? std::span<const Record>(*list) : std::span<const Record>();
    }

    /// The first of `records` that `matches`, or null.
    template <class Range, class Predicate>
    static auto firstOf(Range&& records, Predicate matches) -> decltype(&*records.begin()) {
        for (auto& record : records) {
            if (matches(record)) return &record;
        }
        return nullptr;
    }

private:
    void parseLine(std::string_view line);
    /// Moves on through the sections, and returns whether the row is a title.
    bool followSections(const TableRow& row);

    int rowCount_ = 0;
    int section_ = 0;
    bool inDigitRun_ = false;
};

/// The base of a table `Self` that states its reading rules as `Self::kFormat`.
template <class Self>
class Table : public ConfigTable {
public:
    const TableFormat& format() const final { return Self::kFormat; }
    void close() final { static_cast<Self&>(*this) = Self(); }
};

/// A table that files its records under a key.
template <class Self, class Record, class Key = int>
class KeyedTable : public Table<Self> {
public:
    /// Every record, in ascending order of keys.
    const std::map<Key, Record>& rows() const { return rows_; }

protected:
    const Record* find(const Key& key) const { return ConfigTable::lookUp(rows_, key); }

    std::map<Key, Record> rows_;
};

}  // namespace qiv
