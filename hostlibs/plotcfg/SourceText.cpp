#include "hostlibs/plotcfg/SourceText.h"

#include "src/service/VX_Exception.h"

#include <algorithm>

namespace
{
constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

bool is_continuation_byte(char ch)
{
    return (static_cast<unsigned char>(ch) & 0xC0) == 0x80;
}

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
} // namespace

CSourceText::CSourceText(std::wstring fileName, std::string bytes)
    : m_strFileName(std::move(fileName)), m_strBytes(std::move(bytes))
{
}

std::size_t CSourceText::token_start(std::size_t offset) const
{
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
        if (!is_continuation_byte(m_strBytes[i]))
            ++column;
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

void CSourceText::fail(std::size_t offset, std::string_view what) const
{
    fail(offset, what, vx_exception_file_format);
}

void CSourceText::fail(std::size_t offset, std::string_view what, int kind) const
{
    const std::string where = location(offset) + ": ";
    const std::wstring text = message_text(where + std::string(what));
    throw VX_Exception(kind, m_strFileName, m_strFileName + L": " + text);
}

void CSourceText::fail_syntax(std::size_t position, const std::string& parserMessage) const
{
    // The parser's text reads "[json.exception...] parse error at line L, column C: detail".
    std::string detail = parserMessage;
    const std::size_t column = detail.find("column ");
    const std::size_t colon = column == std::string::npos ? std::string::npos : detail.find(": ", column);
    if (colon != std::string::npos)
        detail = detail.substr(colon + 2);

    const std::size_t offset = position > 0 ? position - 1 : 0;
    std::string_view content(m_strBytes);
    if (content.starts_with(byte_order_mark))
        content.remove_prefix(byte_order_mark.size());
    if (content.find_first_not_of(" \t\r\n") == std::string_view::npos)
        fail(offset, "the file is empty; expected a plot style table (a JSON object)");
    if (offset >= m_strBytes.size())
        fail(offset, "the file ends before the table is complete (is it truncated?): " + detail);
    fail(offset, "not valid JSON: " + detail);
}
