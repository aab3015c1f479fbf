#include "engine/Texture.h"

#include <SDL_image.h>
#include <spng.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <unordered_map>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Sdl.h"
#include "engine/Singleton.h"

namespace qiv {
namespace {

constexpr int kBytesPerPixel = 4;

int pixelsOf(float length) {
    return static_cast<int>(length);
}

/// Why a picture whose header was read could not be drawn after all.
constexpr const char* kResized = "the file has changed its size since it was first read";
constexpr const char* kGone = "the file is gone";

/// What the decoder itself takes from a header: the most that the format allows, so that what a header claims is
/// weighed against `kLargestPictureSide` and `kLargestPictureArea`, and the refusal can say what was claimed.
constexpr std::uint32_t kLargestPngSide = 0x7FFF'FFFF;
/// What a PNG decoder may take for itself, beyond the pixels that it writes into memory of ours: its rows, its inflater
/// and the chunks that it keeps. It inflates text and colour profiles as it reads the header, a megabyte of them into a
/// gigabyte, and bounds none of that, so its memory is bounded here.
constexpr std::size_t kPngDecoderBudget = std::size_t{8} << 20;

/// What the PNG decoders of this thread hold now. Each of their blocks begins with its size, which a reallocation and
/// a release must know.
thread_local std::size_t pngDecodersHold = 0;
constexpr std::size_t kBlockHeader = alignof(std::max_align_t);

std::size_t blockSize(void* pointer) {
    std::size_t size = 0;
    std::memcpy(&size, static_cast<unsigned char*>(pointer) - kBlockHeader, sizeof size);
    return size;
}

void* SPNG_CDECL budgetedRealloc(void* pointer, std::size_t size) {
    const std::size_t old = pointer ? blockSize(pointer) : 0;
    if (size > old && size - old > kPngDecoderBudget - pngDecodersHold) return nullptr;
    auto* block = static_cast<unsigned char*>(
        std::realloc(pointer ? static_cast<unsigned char*>(pointer) - kBlockHeader : nullptr, kBlockHeader + size));
    if (!block) return nullptr;
    std::memcpy(block, &size, sizeof size);
    pngDecodersHold = pngDecodersHold - old + size;
    return block + kBlockHeader;
}

void* SPNG_CDECL budgetedMalloc(std::size_t size) {
    return budgetedRealloc(nullptr, size);
}

void* SPNG_CDECL budgetedCalloc(std::size_t count, std::size_t size) {
    if (size != 0 && count > kPngDecoderBudget / size) return nullptr;
    void* pointer = budgetedMalloc(count * size);
    if (pointer) std::memset(pointer, 0, count * size);
    return pointer;
}

void SPNG_CDECL budgetedFree(void* pointer) {
    if (!pointer) return;
    pngDecodersHold -= blockSize(pointer);
    std::free(static_cast<unsigned char*>(pointer) - kBlockHeader);
}

spng_alloc budgetedAllocation{budgetedMalloc, budgetedRealloc, budgetedCalloc, budgetedFree};

/// A surface over the image's own pixels.
sdl::Surface viewOf(const Image& image) {
    return sdl::Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width,
                                                           image.height, 32, image.width * kBytesPerPixel,
                                                           sdl::kPixelFormat));
}

std::shared_ptr<SDL_Surface> shared(sdl::Surface surface) {
    return {surface.release(), SDL_FreeSurface};
}

SDL_PixelFormatEnum formatFor(bool opaque) {
    return opaque ? SDL_PIXELFORMAT_RGB888 : sdl::kPixelFormat;
}

/// The format of a picture file, told by its first bytes, which its name need not agree with.
PictureFormat formatOf(const std::filesystem::path& path) {
    constexpr unsigned char kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    constexpr unsigned char kJpeg[] = {0xFF, 0xD8};
    unsigned char start[sizeof kPng]{};
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    const std::size_t read = file ? std::fread(start, 1, sizeof start, file.get()) : 0;
    if (read == sizeof kPng && std::memcmp(start, kPng, sizeof kPng) == 0) return PictureFormat::Png;
    if (read >= sizeof kJpeg && std::memcmp(start, kJpeg, sizeof kJpeg) == 0) return PictureFormat::Jpeg;
    return PictureFormat::Other;
}

/// Whether a picture of that size may be decoded; one that may not is logged with the size that its file claims.
bool withinTheBound(std::string_view file, Size size) {
    const auto width = static_cast<std::int64_t>(size.width), height = static_cast<std::int64_t>(size.height);
    if (width <= kLargestPictureSide && height <= kLargestPictureSide && width * height <= kLargestPictureArea)
        return true;
    logError("the picture {} claims {} x {} pixels, more than a picture may have; it is not drawn", file, width,
             height);
    return false;
}

/// The game's pictures are PNGs and JPEGs, whose headers tell their size before any pixel is read. A file of any
/// other format, whatever its name, could only be weighed by decoding it, which takes the memory that weighing is
/// meant to spare, so it is not drawn.
void refuseOtherFormat(std::string_view file) {
    logError("the picture {} is neither a PNG nor a JPEG; it is not drawn", file);
}

/// A JPEG's size from the header of its frame, which comes before any of its pixels, so that the picture need not be
/// decoded before it is drawn. Null when the file is no JPEG or its markers are damaged.
std::optional<Size> jpegSize(const std::filesystem::path& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) return std::nullopt;
    const auto byte = [&] { return std::fgetc(file.get()); };
    const auto word = [&] {
        const int high = byte(), low = byte();
        return high < 0 || low < 0 ? -1 : high << 8 | low;
    };
    if (word() != 0xFFD8) return std::nullopt;
    for (;;) {
        int marker = byte();
        if (marker != 0xFF) return std::nullopt;
        // Any number of fill bytes may stand before a marker.
        while ((marker = byte()) == 0xFF) {
        }
        if (marker < 0) return std::nullopt;
        // The markers without a length: the restarts and the start of the image.
        if ((marker >= 0xD0 && marker <= 0xD8) || marker == 0x01) continue;
        const int length = word();
        if (length < 2) return std::nullopt;
        // Every start of a frame gives its size alike; 0xC4, 0xC8 and 0xCC are other tables that share the range.
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
            const int precision = byte(), height = word(), width = word();
            if (precision < 0 || height <= 0 || width <= 0) return std::nullopt;
            return Size(width, height);
        }
        if (marker == 0xD9 || marker == 0xDA || std::fseek(file.get(), length - 2, SEEK_CUR) != 0) return std::nullopt;
    }
}

/// A JPEG's pixels, decoded as a JPEG and as nothing else. A loader that guesses the format from the content would
/// take a file that opens as a JPEG and goes on as another format for that other one, at a size that no header
/// weighed: a few hundred bytes can draw a picture of gigabytes. What a decoder delivers is held to the size that the
/// header gave, which the bound and the texture were made for. Null, with the reason, when that cannot be had.
sdl::Surface decodeJpeg(const std::filesystem::path& path, Size header, std::string& why) {
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return why = SDL_GetError(), nullptr;
    SDL_ClearError();
    sdl::Surface decoded(IMG_LoadJPG_RW(file));
    SDL_RWclose(file);
    if (!decoded) {
        const std::string reason = SDL_GetError();
        why = fmt::format("its pixels cannot be decoded as a JPEG ({})", reason.empty() ? "no reason given" : reason);
        return nullptr;
    }
    if (const Size size(decoded->w, decoded->h); size != header) {
        why = fmt::format("it decodes to {} x {} pixels, not to the {} x {} of its header", decoded->w, decoded->h,
                          pixelsOf(header.width), pixelsOf(header.height));
        return nullptr;
    }
    return decoded;
}

/// The decoder writes red, green, blue and alpha bytes; the textures hold 0xAARRGGBB words.
void toArgb(std::uint32_t* pixels, std::size_t count) {
    for (std::uint32_t* pixel = pixels; pixel != pixels + count; ++pixel) {
        const std::uint32_t bytes = *pixel;
        if constexpr (std::endian::native == std::endian::little) {
            *pixel = (bytes & 0xFF00FF00) | (bytes & 0xFF) << 16 | (bytes >> 16 & 0xFF);
        } else {
            *pixel = bytes >> 8 | bytes << 24;
        }
    }
}

/// A PNG file, opened for its header and, if asked, its pixels.
class PngReader {
public:
    explicit PngReader(const std::filesystem::path& path)
        : file_(std::fopen(path.c_str(), "rb")), context_(spng_ctx_new2(&budgetedAllocation, SPNG_CTX_IGNORE_ADLER32)) {
        if (!file_ || !context_) return;
        // The checksums guard against damage in transit, which the download checks already.
        spng_set_crc_action(context_, SPNG_CRC_USE, SPNG_CRC_USE);
        spng_set_image_limits(context_, kLargestPngSide, kLargestPngSide);
        spng_ihdr header{};
        if (spng_set_png_file(context_, file_) || spng_get_ihdr(context_, &header)) return;
        spng_trns transparency{};
        const bool keyed = spng_get_trns(context_, &transparency) == 0;
        size_ = {static_cast<float>(header.width), static_cast<float>(header.height)};
        opaque_ = (header.color_type == SPNG_COLOR_TYPE_TRUECOLOR || header.color_type == SPNG_COLOR_TYPE_GRAYSCALE ||
                   header.color_type == SPNG_COLOR_TYPE_INDEXED) &&
                  !keyed;
        ok_ = true;
    }
    ~PngReader() {
        if (context_) spng_ctx_free(context_);
        if (file_) std::fclose(file_);
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;

    bool ok() const { return ok_; }
    Size size() const { return size_; }
    bool opaque() const { return opaque_; }

    /// Into rows of exactly the image's width, as 0xAARRGGBB. False, with the reason, when the pixels are damaged.
    bool decode(std::uint32_t* pixels, std::string& why) {
        const std::size_t count = static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height);
        if (!ok_) return why = "its header is damaged", false;
        if (const int error =
                spng_decode_image(context_, pixels, count * kBytesPerPixel, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS)) {
            return why = fmt::format("its pixels are damaged ({})", spng_strerror(error)), false;
        }
        toArgb(pixels, count);
        return true;
    }

private:
    std::FILE* file_;
    spng_ctx* context_;
    Size size_;
    bool opaque_ = false;
    bool ok_ = false;
};

/// What the files of pictures said of their size and transparency, kept across purges: a window names dozens of
/// pictures, and the purge before it drops their textures, which would read every file's header again.
struct PictureHeaders {
    struct Header {
        FileStamp stamp;
        PictureFormat format = PictureFormat::Other;
        Size size;
        bool opaque = false;
    };
    std::unordered_map<std::string, Header> headers;
};

std::uint64_t nextUploadSerial() {
    static std::uint64_t made = 0;
    return ++made;
}

}  // namespace

Image sdl::toImage(const Surface& surface) {
    if (!surface) return {};
    Image image{surface->w, surface->h, std::vector<std::uint32_t>(static_cast<std::size_t>(surface->w) * surface->h)};
    image.opaque = !surface->format->Amask && !surface->format->palette && !SDL_HasColorKey(surface.get());
    SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(surface.get(), nullptr, viewOf(image).get(), nullptr);
    return image;
}

Image Image::load(std::string_view file) {
    const auto path = files().fullPath(file);
    if (!path) return {};
    const PictureFormat format = formatOf(*path);
    if (format == PictureFormat::Other) return refuseOtherFormat(file), Image();
    if (format == PictureFormat::Jpeg) {
        const auto size = jpegSize(*path);
        if (!size || !withinTheBound(file, *size)) return {};
        // A picture that cannot be read is logged when it is drawn.
        std::string ignored;
        return sdl::toImage(decodeJpeg(*path, *size, ignored));
    }
    PngReader reader(*path);
    if (!reader.ok() || !withinTheBound(file, reader.size())) return {};
    Image image{pixelsOf(reader.size().width), pixelsOf(reader.size().height)};
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    image.opaque = reader.opaque();
    std::string ignored;
    return reader.decode(image.pixels.data(), ignored) ? image : Image();
}

bool Image::savePng(const std::string& path) const {
    return !pixels.empty() && IMG_SavePNG(viewOf(*this).get(), path.c_str()) == 0;
}

std::uint32_t Image::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height || pixels.empty()) return 0;
    return pixels[static_cast<std::size_t>(y) * width + x];
}

Color Image::colorAt(int x, int y) const {
    const auto channel = [pixel = at(x, y)](int shift) { return static_cast<std::uint8_t>(pixel >> shift); };
    return {channel(16), channel(8), channel(0)};
}

Texture::Texture(Image image, float density)
    : size_(image.width, image.height), opaque_(image.opaque), density_(density), image_(std::move(image)) {
    ++liveTextures_;
}

Texture::Texture(std::string file, PictureFormat format, Size size, bool opaque, std::shared_ptr<SDL_Surface> decoded)
    : file_(std::move(file)), format_(format), size_(size), opaque_(opaque), decoded_(std::move(decoded)) {
    ++liveTextures_;
}

Texture::~Texture() {
    --liveTextures_;
}

Ref<Texture> Texture::fromFile(std::string_view file) {
    const auto path = files().fullPath(file);
    if (!path) return nullptr;
    const auto stamp = FileStamp::of(*path);
    auto& headers = singleton<PictureHeaders>().headers;
    if (const auto known = headers.find(path->native()); stamp && known != headers.end()) {
        const PictureHeaders::Header& header = known->second;
        if (header.stamp == *stamp) {
            return make<Texture>(std::string(file), header.format, header.size, header.opaque, nullptr);
        }
        headers.erase(known);
    }
    const auto remember = [&](PictureFormat format, Size size, bool opaque) {
        if (stamp) headers[path->native()] = {*stamp, format, size, opaque};
    };
    const PictureFormat format = formatOf(*path);
    if (format == PictureFormat::Png) {
        const PngReader reader(*path);
        if (!reader.ok() || !withinTheBound(file, reader.size())) return nullptr;
        remember(format, reader.size(), reader.opaque());
        return make<Texture>(std::string(file), format, reader.size(), reader.opaque(), nullptr);
    }
    if (format == PictureFormat::Jpeg) {
        const auto size = jpegSize(*path);
        if (!size || !withinTheBound(file, *size)) return nullptr;
        // A JPEG has no transparency.
        remember(format, *size, true);
        return make<Texture>(std::string(file), format, *size, true, nullptr);
    }
    refuseOtherFormat(file);
    return nullptr;
}

int Texture::alphaAt(int x, int y) {
    if (!image_.pixels.empty()) return static_cast<int>(image_.at(x, y) >> 24);
    // Few textures are ever asked, so the rest need not keep their pixels twice.
    if (alpha_.pixels.empty() && !file_.empty()) {
        if (Image again = Image::load(file_); Size(again.width, again.height) == size()) alpha_ = std::move(again);
    }
    return static_cast<int>(alpha_.at(x, y) >> 24);
}

std::shared_ptr<SDL_Surface> Texture::readPixels(std::string& why) {
    if (!image_.pixels.empty()) return shared(viewOf(image_));
    if (decoded_ || file_.empty()) return decoded_;
    const auto path = files().fullPath(file_);
    if (!path) return why = kGone, nullptr;
    // The texture is made for the size that the header gave, which a file written anew since need not have; the file
    // is weighed again before it is decoded.
    if (formatOf(*path) != format_) return why = "the file has changed its format since it was first read", nullptr;
    if (format_ == PictureFormat::Jpeg) {
        if (jpegSize(*path) != size_) return why = kResized, nullptr;
        const sdl::Surface decoded = decodeJpeg(*path, size_, why);
        if (!decoded) return nullptr;
        auto converted = shared(sdl::Surface(SDL_ConvertSurfaceFormat(decoded.get(), formatFor(opaque_), 0)));
        if (!converted) why = SDL_GetError();
        return converted;
    }
    PngReader reader(*path);
    if (!reader.ok()) return why = "its header is damaged", nullptr;
    if (reader.size() != size_) return why = kResized, nullptr;
    auto surface = shared(sdl::Surface(
        SDL_CreateRGBSurfaceWithFormat(0, pixelsOf(size_.width), pixelsOf(size_.height), 32, formatFor(opaque_))));
    if (!surface) return why = SDL_GetError(), nullptr;
    if (surface->pitch != surface->w * kBytesPerPixel) return why = "its rows cannot be decoded in place", nullptr;
    return reader.decode(static_cast<std::uint32_t*>(surface->pixels), why) ? surface : nullptr;
}

bool Texture::fill(SDL_Texture* texture, bool lockable, Size pixels, std::string& why) {
    const bool scaled = pixels != size_;
    void* locked = nullptr;
    int pitch = 0;
    if (lockable && SDL_LockTexture(texture, nullptr, &locked, &pitch) != 0) lockable = false;
    const auto unlock = [&](bool ok) {
        if (lockable) SDL_UnlockTexture(texture);
        return ok;
    };
    // The common case: a picture file shown at its own size is decoded into the texture's memory itself.
    if (lockable && !scaled && !decoded_ && format_ == PictureFormat::Png &&
        pitch == pixelsOf(pixels.width) * kBytesPerPixel) {
        const auto path = files().fullPath(file_);
        if (!path) return why = kGone, unlock(false);
        PngReader reader(*path);
        if (reader.ok() && reader.size() != size_) {
            return why = kResized, unlock(false);
        }
        return unlock(reader.decode(static_cast<std::uint32_t*>(locked), why));
    }
    const auto source = readPixels(why);
    if (!source) return unlock(false);
    const auto updated = [&why](const void* from, int pitch, SDL_Texture* to) {
        if (SDL_UpdateTexture(to, nullptr, from, pitch) == 0) return true;
        return why = SDL_GetError(), false;
    };
    if (!scaled) {
        if (!lockable) return updated(source->pixels, source->pitch, texture);
        for (int row = 0; row < source->h; ++row) {
            std::memcpy(static_cast<char*>(locked) + static_cast<std::ptrdiff_t>(row) * pitch,
                        static_cast<const char*>(source->pixels) + static_cast<std::ptrdiff_t>(row) * source->pitch,
                        static_cast<std::size_t>(source->w) * kBytesPerPixel);
        }
        return unlock(true);
    }
    const int width = pixelsOf(pixels.width), height = pixelsOf(pixels.height);
    const sdl::Surface target(
        lockable ? SDL_CreateRGBSurfaceWithFormatFrom(locked, width, height, 32, pitch, source->format->format)
                 : SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, source->format->format));
    if (!target || SDL_SoftStretchLinear(source.get(), nullptr, target.get(), nullptr) != 0) {
        return why = SDL_GetError(), unlock(false);
    }
    if (!lockable) return updated(target->pixels, target->pitch, texture);
    return unlock(true);
}

Upload Texture::upload(const std::shared_ptr<SDL_Renderer>& renderer, float pixelScale) {
    const bool current = uploadedTo_ == renderer.get();
    if (failed_ || (handle_ && current && uploadedFor_ == pixelScale)) return upload_;
    // Pixels made in memory are not kept once uploaded; after a change of scale they are stretched as they are, and
    // another renderer cannot take them.
    if (handle_ && file_.empty() && image_.pixels.empty()) return current ? upload_ : Upload();
    const float factor = pixelScale / density_;
    const auto scaled = [&](float length) {
        return std::abs(factor - 1) < 1e-4f ? length : std::max(1.0f, std::round(length * factor));
    };
    const Size pixels(scaled(size_.width), scaled(size_.height));
    if (size_.empty()) return upload_;
    // Whatever made this texture of a file, no memory is taken for a picture past the bound.
    if (!file_.empty() && !withinTheBound(file_, size_)) {
        failed_ = true;
        return upload_;
    }

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer.get(), &info);
    // Drawing in memory, a texture is a surface that can be written in place; elsewhere locking keeps a copy.
    const bool lockable = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_Texture* texture = SDL_CreateTexture(renderer.get(), formatFor(opaque_),
                                             lockable ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC,
                                             pixelsOf(pixels.width), pixelsOf(pixels.height));
    // The deleter holds the renderer, which must outlive its textures.
    const std::shared_ptr<SDL_Texture> made(texture, [renderer](SDL_Texture* old) {
        if (old) SDL_DestroyTexture(old);
    });
    std::string why;
    if (!texture) why = SDL_GetError();
    if (!texture || !fill(texture, lockable, pixels, why)) {
        logError("cannot make a texture of {}: {}", file_.empty() ? "an image" : file_, why);
        failed_ = !handle_;
        return upload_;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    handle_ = made;
    uploadedTo_ = renderer.get();
    image_ = {};
    decoded_ = nullptr;
    uploadedFor_ = pixelScale;
    upload_ = {texture, {pixels.width / size_.width, pixels.height / size_.height}, pixels, nextUploadSerial()};
    return upload_;
}

Upload Texture::mirroredUpload(const std::shared_ptr<SDL_Renderer>& renderer, float pixelScale) {
    const Upload plain = upload(renderer, pixelScale);
    if (!plain.texture || mirrorOf_ == plain.serial)
        return {mirrored_.get(), plain.scale, plain.pixels, mirroredSerial_};
    mirrored_ = nullptr;
    mirrorOf_ = plain.serial;
    void* from = nullptr;
    int fromPitch = 0;
    // Only a texture that was made to be written in place can be read back.
    Uint32 format = 0;
    int access = 0;
    if (SDL_QueryTexture(plain.texture, &format, &access, nullptr, nullptr) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING)
        return {};
    const int width = pixelsOf(plain.pixels.width), height = pixelsOf(plain.pixels.height);
    SDL_Texture* texture = SDL_CreateTexture(renderer.get(), format, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!texture) return {};
    mirrored_.reset(texture, [renderer](SDL_Texture* old) { SDL_DestroyTexture(old); });
    void* to = nullptr;
    int toPitch = 0;
    if (SDL_LockTexture(plain.texture, nullptr, &from, &fromPitch) != 0) {
        mirrored_ = nullptr;
        return {};
    }
    if (SDL_LockTexture(texture, nullptr, &to, &toPitch) != 0) {
        mirrored_ = nullptr;
    } else {
        for (int y = 0; y < height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const char*>(from) +
                                                                     static_cast<std::ptrdiff_t>(y) * fromPitch);
            auto* mirror =
                reinterpret_cast<std::uint32_t*>(static_cast<char*>(to) + static_cast<std::ptrdiff_t>(y) * toPitch);
            std::reverse_copy(row, row + width, mirror);
        }
        SDL_UnlockTexture(texture);
    }
    SDL_UnlockTexture(plain.texture);
    if (mirrored_) SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    mirroredSerial_ = nextUploadSerial();
    return {mirrored_.get(), plain.scale, plain.pixels, mirroredSerial_};
}

Ref<Texture> TextureCache::load(std::string_view file) {
    if (const auto found = textures_.find(file); found != textures_.end()) return found->second;
    auto texture = Texture::fromFile(file);
    if (!texture) {
        reportMissing("picture", file);
        return nullptr;
    }
    return textures_[std::string(file)] = std::move(texture);
}

void TextureCache::purgeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

TextureCache& textureCache() {
    return singleton<TextureCache>();
}

}  // namespace qiv
