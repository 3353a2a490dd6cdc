#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Writes JSON text in the layout of the table format: two-space indentation, one member
// or element a line, empty containers as {} and []. Works without recursion, so any
// depth of kept text costs only the nesting counts.
class CJsonEmitter
{
public:
    void begin_object();
    void end_object();
    void begin_array();
    void end_array();
    // A member's name, given as UTF-8 text.
    void key(std::string_view name);
    // A value given as its JSON text (a number, true, false, null, or a quoted string).
    void value(std::string_view jsonText);
    void string(std::string_view utf8);
    void number(double value);
    void number(long long value);
    void boolean(bool value);
    // A value kept as a file held it (valid JSON text, white space optional), laid out
    // afresh; its scalars keep their exact text.
    void kept(std::string_view jsonText);

    // The text so far, with a final line break.
    std::string take();

private:
    void begin_container(char open);
    void end_container(char close);
    void key_text(std::string_view quoted);
    void start_value();
    void new_line();

    std::string m_strOut;
    std::vector<std::size_t> m_anCounts;
    bool m_bAfterKey = false;
};
