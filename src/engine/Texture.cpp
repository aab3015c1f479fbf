#include "engine/Texture.h"

#include <SDL_image.h>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Sdl.h"
#include "engine/Singleton.h"

namespace qiv {
namespace {

constexpr int kBytesPerPixel = 4;

/// A surface over the image's own pixels.
sdl::Surface viewOf(const Image& image) {
    return sdl::Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(image.pixels.data()), image.width,
                                                           image.height, 32, image.width * kBytesPerPixel,
                                                           sdl::kPixelFormat));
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
    return path ? sdl::toImage(sdl::Surface(IMG_Load(path->c_str()))) : Image();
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

Texture::Texture(Image image, std::string file) : image_(std::move(image)), file_(std::move(file)) {
    ++liveTextures_;
}

Texture::~Texture() {
    --liveTextures_;
}

int Texture::alphaAt(int x, int y) {
    // Few textures are ever asked, so the rest need not keep their pixels twice.
    if (image_.pixels.empty() && !file_.empty()) {
        if (Image again = Image::load(file_); Size(again.width, again.height) == size()) image_ = std::move(again);
    }
    return static_cast<int>(image_.at(x, y) >> 24);
}

SDL_Texture* Texture::handle(const std::shared_ptr<SDL_Renderer>& renderer) {
    if (handle_ || image_.pixels.empty()) return handle_.get();
    const auto pixels = std::exchange(image_.pixels, {});
    SDL_Texture* texture = SDL_CreateTexture(renderer.get(), image_.opaque ? SDL_PIXELFORMAT_RGB888 : sdl::kPixelFormat,
                                             SDL_TEXTUREACCESS_STATIC, image_.width, image_.height);
    if (!texture) {
        logError("cannot make a texture of {}: {}", file_, SDL_GetError());
        return nullptr;
    }
    // The deleter holds the renderer, which must outlive its textures.
    handle_.reset(texture, [renderer](SDL_Texture* old) { SDL_DestroyTexture(old); });
    SDL_UpdateTexture(texture, nullptr, pixels.data(), image_.width * kBytesPerPixel);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

Ref<Texture> TextureCache::load(std::string_view file) {
    if (const auto found = textures_.find(file); found != textures_.end()) return found->second;
    Image image = Image::load(file);
    if (image.pixels.empty()) {
        reportMissing("picture", file);
        return nullptr;
    }
    return textures_[std::string(file)] = make<Texture>(std::move(image), std::string(file));
}

void TextureCache::purgeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

TextureCache& textureCache() {
    return singleton<TextureCache>();
}

}  // namespace qiv
