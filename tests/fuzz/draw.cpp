// What a downloaded resource pack could bring that is drawn: pictures, PNG or JPEG, headers and bodies alike, layouts
// and rich text, each on the screen for a frame that the real renderer draws. A picture is shown as the game shows
// them: as it is, mirrored, stretched with fixed borders, and scaled.
//
// A picture that takes more memory than its header lets it is a finding as much as a crash is, though it may stay far
// below the limit of the whole process: a few hundred bytes that decode as gigabytes on a phone end the game there.
// So is a picture that is drawn though it decodes to another size than its header's, however small: the texture and
// the bound were made for the header's size.
#include <SDL_image.h>
#include <sanitizer/common_interface_defs.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <optional>

#include "engine/Director.h"
#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "tests/fuzz/support/Fuzzing.h"

// The allocator's hooks, which both compilers' sanitizers have, and only one of them declares.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*onMalloc)(const volatile void*, std::size_t),
                                                         void (*onFree)(const volatile void*));
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* block);

namespace {

/// A picture's header lets it take its pixels a few times over: decoded, converted, uploaded, mirrored and cut into
/// the pieces of a stretched frame. No block of memory is larger than twice its pixels, and the decoders take at least
/// this much beside them for rows, tables and the chunks of text that a PNG may hold.
constexpr std::size_t kLeastBlockAllowed = std::size_t{16} << 20;
/// The most that a picture within the bound takes at once, with room: the largest that the bound lets through, 4096 x
/// 2048 pixels of noise (32 MB), takes 72 MB here as a PNG and 109 MB as a progressive JPEG of full colour resolution,
/// which its decoder holds whole before it writes a pixel.
constexpr std::int64_t kMostAPictureTakes = std::int64_t{256} << 20;

/// What the heap holds, by the allocator's count, and what it held when the picture was named.
std::atomic<std::int64_t> held{0};
std::atomic<std::int64_t> heldAtTheStart{0};
/// The largest block that the picture being drawn may take; 0 while none is drawn.
std::atomic<std::size_t> largestBlockAllowed{0};

/// Reports from inside the allocator, where nothing may allocate, and ends the run as a crash does.
[[noreturn]] void blowUp(const char* what) {
    (void)!write(STDERR_FILENO, what, __builtin_strlen(what));
    __sanitizer_print_stack_trace();
    std::abort();
}

void onMalloc(const volatile void*, std::size_t size) {
    const std::int64_t now = held.fetch_add(static_cast<std::int64_t>(size)) + static_cast<std::int64_t>(size);
    const std::size_t allowed = largestBlockAllowed.load();
    if (allowed == 0) return;
    if (size > allowed) blowUp("finding: a block larger than the pixels of the picture's header allow\n");
    if (now - heldAtTheStart.load() > kMostAPictureTakes) {
        blowUp("finding: a picture takes more memory than any picture within the bound\n");
    }
}

void onFree(const volatile void* block) {
    if (block) held.fetch_sub(static_cast<std::int64_t>(__sanitizer_get_allocated_size(block)));
}

/// Holds what the frame's picture takes to what its header claims while it is drawn.
class PictureWatch {
public:
    explicit PictureWatch(qiv::Size header) {
        static const bool installed = __sanitizer_install_malloc_and_free_hooks(onMalloc, onFree) != 0;
        (void)installed;
        const auto pixels = static_cast<std::size_t>(header.width) * static_cast<std::size_t>(header.height);
        heldAtTheStart = held.load();
        largestBlockAllowed = std::max(kLeastBlockAllowed, 2 * pixels * 4);
    }
    ~PictureWatch() { largestBlockAllowed = 0; }
    PictureWatch(const PictureWatch&) = delete;
    PictureWatch& operator=(const PictureWatch&) = delete;
};

/// The size that SDL's JPEG decoder gives the file's pixels, as the game decodes them; none when it cannot.
std::optional<qiv::Size> decodedJpegSize(std::string_view contents) {
    SDL_RWops* memory = SDL_RWFromConstMem(contents.data(), static_cast<int>(contents.size()));
    if (!memory) return std::nullopt;
    SDL_Surface* decoded = IMG_LoadJPG_RW(memory);
    SDL_RWclose(memory);
    if (!decoded) return std::nullopt;
    const qiv::Size size(decoded->w, decoded->h);
    SDL_FreeSurface(decoded);
    return size;
}

/// A JPEG's header need not tell the size of what follows it; the game must not draw a picture whose pixels say
/// otherwise. Asked after its frame, the texture gives the upload of that frame, or none when it was refused. The first
/// bytes tell the format, not the name, so every picture is tried as a JPEG; a PNG is turned away at its first bytes.
void checkDrawnAtItsHeader(qiv::Texture& texture, std::string_view contents) {
    const auto decoded = decodedJpegSize(contents);
    if (!decoded || *decoded == texture.size()) return;
    const qiv::Renderer* renderer = qiv::director().renderer();
    if (renderer && texture.upload(renderer->sdlRenderer(), renderer->pixelScale()).texture) {
        blowUp("finding: a picture that decodes to another size than its header's is drawn\n");
    }
}

enum class Kind : std::uint8_t { Png, Jpeg, Layout, RichText, Count };

void drawPicture(const std::string& name, std::string_view contents) {
    using namespace qiv;
    fuzz::replaceContent(name, contents);
    {
        const Ref<SpriteFrame> frame = picture(name);
        if (frame) {
            {
                const PictureWatch watch(frame->texture->size());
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
            // Outside the watch, which the target's own decoding is not for.
            checkDrawnAtItsHeader(*frame->texture, contents);
        }
    }
    // The next input's picture of the same name is read afresh, as after a change of the pack: a frame drawn without
    // it lets the renderer drop it, which the purge needs, or the next input's picture would be drawn from this one's
    // texture without being decoded.
    fuzz::restoreContent();
    director().step(/*drawing=*/true);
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
