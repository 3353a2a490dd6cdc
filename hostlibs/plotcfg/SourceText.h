#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The bytes of a file being read, with what it takes to say where in them something is.
class CSourceText
{
public:
    CSourceText(std::wstring fileName, std::string bytes);

    const std::wstring& file_name() const { return m_strFileName; }
    const std::string& bytes() const { return m_strBytes; }

    // Where the token after offset starts: skips white space, the separators ',' and ':',
    // and a byte order mark at the very start.
    std::size_t token_start(std::size_t offset) const;

    // "L:C", the line and column of the byte at offset; columns count characters from 1.
    std::string location(std::size_t offset) const;

    // Raises the file format error "<file>:L:C: <what>", the form editors and terminals
    // jump to.
    [[noreturn]] void fail(std::size_t offset, std::string_view what) const;
    [[noreturn]] void fail(std::size_t offset, std::string_view what, int kind) const;

    // Raises the error for a JSON syntax error that the parser reported after reading
    // position characters (the end of input counts as one), saying what was wrong in our
    // own words.
    [[noreturn]] void fail_syntax(std::size_t position, const std::string& parserMessage) const;

private:
    std::string syntax_fault(const std::string& parserMessage, std::size_t offset) const;
    std::string quoted_token(std::size_t offset, std::size_t limit) const;
    std::size_t number_start(std::size_t offset) const;

    std::wstring m_strFileName;
    std::string m_strBytes;
};
