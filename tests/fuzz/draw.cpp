// What a downloaded resource pack could bring that is drawn: pictures, PNG or JPEG, headers and bodies alike, layouts
// and rich text, each on the screen for a frame that the real renderer draws. A picture is shown as the game shows
// them: as it is, mirrored, stretched with fixed borders, and scaled.
#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "tests/fuzz/support/Fuzzing.h"

namespace {

enum class Kind : std::uint8_t { Png, Jpeg, Layout, RichText, Count };

void drawPicture(const std::string& name, std::string_view contents) {
    using namespace qiv;
    fuzz::replaceContent(name, contents);
    {
        const Ref<SpriteFrame> frame = picture(name);
        if (frame) {
            const auto shown = make<Node>();
            shown->setPosition(director().visibleSize().center());
            shown->addChild(make<Sprite>(frame));
            const auto mirrored = make<Sprite>(frame);
            mirrored->setFlipX(true);
            shown->addChild(mirrored);
            const auto stretched = make<NineSlice>(frame);
            stretched->setContentSize({300, 120});
            shown->addChild(stretched);
            const auto scaled = make<Sprite>(frame);
            scaled->setScale(0.37f);
            shown->addChild(scaled);
            fuzz::drawFrameWith(*shown);
        }
    }
    // The next input's picture of the same name is read afresh, as after a change of the pack.
    fuzz::restoreContent();
    director().step();
    director().purgeCachedData();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qiv;
    fuzz::startStage();
    fuzz::FuzzInput input(data, size);
    switch (static_cast<Kind>(input.choose(static_cast<std::size_t>(Kind::Count)))) {
        case Kind::Png:
            drawPicture("images/fuzzed.png", input.rest());
            break;
        case Kind::Jpeg:
            drawPicture("images/fuzzed.jpg", input.rest());
            break;
        case Kind::Layout:
            fuzz::drawLayout(input.rest());
            break;
        case Kind::RichText:
            fuzz::drawRichText(input);
            break;
        case Kind::Count:
            break;
    }
    return 0;
}
