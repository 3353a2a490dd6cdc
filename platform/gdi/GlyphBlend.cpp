#include "platform/gdi/GlyphBlend.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TABRIX_GLYPH_BLEND_AVX2 1
#endif

namespace
{

// (s * a + d * (255 - a) + 127) / 255 in every channel, exactly, without a division:
// red and blue share one multiply, and (t + (t >> 8)) >> 8 is t / 255 rounded for the
// sums that can occur here.
inline std::uint32_t Blend(std::uint32_t dst, std::uint32_t src, unsigned alpha)
{
    const unsigned inv = 255 - alpha;
    std::uint32_t rb = (src & 0xFF00FF) * alpha + (dst & 0xFF00FF) * inv + 0x800080;
    std::uint32_t g = (src & 0xFF00) * alpha + (dst & 0xFF00) * inv + 0x8000;
    rb = ((rb + ((rb >> 8) & 0xFF00FF)) >> 8) & 0xFF00FF;
    g = ((g + ((g >> 8) & 0xFF00)) >> 8) & 0xFF00;
    return rb | g;
}

void ScalarRow(std::uint32_t* out, const std::uint8_t* coverage, int count, std::uint32_t ink)
{
    for (int i = 0; i < count; ++i)
    {
        // Most coverage is none or full: those pixels cost a test, not a blend.
        const unsigned a = coverage[i];
        if (a == 0)
            continue;
        if (a == 255)
        {
            out[i] = ink;
            continue;
        }
        out[i] = Blend(out[i], ink, a);
    }
}

#if defined(__SSE2__)
// Blend, four pixels at once in 16-bit lanes: every sum fits, so the result is the same
// to the bit. No and full coverage keep the pixel and take the colour as they are.
inline __m128i BlendFour(__m128i dst, std::uint32_t coverage, std::uint32_t ink)
{
    const __m128i zero = _mm_setzero_si128();
    __m128i alpha = _mm_cvtsi32_si128(static_cast<int>(coverage));
    alpha = _mm_unpacklo_epi8(alpha, alpha);
    alpha = _mm_unpacklo_epi16(alpha, alpha);
    const __m128i src = _mm_set1_epi32(static_cast<int>(ink));
    const __m128i src16 = _mm_unpacklo_epi8(src, zero);
    auto mix = [&](__m128i a16, __m128i d16) {
        const __m128i inv = _mm_sub_epi16(_mm_set1_epi16(255), a16);
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(src16, a16), _mm_mullo_epi16(d16, inv));
        t = _mm_add_epi16(t, _mm_set1_epi16(128));
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    __m128i blended = _mm_packus_epi16(mix(_mm_unpacklo_epi8(alpha, zero), _mm_unpacklo_epi8(dst, zero)),
                                       mix(_mm_unpackhi_epi8(alpha, zero), _mm_unpackhi_epi8(dst, zero)));
    blended = _mm_and_si128(blended, _mm_set1_epi32(0x00FFFFFF));
    const __m128i full = _mm_cmpeq_epi8(alpha, _mm_set1_epi8(-1));
    const __m128i none = _mm_cmpeq_epi8(alpha, zero);
    blended = _mm_or_si128(_mm_and_si128(full, src), _mm_andnot_si128(full, blended));
    return _mm_or_si128(_mm_and_si128(none, dst), _mm_andnot_si128(none, blended));
}

inline void BlendFourAt(std::uint32_t* out, const std::uint8_t* coverage, std::uint32_t ink)
{
    std::uint32_t four;
    std::memcpy(&four, coverage, sizeof four);
    const __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), BlendFour(dst, four, ink));
}

// The last one to three pixels of a row go through the same vector blend, loaded and
// stored by their count: anti-aliased edges would mispredict a branch per pixel on the
// coverage, while the count is the same for every row of a glyph.
inline void BlendShortAt(std::uint32_t* out, const std::uint8_t* coverage, int count, std::uint32_t ink)
{
    std::uint32_t alpha = coverage[0];
    __m128i dst = _mm_cvtsi32_si128(static_cast<int>(out[0]));
    if (count >= 2)
    {
        alpha |= static_cast<std::uint32_t>(coverage[1]) << 8;
        dst = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(out));
    }
    if (count == 3)
    {
        alpha |= static_cast<std::uint32_t>(coverage[2]) << 16;
        dst = _mm_unpacklo_epi64(dst, _mm_cvtsi32_si128(static_cast<int>(out[2])));
    }
    const __m128i blended = BlendFour(dst, alpha, ink);
    if (count == 1)
    {
        out[0] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(blended));
        return;
    }
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), blended);
    if (count == 3)
        out[2] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_srli_si128(blended, 8)));
}

void FourWideRow(std::uint32_t* out, const std::uint8_t* coverage, int count, std::uint32_t ink)
{
    int i = 0;
    for (; i + 4 <= count; i += 4)
        BlendFourAt(out + i, coverage + i, ink);
    if (i < count)
        BlendShortAt(out + i, coverage + i, count - i, ink);
}
#endif

#if defined(TABRIX_GLYPH_BLEND_AVX2)
// The four-wide blend on eight pixels. Attributes do not reach lambdas, hence the helpers.
__attribute__((target("avx2"))) inline __m256i MixEight(__m256i src16, __m256i a16, __m256i d16)
{
    const __m256i inv = _mm256_sub_epi16(_mm256_set1_epi16(255), a16);
    __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(src16, a16), _mm256_mullo_epi16(d16, inv));
    t = _mm256_add_epi16(t, _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

__attribute__((target("avx2"))) inline __m256i BlendEight(__m256i dst, __m128i coverage, __m256i src)
{
    const __m256i zero = _mm256_setzero_si256();
    // Coverage byte i to the four bytes of pixel i; the shuffle stays within each half.
    const __m256i spread = _mm256_setr_epi8(0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6,
                                            6, 6, 6, 7, 7, 7, 7);
    const __m256i alpha = _mm256_shuffle_epi8(_mm256_broadcastq_epi64(coverage), spread);
    const __m256i src16 = _mm256_unpacklo_epi8(src, zero);
    __m256i blended =
        _mm256_packus_epi16(MixEight(src16, _mm256_unpacklo_epi8(alpha, zero), _mm256_unpacklo_epi8(dst, zero)),
                            MixEight(src16, _mm256_unpackhi_epi8(alpha, zero), _mm256_unpackhi_epi8(dst, zero)));
    blended = _mm256_and_si256(blended, _mm256_set1_epi32(0x00FFFFFF));
    const __m256i full = _mm256_cmpeq_epi8(alpha, _mm256_set1_epi8(-1));
    const __m256i none = _mm256_cmpeq_epi8(alpha, zero);
    blended = _mm256_blendv_epi8(blended, src, full);
    return _mm256_blendv_epi8(blended, dst, none);
}

// Up to eight coverage bytes; a whole vector when the buffer goes on that far.
__attribute__((target("avx2"))) inline __m128i LoadCoverage(const std::uint8_t* at, int count, const std::uint8_t* end)
{
    if (end - at >= 8)
        return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(at));
    std::uint64_t bytes = 0;
    for (int i = 0; i < count; ++i)
        bytes |= static_cast<std::uint64_t>(at[i]) << (8 * i);
    return _mm_cvtsi64_si128(static_cast<long long>(bytes));
}

// Eight pixels a step; the rest of a row through masked loads and stores, which leave the
// pixels past the row alone.
__attribute__((target("avx2"))) void EightWideRows(const GlyphBlend::Pixels& out, const GlyphBlend::Coverage& coverage,
                                                   int width, int rows, std::uint32_t ink)
{
    const __m256i src = _mm256_set1_epi32(static_cast<int>(ink));
    const int whole = width / 8 * 8;
    const __m256i rest =
        _mm256_cmpgt_epi32(_mm256_set1_epi32(width - whole), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
    std::uint32_t* row = out.first;
    const std::uint8_t* alpha = coverage.first;
    for (int y = 0; y < rows; ++y, row += out.stride, alpha += coverage.stride)
    {
        int x = 0;
        for (; x < whole; x += 8)
        {
            __m256i* at = reinterpret_cast<__m256i*>(row + x);
            const __m128i four = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(alpha + x));
            _mm256_storeu_si256(at, BlendEight(_mm256_loadu_si256(at), four, src));
        }
        if (x == width)
            continue;
        int* at = reinterpret_cast<int*>(row + x);
        const __m256i dst = _mm256_maskload_epi32(at, rest);
        _mm256_maskstore_epi32(at, rest, BlendEight(dst, LoadCoverage(alpha + x, width - x, coverage.end), src));
    }
}
#endif

template <class RowKernel>
void RowByRow(RowKernel kernel, const GlyphBlend::Pixels& out, const GlyphBlend::Coverage& coverage, int width,
              int rows, std::uint32_t ink)
{
    std::uint32_t* row = out.first;
    const std::uint8_t* alpha = coverage.first;
    for (int y = 0; y < rows; ++y, row += out.stride, alpha += coverage.stride)
        kernel(row, alpha, width, ink);
}

void Run(GlyphBlend::Kernel kernel, const GlyphBlend::Pixels& out, const GlyphBlend::Coverage& coverage, int width,
         int rows, std::uint32_t ink)
{
    if (width <= 0 || rows <= 0)
        return;
        // Only kernels this processor runs get here.
#if defined(TABRIX_GLYPH_BLEND_AVX2)
    if (kernel == GlyphBlend::Kernel::EightWide)
    {
        EightWideRows(out, coverage, width, rows, ink);
        return;
    }
#endif
#if defined(__SSE2__)
    if (kernel == GlyphBlend::Kernel::FourWide)
    {
        RowByRow(FourWideRow, out, coverage, width, rows, ink);
        return;
    }
#endif
    RowByRow(ScalarRow, out, coverage, width, rows, ink);
}

bool Supported(GlyphBlend::Kernel kernel)
{
    switch (kernel)
    {
    case GlyphBlend::Kernel::Scalar:
        return true;
    case GlyphBlend::Kernel::FourWide:
#if defined(__SSE2__)
        return true;
#else
        return false;
#endif
    case GlyphBlend::Kernel::EightWide:
#if defined(TABRIX_GLYPH_BLEND_AVX2)
        return __builtin_cpu_supports("avx2");
#else
        return false;
#endif
    }
    return false;
}

}  // namespace

GlyphBlend::Kernel GlyphBlend::Best()
{
    static const Kernel best = Supported(Kernel::EightWide)  ? Kernel::EightWide
                               : Supported(Kernel::FourWide) ? Kernel::FourWide
                                                             : Kernel::Scalar;
    return best;
}

void GlyphBlend::Rows(const Pixels& out, const Coverage& coverage, int width, int rows, std::uint32_t ink)
{
    Run(Best(), out, coverage, width, rows, ink);
}

bool GlyphBlend::Rows(Kernel kernel, const Pixels& out, const Coverage& coverage, int width, int rows,
                      std::uint32_t ink)
{
    if (!Supported(kernel))
        return false;
    Run(kernel, out, coverage, width, rows, ink);
    return true;
}
