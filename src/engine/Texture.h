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
struct SDL_Surface;
struct SDL_Texture;

namespace qiv {

/// The most pixels that a picture file may claim. The game's largest pictures are 2048 pixels wide (the loading screen)
/// and hold under two million pixels (the sheets of the task effects); twice that side and four times that area leave
/// room for larger art. A file of a megabyte can claim gigabytes of pixels, and a resource pack that comes over the
/// network stands first on the search path, so what a picture would cost is weighed from its header before any memory
/// is taken for it, and a picture past either bound is not drawn.
inline constexpr int kLargestPictureSide = 4096;
inline constexpr std::int64_t kLargestPictureArea = std::int64_t{4096} * 2048;

/// How a picture file is decoded; its first bytes tell, not its name.
enum class PictureFormat : std::uint8_t { Png, Jpeg, Other };

/// Pixels as 0xAARRGGBB with straight alpha, in rows from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;
    bool opaque = false;

    /// Empty when the file is missing or damaged, or claims more pixels than a picture may have.
    static Image load(std::string_view file);
    bool savePng(const std::string& path) const;

    /// Transparent outside the image.
    std::uint32_t at(int x, int y) const;
    Color colorAt(int x, int y) const;
};

/// What a drawing takes of a texture: the SDL texture and how many of its pixels make one of the picture's.
struct Upload {
    SDL_Texture* texture = nullptr;
    Vec2 scale{1, 1};
    Size pixels;
    /// No two uploads have the same, even where one's SDL texture has taken the place of an older one's.
    std::uint64_t serial = 0;
};

/// An image for drawing. A picture file is read only when it is first drawn, straight into the renderer's texture,
/// at the size that the screen shows it at, so that ordinary drawing copies pixels without stretching them.
class Texture : public RefCounted {
public:
    /// Pixels made in memory; `density` is how many of them make a point, as for text rasterised for the screen.
    explicit Texture(Image image, float density = 1);
    /// A picture file of that size and format, which `fromFile` has looked at.
    Texture(std::string file, PictureFormat format, Size size, bool opaque, std::shared_ptr<SDL_Surface> decoded);
    /// Null when the file is missing, its header is damaged, or it claims more pixels than a picture may have; its
    /// pixels are read when first drawn.
    static Ref<Texture> fromFile(std::string_view file);
    ~Texture() override;

    Size size() const { return size_; }
    bool isOpaque() const { return opaque_; }
    /// The pixel's alpha, counted from the top-left corner.
    int alphaAt(int x, int y);

    /// For a screen of `pixelScale` pixels a point. The pixels are read, scaled and uploaded the first time, and again
    /// when the scale has changed; a texture that cannot be made has a null one, and is reported once.
    Upload upload(const std::shared_ptr<SDL_Renderer>& renderer, float pixelScale);
    /// The same upload mirrored from left to right, made when first asked. Null where the renderer cannot be read
    /// back, as a graphics card's, which flips at no cost anyway.
    Upload mirroredUpload(const std::shared_ptr<SDL_Renderer>& renderer, float pixelScale);

    static int liveCount() { return liveTextures_; }

private:
    /// The picture's pixels at its own size, or null with the reason.
    std::shared_ptr<SDL_Surface> readPixels(std::string& why);
    /// False with the reason, which the log gives.
    bool fill(SDL_Texture* texture, bool lockable, Size pixels, std::string& why);

    std::string file_;
    PictureFormat format_ = PictureFormat::Other;
    Size size_;
    bool opaque_ = false;
    float density_ = 1;
    /// Pixels made in memory, until their upload.
    Image image_;
    /// Pixels of a format whose reader cannot stop at the header, until their upload.
    std::shared_ptr<SDL_Surface> decoded_;
    /// Read again from the file for the few textures whose pixels are asked.
    Image alpha_;
    std::shared_ptr<SDL_Texture> handle_;
    Upload upload_;
    /// The renderer and scale of the upload.
    SDL_Renderer* uploadedTo_ = nullptr;
    float uploadedFor_ = 0;
    std::shared_ptr<SDL_Texture> mirrored_;
    /// The serial of the upload that `mirrored_` mirrors.
    std::uint64_t mirrorOf_ = 0;
    std::uint64_t mirroredSerial_ = 0;
    bool failed_ = false;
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
