/*
 * Converts between PNG files and bitmaps of four bytes per pixel. `measure` reads only the start
 * of a file, so sizes can be known without decoding, while `decode` loads the whole picture and
 * multiplies its colours by their alpha. `writePng` goes the other way but doesn't undo that
 * multiplication.
 */
#include "common/PngPictures.h"

#include "common/Owned.h"

#include <SDL_image.h>

#include <array>
#include <fstream>

using namespace engine;

namespace platform {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

// The length is given because the text contains zero bytes, and would otherwise end at the first.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::uint32_t kLargestSide = 8192;

// The cast keeps bytes from 0x80 up from being sign-extended over the higher ones. The bytes 0, 0,
// 1, 44 give 300.
std::uint32_t readBigEndian(const char* bytes) {
    std::uint32_t number = 0;
    for (int i = 0; i < 4; ++i)
        number = number << 8 | static_cast<std::uint8_t>(bytes[i]);
    return number;
}

void copyPremultiplied(const std::uint8_t* from, std::uint8_t* to, int pixelCount) {
    for (int i = 0; i < pixelCount; ++i, from += 4, to += 4) {
        // Adding 127 rounds to the nearest: 100 at alpha 129 is 12900 / 255, about 50.6, and
        // becomes 51. Alpha 255 leaves a colour as it is.
        const unsigned alpha = from[3];
        for (int channel = 0; channel < 3; ++channel)
            to[channel] = static_cast<std::uint8_t>((from[channel] * alpha + 127) / 255);
        to[3] = from[3];
    }
}

} // namespace

std::optional<PixelSize> PngPictures::measure(const std::string& path) {
    std::array<char, kPngStart.size() + 8> header{};
    // A file too short for the whole header fails the read, and so has no size.
    if (!std::ifstream(m_assets.file(path), std::ios::binary).read(header.data(), header.size()) ||
        std::string_view(header.data(), kPngStart.size()) != kPngStart)
        return std::nullopt;

    const std::uint32_t width = readBigEndian(&header[kPngStart.size()]);
    const std::uint32_t height = readBigEndian(&header[kPngStart.size() + 4]);
    // The limits are checked while the numbers are unsigned, so a huge side can't turn negative in
    // the cast to int.
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide)
        return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<Bitmap> PngPictures::decode(const std::string& path) {
    Surface surface(IMG_Load(m_assets.file(path).c_str()));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    // The bitmap's rows are packed, but a surface may pad its own up to `pitch`, so they are
    // copied one at a time.
    const std::size_t stride = std::size_t{4} * surface->w;
    Bitmap bitmap{{surface->w, surface->h}, std::vector<std::uint8_t>(stride * surface->h)};
    const auto* source = static_cast<const std::uint8_t*>(surface->pixels);
    for (int row = 0; row < surface->h; ++row)
        copyPremultiplied(source + row * surface->pitch, &bitmap.pixels[row * stride], surface->w);
    return bitmap;
}

bool writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    const auto [width, height] = bitmap.size;
    // SDL only reads the pixels, but has no surface of constant ones.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), width,
                                                             height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        return false;

    // SDL_image doesn't notice failed writes, so look for the chunk that ends the file.
    std::array<char, 4> lastChunk{};
    std::ifstream written(file, std::ios::binary);
    // The last chunk is empty, so its four-letter type lies just before the closing four-byte
    // checksum. If the file is missing or too short, the array keeps its zeros and the comparison
    // fails.
    written.seekg(-8, std::ios::end).read(lastChunk.data(), lastChunk.size());
    return std::string_view(lastChunk.data(), lastChunk.size()) == "IEND";
}

} // namespace platform
