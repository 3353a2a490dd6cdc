#pragma once
// Reads the "CF_PLOTSTYLES" byte stream (layout in PlotStyleStreamWriter.h). The data
// comes from any program, so the reader takes it all or nothing: a stream larger than
// kMaxStreamBytes, one that ends inside the header or a record, one whose count promises
// more records than its size can hold, or a string longer than what is left is refused,
// and nothing read from it is kept.
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "src/model/FormStyle.h"

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

struct IStream;

class CPlotStyleStreamReader
{
public:
    static constexpr std::size_t kMaxStreamBytes = std::size_t{16} << 20;
    static constexpr std::size_t kHeaderBytes = 12;
    // Twelve values and two empty strings.
    static constexpr std::size_t kMinStyleRecordBytes = 14 * 4;

    // Reads from the stream's start to its end.
    bool Read(IStream* pStream);
    bool Parse(std::span<const unsigned char> bytes);

    UINT GetCount() const { return m_nCount; }
    int GetRow() const { return m_nRow; }
    int GetColumn() const { return m_nColumn; }
    bool HoldsCell() const { return m_nCount == 0; }

    // The style records in stream order: default records given the colour, the property
    // values, the description and the name read.
    const std::vector<std::unique_ptr<CFormStyle>>& GetStyles() const { return m_aStyles; }
    std::vector<std::unique_ptr<CFormStyle>> TakeStyles() { return std::move(m_aStyles); }

    // The cell record: the text of a description row, the colour of a colour row, the
    // value of any other row.
    const CString& GetCellText() const { return m_strCellText; }
    COLORREF GetCellColor() const { return m_crCellColor; }
    int GetCellValue() const { return m_nCellValue; }

private:
    void Reset();

    UINT m_nCount = 0;
    int m_nRow = -1;
    int m_nColumn = -1;
    std::vector<std::unique_ptr<CFormStyle>> m_aStyles;
    CString m_strCellText;
    COLORREF m_crCellColor = 0;
    int m_nCellValue = 0;
};
