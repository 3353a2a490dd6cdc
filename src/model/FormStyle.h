#pragma once
// The editor's record of one plot style, in the editor's value encoding. The pages edit
// records and write them back as new style objects; a record can also hold the values
// several styles share, with the varies marker where they differ.
#include "hostlibs/plotcfg/StyleValueRanges.h"
#include "platform/base/String.h"
#include "platform/base/Types.h"
#include "platform/mfc/Object.h"

#include <vector>

class VX_Plot_Style;

class CFormStyle : public CObject
{
    DECLARE_DYNAMIC(CFormStyle)

public:
    // A value that differs between merged styles.
    static constexpr int kVaries = -1;
    static constexpr COLORREF kVariesColor = 0xFFFFFFFF;
    // The colour value that means "use object colour".
    static constexpr COLORREF kObjectColor = 0xFFFFFF;
    static constexpr int kMaxLineweightPosition = StyleValueRanges::max_lineweight;
    // The number edits' ranges; 0 is automatic for both pens.
    static constexpr int kMaxPen = StyleValueRanges::max_pen;
    static constexpr int kMaxVirtualPen = StyleValueRanges::max_virtual_pen;
    static constexpr int kMaxScreening = StyleValueRanges::max_screening;

    CFormStyle();
    ~CFormStyle() override;
    CFormStyle(const CFormStyle&) = delete;
    CFormStyle& operator=(const CFormStyle&) = delete;

    // Replaces the name, description, colour and property values with the style's and
    // remembers its object name. An exception of the style passes on; the fields read
    // before it keep their new values.
    void LoadFromStyle(const VX_Plot_Style& style);
    // Writes the name, description, colour and property values into style; nothing for null.
    void StoreToStyle(VX_Plot_Style* style) const;

    // Name, description and its validity, colour, colour number and property values.
    void CopyValuesFrom(const CFormStyle& other);
    // Keeps only what this record shares with other; the rest becomes the varies marker.
    void MergeWith(const CFormStyle& other);
    // Takes every value of source that is not the varies marker; sets m_bModified when
    // that changes anything. The name is left alone.
    void ApplyChanges(const CFormStyle& source);

    int m_bModified = 0;
    // The object name of the style the record was last loaded from or stored as; empty for
    // a new record. Copies and merges leave it alone: it says which style a record is.
    CString m_strObjectName;
    CString m_strName;
    CString m_strDescription;
    int m_bDescriptionValid = 1;
    COLORREF m_crColor = 0;
    int m_nColorNumber = -1;
    // The property values: they stay together in this order, merging and applying walk them.
    int m_nDither = 1;
    int m_nGrayscale = 0;
    int m_nPen = 0;
    int m_nVirtualPen = 0;
    int m_nScreening = 0;
    int m_nLinetype = 0;
    int m_nAdaptive = 0;
    int m_nLineweight = 0;
    int m_nEndStyle = 0;
    int m_nJoinStyle = 0;
    int m_nFillStyle = 0;
    bool m_bSelected = false;
    std::vector<CString> m_aHiddenNames;

    static constexpr int kPropertyValueCount = 11;
    using PropertyValue = int CFormStyle::*;
    static const PropertyValue s_aPropertyValues[kPropertyValueCount];

private:
    void LoadColor(const VX_Plot_Style& style);
};
