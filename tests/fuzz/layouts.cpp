// A layout file, as a downloaded resource pack could bring one, read with the game's own skin and shown for a frame.
#include "engine/Director.h"
#include "engine/Xml.h"
#include "engine/layout/LayoutLoader.h"
#include "tests/fuzz/support/Fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qiv;
    fuzz::startStage();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // The loader's name is the code's to give; here it is whatever the file's root says, so that the file is read.
    const auto xml = parseXml(text, "fuzzed layout");
    if (!xml) return 0;
    const std::string* loader = xml->find("loader");
    const std::string loaderName = loader ? *loader : xml->name;
    if (loaderName.empty()) return 0;

    fuzz::replaceContent("UIRES/Fuzzed.ccbi", text);
    const Ref<Node> root = LayoutLoader<Node>::load("UIRES/Fuzzed.ccbi", loaderName);
    if (!root) return 0;
    director().runningScene()->addChild(root);
    director().step();
    root->removeFromParent();
    return 0;
}
