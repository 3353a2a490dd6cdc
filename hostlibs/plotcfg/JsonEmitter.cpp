/*
 * Builds indented JSON text by appending to one string, with a stack holding the number of entries
 * written so far in each open container. Names and values pass through start_value, which uses the
 * top count and the after-key flag to decide on comma, line break and indentation. kept scans
 * existing JSON text and feeds its pieces through the same steps, so its layout matches that of
 * the direct calls.
 */
#include "hostlibs/plotcfg/JsonEmitter.h"

#include <nlohmann/json.hpp>

namespace
{
constexpr std::size_t indent_width = 2;

bool is_blank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n'; }

// The length of the quoted string at the start of text, quotes included.
std::size_t quoted_length(std::string_view text)
{
    std::size_t i = 1;
    // A backslash takes the next character with it, so an escaped quote does not end the string:
    // "a\"b" gives 6.
    while (i < text.size() && text[i] != '"')
        i += text[i] == '\\' ? 2 : 1;
    // Text that ends without a closing quote is cut at its end, which keeps the caller's substr
    // and index in range.
    return std::min(i + 1, text.size());
}

// The length of the number or literal at the start of text.
std::size_t bare_length(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && !is_blank(text[i]) && text[i] != ',' && text[i] != ']' && text[i] != '}' &&
           text[i] != ':')
        ++i;
    return std::max<std::size_t>(i, 1);
}
}  // namespace

void CJsonEmitter::new_line()
{
    m_strOut += '\n';
    m_strOut.append(m_anCounts.size() * indent_width, ' ');
}

void CJsonEmitter::start_value()
{
    // The name has already been counted and given its comma and line, so its value follows on the
    // same line.
    if (m_bAfterKey)
    {
        m_bAfterKey = false;
        return;
    }
    // A value outside any container gets neither comma nor line break.
    if (m_anCounts.empty())
        return;
    if (m_anCounts.back() > 0)
        m_strOut += ',';
    ++m_anCounts.back();
    new_line();
}

void CJsonEmitter::begin_container(char open)
{
    start_value();
    m_strOut += open;
    m_anCounts.push_back(0);
}

void CJsonEmitter::end_container(char close)
{
    if (m_anCounts.empty())
        return;
    // The count is popped before new_line so that the closing bracket lines up with the line that
    // opened it. A count of 0 skips the break, giving {} or [].
    const std::size_t count = m_anCounts.back();
    m_anCounts.pop_back();
    if (count > 0)
        new_line();
    m_strOut += close;
}

void CJsonEmitter::begin_object() { begin_container('{'); }

void CJsonEmitter::end_object() { end_container('}'); }

void CJsonEmitter::begin_array() { begin_container('['); }

void CJsonEmitter::end_array() { end_container(']'); }

void CJsonEmitter::key_text(std::string_view quoted)
{
    start_value();
    m_strOut += quoted;
    m_strOut += ": ";
    m_bAfterKey = true;
}

void CJsonEmitter::key(std::string_view name) { key_text(nlohmann::json(std::string(name)).dump()); }

void CJsonEmitter::value(std::string_view jsonText)
{
    start_value();
    m_strOut += jsonText;
}

void CJsonEmitter::string(std::string_view utf8) { value(nlohmann::json(std::string(utf8)).dump()); }

// The JSON library writes NaN and infinities as null.
void CJsonEmitter::number(double value) { this->value(nlohmann::json(value).dump()); }

void CJsonEmitter::number(long long value) { this->value(std::to_string(value)); }

void CJsonEmitter::boolean(bool value) { this->value(value ? "true" : "false"); }

void CJsonEmitter::kept(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size())
    {
        const char ch = text[i];
        // Old separators and white space are dropped because start_value and key_text write their
        // own.
        if (is_blank(ch) || ch == ',' || ch == ':')
        {
            ++i;
        }
        else if (ch == '{' || ch == '[')
        {
            begin_container(ch);
            ++i;
        }
        else if (ch == '}' || ch == ']')
        {
            end_container(ch);
            ++i;
        }
        else if (ch == '"')
        {
            const std::size_t length = quoted_length(text.substr(i));
            std::size_t next = i + length;
            while (next < text.size() && is_blank(text[next]))
                ++next;
            // A string is a name when ':' follows it inside a container and no name is still
            // waiting for its value.
            const bool isKey = next < text.size() && text[next] == ':' && !m_anCounts.empty() && !m_bAfterKey;
            if (isKey)
                key_text(text.substr(i, length));
            else
                value(text.substr(i, length));
            i += length;
        }
        else
        {
            const std::size_t length = bare_length(text.substr(i));
            value(text.substr(i, length));
            i += length;
        }
    }
}

std::string CJsonEmitter::take()
{
    m_strOut += '\n';
    // Moves the text out, so this belongs after the last container is closed.
    return std::move(m_strOut);
}
