/*
 * Turns header fields, style records and single cell values into little-endian bytes and passes
 * them to the stream. All output funnels through WriteBytes, which raises a failure flag on a
 * failed or short write and then writes nothing more. A caller can therefore make its calls in
 * layout order, header first, and test Succeeded() once at the end.
 */
#include "src/tableview/PlotStyleStreamWriter.h"

#include "platform/base/Utf.h"
#include "platform/ole/Stream.h"
#include "src/model/FormStyle.h"

#include <array>
#include <limits>
#include <string>

CPlotStyleStreamWriter::CPlotStyleStreamWriter(IStream* pStream) : m_pStream(pStream)
{
    // WriteBytes tests the flag before it uses the pointer, so a null stream is never
    // dereferenced.
    if (m_pStream == nullptr)
        m_bFailed = true;
}

void CPlotStyleStreamWriter::WriteHeader(UINT nCount, int nRow, int nColumn)
{
    WriteUInt32(nCount);
    WriteInt32(nRow);
    WriteInt32(nColumn);
}

void CPlotStyleStreamWriter::WriteStyle(const CFormStyle& style)
{
    WriteUInt32(style.m_crColor);
    // The order of this table is the field order in the stream; reordering it changes the format.
    for (CFormStyle::PropertyValue value : CFormStyle::s_aPropertyValues)
        WriteInt32(style.*value);
    WriteString(style.m_strDescription);
    WriteString(style.m_strName);
}

void CPlotStyleStreamWriter::WriteCell(int nRow, const CString& strText, COLORREF crColor, int nValue)
{
    if (nRow == kDescriptionRow)
        WriteString(strText);
    else if (nRow == kColorRow)
        WriteUInt32(crColor);
    else if (nRow > kColorRow && nRow <= kLastRow)
        WriteInt32(nValue);
    else
        m_bFailed = true;
}

void CPlotStyleStreamWriter::WriteUInt32(std::uint32_t nValue)
{
    const std::array<unsigned char, 4> bytes = {
        static_cast<unsigned char>(nValue), static_cast<unsigned char>(nValue >> 8),
        static_cast<unsigned char>(nValue >> 16), static_cast<unsigned char>(nValue >> 24)};
    WriteBytes(bytes.data(), bytes.size());
}

void CPlotStyleStreamWriter::WriteString(const CString& strText)
{
    const std::u16string units = WideToUtf16(std::wstring_view(strText.GetString(), strText.GetLength()));
    // A text that the length field cannot count is not written at all.
    if (units.size() >= std::numeric_limits<std::uint32_t>::max() / 2)
    {
        m_bFailed = true;
        return;
    }
    // "AB" is written as 3, then the bytes 41 00 42 00 00 00; an empty text is the 1 alone.
    WriteUInt32(static_cast<std::uint32_t>(units.size() + 1));
    if (units.empty())
        return;
    std::string bytes;
    bytes.reserve((units.size() + 1) * 2);
    for (char16_t unit : units)
    {
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    }
    bytes.append(2, '\0');
    WriteBytes(bytes.data(), bytes.size());
}

void CPlotStyleStreamWriter::WriteBytes(const void* pBytes, std::size_t nBytes)
{
    if (m_bFailed)
        return;
    ULONG nWritten = 0;
    // A write that succeeds but takes fewer bytes counts as failed too.
    if (FAILED(m_pStream->Write(pBytes, static_cast<ULONG>(nBytes), &nWritten)) || nWritten != nBytes)
        m_bFailed = true;
}
