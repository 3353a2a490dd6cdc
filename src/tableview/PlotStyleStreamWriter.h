#pragma once
// Writes the "CF_PLOTSTYLES" byte stream that carries styles or one cell value through the
// clipboard and drag and drop. Numbers are little-endian 32-bit fields; a string is its
// length in UTF-16 code units plus one, then the code units and a zero unit, except that
// an empty string is the length 1 alone.
//
// Layout: count, row, column; then count style records, or one cell record when count is 0.
#include "platform/base/String.h"
#include "platform/base/Types.h"

#include <cstdint>

class CFormStyle;
struct IStream;

class CPlotStyleStreamWriter
{
public:
    // Rows of the grid that a cell record can hold.
    static constexpr int kDescriptionRow = 1;
    static constexpr int kColorRow = 2;
    static constexpr int kLastRow = 13;

    explicit CPlotStyleStreamWriter(IStream* pStream);

    void WriteHeader(UINT nCount, int nRow, int nColumn);
    // Colour, the eleven property values, description, name.
    void WriteStyle(const CFormStyle& style);
    // The value of one cell: the text for the description row, the colour for the colour
    // row, the value for the rows after it. Any other row is refused (a failed write).
    void WriteCell(int nRow, const CString& strText, COLORREF crColor, int nValue);

    // Every write so far reached the stream in full.
    bool Succeeded() const { return !m_bFailed; }

private:
    void WriteUInt32(std::uint32_t nValue);
    void WriteInt32(int nValue) { WriteUInt32(static_cast<std::uint32_t>(nValue)); }
    void WriteString(const CString& strText);
    void WriteBytes(const void* pBytes, std::size_t nBytes);

    IStream* m_pStream;
    bool m_bFailed = false;
};
