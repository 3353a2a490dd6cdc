/*
 * Pairs the join style bitmap, set in the constructor, with the entries added by FillList; entries
 * 0 to 4 match an image count of 5.
 */
#include "src/controls/FormJoinStyleComboBox.h"

IMPLEMENT_DYNAMIC(CFormJoinStyleComboBox, CFormBitmapComboBox)

namespace
{

constexpr int kBitmapID = 1251;
constexpr int kImageCount = 5;

const CFormComboBox::ListEntry kEntries[] = {
    {154, 0},  // use object join style
    {215, 1}, {216, 2}, {217, 3}, {218, 4},
};

}  // namespace

CFormJoinStyleComboBox::CFormJoinStyleComboBox()
{
    m_nBitmapId = kBitmapID;
    m_nImageCount = kImageCount;
}

void CFormJoinStyleComboBox::FillList() { AddListEntries(kEntries); }
