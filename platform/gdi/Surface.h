#pragma once
#include <cstdint>
#include <string>
#include <vector>

// A 32-bit raster: pixels are 0x00RRGGBB words, rows top to bottom without padding.
class Surface
{
public:
    Surface() = default;
    Surface(int width, int height, std::uint32_t fill = 0);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool IsEmpty() const { return m_width <= 0 || m_height <= 0; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    // Keeps the pixels that stay inside; new pixels get `fill`.
    void Resize(int width, int height, std::uint32_t fill = 0);
    void Fill(std::uint32_t pixel);

    // Reads outside the raster answer 0; writes outside are ignored.
    std::uint32_t GetPixel(int x, int y) const;
    void SetPixel(int x, int y, std::uint32_t pixel);

    std::uint32_t* Row(int y) { return m_pixels.data() + static_cast<std::size_t>(y) * m_width; }
    const std::uint32_t* Row(int y) const { return m_pixels.data() + static_cast<std::size_t>(y) * m_width; }
    const std::vector<std::uint32_t>& Pixels() const { return m_pixels; }

    // Both throw std::runtime_error naming the file and the reason.
    void WritePng(const std::string& path) const;
    // With one alpha value per pixel (0 transparent, 255 opaque), e.g. for icons.
    void WritePng(const std::string& path, const std::vector<std::uint8_t>& alpha) const;
    static Surface ReadPng(const std::string& path);

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;
};
