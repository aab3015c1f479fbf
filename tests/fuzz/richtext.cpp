// Rich-text mark-up, as chat lines, notices and alerts carry it, laid out at any width.
#include "engine/Director.h"
#include "engine/Node.h"
#include "tests/fuzz/support/Fuzzing.h"
#include "ui/richtext/HtmlParser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qiv;
    fuzz::startStage();
    fuzz::FuzzInput input(data, size);
    const int width = 20 + static_cast<int>(input.choose(700));
    const int fontSize = 8 + static_cast<int>(input.choose(40));
    const bool tightLines = input.byte() % 2 == 1;
    const std::string_view text = input.rest();

    const Ref<HtmlParser> parser = HtmlParser::createParserHtml(text, width, fontSize, {255, 255, 255}, tightLines);
    if (!parser) return 0;
    // As the marquee does: the old pieces go, and the same node lays out the next text.
    parser->removeAllChildren();
    parser->setHtmlText(text);
    (void)parser->getHtmlParserHeight();
    (void)parser->getHtmlParserRealWidth();
    // On the scene for a frame, so that its name buttons take their part in the touch dispatch.
    director().runningScene()->addChild(parser);
    director().step();
    parser->removeFromParent();
    return 0;
}
