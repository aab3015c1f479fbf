// Rich-text mark-up, as chat lines, notices and alerts carry it, laid out at any width and drawn.
#include "tests/fuzz/support/Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qiv;
    fuzz::startStage();
    fuzz::FuzzInput input(data, size);
    fuzz::drawRichText(input);
    return 0;
}
