/*
 * Gives the base class the fill style bitmap in the constructor and the ten entries in FillList; a
 * new entry needs a matching image and a higher kImageCount.
 */
#include "src/controls/FormFillStyleComboBox.h"

IMPLEMENT_DYNAMIC(CFormFillStyleComboBox, CFormBitmapComboBox)

namespace
{

constexpr int kBitmapID = 1252;
constexpr int kImageCount = 10;

const CFormComboBox::ListEntry kEntries[] = {
    {155, 0},  // use object fill style
    {220, 1},  // solid
    {236, 2}, {237, 3}, {238, 4}, {239, 5}, {240, 6}, {241, 7}, {242, 8}, {243, 9},
};

}  // namespace

CFormFillStyleComboBox::CFormFillStyleComboBox()
{
    m_nBitmapId = kBitmapID;
    m_nImageCount = kImageCount;
}

void CFormFillStyleComboBox::FillList() { AddListEntries(kEntries); }
