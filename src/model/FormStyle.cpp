/*
 * Converts plot styles to and from the editor's encoding, where position 0 of the linetype, end,
 * join and fill fields means "use object value", and handles edits of several styles at once.
 * LoadFromStyle and StoreToStyle are the two directions and must stay inverse to each other. For a
 * group edit, MergeWith reduces records to their common values and ApplyChanges carries the result
 * back to a record, skipping what still varies. Both walk s_aPropertyValues, so a property value
 * missing from that table would be neither merged nor applied.
 */
#include "src/model/FormStyle.h"

#include "platform/base/Color.h"
#include "src/main/PaletteTable.h"
#include "src/service/VX_Color.h"
#include "src/service/VX_Plot_Style.h"
#include "src/service/VX_Smart_Pointer.h"

#include <algorithm>
#include <cstdint>

IMPLEMENT_DYNAMIC(CFormStyle, CObject)

const CFormStyle::PropertyValue CFormStyle::s_aPropertyValues[kPropertyValueCount] = {
    &CFormStyle::m_nDither,    &CFormStyle::m_nGrayscale, &CFormStyle::m_nPen,       &CFormStyle::m_nVirtualPen,
    &CFormStyle::m_nScreening, &CFormStyle::m_nLinetype,  &CFormStyle::m_nAdaptive,  &CFormStyle::m_nLineweight,
    &CFormStyle::m_nEndStyle,  &CFormStyle::m_nJoinStyle, &CFormStyle::m_nFillStyle,
};

namespace
{

// The style object's own encodings of "use object value".
constexpr std::uint16_t kLinetypeUseObject = 31;
constexpr std::int32_t kEndStyleUseObject = 4;
// End and join styles share the range 0..3 but not this marker: 4 for end styles, 5 for join
// styles. Reading needs neither, as a value outside 0..3 becomes position 0.
constexpr std::int32_t kJoinStyleUseObject = 5;
constexpr std::int32_t kFirstFillStyle = 64;
constexpr std::int32_t kLastFillStyle = 72;
constexpr std::int32_t kFillStyleUseObject = 73;

// Colour policies: object colour, grayscale or the style's colour, each plain or dithered.
constexpr std::int32_t kPolicyObjectColor = 0;
// Each policy's dithered form is the plain one plus 1, which ColorPolicy relies on: grayscale 2
// becomes 3 with dithering.
constexpr std::int32_t kPolicyGrayscale = 2;
constexpr std::int32_t kPolicyStyleColor = 4;

bool IsObjectColorPolicy(std::int32_t policy) { return policy == 0 || policy == 1; }
bool IsDitheredPolicy(std::int32_t policy) { return policy == 1 || policy == 3 || policy == 5; }
bool IsGrayscalePolicy(std::int32_t policy) { return policy == 2 || policy == 3; }

// Linetype 0 becomes position 1 and 30 becomes 31, while 31 goes to position 0 at the front.
int LinetypePosition(std::uint16_t linetype)
{
    if (linetype == kLinetypeUseObject)
        return 0;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(linetype + 1));
}

// Position 1 gives linetype 0. Position 0 gives -1, and the sign is what selects the use-object
// value 31.
std::uint16_t LinetypeValue(int position)
{
    const auto linetype = static_cast<std::int16_t>(position - 1);
    return linetype < 0 ? kLinetypeUseObject : static_cast<std::uint16_t>(linetype);
}

// End and join styles 0..3 are positions 1..4; anything else reads as use object.
int EndOrJoinPosition(std::int32_t style) { return static_cast<std::uint32_t>(style) <= 3 ? style + 1 : 0; }

// Fill style 64 becomes position 1 and 72 becomes 9; 73 and values outside the range become 0.
int FillStylePosition(std::int32_t fillStyle)
{
    return fillStyle >= kFirstFillStyle && fillStyle <= kLastFillStyle ? fillStyle - (kFirstFillStyle - 1) : 0;
}

// The offset undoes the shift made on reading: end style position 3 with offset -1 gives 2, fill
// position 1 with offset 63 gives 64. Position 0 and the varies marker give useObject.
std::int32_t PositionValue(int position, std::int32_t offset, std::int32_t useObject)
{
    return position > 0 ? position + offset : useObject;
}

// Grayscale is tested first, so it decides the policy whatever the colour is. The record's colour
// is still stored separately by StoreToStyle.
std::int32_t ColorPolicy(const CFormStyle& record)
{
    const std::int32_t dithered = record.m_nDither != 0 ? 1 : 0;
    if (record.m_nGrayscale != 0)
        return kPolicyGrayscale + dithered;
    if (record.m_crColor == CFormStyle::kObjectColor)
        return kPolicyObjectColor + dithered;
    return kPolicyStyleColor + dithered;
}

VX_Color ColorRecord(COLORREF color)
{
    const std::uint8_t method = IsPaletteColor(color) ? VX_Color::method_palette : VX_Color::method_true_color;
    return VX_Color(GetBValue(color), GetGValue(color), GetRValue(color), method);
}

// The style object keeps descriptions on one line: each CR LF pair, and each lone CR or
// LF, becomes one blank.
CString DescriptionOnOneLine(const CString& description)
{
    std::wstring text;
    const std::wstring& source = description.Str();
    text.reserve(source.size());
    // The extra step past the LF makes a CR LF pair count once: "a", CR, LF, CR, "b" becomes "a",
    // two blanks, "b".
    for (std::size_t i = 0; i < source.size(); ++i)
    {
        const wchar_t ch = source[i];
        if (ch == L'\r' && i + 1 < source.size() && source[i + 1] == L'\n')
            ++i;
        text += (ch == L'\r' || ch == L'\n') ? L' ' : ch;
    }
    return CString(std::move(text));
}

}  // namespace

CFormStyle::CFormStyle() = default;

CFormStyle::~CFormStyle() = default;

// The colour number, the modified and selected flags and the description's validity are not
// touched; a caller that reuses a record must set them itself.
void CFormStyle::LoadFromStyle(const VX_Plot_Style& style)
{
    m_nLinetype = LinetypePosition(style.get_linetype());
    LoadColor(style);
    m_nEndStyle = EndOrJoinPosition(style.get_end_style());
    m_nJoinStyle = EndOrJoinPosition(style.get_join_style());
    m_nFillStyle = FillStylePosition(style.get_fill_style());
    m_strObjectName = CString(style.get_object_name().str());
    m_strName = CString(style.get_name().str());
    m_strDescription = CString(style.get_description().str());
    m_nPen = style.get_physical_pen();
    m_nVirtualPen = style.get_virtual_pen();
    m_nScreening = style.get_screening();
    m_nAdaptive = style.get_adaptive() ? 1 : 0;
    // Clamping at 0 also keeps a negative lineweight from being taken for the varies marker.
    m_nLineweight = std::clamp(style.get_lineweight(), 0, kMaxLineweightPosition);
}

void CFormStyle::LoadColor(const VX_Plot_Style& style)
{
    // The handle releases the colour record also when reading the policy throws.
    const VX_Smart_Pointer<VX_Color> color = style.get_color();
    // Policies 0 and 1 replace the colour read with kObjectColor. Policy 3 keeps it and sets both
    // dither and grayscale, from which ColorPolicy gets 2 + 1 = 3 again.
    const std::int32_t policy = style.get_color_policy();
    m_crColor = IsObjectColorPolicy(policy) ? kObjectColor : RGB(color->red(), color->green(), color->blue());
    m_nDither = IsDitheredPolicy(policy) ? 1 : 0;
    m_nGrayscale = IsGrayscalePolicy(policy) ? 1 : 0;
}

// Expects a record without varies markers: the position fields would fall back to use object, but
// a pen or lineweight of -1 would be written as it stands. The object name is neither written nor
// updated here.
void CFormStyle::StoreToStyle(VX_Plot_Style* style) const
{
    if (style == nullptr)
        return;
    // For kObjectColor this writes plain white; the policy 0 or 1 set below is what marks it as
    // the object's colour.
    style->set_color(ColorRecord(m_crColor));
    style->set_name(VX_String(m_strName.Str()));
    style->set_description(VX_String(DescriptionOnOneLine(m_strDescription).Str()));
    style->set_physical_pen(static_cast<std::int16_t>(m_nPen));
    style->set_virtual_pen(static_cast<std::int16_t>(m_nVirtualPen));
    style->set_color_policy(ColorPolicy(*this));
    style->set_screening(m_nScreening);
    style->set_linetype(LinetypeValue(m_nLinetype));
    style->set_adaptive(m_nAdaptive != 0);
    style->set_lineweight(m_nLineweight);
    style->set_end_style(PositionValue(m_nEndStyle, -1, kEndStyleUseObject));
    style->set_join_style(PositionValue(m_nJoinStyle, -1, kJoinStyleUseObject));
    style->set_fill_style(PositionValue(m_nFillStyle, kFirstFillStyle - 1, kFillStyleUseObject));
}

// The modified and selected flags and the hidden names stay this record's own.
void CFormStyle::CopyValuesFrom(const CFormStyle& other)
{
    m_strName = other.m_strName;
    m_strDescription = other.m_strDescription;
    m_bDescriptionValid = other.m_bDescriptionValid;
    m_crColor = other.m_crColor;
    m_nColorNumber = other.m_nColorNumber;
    for (PropertyValue value : s_aPropertyValues)
        this->*value = other.*value;
}

// Can be repeated for any number of styles, because a marked value stays marked: pens 3, 5 and 3
// give 3, then -1, and -1 still differs from the last 3.
void CFormStyle::MergeWith(const CFormStyle& other)
{
    if (m_strName != other.m_strName)
        m_strName.Empty();
    if (m_strDescription != other.m_strDescription)
    {
        // An empty description is a legitimate value, so the cleared flag, not the empty text,
        // tells that the descriptions differ.
        m_strDescription.Empty();
        m_bDescriptionValid = 0;
    }
    if (m_crColor != other.m_crColor)
        m_crColor = kVariesColor;
    for (PropertyValue value : s_aPropertyValues)
    {
        if (this->*value != other.*value)
            this->*value = kVaries;
    }
}

// The modified flag is only ever set here, so changes from earlier calls stay recorded. The colour
// number is not taken over.
void CFormStyle::ApplyChanges(const CFormStyle& source)
{
    if (source.m_bDescriptionValid != 0)
    {
        if (m_strDescription != source.m_strDescription)
            m_bModified = 1;
        m_strDescription = source.m_strDescription;
        m_bDescriptionValid = 1;
    }
    if (source.m_crColor != kVariesColor)
    {
        if (m_crColor != source.m_crColor)
            m_bModified = 1;
        m_crColor = source.m_crColor;
    }
    for (PropertyValue value : s_aPropertyValues)
    {
        // A source pen of -1 leaves this record's pen 3 alone, while 0 is a real value and
        // replaces it.
        if (source.*value < 0)
            continue;
        if (this->*value != source.*value)
            m_bModified = 1;
        this->*value = source.*value;
    }
}
