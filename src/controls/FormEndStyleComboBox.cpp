/*
 * Sets the bitmap and the constant entry table of the end style list; its five entries and the
 * image count have to stay in step.
 */
#include "src/controls/FormEndStyleComboBox.h"

IMPLEMENT_DYNAMIC(CFormEndStyleComboBox, CFormBitmapComboBox)

namespace
{

constexpr int kBitmapID = 1250;
constexpr int kImageCount = 5;

const CFormComboBox::ListEntry kEntries[] = {
    {153, 0},  // use object end style
    {210, 1}, {211, 2}, {212, 3}, {213, 4},
};

}  // namespace

CFormEndStyleComboBox::CFormEndStyleComboBox()
{
    m_nBitmapId = kBitmapID;
    m_nImageCount = kImageCount;
}

void CFormEndStyleComboBox::FillList() { AddListEntries(kEntries); }
