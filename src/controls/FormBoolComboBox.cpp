/*
 * Fills the list with two fixed entries whose data are the values themselves.
 */
#include "src/controls/FormBoolComboBox.h"

IMPLEMENT_DYNAMIC(CFormBoolComboBox, CFormComboBox)

namespace
{

const CFormComboBox::ListEntry kBoolEntries[] = {
    {1501, 0},  // off
    {1502, 1},  // on
};

}  // namespace

void CFormBoolComboBox::FillList() { AddListEntries(kBoolEntries); }
