/*
 * Builds a style sheet directly from JSON parser events, without a tree in between. Value events
 * become a Token with its file offset and go to accept, which dispatches on the top of a stack of
 * frames for the open containers; a key event stores the field name its value will belong to.
 * Closing a container pops its frame and checks that it is complete, so styles gather in m_styles
 * and the sheet is created when the table object closes. Unknown fields are diverted into a
 * capture that keeps their text. After the parse, take_table hands over the result.
 */
#include "hostlibs/plotcfg/TableSaxHandler.h"

#include "hostlibs/plotcfg/TableFormat.h"
#include "hostlibs/plotcfg/TableReader.h"
#include "hostlibs/plotcfg/VX_Plot_Style_Imp.h"
#include "hostlibs/plotcfg/VX_Unknown_Fields.h"
#include "src/service/VX_Exception.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <sstream>

namespace tf = table_format;

namespace
{
// The enumerators are indexes into table_fields and also bit numbers in Frame::seen, so both lists
// must keep the same order.
enum Table_Field : int
{
    table_format_version,
    table_table_type,
    table_description,
    table_scale_factor,
    table_apply_scale_factor,
    table_lineweight_units,
    table_lineweights,
    table_color_mapping,
    table_styles,
    table_field_count
};

constexpr std::array<std::string_view, table_field_count> table_fields = {
    tf::format_version,   tf::table_type,  tf::description,   tf::scale_factor, tf::apply_scale_factor,
    tf::lineweight_units, tf::lineweights, tf::color_mapping, tf::styles};

// Paired with style_fields in the same way. The 14 fields fit the 32 bits that bit() can address.
enum Style_Field : int
{
    style_object_name,
    style_name,
    style_description,
    style_color,
    style_color_policy,
    style_physical_pen,
    style_virtual_pen,
    style_screening,
    style_linetype,
    style_adaptive,
    style_lineweight,
    style_end_style,
    style_join_style,
    style_fill_style,
    style_field_count
};

constexpr std::array<std::string_view, style_field_count> style_fields = {
    tf::object_name, tf::name,     tf::description, tf::color,      tf::color_policy, tf::physical_pen, tf::virtual_pen,
    tf::screening,   tf::linetype, tf::adaptive,    tf::lineweight, tf::end_style,    tf::join_style,   tf::fill_style};

// The order must match Color_Byte, because the index found here is also the position in m_anColor.
constexpr std::array<std::string_view, 4> color_fields = {tf::red, tf::green, tf::blue, tf::method};
enum Color_Byte : int
{
    color_red,
    color_green,
    color_blue,
    color_method
};

// Returns -1 for a name that is not in the list; callers must handle that before they pass the
// index to bit().
template <std::size_t N>
int field_index(const std::array<std::string_view, N>& names, std::string_view key)
{
    for (std::size_t i = 0; i < N; ++i)
    {
        if (names[i] == key)
            return static_cast<int>(i);
    }
    return -1;
}

// Defined for 0 to 31 only, since shifting by a negative count is undefined behaviour. Field 3
// gives 8.
constexpr std::uint32_t bit(int field) { return std::uint32_t{1} << field; }

std::string in_quotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Whether a number's text has a digit other than 0 before its exponent.
bool has_nonzero_digit(std::string_view text)
{
    // The exponent is cut off because its digits say nothing about zero: "0e5" leaves "0" and
    // gives false, "1e-400" leaves "1" and gives true.
    const std::string_view mantissa = text.substr(0, text.find_first_of("eE"));
    return mantissa.find_first_of("123456789") != std::string_view::npos;
}

std::wstring utf8_to_wide(const std::string& text)
{
    // The parser has checked that every string is well-formed UTF-8.
    return VX_String::from_utf8(text).value_or(std::wstring());
}
}  // namespace

// The cursor is kept by reference, so it must be the same variable the parser advances and must
// outlive the handler.
CTableSaxHandler::CTableSaxHandler(const CSourceText& source, const char* const& cursor)
    : m_source(source),
      m_rCursor(cursor)
{
    // Handlers hold a reference to the top frame while they push the next one; the format
    // nests five deep at most, so the frames never move.
    m_aFrames.reserve(8);
    // The root frame lies below the table and stays there during the parse, so accept and
    // current_context can take the last frame without testing for an empty stack.
    m_aFrames.push_back(Frame{Frame_Kind::root, 0, {}});
    m_adLineweights = VX_Style_Sheet_Imp::default_lineweights();
}

CTableSaxHandler::~CTableSaxHandler() = default;

// Finds the current event's token by starting from where the previous event left the cursor, then
// records the cursor for the next event. It must run exactly once for each event, captured ones
// included; a skipped call would make the next token's offset point at earlier text.
std::size_t CTableSaxHandler::next_token_offset()
{
    const std::size_t start = m_source.token_start(m_nPrevious);
    m_nPrevious = static_cast<std::size_t>(m_rCursor - m_source.bytes().data());
    return start;
}

CTableSaxHandler::Token CTableSaxHandler::token_at(Token::Kind kind)
{
    Token token;
    token.kind = kind;
    token.offset = next_token_offset();
    return token;
}

bool CTableSaxHandler::null()
{
    accept(token_at(Token::Kind::null_value));
    return true;
}

bool CTableSaxHandler::boolean(bool value)
{
    Token token = token_at(Token::Kind::boolean);
    token.boolean = value;
    accept(token);
    return true;
}

bool CTableSaxHandler::number_integer(std::int64_t value)
{
    Token token = token_at(Token::Kind::integer);
    token.integer = value;
    accept(token);
    return true;
}

// The parser reports integers without a minus sign here and negative ones through number_integer,
// so the checks on values must handle both kinds.
bool CTableSaxHandler::number_unsigned(std::uint64_t value)
{
    Token token = token_at(Token::Kind::unsigned_integer);
    token.unsignedInteger = value;
    accept(token);
    return true;
}

bool CTableSaxHandler::number_float(double value, const std::string& text)
{
    Token token = token_at(Token::Kind::floating);
    token.floating = value;
    // The pointer refers to the parser's own string and holds only during this event, so a Token
    // must not be stored. expect_number needs the text to tell a written zero from a number that
    // became zero.
    token.text = &text;
    accept(token);
    return true;
}

bool CTableSaxHandler::string(std::string& value)
{
    Token token = token_at(Token::Kind::text);
    token.text = &value;
    accept(token);
    return true;
}

bool CTableSaxHandler::binary(nlohmann::json::binary_t&)
{
    // JSON text has no binary values.
    m_source.fail(next_token_offset(), "unexpected binary value");
}

// JSON text does not announce how many members follow, so the size argument is of no use.
bool CTableSaxHandler::start_object(std::size_t)
{
    accept(token_at(Token::Kind::object));
    return true;
}

bool CTableSaxHandler::start_array(std::size_t)
{
    accept(token_at(Token::Kind::array));
    return true;
}

bool CTableSaxHandler::end_object()
{
    // The offset is not needed, but the call moves m_nPrevious past the closing bracket for the
    // next event.
    next_token_offset();
    finish();
    return true;
}

bool CTableSaxHandler::end_array()
{
    next_token_offset();
    finish();
    return true;
}

// Within a capture only duplicates are checked; the name is not kept, since finish_capture copies
// it from the source text along with everything else.
bool CTableSaxHandler::key(std::string& name)
{
    const std::size_t offset = next_token_offset();
    if (m_oCapture)
    {
        if (!m_oCapture->open.back().insert(name).second)
            m_source.fail(offset, "duplicate field " + in_quotes(name));
        return true;
    }
    check_key(m_aFrames.back(), name, offset);
    return true;
}

// The parser reports syntax errors through this call, so they get the same treatment with file and
// position as the handler's own messages.
bool CTableSaxHandler::parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& error)
{
    m_source.fail_syntax(position, error.what());
}

// Accepts a field name and leaves it in the frame for the value event that follows. Unknown names
// pass in a table or style but are refused in a colour, which is what lets accept_color_field use
// its index unchecked.
void CTableSaxHandler::check_key(Frame& frame, const std::string& name, std::size_t offset)
{
    int index = -1;
    switch (frame.kind)
    {
    case Frame_Kind::table:
        index = field_index(table_fields, name);
        break;
    case Frame_Kind::style:
        index = field_index(style_fields, name);
        break;
    case Frame_Kind::color:
        index = field_index(color_fields, name);
        if (index < 0)
            m_source.fail(offset, style_context(tf::color) + ": unknown colour field " + in_quotes(name) +
                                      "; expected \"red\", \"green\", \"blue\" or \"method\"");
        break;
    default:
        break;
    }
    // Known fields are tracked by their bit and unknown ones by name, where insert yields false
    // for a repeat. The bit is set only when the value arrives, which is soon enough because JSON
    // puts the value before the next key.
    const bool duplicate = index >= 0 ? (frame.seen & bit(index)) != 0 : !frame.unknownKeys.insert(name).second;
    if (duplicate)
        m_source.fail(offset, "duplicate field " + in_quotes(name));
    frame.key = name;
    frame.keyOffset = offset;
}

void CTableSaxHandler::accept(const Token& token)
{
    // This comes before the capture branch so that the limit also covers containers inside unknown
    // fields.
    check_nesting(token);
    // While a capture is open, the top frame is still the table or style that holds the unknown
    // field, so its values must not reach the frame handlers.
    if (m_oCapture)
    {
        accept_captured(token);
        return;
    }
    Frame& frame = m_aFrames.back();
    switch (frame.kind)
    {
    case Frame_Kind::root:
        accept_root(token);
        break;
    case Frame_Kind::table:
        accept_table_field(frame, token);
        break;
    case Frame_Kind::lineweights:
        accept_lineweight(frame, token);
        break;
    case Frame_Kind::color_mapping:
        accept_color_mapping(frame, token);
        break;
    case Frame_Kind::styles:
        accept_style_start(frame, token);
        break;
    case Frame_Kind::style:
        accept_style_field(frame, token);
        break;
    case Frame_Kind::color:
        accept_color_field(frame, token);
        break;
    }
}

void CTableSaxHandler::check_nesting(const Token& token) const
{
    if (token.kind != Token::Kind::object && token.kind != Token::Kind::array)
        return;
    // The root frame makes up for the container about to open, so this is that container's own
    // level: the table itself is 1. In a capture directly under the table, 2 frames and 62 open
    // containers give 64, which passes; one more gives 65 and fails.
    const std::size_t depth = m_aFrames.size() + (m_oCapture ? m_oCapture->open.size() : 0);
    // Deeper input is refused before it can cost stack or time anywhere.
    if (depth > CTableReader::max_nesting)
        m_source.fail(token.offset, "arrays and objects nest deeper than " + std::to_string(CTableReader::max_nesting) +
                                        " levels here; a table file nests at most " +
                                        std::to_string(CTableReader::max_nesting));
}

void CTableSaxHandler::finish()
{
    if (m_oCapture)
    {
        m_oCapture->open.pop_back();
        // When the outermost captured container closes, the cursor stands just past its bracket,
        // which is the end of the text to keep.
        if (m_oCapture->open.empty())
            finish_capture(static_cast<std::size_t>(m_rCursor - m_source.bytes().data()));
        return;
    }
    // The frame is taken off first, so the finish functions see its parent on top. For a style or
    // colour, the styles frame is still on the stack, and style_number can find it.
    const Frame frame = std::move(m_aFrames.back());
    m_aFrames.pop_back();
    switch (frame.kind)
    {
    case Frame_Kind::table:
        finish_table(frame);
        break;
    case Frame_Kind::style:
        finish_style(frame);
        break;
    case Frame_Kind::color:
        finish_color(frame);
        break;
    case Frame_Kind::lineweights:
        finish_count(frame, VX_Style_Sheet_Configuration::lineweight_count, tf::lineweights);
        break;
    case Frame_Kind::color_mapping:
        finish_count(frame, VX_Style_Sheet_Configuration::color_count, tf::color_mapping);
        break;
    case Frame_Kind::root:
    // No count is checked for styles, so an empty array is accepted.
    case Frame_Kind::styles:
        break;
    }
}

void CTableSaxHandler::accept_root(const Token& token)
{
    if (token.kind != Token::Kind::object)
        fail_type(token, "a JSON object holding a plot style table");
    m_aFrames.push_back(Frame{Frame_Kind::table, token.offset, {}});
}

// Stores simple values at once; for a container it pushes a frame, and the contents arrive through
// later events. Fields may come in any order, so rules that involve two fields wait for
// finish_table.
void CTableSaxHandler::accept_table_field(Frame& frame, const Token& token)
{
    const int field = field_index(table_fields, frame.key);
    if (field < 0)
    {
        keep_unknown(m_spTableUnknown, frame.key, token);
        return;
    }
    frame.seen |= bit(field);
    switch (field)
    {
    case table_format_version: {
        const double version = expect_number(token);
        // Compared as a double, so 1 and 1.0 both pass while 1.5 or 2 fail. The separate exception
        // code lets a caller tell another version from a faulty file.
        if (version != tf::current_version)
        {
            std::ostringstream text;
            text << "unknown format version " << version << "; this program reads format version "
                 << tf::current_version;
            m_source.fail(token.offset, text.str(), vx_exception_unsupported_version);
        }
        break;
    }
    case table_table_type: {
        const std::wstring type = expect_text(token);
        if (type != L"ctb" && type != L"stb")
            m_source.fail(token.offset,
                          current_context() + ": expected \"ctb\" or \"stb\", found " + in_quotes(*token.text));
        m_obColorDependent = type == L"ctb";
        break;
    }
    case table_description:
        m_strDescription = expect_text(token);
        break;
    case table_scale_factor: {
        // Anything that rounds to a finite float, such as FLT_MAX written in its shortest form.
        const double limit = static_cast<double>(FLT_MAX) + std::ldexp(1.0, 103);
        const double value = expect_number(token);
        // FLT_MAX is 2^128 - 2^104, so the limit is 2^128 - 2^103, halfway between it and 2^128.
        // The halfway value itself would round to infinity, hence >= and not >.
        if (std::fabs(value) >= limit)
            m_source.fail(token.offset,
                          current_context() + ": expected a number within the range of a single-precision float");
        m_fScaleFactor = static_cast<float>(value);
        break;
    }
    case table_apply_scale_factor:
        m_bApplyScaleFactor = expect_boolean(token);
        break;
    case table_lineweight_units:
        m_nLineweightUnits = static_cast<int>(expect_integer(token, INT32_MIN, INT32_MAX));
        break;
    case table_lineweights:
        expect_container(token, Token::Kind::array);
        m_aFrames.push_back(Frame{Frame_Kind::lineweights, token.offset, {}});
        break;
    case table_color_mapping:
        expect_container(token, Token::Kind::array);
        // Whether the mapping is allowed depends on the table type, which may come later in the
        // file; the key's position is kept for that message.
        m_nColorMappingOffset = frame.keyOffset;
        m_aFrames.push_back(Frame{Frame_Kind::color_mapping, token.offset, {}});
        break;
    case table_styles:
        expect_container(token, Token::Kind::array);
        m_aFrames.push_back(Frame{Frame_Kind::styles, token.offset, {}});
        break;
    }
}

void CTableSaxHandler::accept_lineweight(Frame& frame, const Token& token)
{
    // Checked before the write, since count is the index of the next entry. Too few values are
    // found by finish_count when the array closes.
    if (frame.count >= m_adLineweights.size())
        m_source.fail(token.offset, in_quotes(tf::lineweights) + ": more than 27 values; expected exactly 27");
    m_adLineweights[frame.count] = expect_number(token);
    ++frame.count;
}

void CTableSaxHandler::accept_color_mapping(Frame& frame, const Token& token)
{
    if (frame.count >= m_astrColorStyleNames.size())
        m_source.fail(token.offset, in_quotes(tf::color_mapping) + ": more than 255 names; expected exactly 255");
    // Colours are numbered from 1, so the name of colour 1 goes to index 0.
    m_astrColorStyleNames[frame.count] = expect_text(token);
    ++frame.count;
}

void CTableSaxHandler::accept_style_start(Frame& frame, const Token& token)
{
    // Counted before the check, so count is the number of the style being read and messages use it
    // as it is. The two value arrays count after storing, which is why current_context adds 1 for
    // them.
    ++frame.count;
    expect_container(token, Token::Kind::object);
    // One m_style serves all styles in turn; it and the unknown fields start afresh so that
    // nothing carries over from the style before.
    m_style = VX_Plot_Style_Values();
    m_spStyleUnknown.reset();
    m_aFrames.push_back(Frame{Frame_Kind::style, token.offset, {}});
}

// The styles frame lies under the style and perhaps a colour, so it is searched for by kind. Gives
// 0 when no styles array is open.
std::size_t CTableSaxHandler::style_number() const
{
    for (const Frame& frame : m_aFrames)
    {
        if (frame.kind == Frame_Kind::styles)
            return frame.count;
    }
    return 0;
}

// What the value being read is, for messages: built only when one is needed.
std::string CTableSaxHandler::current_context() const
{
    const Frame& frame = m_aFrames.back();
    switch (frame.kind)
    {
    case Frame_Kind::root:
        return "the file";
    case Frame_Kind::table:
        return in_quotes(frame.key);
    case Frame_Kind::lineweights:
        return in_quotes(tf::lineweights) + " value " + std::to_string(frame.count + 1);
    case Frame_Kind::color_mapping:
        return in_quotes(tf::color_mapping) + " entry for colour " + std::to_string(frame.count + 1);
    case Frame_Kind::styles:
        return "style " + std::to_string(frame.count);
    case Frame_Kind::style:
        return style_context(frame.key);
    case Frame_Kind::color:
        return style_context(tf::color) + ", " + in_quotes(frame.key);
    }
    return {};
}

std::string CTableSaxHandler::style_context(std::string_view field) const
{
    return "style " + std::to_string(style_number()) + ", " + in_quotes(field);
}

// The integer limits are those of the types the values are stored in, not the narrower ones of
// StyleValueRanges: a screening of 999 is read although a user may set at most 100.
void CTableSaxHandler::accept_style_field(Frame& frame, const Token& token)
{
    const int field = field_index(style_fields, frame.key);
    if (field < 0)
    {
        keep_unknown(m_spStyleUnknown, frame.key, token);
        return;
    }
    frame.seen |= bit(field);
    switch (field)
    {
    case style_object_name:
        m_style.strObjectName = expect_text(token);
        break;
    case style_name:
        m_style.strName = expect_text(token);
        break;
    case style_description:
        m_style.strDescription = expect_text(token);
        break;
    case style_color:
        expect_container(token, Token::Kind::object);
        // The channels gather in m_anColor, and finish_color moves them into m_style when the
        // object closes.
        m_aFrames.push_back(Frame{Frame_Kind::color, token.offset, {}});
        break;
    case style_color_policy:
        m_style.nColorPolicy = static_cast<std::int32_t>(expect_integer(token, INT32_MIN, INT32_MAX));
        break;
    case style_physical_pen:
        m_style.nPhysicalPen = static_cast<std::int16_t>(expect_integer(token, INT16_MIN, INT16_MAX));
        break;
    case style_virtual_pen:
        m_style.nVirtualPen = static_cast<std::int16_t>(expect_integer(token, INT16_MIN, INT16_MAX));
        break;
    case style_screening:
        m_style.nScreening = static_cast<std::int32_t>(expect_integer(token, INT32_MIN, INT32_MAX));
        break;
    case style_linetype:
        m_style.nLinetype = static_cast<std::uint16_t>(expect_integer(token, 0, UINT16_MAX));
        break;
    case style_adaptive:
        m_style.bAdaptive = expect_boolean(token);
        break;
    case style_lineweight:
        m_style.nLineweight = static_cast<std::int32_t>(expect_integer(token, INT32_MIN, INT32_MAX));
        break;
    case style_end_style:
        m_style.nEndStyle = static_cast<std::int32_t>(expect_integer(token, INT32_MIN, INT32_MAX));
        break;
    case style_join_style:
        m_style.nJoinStyle = static_cast<std::int32_t>(expect_integer(token, INT32_MIN, INT32_MAX));
        break;
    case style_fill_style:
        m_style.nFillStyle = static_cast<std::int32_t>(expect_integer(token, INT32_MIN, INT32_MAX));
        break;
    }
}

void CTableSaxHandler::accept_color_field(Frame& frame, const Token& token)
{
    const int field = field_index(color_fields, frame.key);
    frame.seen |= bit(field);
    // The range check comes before the cast, which would otherwise turn 256 into 0 without notice.
    m_anColor[static_cast<std::size_t>(field)] = static_cast<std::uint8_t>(expect_integer(token, 0, 255));
}

// Requires every field except the colour mapping, whose presence must agree with the table type.
// The loop has to come first: it proves that table_type was read, and only then may
// m_obColorDependent be dereferenced.
void CTableSaxHandler::finish_table(const Frame& frame)
{
    for (int field = 0; field < table_field_count; ++field)
    {
        if (field != table_color_mapping && (frame.seen & bit(field)) == 0)
            m_source.fail(frame.offset, "the table lacks the required field " + in_quotes(table_fields[field]));
    }
    const bool hasMapping = (frame.seen & bit(table_color_mapping)) != 0;
    if (*m_obColorDependent && !hasMapping)
        m_source.fail(frame.offset, "the ctb table lacks the required field " + in_quotes(tf::color_mapping));
    if (!*m_obColorDependent && hasMapping)
        m_source.fail(m_nColorMappingOffset,
                      in_quotes(tf::color_mapping) + " belongs to ctb tables only; this table is \"stb\"");

    VX_Smart_Pointer<VX_Style_Sheet_Imp> table(new VX_Style_Sheet_Imp(*m_obColorDependent));
    table->set_table_description(m_strDescription);
    table->set_scale_factor(m_fScaleFactor);
    table->set_apply_scale_factor(m_bApplyScaleFactor);
    table->set_units_of_lineweights(m_nLineweightUnits);
    for (int i = 0; i < VX_Style_Sheet_Configuration::lineweight_count; ++i)
        table->set_value_of_lineweight(i, m_adLineweights[static_cast<std::size_t>(i)]);
    if (hasMapping)
    {
        // Colours run from 1 while the array starts at 0, so colour 255 takes its name from index
        // 254.
        for (int color = 1; color <= VX_Style_Sheet_Configuration::color_count; ++color)
            table->set_color_style_name(m_astrColorStyleNames[static_cast<std::size_t>(color - 1)],
                                        static_cast<std::int16_t>(color));
    }
    // The styles and unknown fields are moved out of the handler, so one handler serves one table.
    table->adopt_styles(std::move(m_styles));
    table->set_unknown_fields(std::move(m_spTableUnknown));
    m_spTable = std::move(table);
}

void CTableSaxHandler::finish_style(const Frame& frame)
{
    for (int field = 0; field < style_field_count; ++field)
    {
        if ((frame.seen & bit(field)) == 0)
            m_source.fail(frame.offset, "style " + std::to_string(style_number()) + " lacks the required field " +
                                            in_quotes(style_fields[field]));
    }
    // m_style is left moved-from here; accept_style_start assigns a new value before the next
    // style uses it. The raw pointer stays in use after the handle is made because the handle is
    // typed as the base class.
    auto* style = new VX_Plot_Style_Imp(std::move(m_style));
    VX_Smart_Pointer<VX_Plot_Style> handle(style);
    style->set_unknown_fields(std::move(m_spStyleUnknown));
    m_styles.append(std::move(handle));
}

// m_anColor is not cleared between styles, so this check is also what keeps a channel of an
// earlier style from being used again.
void CTableSaxHandler::finish_color(const Frame& frame)
{
    for (std::size_t field = 0; field < color_fields.size(); ++field)
    {
        if ((frame.seen & bit(static_cast<int>(field))) == 0)
            m_source.fail(frame.offset, style_context(tf::color) + ": the colour lacks the required field " +
                                            in_quotes(color_fields[field]));
    }
    // The constructor is given blue, green and red in that order, the reverse of the array: red
    // 10, green 20, blue 30 are passed as 30, 20, 10, then the method.
    m_style.color =
        VX_Color(m_anColor[color_blue], m_anColor[color_green], m_anColor[color_red], m_anColor[color_method]);
}

// In practice this finds arrays that are too short, since a surplus value has already failed when
// it arrived.
void CTableSaxHandler::finish_count(const Frame& frame, std::size_t expected, std::string_view field)
{
    if (frame.count != expected)
        m_source.fail(frame.offset, in_quotes(field) + ": holds " + std::to_string(frame.count) +
                                        " values; expected exactly " + std::to_string(expected));
}

void CTableSaxHandler::keep_unknown(std::shared_ptr<VX_Unknown_Fields>& holder, const std::string& key,
                                    const Token& token)
{
    // The holder is the table's or the style's unknown-field member, and the capture remembers
    // which one to fill. The value's own token is then passed on, so a scalar is finished at once
    // and a container opens the first level.
    m_oCapture.emplace(holder, key, token.offset);
    accept_captured(token);
}

void CTableSaxHandler::accept_captured(const Token& token)
{
    if (token.kind == Token::Kind::object || token.kind == Token::Kind::array)
    {
        // The new set collects the field names of this container for the duplicate check in key.
        m_oCapture->open.emplace_back();
        return;
    }
    // A scalar inside a captured container needs no step of its own, as its text is part of the
    // container's; only a scalar that is the whole value ends the capture.
    if (m_oCapture->open.empty())
        finish_capture(scalar_end(token));
}

// Where a scalar's text ends: the parser reads one character past a number.
std::size_t CTableSaxHandler::scalar_end(const Token& token) const
{
    std::size_t end = static_cast<std::size_t>(m_rCursor - m_source.bytes().data());
    const bool number = token.kind == Token::Kind::integer || token.kind == Token::Kind::unsigned_integer ||
                        token.kind == Token::Kind::floating;
    if (number)
    {
        // The end is found again from the number's first character: for "12," the cursor is
        // already past the comma, while this scan stops after the 2.
        end = token.offset;
        while (end < m_source.bytes().size() &&
               std::string_view("0123456789+-.eE").find(m_source.bytes()[end]) != std::string_view::npos)
            ++end;
    }
    return end;
}

// Keeps the value's text without the white space between its tokens.
void CTableSaxHandler::finish_capture(std::size_t end)
{
    // The text is copied from the source rather than rebuilt from values, so numbers and escapes
    // stay as they were written. For example { "a b" : 1 } is kept as {"a b":1}, with the blank
    // inside the string preserved.
    const std::string_view raw = std::string_view(m_source.bytes()).substr(m_oCapture->start, end - m_oCapture->start);
    std::string text;
    text.reserve(raw.size());
    bool inString = false;
    for (std::size_t i = 0; i < raw.size(); ++i)
    {
        const char ch = raw[i];
        if (inString)
        {
            text += ch;
            // An escaped character is copied together with its backslash, so that \" does not end
            // the string.
            if (ch == '\\' && i + 1 < raw.size())
                text += raw[++i];
            else if (ch == '"')
                inString = false;
        }
        else if (ch != ' ' && ch != '\t' && ch != '\r' && ch != '\n')
        {
            text += ch;
            inString = ch == '"';
        }
    }
    std::shared_ptr<VX_Unknown_Fields>& holder = *m_oCapture->holder;
    // Created with the first unknown field, so a table or style without one keeps a null pointer.
    if (!holder)
        holder = std::make_shared<VX_Unknown_Fields>();
    holder->fields.emplace_back(std::move(m_oCapture->key), std::move(text));
    // Ends the diversion: the next event goes to the frames again. It comes last because the key
    // is moved out of the capture just before.
    m_oCapture.reset();
}

// Null until the table object has closed; the table is moved out, so it can be taken once.
VX_Smart_Pointer<VX_Style_Sheet_Imp> CTableSaxHandler::take_table() { return std::move(m_spTable); }

std::wstring CTableSaxHandler::expect_text(const Token& token) const
{
    if (token.kind != Token::Kind::text)
        fail_type(token, "a string");
    return utf8_to_wide(*token.text);
}

bool CTableSaxHandler::expect_boolean(const Token& token) const
{
    if (token.kind != Token::Kind::boolean)
        fail_type(token, "true or false");
    return token.boolean;
}

// Accepts all three number kinds. A text such as 1e-400 reads as 0.0 although it has a nonzero
// digit, and is refused rather than changed silently; 0 and 0.0 pass.
double CTableSaxHandler::expect_number(const Token& token) const
{
    switch (token.kind)
    {
    case Token::Kind::integer:
        return static_cast<double>(token.integer);
    case Token::Kind::unsigned_integer:
        return static_cast<double>(token.unsignedInteger);
    case Token::Kind::floating:
        if (token.floating == 0.0 && token.text != nullptr && has_nonzero_digit(*token.text))
            m_source.fail(token.offset, current_context() + ": the number " + *token.text +
                                            " is too small to be held; it would read as 0");
        return token.floating;
    default:
        fail_type(token, "a number");
    }
}

// Numbers with a fraction or exponent are refused even when whole, such as 5.0, because they
// arrive as floating.
std::int64_t CTableSaxHandler::expect_integer(const Token& token, std::int64_t least, std::int64_t most) const
{
    const std::string expected = "an integer from " + std::to_string(least) + " to " + std::to_string(most);
    if (token.kind == Token::Kind::integer && token.integer >= least && token.integer <= most)
        return token.integer;
    // The comparison is made unsigned, so a value above the signed 64-bit range cannot turn
    // negative and pass. least is not tested here, which relies on callers passing a least of 0 or
    // below and a most that is not negative.
    if (token.kind == Token::Kind::unsigned_integer && token.unsignedInteger <= static_cast<std::uint64_t>(most))
        return static_cast<std::int64_t>(token.unsignedInteger);
    fail_type(token, expected);
}

void CTableSaxHandler::expect_container(const Token& token, Token::Kind kind) const
{
    if (token.kind != kind)
        fail_type(token, kind == Token::Kind::array ? "an array" : "an object");
}

// Numbers and booleans are shown by value, while strings and containers are named only by kind,
// which keeps long content out of the message.
void CTableSaxHandler::fail_type(const Token& token, std::string_view expected) const
{
    std::ostringstream found;
    switch (token.kind)
    {
    case Token::Kind::null_value:
        found << "null";
        break;
    case Token::Kind::boolean:
        found << (token.boolean ? "true" : "false");
        break;
    case Token::Kind::integer:
        found << token.integer;
        break;
    case Token::Kind::unsigned_integer:
        found << token.unsignedInteger;
        break;
    case Token::Kind::floating:
        found << token.floating;
        break;
    case Token::Kind::text:
        found << "a string";
        break;
    case Token::Kind::object:
        found << "an object";
        break;
    case Token::Kind::array:
        found << "an array";
        break;
    }
    m_source.fail(token.offset, current_context() + ": expected " + std::string(expected) + ", found " + found.str());
}
