/*
 * Carries whole styles or one cell's value between the table page and the clipboard or a drag,
 * both as a stream in one clipboard format. Outgoing data is written by WriteStylesToStream from
 * the grid's selection or its edit cell, then handed to a data source. Incoming data is parsed
 * completely by a reader before the page is touched: a paste overwrites values in existing
 * records, while a drop appends or replaces whole records. The page owns the records and the grid
 * holds the selection, edit cell and format, so nothing is duplicated here. The grid's window must
 * exist before RegisterDropTarget is called.
 */
#include "src/tableview/TableStyleTransfer.h"

#include "platform/base/Utf.h"
#include "platform/dlg/MessageBox.h"
#include "platform/ole/Clipboard.h"
#include "platform/ole/GlobalMemory.h"
#include "platform/ole/OleDataObject.h"
#include "platform/ole/OleDataSource.h"
#include "platform/ole/Stream.h"
#include "src/host/ReservedNames.h"
#include "src/model/FormStyle.h"
#include "src/model/StyleNames.h"
#include "src/tableview/ListDropTarget.h"
#include "src/tableview/PlotStyleStreamReader.h"
#include "src/tableview/PlotStyleStreamWriter.h"
#include "src/tableview/TablePage.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace
{

// The one way the data is offered and asked for: the format, no target device, the
// content, all of it, as a stream.
FORMATETC StreamFormat(UINT cfFormat)
{
    FORMATETC format;
    // Clipboard format identifiers fit in 16 bits, so narrowing the UINT to CLIPFORMAT loses
    // nothing.
    format.cfFormat = static_cast<CLIPFORMAT>(cfFormat);
    format.ptd = nullptr;
    format.dwAspect = DVASPECT_CONTENT;
    format.lindex = -1;
    format.tymed = TYMED_ISTREAM;
    return format;
}

// The comparison ignores case; when no reserved name is available, no style counts as the standard
// one.
bool IsStandardStyleName(const CString& strName)
{
    const wchar_t* pszStandard = GetReservedName(true);
    return pszStandard != nullptr && strName.CompareNoCase(pszStandard) == 0;
}

// A block of UTF-16 text with its terminating zero, for the desktop's clipboard.
HGLOBAL TextBlock(const CString& strText)
{
    // The size is taken from the converted units and not from the string's length, because a
    // character outside the basic plane takes two units. "Red" gives 3 units plus the zero, 8
    // bytes in all.
    const std::u16string units = WideToUtf16(std::wstring_view(strText.GetString(), strText.GetLength()));
    // The clipboard requires movable memory for its handles, hence GMEM_MOVEABLE and the lock
    // around the copy.
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE | GMEM_SHARE, (units.size() + 1) * sizeof(char16_t));
    if (hMem == nullptr)
        return nullptr;
    if (auto* pUnits = static_cast<char16_t*>(GlobalLock(hMem)))
    {
        std::memcpy(pUnits, units.c_str(), (units.size() + 1) * sizeof(char16_t));
        GlobalUnlock(hMem);
    }
    return hMem;
}

// Copies the colour, the listed property values and the description. The name, the selection and
// the hidden names stay the target's own, so a paste never renames a style.
void CopyStyleValues(const CFormStyle& source, CFormStyle& target)
{
    target.m_crColor = source.m_crColor;
    for (CFormStyle::PropertyValue value : CFormStyle::s_aPropertyValues)
        target.*value = source.*value;
    target.m_strDescription = source.m_strDescription;
}

}  // namespace

// Runs while the page is still under construction, since this object is a member of it, so the
// page is only referenced here and not used. The data source lives as long as this object, which
// lets IsOwnDataSource recognise the page's own drags.
CTableStyleTransfer::CTableStyleTransfer(CTablePage& page) : m_page(page), m_pDataSource(new COleDataSource) {}

CTableStyleTransfer::~CTableStyleTransfer()
{
    m_pDropTarget.reset();
    m_pDataSource->Release();
}

void CTableStyleTransfer::RegisterDropTarget()
{
    m_pDropTarget = std::make_unique<CListDropTarget>();
    // The page and the format are filled in before Register, because drag calls can arrive as soon
    // as the window is registered.
    m_pDropTarget->m_pPage = &m_page;
    m_pDropTarget->m_cfFormat = static_cast<CLIPFORMAT>(m_page.m_grid.m_cfPlotStyles);
    m_pDropTarget->Register(m_page.m_grid.GetSafeHwnd());
}

// An empty aColumns means the grid's edit cell is written instead of styles. The result tells
// whether the data could be written, not whether a drag ended in a drop.
bool CTableStyleTransfer::WriteStylesToStream(const std::vector<short>& aColumns, bool bDrag)
{
    IStream* pStream = nullptr;
    // TRUE ties the memory block to the stream: the last Release frees both. From here on each
    // path must release the stream or pass it on, as the two Offer methods take over this
    // reference.
    if (FAILED(CreateStreamOnHGlobal(nullptr, TRUE, &pStream)))
        return false;
    CString strText;
    const bool bWritten = aColumns.empty()
                              ? WriteCell(pStream, m_page.m_grid.m_nEditRow, m_page.m_grid.m_nEditColumn, strText)
                              : WriteStyles(pStream, aColumns, strText);
    if (!bWritten)
    {
        pStream->Release();
        return false;
    }
    if (bDrag)
        OfferInDrag(pStream);
    else
        OfferOnClipboard(pStream, strText);
    return true;
}

// Relies on aColumns being non-empty, ascending and without gaps: the header announces its size,
// while the loop writes every column from the first to the last. Columns 3, 4 and 5 give a count
// of 3 and three records. The names are gathered in strText, one per line, for the plain text.
bool CTableStyleTransfer::WriteStyles(IStream* pStream, const std::vector<short>& aColumns, CString& strText)
{
    CPlotStyleStreamWriter writer(pStream);
    writer.WriteHeader(static_cast<UINT>(aColumns.size()), -1, -1);
    for (int nColumn = aColumns.front(); nColumn <= aColumns.back(); ++nColumn)
    {
        const CFormStyle* pStyle = m_page.GetRecord(nColumn);
        if (pStyle == nullptr)
            return false;
        writer.WriteStyle(*pStyle);
        if (!strText.IsEmpty())
            strText += L"\n";
        strText += pStyle->m_strName;
    }
    return writer.Succeeded();
}

bool CTableStyleTransfer::WriteCell(IStream* pStream, int nRow, int nColumn, CString& strText)
{
    CString strValue;
    COLORREF crColor = 0;
    int nValue = 0;
    if (m_page.GetRecord(nColumn) == nullptr || !m_page.GetCellValue(nRow, nColumn, strValue, crColor, nValue))
        return false;
    CPlotStyleStreamWriter writer(pStream);
    // A cell is announced with a count of 0 and its row and column, whereas whole styles carry
    // their count and -1 for both positions.
    writer.WriteHeader(0, nRow, nColumn);
    writer.WriteCell(nRow, strValue, crColor, nValue);
    // The stream carries the raw value; strText receives what the grid displays, for programs that
    // only take text.
    m_page.GetCellText(nRow, nColumn, strText);
    return writer.Succeeded();
}

// The clipboard gets the stream and, for other programs, the names or the cell's text.
void CTableStyleTransfer::OfferOnClipboard(IStream* pStream, const CString& strText)
{
    // A new source is made for each copy because the clipboard keeps it after SetClipboard. The
    // long-lived m_pDataSource serves drags only and is emptied after each one.
    auto* pSource = new COleDataSource;
    const FORMATETC format = StreamFormat(m_page.m_grid.m_cfPlotStyles);
    STGMEDIUM medium;
    medium.tymed = TYMED_ISTREAM;
    medium.pstm = pStream;
    medium.pUnkForRelease = nullptr;
    pSource->CacheData(format.cfFormat, &medium, &format);
    if (medium.pstm != nullptr)
        pStream->Release();  // the source refused it and left it to us
    // If the text block can't be allocated, the styles are still offered without it.
    if (HGLOBAL hText = TextBlock(strText))
        pSource->CacheGlobalData(CF_UNICODETEXT, hText);
    pSource->SetClipboard();
}

void CTableStyleTransfer::OfferInDrag(IStream* pStream)
{
    const FORMATETC format = StreamFormat(m_page.m_grid.m_cfPlotStyles);
    STGMEDIUM medium;
    medium.tymed = TYMED_ISTREAM;
    medium.pstm = pStream;
    medium.pUnkForRelease = nullptr;
    m_pDataSource->CacheData(format.cfFormat, &medium, &format);
    // A pointer still in the medium means the source did not take the stream, so it is released
    // here and no drag starts.
    if (medium.pstm != nullptr)
    {
        pStream->Release();
        return;
    }
    // DoDragDrop returns only when the drag has ended, so the cached stream can be dropped right
    // after it and the source is empty for the next drag. Only copying is offered: the dragged
    // styles stay in their table.
    m_pDataSource->DoDragDrop(DROPEFFECT_COPY);
    m_pDataSource->Empty();
}

// Selected columns take precedence over the edit cell; with neither there is nothing to copy and
// the clipboard keeps its content.
void CTableStyleTransfer::Copy()
{
    std::vector<short> aColumns;
    m_page.m_grid.GetSelectedColumns(aColumns);
    if (aColumns.empty() && (m_page.m_grid.m_nEditRow == -1 || m_page.m_grid.m_nEditColumn == -1))
        return;
    WriteStylesToStream(aColumns, false);
}

void CTableStyleTransfer::PasteStyles()
{
    COleDataObject data;
    if (!data.AttachClipboard() || !data.IsDataAvailable(static_cast<CLIPFORMAT>(m_page.m_grid.m_cfPlotStyles)))
        return;
    const FORMATETC format = StreamFormat(m_page.m_grid.m_cfPlotStyles);
    IStream* pStream = data.GetStream(format.cfFormat, &format);
    if (pStream == nullptr)
        return;
    CPlotStyleStreamReader reader;
    const bool bRead = reader.Read(pStream);
    // The stream can go before the result is checked, since everything used afterwards comes from
    // the reader.
    pStream->Release();
    if (!bRead)
        return;
    if (reader.HoldsCell())
        PasteCell(reader);
    else
        PasteStyleRecords(reader);
}

void CTableStyleTransfer::PasteCell(const CPlotStyleStreamReader& reader)
{
    CTableListCtrl& grid = m_page.m_grid;
    // A value only makes sense for the property it was copied from, so the rows must match while
    // the column is free: a cell copied from row 5 can be pasted into row 5 of another style.
    if (reader.GetRow() != grid.m_nEditRow)
    {
        ShowMessage(IDS_PASTE_DOES_NOT_FIT);
        return;
    }
    m_page.SetCellValue(grid.m_nEditRow, grid.m_nEditColumn, reader.GetCellText(), reader.GetCellColor(),
                        reader.GetCellValue());
    // An editor may be open on this cell, so it is refreshed from the record that has just
    // changed.
    if (CFormStyle* pStyle = m_page.GetRecord(grid.m_nEditColumn))
        grid.RefreshCellEditor(grid.m_nEditRow, pStyle);
    m_page.SetDirty(TRUE);
}

// Every record goes to the column it stands for; the standard style keeps its values.
void CTableStyleTransfer::PasteStyleRecords(const CPlotStyleStreamReader& reader)
{
    std::vector<short> aColumns;
    m_page.m_grid.GetSelectedColumns(aColumns);
    // The number of selected columns must equal the number of copied styles; a partial paste is
    // refused before anything changes.
    if (aColumns.empty() || aColumns.size() != reader.GetCount())
    {
        ShowMessage(IDS_PASTE_DOES_NOT_FIT);
        return;
    }
    const auto& aRecords = reader.GetStyles();
    std::size_t nRecord = 0;
    for (int nColumn = aColumns.front(); nColumn <= aColumns.back() && nRecord < aRecords.size(); ++nColumn)
    {
        CFormStyle* pStyle = m_page.GetRecord(nColumn);
        if (pStyle == nullptr)
            return;
        // The record is used up even when the column holds the standard style, which keeps the
        // later ones aligned. With columns 2, 3 and 4 and the standard style in 3, the first
        // record goes to 2, the second is skipped and the third goes to 4.
        const CFormStyle& record = *aRecords[nRecord++];
        if (!IsStandardStyleName(pStyle->m_strName))
            CopyStyleValues(record, *pStyle);
    }
    m_page.Invalidate();
    m_page.SetDirty(TRUE);
}

void CTableStyleTransfer::StartStyleDrag(int nColumn)
{
    const CFormStyle* pStyle = m_page.GetRecord(nColumn);
    // The pressed column must be selected itself, but the drag then takes the whole selection:
    // pressing on column 4 with 3 to 5 selected drags three styles.
    if (m_page.IsColorDependent() || pStyle == nullptr || !pStyle->m_bSelected)
        return;
    std::vector<short> aColumns;
    m_page.m_grid.GetSelectedColumns(aColumns);
    WriteStylesToStream(aColumns, true);
}

// The names a dropped style may bring: what a rename would take, the standard style's
// name, and no name twice. Data from another program can hold anything.
bool CTableStyleTransfer::AreDroppableNames(const std::vector<std::unique_ptr<CFormStyle>>& aDropped) const
{
    std::vector<CString> aSeen;
    for (const auto& pRecord : aDropped)
    {
        const CString strName = TrimStyleName(pRecord->m_strName);
        if (strName.IsEmpty() || strName.GetLength() > kMaxStyleNameLength || HasForbiddenCharacter(strName))
            return false;
        if (IsReservedStyleName(strName) && !IsReservedName(strName, CReservedNames::kStandardPair))
            return false;
        // Names differing only in case count as repeated, so "Red" together with "RED" refuses the
        // whole drop.
        const bool bRepeated = std::any_of(aSeen.begin(), aSeen.end(),
                                           [&](const CString& strSeen) { return strSeen.CompareNoCase(strName) == 0; });
        if (bRepeated)
            return false;
        aSeen.push_back(strName);
    }
    return true;
}

// The column of the first page style named strName (ignoring case), -1 for none; a
// missing record met first abandons the drop.
int CTableStyleTransfer::FindStyleNamed(const CString& strName, bool& bAbandon) const
{
    // bAbandon is only ever set, never cleared, so the caller must start it as false and test it
    // before trusting a result of -1.
    for (int nColumn = 0; nColumn < m_page.GetRecordCount(); ++nColumn)
    {
        const CFormStyle* pStyle = m_page.GetRecord(nColumn);
        if (pStyle == nullptr)
        {
            bAbandon = true;
            return -1;
        }
        if (pStyle->m_strName.CompareNoCase(strName) == 0)
            return nColumn;
    }
    return -1;
}

// All checks and the question come before the first change, so a refused drop leaves the styles as
// they were. On a page with A and B, dropping B and C gives the targets 1 and -1 and asks about B;
// after Yes, column 1 is replaced and C is appended. The stream is not released here and remains
// the caller's.
void CTableStyleTransfer::DropStyles(IStream* pStream)
{
    CPlotStyleStreamReader reader;
    if (!reader.Read(pStream))
        return;
    if (reader.HoldsCell())
    {
        m_page.SetDirty(TRUE);
        return;
    }
    std::vector<std::unique_ptr<CFormStyle>> aDropped = reader.TakeStyles();
    std::vector<int> aTargets;
    std::vector<CString> aClashes;
    if (!AreDroppableNames(aDropped) || !FindDropTargets(aDropped, aTargets, aClashes))
        return;
    if (!aClashes.empty() && AskReplace(aClashes) != IDYES)
        return;
    PlaceDropped(aDropped, aTargets);
    if (!aClashes.empty())
        ShowAllColumns();
    // Appended or widened columns change the space left over, so the filler is fitted after the
    // placing and the widths are done.
    m_page.m_grid.FitFillerColumn();
    m_page.Invalidate();
    m_page.SetDirty(TRUE);
}

// For each dropped record the column of the page's style of its name, or -1; the names
// found go to aClashes. false when a missing record abandons the drop.
bool CTableStyleTransfer::FindDropTargets(const std::vector<std::unique_ptr<CFormStyle>>& aDropped,
                                          std::vector<int>& aTargets, std::vector<CString>& aClashes) const
{
    for (const auto& pRecord : aDropped)
    {
        bool bAbandon = false;
        const int nTarget = FindStyleNamed(pRecord->m_strName, bAbandon);
        if (bAbandon)
            return false;
        if (nTarget != -1)
            aClashes.push_back(pRecord->m_strName);
        aTargets.push_back(nTarget);
    }
    return true;
}

// New names are appended; a known name replaces its style in place, one after the other,
// except the standard style, which stays.
void CTableStyleTransfer::PlaceDropped(std::vector<std::unique_ptr<CFormStyle>>& aDropped,
                                       const std::vector<int>& aTargets)
{
    // The targets found beforehand stay valid throughout, as replacing keeps a column's position
    // and appending adds after the existing records. release() hands the record to the page; one
    // skipped for the standard style stays in aDropped and is freed with it.
    for (std::size_t i = 0; i < aDropped.size(); ++i)
    {
        if (aTargets[i] == -1)
            m_page.AppendStyleColumn(aDropped[i].release());
        else if (!IsStandardStyleName(m_page.GetRecord(aTargets[i])->m_strName))
            m_page.ReplaceRecord(aTargets[i], aDropped[i].release());
    }
}

// Replaced styles may have held parked names: every column is shown again.
void CTableStyleTransfer::ShowAllColumns()
{
    for (int nColumn = 0; nColumn < m_page.GetRecordCount(); ++nColumn)
    {
        m_page.m_grid.SetColumnWidth16(nColumn, m_page.m_nDefaultColumnWidth);
        // Widths and hidden names are reset together, so no style goes on listing names as hidden
        // whose columns are visible again.
        if (CFormStyle* pStyle = m_page.GetRecord(nColumn))
            pStyle->m_aHiddenNames.clear();
    }
}

// Asks a single question for all clashes, with the names joined by commas and inserted into the
// loaded text. Any answer but Yes cancels the whole drop, including the styles with new names.
UINT CTableStyleTransfer::AskReplace(const std::vector<CString>& aClashes) const
{
    CString strNames;
    for (const CString& strName : aClashes)
    {
        if (!strNames.IsEmpty())
            strNames += L",";
        strNames += strName;
    }
    CString strFormat, strQuestion;
    strFormat.LoadString(IDS_REPLACE_DROPPED);
    strQuestion.FormatMessage(strFormat, static_cast<LPCWSTR>(strNames));
    return static_cast<UINT>(m_page.MessageBox(strQuestion, nullptr, MB_YESNO));
}

void CTableStyleTransfer::ShowMessage(UINT nID) const
{
    CString strText;
    strText.LoadString(nID);
    m_page.MessageBox(strText);
}

void CTableStyleTransfer::ApplyCellToAllStyles()
{
    CTableListCtrl& grid = m_page.m_grid;
    const int nRow = grid.m_nEditRow;
    if (nRow == -1 || grid.m_nEditColumn == -1)
        return;
    CString strText;
    COLORREF crColor = 0;
    int nValue = 0;
    if (!m_page.GetCellValue(nRow, grid.m_nEditColumn, strText, crColor, nValue))
        return;
    // The value was read once before the loop, so writing to the source column along the way does
    // no harm. The loop ends at the first missing record.
    for (int nColumn = 0; nColumn < m_page.GetRecordCount() && m_page.GetRecord(nColumn) != nullptr; ++nColumn)
        m_page.SetCellValue(nRow, nColumn, strText, crColor, nValue);
    m_page.SetDirty(TRUE);
    // Only one property changed, so repainting its row is enough.
    CRect rcRow;
    if (grid.GetItemRect(nRow, &rcRow, LVIR_BOUNDS))
        grid.InvalidateRect(&rcRow);
}

// Compares object identity and not content: only a drag started from this page's own source
// matches, not one from another table page.
bool CTableStyleTransfer::IsOwnDataSource(IDataObject* pDataObject) const
{
    return pDataObject != nullptr && pDataObject == m_pDataSource->GetIDataObject();
}

// Asks only whether the format is present, without opening the clipboard, so it is cheap enough
// for updating commands; PasteStyles may still find the data unreadable or unfit.
bool CTableStyleTransfer::ClipboardOffersStyles() const
{
    return IsClipboardFormatAvailable(m_page.m_grid.m_cfPlotStyles) != FALSE;
}
