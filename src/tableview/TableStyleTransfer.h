#pragma once
// The Table View's styles and cell values through the clipboard and drag and drop, as the
// "CF_PLOTSTYLES" stream. A drag offers its data from the page's own data source, so that
// the page's drop target can refuse a drag that started on this very page; a copy gives
// the clipboard a new data source each time, which the clipboard then owns.
#include "platform/base/Types.h"

#include <memory>
#include <vector>

class CFormStyle;
class CListDropTarget;
class CPlotStyleStreamReader;
class COleDataSource;
class CString;
class CTablePage;
struct IDataObject;
struct IStream;

class CTableStyleTransfer
{
public:
    // Message shown when pasted data does not fit the selection or the open cell.
    static constexpr UINT IDS_PASTE_DOES_NOT_FIT = 102;
    // Question before dropped styles replace styles of the same name; %1 the names.
    static constexpr UINT IDS_REPLACE_DROPPED = 125;

    explicit CTableStyleTransfer(CTablePage& page);
    ~CTableStyleTransfer();
    CTableStyleTransfer(const CTableStyleTransfer&) = delete;
    CTableStyleTransfer& operator=(const CTableStyleTransfer&) = delete;

    // Makes the grid a drop target for styles; the page calls it once its grid exists.
    void RegisterDropTarget();

    // Writes the styles of every column from the first to the last given one, or the open
    // cell's value when none is given, and offers them: on the clipboard, or in a drag
    // that runs until the button is released. false when nothing was offered.
    bool WriteStylesToStream(const std::vector<short>& aColumns, bool bDrag);
    void Copy();
    void PasteStyles();
    // A press and move on the selected style of column nColumn: drags the selected styles.
    void StartStyleDrag(int nColumn);
    // Adds the dropped styles, or replaces the page's styles of the same names when the
    // user agrees.
    void DropStyles(IStream* pStream);
    // The open cell's value written into every style (the standard style refuses it).
    void ApplyCellToAllStyles();

    // Whether pDataObject is the page's own drag source.
    bool IsOwnDataSource(IDataObject* pDataObject) const;
    // The clipboard offers "CF_PLOTSTYLES" data.
    bool ClipboardOffersStyles() const;

private:
    bool WriteCell(IStream* pStream, int nRow, int nColumn, CString& strText);
    bool WriteStyles(IStream* pStream, const std::vector<short>& aColumns, CString& strText);
    void OfferOnClipboard(IStream* pStream, const CString& strText);
    void OfferInDrag(IStream* pStream);
    void PasteCell(const CPlotStyleStreamReader& reader);
    void PasteStyleRecords(const CPlotStyleStreamReader& reader);
    bool AreDroppableNames(const std::vector<std::unique_ptr<CFormStyle>>& aDropped) const;
    bool FindDropTargets(const std::vector<std::unique_ptr<CFormStyle>>& aDropped, std::vector<int>& aTargets,
                         std::vector<CString>& aClashes) const;
    void PlaceDropped(std::vector<std::unique_ptr<CFormStyle>>& aDropped, const std::vector<int>& aTargets);
    void ShowAllColumns();
    void ShowMessage(UINT nID) const;
    UINT AskReplace(const std::vector<CString>& aClashes) const;
    int FindStyleNamed(const CString& strName, bool& bAbandon) const;

    CTablePage& m_page;
    COleDataSource* m_pDataSource;
    std::unique_ptr<CListDropTarget> m_pDropTarget;
};
