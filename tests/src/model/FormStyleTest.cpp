/*
 * Checks how a CFormStyle record loads its values from a plot style, stores them back, and is
 * copied, merged and applied to other records. The tests of single values start from one shared
 * set of style values, change what they are about and compare one result after Load or Store. For
 * linetype, end, join and fill style the record keeps 0 for use object and counts the real choices
 * from 1, so loading shifts the numbers and storing shifts them back. A logging style checks call
 * order and a failure halfway through a load. In the merge tests a differing value becomes a
 * marker that applying leaves alone.
 */
#include "src/model/FormStyle.h"

#include "hostlibs/plotcfg/VX_Plot_Style_Imp.h"
#include "platform/base/Color.h"
#include "src/service/SPMP.h"
#include "src/service/VX_Exception.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace
{

// Gives a baseline whose enumerated values are all in range, so a case that changes one value sees
// the effect of that one alone. Loaded, linetype 2 becomes 3 and fill style 66 becomes 66 - 63 =
// 3. Policy 4 keeps the colour and leaves dither and grayscale at 0.
VX_Plot_Style_Values StyleValues()
{
    VX_Plot_Style_Values values;
    values.strObjectName = L"Thin_Red";
    values.strName = L"Thin Red";
    values.strDescription = L"for hatching";
    // The arguments run blue, green, red, so the record shows this as COLORREF 0x112233, with red
    // 0x33 in the low byte.
    values.color = VX_Color(0x11, 0x22, 0x33, VX_Color::method_true_color);
    values.nColorPolicy = 4;
    values.nPhysicalPen = 3;
    values.nVirtualPen = 12;
    values.nScreening = 60;
    values.nLinetype = 2;
    values.bAdaptive = false;
    values.nLineweight = 5;
    values.nEndStyle = 1;
    values.nJoinStyle = 2;
    values.nFillStyle = 66;
    return values;
}

// The style lives only for this call. Tests read the record afterwards, so it must not depend on
// the style once LoadFromStyle has returned.
void Load(CFormStyle& record, const VX_Plot_Style_Values& values)
{
    const VX_Plot_Style_Imp style(values);
    record.LoadFromStyle(style);
}

// Stores into a fresh style and returns what it then holds. A value that StoreToStyle left out
// would come back as that style's own starting value.
VX_Plot_Style_Values Store(const CFormStyle& record)
{
    VX_Plot_Style_Imp style(L"target");
    record.StoreToStyle(&style);
    return style.values();
}

// One style value and the record value it loads as.
struct LoadCase
{
    const char* what;
    // Changes the baseline in place, so a case states only the value it is about.
    std::function<void(VX_Plot_Style_Values&)> set;
    // A member pointer lets one test body read whichever field the case names. This works because
    // the fields under test are all int, m_nAdaptive included.
    int CFormStyle::*field;
    int expected;

    // Makes a failure show the description; the test library would otherwise print the raw bytes
    // of the case.
    friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.what; }
};

class LoadFromStyle : public ::testing::TestWithParam<LoadCase>
{};

TEST_P(LoadFromStyle, DecodesAndFoldsOutOfRangeValues)
{
    VX_Plot_Style_Values values = StyleValues();
    GetParam().set(values);
    CFormStyle record;
    Load(record, values);
    EXPECT_EQ(record.*GetParam().field, GetParam().expected);
}

// Linetype, end style and join style are one higher in the record: linetype 30 gives 31. Fill
// style is 63 lower: 72 gives 9. Whatever falls outside the choices becomes 0, so fill styles 63,
// 73 and 74 all give 0, and so does join style 4, which lies between the last choice 3 and the use
// object value 5. Lineweight is clamped to 0..27 instead, while pens and screening pass unchanged.
INSTANTIATE_TEST_SUITE_P(
    Values, LoadFromStyle,
    ::testing::Values(
        LoadCase{"linetype 31 is use object", [](auto& v) { v.nLinetype = 31; }, &CFormStyle::m_nLinetype, 0},
        LoadCase{"linetype 30", [](auto& v) { v.nLinetype = 30; }, &CFormStyle::m_nLinetype, 31},
        LoadCase{"linetype 0", [](auto& v) { v.nLinetype = 0; }, &CFormStyle::m_nLinetype, 1},
        LoadCase{"linetype 0xFFFF wraps", [](auto& v) { v.nLinetype = 0xFFFF; }, &CFormStyle::m_nLinetype, 0},
        LoadCase{"end style 4 is use object", [](auto& v) { v.nEndStyle = 4; }, &CFormStyle::m_nEndStyle, 0},
        LoadCase{"end style 0", [](auto& v) { v.nEndStyle = 0; }, &CFormStyle::m_nEndStyle, 1},
        LoadCase{"end style 3", [](auto& v) { v.nEndStyle = 3; }, &CFormStyle::m_nEndStyle, 4},
        LoadCase{"end style -2", [](auto& v) { v.nEndStyle = -2; }, &CFormStyle::m_nEndStyle, 0},
        LoadCase{"join style 4", [](auto& v) { v.nJoinStyle = 4; }, &CFormStyle::m_nJoinStyle, 0},
        LoadCase{"join style 5 is use object", [](auto& v) { v.nJoinStyle = 5; }, &CFormStyle::m_nJoinStyle, 0},
        LoadCase{"join style 3", [](auto& v) { v.nJoinStyle = 3; }, &CFormStyle::m_nJoinStyle, 4},
        LoadCase{"fill style 73 is use object", [](auto& v) { v.nFillStyle = 73; }, &CFormStyle::m_nFillStyle, 0},
        LoadCase{"fill style 63", [](auto& v) { v.nFillStyle = 63; }, &CFormStyle::m_nFillStyle, 0},
        LoadCase{"fill style 74", [](auto& v) { v.nFillStyle = 74; }, &CFormStyle::m_nFillStyle, 0},
        LoadCase{"fill style 64", [](auto& v) { v.nFillStyle = 64; }, &CFormStyle::m_nFillStyle, 1},
        LoadCase{"fill style 72", [](auto& v) { v.nFillStyle = 72; }, &CFormStyle::m_nFillStyle, 9},
        LoadCase{"lineweight 40", [](auto& v) { v.nLineweight = 40; }, &CFormStyle::m_nLineweight, 27},
        LoadCase{"lineweight -3", [](auto& v) { v.nLineweight = -3; }, &CFormStyle::m_nLineweight, 0},
        LoadCase{"lineweight 27", [](auto& v) { v.nLineweight = 27; }, &CFormStyle::m_nLineweight, 27},
        LoadCase{"pen 32", [](auto& v) { v.nPhysicalPen = 32; }, &CFormStyle::m_nPen, 32},
        LoadCase{"pen -2 sign-extended", [](auto& v) { v.nPhysicalPen = -2; }, &CFormStyle::m_nPen, -2},
        LoadCase{"virtual pen 255", [](auto& v) { v.nVirtualPen = 255; }, &CFormStyle::m_nVirtualPen, 255},
        LoadCase{"screening", [](auto& v) { v.nScreening = 100; }, &CFormStyle::m_nScreening, 100},
        LoadCase{"adaptive on", [](auto& v) { v.bAdaptive = true; }, &CFormStyle::m_nAdaptive, 1}),
    [](const auto& info) {
        // Generated test names may hold only letters, digits and underscores and must be unique.
        // Other characters become underscores, so "end style -2" turns into end_style__2, and two
        // descriptions that differ only in punctuation would clash.
        std::string name;
        // The cast below is needed because isalnum is undefined for negative values other than
        // EOF, and a plain char can be negative.
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// Colour policy 0..5 against the stored colour 0x00332211 (blue 0x11, green 0x22, red 0x33).
struct PolicyCase
{
    int policy;
    COLORREF color;
    int dither;
    int grayscale;
};

// Dither is the low bit of the policy, and grayscale is set for 2 and 3 alone. Policies 0 and 1
// mean the object's colour, for which the record holds white, so the style's own colour is dropped
// there. Policy 5 keeps the colour with dither 1 and grayscale 0.
TEST(LoadFromStyleColor, PolicyDecidesColourDitherAndGrayscale)
{
    const PolicyCase cases[] = {
        {0, 0xFFFFFF, 0, 0}, {1, 0xFFFFFF, 1, 0}, {2, 0x112233, 0, 1},
        {3, 0x112233, 1, 1}, {4, 0x112233, 0, 0}, {5, 0x112233, 1, 0},
    };
    for (const PolicyCase& c : cases)
    {
        VX_Plot_Style_Values values = StyleValues();
        values.nColorPolicy = c.policy;
        CFormStyle record;
        Load(record, values);
        // The loop goes on after a failed EXPECT, so the message has to say which policy it was.
        EXPECT_EQ(record.m_crColor, c.color) << "policy " << c.policy;
        EXPECT_EQ(record.m_nDither, c.dither) << "policy " << c.policy;
        EXPECT_EQ(record.m_nGrayscale, c.grayscale) << "policy " << c.policy;
    }
}

// get_color hands out a counted object, so a missing release leaves the count higher than before.
// The second load checks that this also holds for a record that already has values.
TEST(LoadFromStyleColor, ReleasesEveryColourRecordItReads)
{
    const std::size_t before = SPMP().counted_objects();
    CFormStyle record;
    Load(record, StyleValues());
    Load(record, StyleValues());
    EXPECT_EQ(SPMP().counted_objects(), before);
}

TEST(FormStyleClass, KnowsItsRuntimeClass)
{
    CFormStyle record;
    // Asking through the base type means the answer has to come from the virtual GetRuntimeClass
    // of the object itself.
    const CObject& object = record;
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CFormStyle)));
    EXPECT_TRUE(object.IsKindOf(RUNTIME_CLASS(CObject)));
    EXPECT_STREQ(object.GetRuntimeClass()->m_lpszClassName, "CFormStyle");
}

TEST(LoadFromStyleFields, ReplacesOnlyTheStylesValues)
{
    CFormStyle record;
    // These members are not part of a style. They get values unlike those of a new record, so a
    // load that reset the record first would be noticed.
    record.m_bModified = 1;
    record.m_bDescriptionValid = 0;
    record.m_nColorNumber = 9;
    record.m_bSelected = true;
    record.m_aHiddenNames = {L"Pen"};
    Load(record, StyleValues());
    EXPECT_EQ(record.m_strName, CString(L"Thin Red"));
    EXPECT_EQ(record.m_strDescription, CString(L"for hatching"));
    EXPECT_EQ(record.m_nPen, 3);
    EXPECT_EQ(record.m_bModified, 1);
    EXPECT_EQ(record.m_bDescriptionValid, 0);
    EXPECT_EQ(record.m_nColorNumber, 9);
    EXPECT_TRUE(record.m_bSelected);
    EXPECT_EQ(record.m_aHiddenNames.size(), 1u);
}

// A style that logs the operations called on it, and can fail one of them.
class CLoggingStyle : public VX_Plot_Style_Imp
{
public:
    explicit CLoggingStyle(VX_Plot_Style_Values values) : VX_Plot_Style_Imp(std::move(values)) {}

    // Holds the operations in call order, a failing one included. It is mutable because the const
    // getters log as well.
    mutable std::vector<std::string> m_aCalls;
    // Compared with the full operation name, such as get_color_policy.
    std::string m_strFailing;

// Logs the operation under its own name, made by #name, then calls the base class with the class
// spelled out. Without that qualification the call would dispatch back to this override and never
// end.
#define LOGGED_GETTER(type, name)                                                                                      \
    type name() const override                                                                                         \
    {                                                                                                                  \
        Log(#name);                                                                                                    \
        return VX_Plot_Style_Imp::name();                                                                              \
    }
// Logging comes before the value is passed on, so a setter that is told to fail leaves the style's
// value as it was.
#define LOGGED_SETTER(type, name)                                                                                      \
    void name(type value) override                                                                                     \
    {                                                                                                                  \
        Log(#name);                                                                                                    \
        VX_Plot_Style_Imp::name(value);                                                                                \
    }
    // An operation missing from this list would still work through the base class but would not
    // show up in the log, nor could it be made to fail.
    LOGGED_GETTER(VX_String, get_name)
    LOGGED_GETTER(VX_String, get_description)
    LOGGED_GETTER(VX_Smart_Pointer<VX_Color>, get_color)
    LOGGED_GETTER(std::int32_t, get_color_policy)
    LOGGED_GETTER(std::int16_t, get_physical_pen)
    LOGGED_GETTER(std::int16_t, get_virtual_pen)
    LOGGED_GETTER(std::int32_t, get_screening)
    LOGGED_GETTER(std::uint16_t, get_linetype)
    LOGGED_GETTER(bool, get_adaptive)
    LOGGED_GETTER(std::int32_t, get_fill_style)
    LOGGED_GETTER(std::int32_t, get_lineweight)
    LOGGED_GETTER(std::int32_t, get_end_style)
    LOGGED_GETTER(std::int32_t, get_join_style)
    LOGGED_SETTER(const VX_String&, set_name)
    LOGGED_SETTER(const VX_String&, set_description)
    LOGGED_SETTER(const VX_Color&, set_color)
    LOGGED_SETTER(std::int32_t, set_color_policy)
    LOGGED_SETTER(std::int16_t, set_physical_pen)
    LOGGED_SETTER(std::int16_t, set_virtual_pen)
    LOGGED_SETTER(std::int32_t, set_screening)
    LOGGED_SETTER(std::uint16_t, set_linetype)
    LOGGED_SETTER(bool, set_adaptive)
    LOGGED_SETTER(std::int32_t, set_lineweight)
    LOGGED_SETTER(std::int32_t, set_end_style)
    LOGGED_SETTER(std::int32_t, set_join_style)
    LOGGED_SETTER(std::int32_t, set_fill_style)
#undef LOGGED_GETTER
#undef LOGGED_SETTER

private:
    // Records first and throws second, so the last entry of the log is the operation that failed.
    void Log(const char* name) const
    {
        m_aCalls.emplace_back(name);
        if (m_strFailing == name)
            throw VX_Exception(vx_exception_invalid_argument, L"style", L"cannot be read");
    }
};

// The order matters to whoever catches a failure, because it decides which values are already in
// the record. The next test builds on it: linetype and colour are read before the policy, the name
// after it.
TEST(FormStyleCalls, LoadAndStoreCallTheStyleInTheirOrder)
{
    CLoggingStyle style(StyleValues());
    CFormStyle record;
    record.LoadFromStyle(style);
    EXPECT_EQ(style.m_aCalls, (std::vector<std::string>{"get_linetype", "get_color", "get_color_policy",
                                                        "get_end_style", "get_join_style", "get_fill_style", "get_name",
                                                        "get_description", "get_physical_pen", "get_virtual_pen",
                                                        "get_screening", "get_adaptive", "get_lineweight"}));
    // Drops the entries of the load, so the next comparison also proves that storing calls no
    // getter.
    style.m_aCalls.clear();
    record.StoreToStyle(&style);
    EXPECT_EQ(style.m_aCalls, (std::vector<std::string>{"set_color", "set_name", "set_description", "set_physical_pen",
                                                        "set_virtual_pen", "set_color_policy", "set_screening",
                                                        "set_linetype", "set_adaptive", "set_lineweight",
                                                        "set_end_style", "set_join_style", "set_fill_style"}));
    // A null style is accepted; the check is simply that the call returns.
    record.StoreToStyle(nullptr);
}

// The policy is the third read. By then the linetype is in the record as 2 + 1 = 3, while the name
// comes later and is still the old one. LoadFromStyle does not roll back, so a caller that catches
// the exception holds a partly loaded record.
TEST(FormStyleCalls, AFailingReadPassesOnReleasesTheColourAndKeepsWhatWasRead)
{
    CLoggingStyle style(StyleValues());
    style.m_strFailing = "get_color_policy";
    // Taken once the style exists, so whatever the style itself holds is on both sides of the
    // comparison. The colour has been fetched when the policy fails, so it has to be released on
    // the way out.
    const std::size_t before = SPMP().counted_objects();
    CFormStyle record;
    record.m_strName = L"old";
    EXPECT_THROW(record.LoadFromStyle(style), VX_Exception);
    EXPECT_EQ(SPMP().counted_objects(), before);
    EXPECT_EQ(record.m_nLinetype, 3);
    EXPECT_EQ(record.m_strName, CString(L"old"));
}

// One record value and the style value it stores as.
struct StoreCase
{
    const char* what;
    std::function<void(CFormStyle&)> set;
    // Returns long so that bool, 16-bit and 32-bit values can be compared through one type.
    std::function<long(const VX_Plot_Style_Values&)> get;
    long expected;

    friend void PrintTo(const StoreCase& c, std::ostream* os) { *os << c.what; }
};

class StoreToStyle : public ::testing::TestWithParam<StoreCase>
{};

// The baseline gives each case a record with dither and grayscale 0 and the colour 0x112233. The
// cases for white as object colour rely on this, as they do not set grayscale themselves.
TEST_P(StoreToStyle, EncodesEveryValue)
{
    CFormStyle record;
    Load(record, StyleValues());
    GetParam().set(record);
    EXPECT_EQ(GetParam().get(Store(record)), GetParam().expected);
}

// These named readers serve values that several cases check; a value checked once has a lambda in
// its case.
long Linetype(const VX_Plot_Style_Values& v) { return v.nLinetype; }
long EndStyle(const VX_Plot_Style_Values& v) { return v.nEndStyle; }
long JoinStyle(const VX_Plot_Style_Values& v) { return v.nJoinStyle; }
long FillStyle(const VX_Plot_Style_Values& v) { return v.nFillStyle; }
long Policy(const VX_Plot_Style_Values& v) { return v.nColorPolicy; }
// Reads how the colour is encoded, not its value. Reds 0xFF and 0xFE differ by one, yet the first
// is stored as a palette colour and the second as a true colour.
long Method(const VX_Plot_Style_Values& v) { return v.color.method(); }

// Storing undoes the load: linetype, end and join style go down by one, fill style goes up by 63,
// and 0 becomes the use object value of its kind: 31, 4, 5 or 73. For the policy, grayscale gives
// 2, otherwise white gives 0 and another colour 4, and dither adds 1. Grayscale is looked at
// before white, so dithered grayscale white is 2 + 1 = 3.
INSTANTIATE_TEST_SUITE_P(
    Values, StoreToStyle,
    ::testing::Values(
        StoreCase{"linetype 0 is use object", [](auto& r) { r.m_nLinetype = 0; }, Linetype, 31},
        StoreCase{"linetype 31", [](auto& r) { r.m_nLinetype = 31; }, Linetype, 30},
        StoreCase{"linetype 1", [](auto& r) { r.m_nLinetype = 1; }, Linetype, 0},
        StoreCase{"end style 0 is use object", [](auto& r) { r.m_nEndStyle = 0; }, EndStyle, 4},
        StoreCase{"end style 4", [](auto& r) { r.m_nEndStyle = 4; }, EndStyle, 3},
        StoreCase{"join style 0 is use object", [](auto& r) { r.m_nJoinStyle = 0; }, JoinStyle, 5},
        StoreCase{"join style 4", [](auto& r) { r.m_nJoinStyle = 4; }, JoinStyle, 3},
        StoreCase{"fill style 0 is use object", [](auto& r) { r.m_nFillStyle = 0; }, FillStyle, 73},
        StoreCase{"fill style 1", [](auto& r) { r.m_nFillStyle = 1; }, FillStyle, 64},
        StoreCase{"fill style 9", [](auto& r) { r.m_nFillStyle = 9; }, FillStyle, 72},
        StoreCase{"pen 32", [](auto& r) { r.m_nPen = 32; }, [](const auto& v) -> long { return v.nPhysicalPen; }, 32},
        StoreCase{"virtual pen 255", [](auto& r) { r.m_nVirtualPen = 255; },
                  [](const auto& v) -> long { return v.nVirtualPen; }, 255},
        StoreCase{"screening", [](auto& r) { r.m_nScreening = 35; }, [](const auto& v) -> long { return v.nScreening; },
                  35},
        StoreCase{"lineweight", [](auto& r) { r.m_nLineweight = 27; },
                  [](const auto& v) -> long { return v.nLineweight; }, 27},
        StoreCase{"adaptive", [](auto& r) { r.m_nAdaptive = 1; }, [](const auto& v) -> long { return v.bAdaptive; }, 1},
        StoreCase{"grayscale dithered white",
                  [](auto& r) { r.m_nGrayscale = 1, r.m_nDither = 1, r.m_crColor = 0xFFFFFF; }, Policy, 3},
        StoreCase{"grayscale white", [](auto& r) { r.m_nGrayscale = 1, r.m_nDither = 0, r.m_crColor = 0xFFFFFF; },
                  Policy, 2},
        StoreCase{"white dithered is object colour", [](auto& r) { r.m_nDither = 1, r.m_crColor = 0xFFFFFF; }, Policy,
                  1},
        StoreCase{"white is object colour", [](auto& r) { r.m_nDither = 0, r.m_crColor = 0xFFFFFF; }, Policy, 0},
        StoreCase{"own colour dithered", [](auto& r) { r.m_nDither = 1, r.m_crColor = 0x000001; }, Policy, 5},
        StoreCase{"own colour", [](auto& r) { r.m_nDither = 0, r.m_crColor = 0x000001; }, Policy, 4},
        StoreCase{"palette colour", [](auto& r) { r.m_crColor = 0x0000FF; }, Method, 0xC3},
        StoreCase{"white is a palette colour", [](auto& r) { r.m_crColor = 0xFFFFFF; }, Method, 0xC3},
        StoreCase{"true colour", [](auto& r) { r.m_crColor = 0x0000FE; }, Method, 0xC2}),
    [](const auto& info) {
        // Follows the same naming rule as the load cases. Both suites can use a description such
        // as "pen 32" because their fixtures differ.
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

// Three different bytes make a swapped channel visible. RGB takes red 0x30 first, while the
// style's colour takes blue 0x10 first.
TEST(StoreToStyleColor, BytesAreBlueGreenRed)
{
    CFormStyle record;
    record.m_crColor = RGB(0x30, 0x20, 0x10);
    EXPECT_EQ(Store(record).color, VX_Color(0x10, 0x20, 0x30, VX_Color::method_true_color));
}

// A carriage return followed by a line feed is one break and gives one blank; in the opposite
// order they are two breaks and give two. The pair therefore has to be matched before the single
// characters. Runs are not merged, so three pairs give three blanks.
TEST(StoreToStyleDescription, LineBreaksBecomeBlanks)
{
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"a\r\nb", L"a b"}, {L"a\n\rb", L"a  b"}, {L"\r\n\r\n\r\n", L"   "}, {L"a\rb\nc", L"a b c"}, {L"ab", L"ab"},
    };
    for (const auto& [description, stored] : cases)
    {
        CFormStyle record;
        record.m_strDescription = description;
        EXPECT_EQ(Store(record).strDescription, std::wstring(stored));
    }
}

// A style loaded and written back: what it holds afterwards.
TEST(StoreToStyleRoundTrip, FoldedValuesComeBackAsUseObject)
{
    // Loading folds end style 7, join style -4 and fill style 50 to 0, which is stored as 4, 5 and
    // 73, so the odd numbers are lost for good. Linetype 30 goes to 31 and back, and lineweight 99
    // stays at the limit 27.
    VX_Plot_Style_Values values = StyleValues();
    values.nColorPolicy = 1;  // object colour: the stored colour is not kept
    values.nEndStyle = 7;
    values.nJoinStyle = -4;
    values.nFillStyle = 50;
    values.nLinetype = 30;
    values.nLineweight = 99;
    CFormStyle record;
    Load(record, values);
    const VX_Plot_Style_Values stored = Store(record);
    // Policy 1 put white into the record in place of the style's colour, and white is written as a
    // palette colour.
    EXPECT_EQ(stored.color, VX_Color(0xFF, 0xFF, 0xFF, VX_Color::method_palette));
    EXPECT_EQ(stored.nColorPolicy, 1);
    EXPECT_EQ(stored.nEndStyle, 4);
    EXPECT_EQ(stored.nJoinStyle, 5);
    EXPECT_EQ(stored.nFillStyle, 73);
    EXPECT_EQ(stored.nLinetype, 30);
    EXPECT_EQ(stored.nLineweight, 27);
    EXPECT_EQ(stored.strName, L"Thin Red");
}

// White is the critical colour here. If storing looked at it before grayscale, policies 2 and 3
// would come back as 0 and 1, which mean object colour.
TEST(StoreToStyleRoundTrip, GrayscaleKeepsItsColourAndPolicy)
{
    for (int policy : {2, 3})
    {
        VX_Plot_Style_Values values = StyleValues();
        values.nColorPolicy = policy;
        values.color = VX_Color(0xFF, 0xFF, 0xFF, VX_Color::method_palette);
        CFormStyle record;
        Load(record, values);
        const VX_Plot_Style_Values stored = Store(record);
        EXPECT_EQ(stored.nColorPolicy, policy);
        EXPECT_EQ(stored.color, values.color);
    }
}

// ---- copy, merge and apply -------------------------------------------------------------

class MergeAndApply : public ::testing::Test
{
protected:
    // Records made here differ in their description alone, so a test adds each further difference
    // itself. The description is set after the load, which would overwrite it.
    static void Make(CFormStyle& record, const wchar_t* description)
    {
        Load(record, StyleValues());
        record.m_strDescription = description;
    }
};

// The validity of the description and the colour number belong to the values and travel with them.
// The modified and selected flags and the hidden names describe the one record and stay behind.
TEST_F(MergeAndApply, CopyTakesTheValuesButNotTheFlagsOrHiddenNames)
{
    CFormStyle source;
    Make(source, L"d");
    source.m_bDescriptionValid = 0;
    source.m_nColorNumber = 4;
    source.m_bModified = 1;
    source.m_bSelected = true;
    source.m_aHiddenNames = {L"Pen"};
    CFormStyle copy;
    copy.CopyValuesFrom(source);
    EXPECT_EQ(copy.m_strName, source.m_strName);
    EXPECT_EQ(copy.m_strDescription, CString(L"d"));
    EXPECT_EQ(copy.m_bDescriptionValid, 0);
    EXPECT_EQ(copy.m_crColor, source.m_crColor);
    EXPECT_EQ(copy.m_nColorNumber, 4);
    // Walks the table of member pointers, so a value added to that table is compared without a
    // change here.
    for (auto value : CFormStyle::s_aPropertyValues)
        EXPECT_EQ(copy.*value, source.*value);
    EXPECT_EQ(copy.m_bModified, 0);
    EXPECT_FALSE(copy.m_bSelected);
    EXPECT_TRUE(copy.m_aHiddenNames.empty());
}

// An empty text alone cannot mark a difference, because the third record really has an empty
// description. The merge clears m_bDescriptionValid as well, and it must stay 0 although the third
// text equals the merged one. Applying skips the description while the flag is 0.
TEST_F(MergeAndApply, ThreeDescriptionsMergeToInvalidAndApplyingKeepsEach)
{
    CFormStyle styles[3];
    Make(styles[0], L"x");
    Make(styles[1], L"y");
    Make(styles[2], L"");
    CFormStyle merged;
    merged.CopyValuesFrom(styles[0]);
    merged.MergeWith(styles[1]);
    merged.MergeWith(styles[2]);
    EXPECT_TRUE(merged.m_strDescription.IsEmpty());
    EXPECT_EQ(merged.m_bDescriptionValid, 0);

    const wchar_t* descriptions[] = {L"x", L"y", L""};
    for (int i = 0; i < 3; ++i)
    {
        // The other merged values equal the target's own, so nothing changes and no modification
        // is marked.
        styles[i].ApplyChanges(merged);
        EXPECT_EQ(styles[i].m_strDescription, CString(descriptions[i]));
        EXPECT_EQ(styles[i].m_bModified, 0);
    }
}

TEST_F(MergeAndApply, AScreeningOnlyDifferenceVariesAndApplyingChangesNothing)
{
    CFormStyle a, b;
    Make(a, L"d");
    Make(b, L"d");
    b.m_nScreening = 20;
    // This record counts as modified beforehand; applying without a change must not clear that
    // mark.
    b.m_bModified = 1;
    CFormStyle merged;
    merged.CopyValuesFrom(a);
    merged.MergeWith(b);
    EXPECT_EQ(merged.m_nScreening, CFormStyle::kVaries);
    EXPECT_EQ(merged.m_strName, a.m_strName);
    EXPECT_EQ(merged.m_crColor, a.m_crColor);
    EXPECT_EQ(merged.m_bDescriptionValid, 1);
    for (auto value : CFormStyle::s_aPropertyValues)
    {
        if (value != &CFormStyle::m_nScreening)
        {
            EXPECT_EQ(merged.*value, a.*value);
        }
    }

    // kVaries means leave the value alone. Written as a number it would wipe out both 60 and 20.
    a.ApplyChanges(merged);
    b.ApplyChanges(merged);
    EXPECT_EQ(a.m_nScreening, 60);
    EXPECT_EQ(b.m_nScreening, 20);
    EXPECT_EQ(a.m_bModified, 0);
    EXPECT_EQ(b.m_bModified, 1);
}

// The third record equals the first, so it must not bring a value back once the second has put the
// markers in. Fill style starts at 3, becomes kVaries against 9 and stays so against 3.
TEST_F(MergeAndApply, DifferencesStayVariesForTheRestOfTheMerge)
{
    CFormStyle a, b, c;
    Make(a, L"d");
    Make(b, L"d");
    Make(c, L"d");
    b.m_strName = L"Other";
    b.m_crColor = 0x0000FF;
    b.m_nFillStyle = 9;
    CFormStyle merged;
    merged.CopyValuesFrom(a);
    merged.MergeWith(b);
    merged.MergeWith(c);
    EXPECT_TRUE(merged.m_strName.IsEmpty());
    EXPECT_EQ(merged.m_crColor, CFormStyle::kVariesColor);
    EXPECT_EQ(merged.m_nFillStyle, CFormStyle::kVaries);
    EXPECT_EQ(merged.m_nPen, a.m_nPen);
}

TEST_F(MergeAndApply, ApplyCopiesSetValuesMarksTheChangeAndKeepsTheName)
{
    CFormStyle target;
    Make(target, L"d");
    CFormStyle edit;
    edit.CopyValuesFrom(target);
    // Applying skips the name, so the target must still be called Thin Red at the end.
    edit.m_strName = L"Renamed";
    edit.m_crColor = 0x0000FF;
    edit.m_nLineweight = 9;
    edit.m_nPen = CFormStyle::kVaries;
    // Set after the copy, so 7 differs from both the baseline pen 3 and kVaries and survives only
    // if the pen is skipped.
    target.m_nPen = 7;
    target.ApplyChanges(edit);
    EXPECT_EQ(target.m_bModified, 1);
    EXPECT_EQ(target.m_crColor, 0x0000FFu);
    EXPECT_EQ(target.m_nLineweight, 9);
    EXPECT_EQ(target.m_nPen, 7);
    EXPECT_EQ(target.m_strName, CString(L"Thin Red"));
}

// Validity and modification are separate. An equal text raises only the validity flag, since the
// target's text stays as it was; a different text also marks the change.
TEST_F(MergeAndApply, AnEqualDescriptionBecomesValidWithoutMarkingAChange)
{
    CFormStyle target;
    Make(target, L"same");
    target.m_bDescriptionValid = 0;
    CFormStyle edit;
    edit.CopyValuesFrom(target);
    edit.m_bDescriptionValid = 1;
    target.ApplyChanges(edit);
    EXPECT_EQ(target.m_bDescriptionValid, 1);
    EXPECT_EQ(target.m_bModified, 0);

    edit.m_strDescription = L"other";
    target.ApplyChanges(edit);
    EXPECT_EQ(target.m_strDescription, CString(L"other"));
    EXPECT_EQ(target.m_bModified, 1);
}

}  // namespace
