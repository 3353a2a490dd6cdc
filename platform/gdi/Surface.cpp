/*
 * Holds a raster as one block of 32-bit words and converts it to and from PNG through libpng's
 * simplified png_image interface. Pixel access goes through Row, which does no checking, so
 * GetPixel and SetPixel test Contains first. The PNG methods repack words into bytes in red,
 * green, blue order and turn libpng failures into exceptions through PngError.
 */
#include "platform/gdi/Surface.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace
{

int ClampSize(int v) { return std::max(v, 0); }

// libpng leaves its reason in image.message, an array inside the struct, so it can still be read
// after png_image_free.
std::runtime_error PngError(const char* what, const std::string& path, const png_image& image)
{
    return std::runtime_error(std::string(what) + " '" + path + "': " + image.message);
}

}  // namespace

// Negative sizes become 0. m_pixels is sized from the clamped members, so they must stay declared
// before it; the cast makes the multiplication run in size_t.
Surface::Surface(int width, int height, std::uint32_t fill)
    : m_width(ClampSize(width)),
      m_height(ClampSize(height)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height, fill)
{}

void Surface::Resize(int width, int height, std::uint32_t fill)
{
    // Rows have no padding, so a new width moves every row after the first. The pixels are
    // therefore copied row by row into a new raster, and this one is replaced only at the end.
    Surface resized(width, height, fill);
    const int keepW = std::min(m_width, resized.m_width);
    const int keepH = std::min(m_height, resized.m_height);
    for (int y = 0; y < keepH; ++y)
        std::copy_n(Row(y), keepW, resized.Row(y));
    *this = std::move(resized);
}

void Surface::Fill(std::uint32_t pixel) { std::fill(m_pixels.begin(), m_pixels.end(), pixel); }

// The 0 for a point outside cannot be told from a black pixel.
std::uint32_t Surface::GetPixel(int x, int y) const { return Contains(x, y) ? Row(y)[x] : 0; }

void Surface::SetPixel(int x, int y, std::uint32_t pixel)
{
    if (Contains(x, y))
        Row(y)[x] = pixel;
}

void Surface::WritePng(const std::string& path) const
{
    if (IsEmpty())
        throw std::runtime_error("cannot write PNG '" + path + "': the surface is empty");
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(m_width) * m_height * 3);
    std::size_t o = 0;
    for (std::uint32_t p : m_pixels)
    {
        // The top byte is dropped: 0x00336699 becomes 33, 66, 99.
        rgb[o++] = static_cast<std::uint8_t>(p >> 16);
        rgb[o++] = static_cast<std::uint8_t>(p >> 8);
        rgb[o++] = static_cast<std::uint8_t>(p);
    }
    png_image image;
    // libpng needs the struct zeroed and the version set before the first call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(m_width);
    image.height = static_cast<png_uint_32>(m_height);
    image.format = PNG_FORMAT_RGB;
    // A row stride of 0 tells libpng that the rows are packed without gaps, as they are here.
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr))
        throw PngError("cannot write PNG", path, image);
}

void Surface::WritePng(const std::string& path, const std::vector<std::uint8_t>& alpha) const
{
    if (IsEmpty())
        throw std::runtime_error("cannot write PNG '" + path + "': the surface is empty");
    // The values are matched to pixels by index, row by row from the top, so a shorter list would
    // be read past its end.
    if (alpha.size() != m_pixels.size())
        throw std::runtime_error("cannot write PNG '" + path + "': the alpha values do not match the pixels");
    std::vector<std::uint8_t> rgba(m_pixels.size() * 4);
    std::size_t o = 0;
    for (std::size_t i = 0; i < m_pixels.size(); ++i)
    {
        const std::uint32_t p = m_pixels[i];
        rgba[o++] = static_cast<std::uint8_t>(p >> 16);
        rgba[o++] = static_cast<std::uint8_t>(p >> 8);
        rgba[o++] = static_cast<std::uint8_t>(p);
        // The colour bytes go out as they are, not multiplied by alpha.
        rgba[o++] = alpha[i];
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(m_width);
    image.height = static_cast<png_uint_32>(m_height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr))
        throw PngError("cannot write PNG", path, image);
}

Surface Surface::ReadPng(const std::string& path)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        throw PngError("cannot read PNG", path, image);
    // Must come after the begin call, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which computes the buffer from it. Whatever the file holds, libpng then
    // delivers three bytes per pixel.
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    // Transparent pixels are composed over white, the usual paper of our bitmaps.
    png_color white{255, 255, 255};
    if (!png_image_finish_read(&image, &white, rgb.data(), 0, nullptr))
    {
        png_image_free(&image);
        throw PngError("cannot read PNG", path, image);
    }
    Surface s(static_cast<int>(image.width), static_cast<int>(image.height));
    std::size_t i = 0;
    for (std::uint32_t& p : s.m_pixels)
    {
        // The top byte stays 0, as the pixel layout of the class requires.
        p = (static_cast<std::uint32_t>(rgb[i]) << 16) | (static_cast<std::uint32_t>(rgb[i + 1]) << 8) | rgb[i + 2];
        i += 3;
    }
    return s;
}
