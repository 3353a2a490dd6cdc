/*
 * Turns byte offsets in a file's text into line and column, and raises errors that carry them. A
 * syntax error enters through fail_syntax, which first rules out whole-file causes (empty, foreign
 * encoding, cut short) and then lets syntax_fault translate the parser's message. Each path ends
 * in the three-argument fail, which adds the location and throws. The text is not changed after
 * construction, so offsets stay valid for the object's life.
 */
#include "hostlibs/plotcfg/SourceText.h"

#include "src/service/VX_Exception.h"

#include <algorithm>

namespace
{
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

// UTF-8 bytes after the first of a character have the form 10xxxxxx, hence the mask 0xC0 and the
// value 0x80.
bool is_continuation_byte(char ch) { return (static_cast<unsigned char>(ch) & 0xC0) == 0x80; }

// Messages may quote raw bytes of a damaged file; those must not cost the message.
std::wstring message_text(const std::string& utf8)
{
    if (auto wide = VX_String::from_utf8(utf8))
        return *wide;
    std::wstring text;
    for (char ch : utf8)
        text += static_cast<unsigned char>(ch) < 0x80 ? static_cast<wchar_t>(ch) : L'?';
    return text;
}
// A name for text that is plainly no UTF-8 JSON: UTF-16 with or without its byte order
// mark, or bytes of a binary file.
const char* foreign_text_kind(std::string_view bytes)
{
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return "UTF-16 text";
    // An ASCII character such as '{' is 7B 00 or 00 7B in UTF-16, so exactly one of the first two
    // bytes is zero. Two zeros fall through to the binary test.
    if (bytes.size() >= 2 && ((bytes[0] == '\0') != (bytes[1] == '\0')))
        return "UTF-16 text";
    if (bytes.substr(0, 4096).find('\0') != std::string_view::npos)
        return "a binary file";
    return nullptr;
}
}  // namespace

CSourceText::CSourceText(std::wstring fileName, std::string bytes)
    : m_strFileName(std::move(fileName)),
      m_strBytes(std::move(bytes))
{}

std::size_t CSourceText::token_start(std::size_t offset) const
{
    // The mark counts as part of the text at offset 0 only; elsewhere the same bytes would be a
    // token.
    if (offset == 0 && std::string_view(m_strBytes).starts_with(byte_order_mark))
        offset = byte_order_mark.size();
    while (offset < m_strBytes.size())
    {
        const char ch = m_strBytes[offset];
        if (ch != ' ' && ch != '\t' && ch != '\r' && ch != '\n' && ch != ',' && ch != ':')
            break;
        ++offset;
    }
    return offset;
}

std::string CSourceText::location(std::size_t offset) const
{
    // An offset past the end is reported as the position just after the last byte.
    offset = std::min(offset, m_strBytes.size());
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset; ++i)
    {
        if (m_strBytes[i] == '\n')
        {
            ++line;
            lineStart = i + 1;
        }
    }
    std::size_t column = 1;
    for (std::size_t i = lineStart; i < offset; ++i)
    {
        // Counting the first byte of each character makes the column match what an editor shows:
        // in "aéb" the b is at byte offset 3 but in column 3, as é takes two bytes.
        if (!is_continuation_byte(m_strBytes[i]))
            ++column;
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

void CSourceText::fail(std::size_t offset, std::string_view what) const
{
    fail(offset, what, vx_exception_file_format);
}

void CSourceText::fail(std::size_t offset, std::string_view what, int kind) const
{
    const std::wstring text = message_text(location(offset) + ": " + std::string(what));
    // The file name is joined as wide text, outside message_text, so damaged bytes in the quoted
    // part cannot alter it.
    throw VX_Exception(kind, m_strFileName, m_strFileName + L":" + text);
}

void CSourceText::fail_syntax(std::size_t position, const std::string& parserMessage) const
{
    // The position counts characters already read, so the faulty one lies one before it: position
    // 5 means offset 4. Position 0 stays at 0 instead of wrapping round.
    const std::size_t offset = position > 0 ? position - 1 : 0;
    std::string_view content(m_strBytes);
    if (content.starts_with(byte_order_mark))
        content.remove_prefix(byte_order_mark.size());
    // The tests from here on run from the broadest cause to the narrowest. Since fail does not
    // return, the first match decides the message.
    if (content.find_first_not_of(" \t\r\n") == std::string_view::npos)
        fail(offset, "the file is empty; expected a plot style table (a JSON object)");
    // Tested before the parser's message is used, which for UTF-16 would merely complain of
    // invalid UTF-8. The error points at the start, since the whole file is at fault.
    if (const char* kind = foreign_text_kind(m_strBytes))
        fail(0, std::string("the file is ") + kind + ", not a plot style table (UTF-8 JSON text)");
    if (parserMessage.find("number overflow") != std::string::npos)
    {
        // The parser stops at the end of the number; the error should point at its first
        // character.
        const std::size_t start = number_start(offset);
        fail(start, "the number " + quoted_token(start, 40) + " is too large for any number a table holds");
    }
    // In a 10-byte file, running into the end gives position 11 and offset 10. This must precede
    // syntax_fault, whose search for "expected end of input" would also match "unexpected end of
    // input".
    if (offset >= m_strBytes.size())
        fail(offset, "the file ends before the table is complete (is it truncated?)");
    fail(offset, "not valid JSON: " + syntax_fault(parserMessage, offset));
}

// What the parser found wrong, in our words. The parser's text reads
// "[json.exception.KIND.ID] ... - DETAIL; last read: 'TOKEN'[; expected WHAT]".
std::string CSourceText::syntax_fault(const std::string& parserMessage, std::size_t offset) const
{
    // The first match wins. Faults inside a string come first because the same message may go on
    // to say what was expected, which would match a later, vaguer test.
    const auto has = [&](std::string_view text) { return parserMessage.find(text) != std::string::npos; };
    if (has("ill-formed UTF-8") || has("invalid UTF-8"))
        return "the text is not valid UTF-8";
    if (has("control character"))
        return "a string holds a control character; write it as an escape such as \\n or \\u0009";
    if (has("surrogate") || has("must be followed by 4 hex digits"))
        return "a \\u escape in a string is not a valid character";
    if (has("after backslash"))
        return "a string holds a backslash that starts no known escape";
    if (has("expected end of input"))
        return "more text follows the end of the table at " + quoted_token(offset, 20);
    if (has("invalid number") || has("invalid literal") || has("or a literal"))
        return "expected a value (a number, a string in quotes, true, false, null, an object or an array), found " +
               quoted_token(offset, 20);
    if (has("expected ':'"))
        return "expected ':' after the field name, found " + quoted_token(offset, 20);
    if (has("string literal"))
        return "expected a field name in double quotes, found " + quoted_token(offset, 20);
    if (has("expected '}'") || has("expected ']'"))
        return "expected ',' or the end of the " + std::string(has("']'") ? "array" : "object") + ", found " +
               quoted_token(offset, 20);
    return "unexpected " + quoted_token(offset, 20);
}

// Where the number ends that the parser has just read up to offset (it reads one
// character past a number) starts.
std::size_t CSourceText::number_start(std::size_t offset) const
{
    const auto in_number = [&](std::size_t i) {
        return std::string_view("0123456789+-.eE").find(m_strBytes[i]) != std::string_view::npos;
    };
    std::size_t start = std::min(offset, m_strBytes.size());
    // Steps back onto the number when offset lies just past it. In "[1e999]", offsets 5 (the last
    // 9) and 6 (the bracket) both lead to 1.
    if (start > 0 && (start == m_strBytes.size() || !in_number(start)))
        --start;
    while (start > 0 && in_number(start - 1))
        --start;
    return start;
}

// Up to limit bytes of the token at offset, in quotes, for a message.
std::string CSourceText::quoted_token(std::size_t offset, std::size_t limit) const
{
    const std::size_t start = std::min(offset, m_strBytes.size());
    std::size_t end = start;
    // The size test must come first, as it guards the index into the bytes.
    while (end < m_strBytes.size() && end - start < limit &&
           std::string_view(" \t\r\n,:[]{}").find(m_strBytes[end]) == std::string_view::npos)
        ++end;
    // A separator or bracket at offset is itself what was found, so it is quoted alone, as in '}'.
    // At the end of the text the quotes stay empty.
    if (end == start && end < m_strBytes.size())
        ++end;
    return "'" + std::string(m_strBytes, start, end - start) + (end - start >= limit ? "...'" : "'");
}
