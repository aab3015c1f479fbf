// The data files that a downloaded resource pack may replace: every table, the four property files, and the formats
// that the texts hold.
#include <algorithm>
#include <memory>

#include "configs/ConfigCenter.h"
#include "configs/ConfigTable.h"
#include "tests/fuzz/support/Fuzzing.h"
#include "util/Format.h"
#include "util/I18N.h"

namespace {

constexpr const char* kPropertyFiles[] = {"I18N/label.property", "I18N/enum.property", "I18N/error.property",
                                          "I18N/scripts.property"};

/// The texts are loaded afresh from a set in which one file is the input, and read as the game reads them.
void readTexts(qiv::fuzz::FuzzInput& input) {
    using namespace qiv;
    fuzz::restoreContent();
    fuzz::replaceContent(kPropertyFiles[input.choose(std::size(kPropertyFiles))], input.rest());
    I18N::preInit();
    for (int index : {-1, 0, 1, 7, 300}) {
        (void)I18N::getRankName(index);
        (void)I18N::getQianghuaName(index * 3);
        (void)I18N::getGroupShortName(index);
    }
    (void)I18N::getGenderName(true);
    (void)I18N::getGenderName(false);
    (void)tr("STRING_UNKNOWN");
}

/// The text as a format, and so are its last few cuts: a format ends wherever its line does. Each stands alone in
/// a buffer of its own size, so that a formatter that reads past the end is caught.
void format(std::string_view text) {
    using namespace qiv;
    constexpr std::size_t kCuts = 8;
    for (std::size_t end = text.size() - std::min(text.size(), kCuts); end <= text.size(); ++end) {
        const auto exact = std::make_unique<char[]>(end);
        std::copy_n(text.data(), end, exact.get());
        const std::string_view cut(exact.get(), end);
        (void)formatText(cut);
        (void)formatText(cut, 7, "text", -2.5);
        (void)formatText(cut, "a", std::int64_t{-8589934593}, 0u, 1.0e300, "b", 'c');
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qiv;
    fuzz::startEngine();
    fuzz::FuzzInput input(data, size);
    const std::vector<ConfigTable*> tables = ConfigCenter::sharedConfigCenter().all();
    const std::size_t choice = input.choose(tables.size() + 2);
    if (choice < tables.size()) {
        tables[choice]->close();
        tables[choice]->loadText(input.rest());
    } else if (choice == tables.size()) {
        readTexts(input);
    } else {
        format(input.rest());
    }
    return 0;
}
