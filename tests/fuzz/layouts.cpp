// A layout file, as a downloaded resource pack could bring one, read with the game's own skin and drawn for a frame.
#include "tests/fuzz/support/Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qiv;
    fuzz::startStage();
    fuzz::drawLayout({reinterpret_cast<const char*>(data), size});
    return 0;
}
