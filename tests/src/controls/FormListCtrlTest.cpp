// The style list: items owning their style records, the texts styles are listed under,
// unique proposed names, the focused selected item, and the swatches of swatch mode.
#include "src/controls/FormListCtrl.h"

#include "platform/gdi/Palette.h"
#include "platform/gdi/SysColors.h"
#include "platform/testkit/Robot.h"
#include "src/host/ReservedNames.h"
#include "src/main/PaletteTable.h"
#include "src/main/SharedPalette.h"
#include "src/model/FormStyle.h"
#include "tests/platform/mfc/ControlTestParent.h"
#include "tests/resources/ResourceLibraryFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace
{

constexpr int kListId = 300;

// A record that counts its deletions.
class CCountedStyle : public CFormStyle
{
public:
    // The record keeps a reference to the caller's counter, so the counter must outlive the
    // record. For the fixture's m_nDeleted this holds because TearDown destroys the list before
    // the fixture's members go.
    CCountedStyle(const wchar_t* pszName, int& nDeleted, int nColorNumber = -1) : m_nDeleted(nDeleted)
    {
        m_strName = pszName;
        m_nColorNumber = nColorNumber;
    }
    // Being an override, it also counts when the record is deleted through a CFormStyle pointer,
    // as one of the tests does.
    ~CCountedStyle() override { ++m_nDeleted; }

private:
    int& m_nDeleted;
};

class FormListCtrl : public ResourceLibrary
{
protected:
    void SetUp() override
    {
        ResourceLibrary::SetUp();
        UseLibrary();
        RobotOptions options;
        // The virtual call reaches a derived fixture's override because SetUp runs after
        // construction. That is why the robot is an optional filled in here and not a plain
        // member.
        options.colorDepth = DisplayDepth();
        m_robot.emplace(options);
        // The table is global, so TearDown clears it again to keep these names out of other tests.
        g_reservedNames.Build(L"VonLayer", L"VonBlock", L"Standard");
        m_parent = std::make_unique<CControlTestParent>();
        m_list = std::make_unique<CFormListCtrl>();
        ASSERT_TRUE(
            m_list->Create(WS_CHILD | WS_VISIBLE | WS_BORDER | LVS_REPORT | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS,
                           CRect(10, 10, 210, 250), m_parent.get(), kListId));
        m_list->InsertColumn(0, L"Name", LVCFMT_LEFT, 180);
        m_robot->Pump();
    }
    void TearDown() override
    {
        // Windows go in the reverse order of their creation: list, parent, then the robot.
        // Resetting the list first also frees its remaining styles while m_nDeleted still exists.
        m_list.reset();
        m_parent.reset();
        m_robot.reset();
        g_reservedNames.Clear();
        ResourceLibrary::TearDown();
    }

    // Styles "Pen 0" ... as items 0 ...; colour numbers 1, 2, ... in colour-numbered mode.
    void AddStyles(int nCount, bool bColorNumbered = false)
    {
        // Style i goes in at index i, so the names are in item order only if the list was empty
        // before. The failing assertion would leave this helper but not the test that called it.
        for (int i = 0; i < nCount; ++i)
        {
            const std::wstring name = L"Pen " + std::to_wstring(i);
            // The record carries colour number i + 1 in both modes; only the last argument of
            // InsertStyleItem decides whether the item is listed by colour number.
            auto* pStyle = new CCountedStyle(name.c_str(), m_nDeleted, i + 1);
            ASSERT_EQ(m_list->InsertStyleItem(pStyle, i, bColorNumbered ? i + 1 : -1), i);
        }
    }
    std::vector<CString> Texts() const
    {
        std::vector<CString> texts;
        for (int i = 0; i < m_list->GetItemCount(); ++i)
            texts.push_back(m_list->GetItemText(i, 0));
        return texts;
    }
    CRect Bounds(int nItem) const
    {
        CRect rect;
        // An EXPECT, because the fatal ASSERT form cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(m_list->GetItemRect(nItem, rect, LVIR_BOUNDS));
        return rect;
    }
    void Select(std::initializer_list<int> items, int nFocused = -1)
    {
        // Index -1 addresses all items, so selection and focus left by an earlier call are cleared
        // first. Select({}) therefore leaves nothing selected or focused. The focus is set apart
        // from the selection so that it can be put on an unselected item.
        m_list->SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
        for (int nItem : items)
            m_list->SetItemState(nItem, LVIS_SELECTED, LVIS_SELECTED);
        if (nFocused >= 0)
            m_list->SetItemState(nFocused, LVIS_FOCUSED, LVIS_FOCUSED);
    }
    int CountPixels(const CRect& rect, COLORREF color)
    {
        // The right and bottom edges are excluded, so a fully matching rectangle counts exactly
        // Width() * Height().
        int nCount = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                nCount += m_robot->PixelAt(*m_list, CPoint(x, y)) == color ? 1 : 0;
        return nCount;
    }

    // 32: true colour; 8: a 256-colour palette display.
    virtual int DisplayDepth() const { return 32; }

    std::optional<Robot> m_robot;
    std::unique_ptr<CControlTestParent> m_parent;
    std::unique_ptr<CFormListCtrl> m_list;
    int m_nDeleted = 0;
};

TEST_F(FormListCtrl, InsertingPlacesTheStyleAndListsItUnderItsName)
{
    AddStyles(2);
    auto* pMiddle = new CCountedStyle(L"Middle", m_nDeleted);
    // A negative position and one past the end both append. Two items exist, so the results are 2
    // and then 3.
    EXPECT_EQ(m_list->InsertStyleItem(new CCountedStyle(L"First", m_nDeleted), -5, -1), 2);  // appended
    EXPECT_EQ(m_list->InsertStyleItem(new CCountedStyle(L"Last", m_nDeleted), 99, -1), 3);   // appended
    EXPECT_EQ(m_list->InsertStyleItem(pMiddle, 1, -1), 1);
    EXPECT_EQ(Texts(), (std::vector<CString>{L"Pen 0", L"Middle", L"Pen 1", L"First", L"Last"}));
    // The item data is the record pointer itself, which is how a caller gets from an item back to
    // its style.
    EXPECT_EQ(m_list->GetItemData(1), reinterpret_cast<DWORD_PTR>(pMiddle));
}

TEST_F(FormListCtrl, StylesWithoutANameOrWithoutARecordAreRefused)
{
    int nDeleted = 0;
    // This record lives on the stack, so a refused insertion has to leave it with the caller.
    // nDeleted is declared first because the record's destructor still increments it.
    CCountedStyle unnamed(L"", nDeleted);
    EXPECT_EQ(m_list->InsertStyleItem(nullptr, 0, -1), -1);
    EXPECT_EQ(m_list->InsertStyleItem(&unnamed, 0, -1), -1);
    EXPECT_EQ(m_list->GetItemCount(), 0);
}

TEST_F(FormListCtrl, TheStandardStyleIsListedUnderItsTranslatedName)
{
    for (const wchar_t* pszName : {L"normal", L"NORMAL", L"standard", L"Standard"})
    {
        // The lookup ignores case, and it accepts both the internal name "normal" and the
        // translated one.
        const int nItem = m_list->InsertStyleItem(new CCountedStyle(pszName, m_nDeleted), -1, -1);
        EXPECT_EQ(m_list->GetItemText(nItem, 0), CString(L"Standard")) << CString(pszName).ToUtf8();
    }
    // Only the standard style's pair: the by-layer names stay as they are.
    const int nItem = m_list->InsertStyleItem(new CCountedStyle(L"bylayer", m_nDeleted), -1, -1);
    EXPECT_EQ(m_list->GetItemText(nItem, 0), CString(L"bylayer"));
}

TEST_F(FormListCtrl, ColourNumberedStylesAreListedUnderTheirColourNames)
{
    auto* pStyle = new CCountedStyle(L"Pen 7", m_nDeleted, 7);
    ASSERT_EQ(m_list->InsertStyleItem(pStyle, 0, 7), 0);
    // The listed text is built from the number 7 passed to InsertStyleItem and not from the
    // record's name "Pen 7". The same number serves as the image index, while the item data still
    // points to the record.
    EXPECT_EQ(m_list->GetItemText(0, 0), CString(L"Colour 7"));
    LVITEM item;
    item.mask = LVIF_IMAGE;
    item.iItem = 0;
    ASSERT_TRUE(m_list->GetItem(&item));
    EXPECT_EQ(item.iImage, 7);
    EXPECT_EQ(m_list->GetItemData(0), reinterpret_cast<DWORD_PTR>(pStyle));
}

TEST_F(FormListCtrl, DeletingItemsFreesTheirStyles)
{
    AddStyles(4);
    ASSERT_TRUE(m_list->DeleteItem(1));
    EXPECT_EQ(m_nDeleted, 1);
    EXPECT_EQ(Texts(), (std::vector<CString>{L"Pen 0", L"Pen 2", L"Pen 3"}));

    // An item whose record was taken away deletes nothing.
    auto* pTaken = reinterpret_cast<CFormStyle*>(m_list->GetItemData(0));
    // With its data set to 0 the item no longer owns the record, so the test has to delete it
    // itself.
    m_list->SetItemData(0, 0);
    ASSERT_TRUE(m_list->DeleteItem(0));
    EXPECT_EQ(m_nDeleted, 1);
    delete pTaken;

    ASSERT_TRUE(m_list->DeleteAllItems());
    // One deletion came from the first DeleteItem, one from the test's own delete, and two from
    // the items that were left: 4 in all.
    EXPECT_EQ(m_nDeleted, 4);
}

TEST_F(FormListCtrl, DestroyingTheListFreesEveryStyle)
{
    AddStyles(3);
    m_list.reset();
    EXPECT_EQ(m_nDeleted, 3);

    // And so does the window going with its parent.
    m_list = std::make_unique<CFormListCtrl>();
    ASSERT_TRUE(m_list->Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 100, 100), m_parent.get(), kListId));
    m_list->InsertColumn(0, L"Name", LVCFMT_LEFT, 80);
    AddStyles(2);
    // The CFormListCtrl object is still alive here, so the two records must be freed when the
    // window is destroyed and not by the object's destructor. The total goes from 3 to 5.
    m_parent->DestroyWindow();
    EXPECT_EQ(m_nDeleted, 5);
}

TEST_F(FormListCtrl, ProposedNamesAreMadeUniqueAmongTheItemTexts)
{
    AddStyles(3);  // Pen 0, Pen 1, Pen 2
    struct Case
    {
        const wchar_t* pszProposed;
        int nPosition;
        const wchar_t* pszExpected;
    };
    // The list holds three items throughout the cases, so a position of -1 gives 3 + 1, hence
    // "Style 4".
    const Case cases[] = {
        {L"  Fresh  ", 2, L"Fresh"},  // unique: only trimmed
        {L"pen 1", 2, L"Style 2"},    // taken, ignoring case: the position's numbered name
        {L"   ", 5, L"Style 5"},
        {L"", -1, L"Style 4"},  // no position: after the last item
    };
    for (const Case& c : cases)
    {
        CString strName(c.pszProposed);
        m_list->MakeUniqueItemName(c.nPosition, strName);
        EXPECT_EQ(strName, CString(c.pszExpected)) << CString(c.pszProposed).ToUtf8();
    }

    // The position's name is taken too: the first free numbered name.
    m_list->InsertStyleItem(new CCountedStyle(L"style 4", m_nDeleted), -1, -1);
    m_list->InsertStyleItem(new CCountedStyle(L"Style 1", m_nDeleted), -1, -1);
    CString strName(L"Pen 0");
    // "Pen 0" is taken, and "Style 4" is taken by "style 4" since case is ignored. The search then
    // starts from 1, finds "Style 1" in use and stops at "Style 2".
    m_list->MakeUniqueItemName(4, strName);
    EXPECT_EQ(strName, CString(L"Style 2"));
}

TEST_F(FormListCtrl, WithoutItsNumberingTextTheSearchForAFreeNameEnds)
{
    // Without the texts each numbered name comes out as the same empty string, which the items
    // already use. No number could ever give a free name, so the search needs an end of its own
    // and leaves the name empty. The texts must go before the styles are added, so that the items
    // are listed under empty names.
    m_scope.reset();     // the resource library's texts are gone
    AddStyles(3, true);  // listed under empty colour names
    CString strName;
    m_list->MakeUniqueItemName(-1, strName);
    EXPECT_EQ(strName, CString());
}

TEST_F(FormListCtrl, TheFocusedSelectedItemIsPreferredOverTheFirstSelected)
{
    AddStyles(6);
    EXPECT_EQ(m_list->GetFocusedSelectedItem(), -1);
    Select({1, 3, 4}, 3);
    EXPECT_EQ(m_list->GetFocusedSelectedItem(), 3);
    Select({1, 3, 4}, 5);  // the focus is on an item that is not selected
    EXPECT_EQ(m_list->GetFocusedSelectedItem(), 1);
    Select({2, 4});
    EXPECT_EQ(m_list->GetFocusedSelectedItem(), 2);
}

TEST_F(FormListCtrl, GainingTheFocusGivesTheFirstSelectedItemTheFocusState)
{
    AddStyles(6);
    Select({2, 4});
    m_list->SetFocus();
    m_robot->Pump();
    EXPECT_EQ(m_list->GetNextItem(-1, LVNI_FOCUSED), 2);
    // The keyboard goes on from there.
    m_robot->Press(VK_DOWN);
    // The step starts at item 2, which got the focus state, and replaces the selection of 2 and 4
    // with item 3 alone.
    EXPECT_EQ(m_list->GetNextItem(-1, LVNI_SELECTED), 3);
    EXPECT_EQ(m_list->GetSelectedCount(), 1u);
}

TEST_F(FormListCtrl, GainingTheFocusKeepsTheFocusedSelectedItemAndLeavesNoSelectionAlone)
{
    AddStyles(6);
    Select({1, 3}, 3);
    m_list->SetFocus();
    m_robot->Pump();
    EXPECT_EQ(m_list->GetNextItem(-1, LVNI_FOCUSED), 3);

    ::SetFocus(*m_parent);
    // The focus was moved to the parent just before, so that the next SetFocus is a real gain of
    // focus.
    Select({});
    m_list->SetFocus();
    m_robot->Pump();
    EXPECT_EQ(m_list->GetNextItem(-1, LVNI_FOCUSED), -1);
}

TEST_F(FormListCtrl, SwatchModeDrawsTheColourOfEachStylesColourNumber)
{
    AddStyles(3, true);
    m_list->m_bSwatchDraw = 1;
    m_list->Invalidate();
    for (int nItem = 0; nItem < 3; ++nItem)
    {
        const CRect rcRow = Bounds(nItem);
        const int y = rcRow.CenterPoint().y;
        const COLORREF crSwatch = GetPaletteTableColor(nItem + 1);
        // Measured from the row's left edge, the frame lies at 1 and 14 and the swatch fills 2 to
        // 13, which makes 12 columns. Item 0 has colour number 1, hence the nItem + 1.
        EXPECT_EQ(m_robot->PixelAt(*m_list, CPoint(rcRow.left + 8, y)), crSwatch) << nItem;
        EXPECT_EQ(m_robot->PixelAt(*m_list, CPoint(rcRow.left + 1, y)), RGB(0, 0, 0)) << "frame of " << nItem;
        EXPECT_EQ(m_robot->PixelAt(*m_list, CPoint(rcRow.left + 14, y)), RGB(0, 0, 0)) << "frame of " << nItem;
        // Inside the frame only the swatch colour, and nowhere else in the row.
        const CRect rcInside(rcRow.left + 2, rcRow.top + 2, rcRow.left + 14, rcRow.bottom - 2);
        EXPECT_EQ(CountPixels(rcInside, crSwatch), rcInside.Width() * rcInside.Height()) << nItem;
        // The same count over the whole row shows that no swatch pixel lies outside the frame.
        EXPECT_EQ(CountPixels(rcRow, crSwatch), rcInside.Width() * rcInside.Height()) << nItem;
    }
}

TEST_F(FormListCtrl, WithoutSwatchModeTheListDrawsItsItemsItself)
{
    AddStyles(3, true);
    m_list->Invalidate();
    for (int nItem = 0; nItem < 3; ++nItem)
        EXPECT_EQ(CountPixels(Bounds(nItem), GetPaletteTableColor(nItem + 1)), 0) << nItem;
    EXPECT_EQ(m_list->m_hOldPalette, nullptr);
}

TEST_F(FormListCtrl, SelectedItemsAreHighlightedBehindTheirTextOnly)
{
    AddStyles(3, true);
    m_list->m_bSwatchDraw = 1;
    m_list->SetFocus();
    Select({1}, 1);
    m_robot->Pump();

    // Below the text line, where no glyph reaches and the focus frame is not drawn.
    CRect rcRow = Bounds(1);
    // The text is measured in the list's own font, so the sample points follow whatever size that
    // font has.
    CDC* pDC = m_list->GetDC();
    CFont* pOldFont = pDC->SelectObject(m_list->GetFont());
    const CSize extent = pDC->GetTextExtent(L"Colour 2");
    pDC->SelectObject(pOldFont);
    m_list->ReleaseDC(pDC);
    // The text is expected 16 + 4 = 20 pixels into the row, clear of the swatch frame that ends at
    // 14.
    const int nTextLeft = rcRow.left + 16 + 4;
    const CPoint below(nTextLeft + 2, rcRow.top + extent.cy + 1);
    const CPoint beyond(nTextLeft + extent.cx + 6, rcRow.top + extent.cy + 1);
    EXPECT_EQ(m_robot->PixelAt(*m_list, below), GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(m_robot->PixelAt(*m_list, beyond), GetSysColor(COLOR_WINDOW));

    ::SetFocus(*m_parent);
    m_robot->Pump();
    // Without the focus the selection is still drawn, in the button face colour. The list is
    // created with LVS_SHOWSELALWAYS for this.
    EXPECT_EQ(m_robot->PixelAt(*m_list, below), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(m_robot->PixelAt(*m_list, beyond), GetSysColor(COLOR_WINDOW));
    // Not selected: the window colour.
    const CPoint belowOther(below.x, Bounds(0).top + extent.cy + 1);
    EXPECT_EQ(m_robot->PixelAt(*m_list, belowOther), GetSysColor(COLOR_WINDOW));
}

class FormListCtrlOnPaletteDisplay : public FormListCtrl
{
protected:
    int DisplayDepth() const override { return 8; }
    void TearDown() override
    {
        // The list must be gone before the shared palette it paints with is deleted.
        FormListCtrl::TearDown();
        DeleteSharedPalette();
    }
};

TEST_F(FormListCtrlOnPaletteDisplay, SwatchesArePaintedThroughTheSharedPaletteForTheOnePaint)
{
    CPalette* pPalette = CreateSharedPalette();
    ASSERT_NE(pPalette, nullptr);
    AddStyles(40, true);
    m_list->m_bSwatchDraw = 1;
    m_list->Invalidate();
    // An orange that only the shared palette comes near; the display's 20 static colours
    // have nothing like it.
    const int nItem = 29;
    // Item 29 may lie below the visible part of the list, and a pixel can only be read from a row
    // that is shown.
    m_list->EnsureVisible(nItem, FALSE);
    const COLORREF crTable = GetPaletteTableColor(nItem + 1);
    PALETTEENTRY nearest{};
    ASSERT_EQ(pPalette->GetPaletteEntries(pPalette->GetNearestPaletteIndex(crTable), 1, &nearest), 1u);
    const COLORREF crShown = m_robot->PixelAt(*m_list, CPoint(Bounds(nItem).left + 8, Bounds(nItem).CenterPoint().y));
    // An 8-bit display cannot show the table colour itself, so the expected colour is the shared
    // palette's nearest entry to it. The check after this one makes sure that the result differs
    // from what the static colours alone would give.
    EXPECT_EQ(crShown, PaletteEntryColor(nearest));
    EXPECT_NE(crShown, CPalette::NearestStaticColor(crTable));
    // The handle is null again once painting is over, so the palette selection does not outlast
    // the paint.
    EXPECT_EQ(m_list->m_hOldPalette, nullptr);
}

}  // namespace
