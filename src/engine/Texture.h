#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace qiv {

/// Pixels as 0xAARRGGBB with straight alpha, in rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    bool opaque = false;

    /// Empty when the file is missing or damaged.
    static Image load(std::string_view file);
    bool savePng(const std::string& path) const;

    /// Transparent outside the image.
    std::uint32_t at(int x, int y) const;
    Color colorAt(int x, int y) const;
};

/// An image for drawing. Its pixels move to the renderer when it is first drawn.
class Texture : public RefCounted {
public:
    /// `file` is where the image came from, if from anywhere.
    explicit Texture(Image image, std::string file = {});
    ~Texture() override;

    Size size() const { return {image_.width, image_.height}; }
    bool isOpaque() const { return image_.opaque; }
    /// The pixel's alpha, counted from the top-left corner.
    int alphaAt(int x, int y);

    /// Null when the renderer cannot take the image.
    SDL_Texture* handle(const std::shared_ptr<SDL_Renderer>& renderer);

    static int liveCount() { return liveTextures_; }

private:
    Image image_;
    std::string file_;
    std::shared_ptr<SDL_Texture> handle_;
    static inline int liveTextures_ = 0;
};

class TextureCache {
public:
    /// Null, and reported, when the file is missing or damaged.
    Ref<Texture> load(std::string_view file);
    void purgeUnused();

private:
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
};

TextureCache& textureCache();

}  // namespace qiv
