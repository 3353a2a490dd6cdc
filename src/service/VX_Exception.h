#pragma once

#include "src/service/VX_String.h"

#include <exception>
#include <string>

// What went wrong, as the services object reports it (report_exception dispatches on it).
enum VX_Exception_Kind : int
{
    vx_exception_invalid_argument = 0,     // a call with a value the library cannot take
    vx_exception_file_access = 1,          // a file could not be opened, read, written or replaced
    vx_exception_file_format = 2,          // a file is not a well-formed plot style table
    vx_exception_unsupported_version = 3,  // a table file of a format version this library does not read
    vx_exception_missing_entry = 4,        // a scratch entry that does not exist
    vx_exception_unrepresentable = 5,      // a value that the table file cannot hold
    vx_exception_silent = 6,               // already dealt with; nothing is to be reported
};

// An error of the plot-configuration library: its kind, the context it arose in
// (usually the file concerned) and a message that says what happened.
class VX_Exception : public std::exception
{
public:
    VX_Exception(int kind, VX_String context, VX_String message)
        : m_nKind(kind),
          m_strContext(std::move(context)),
          m_strMessage(std::move(message)),
          m_strWhat(VX_String::to_utf8(m_strMessage.str()).value_or("plot-configuration error"))
    {}

    int get_exception_kind() const { return m_nKind; }
    const VX_String& get_context() const { return m_strContext; }
    const VX_String& get_message() const { return m_strMessage; }
    const char* what() const noexcept override { return m_strWhat.c_str(); }

private:
    int m_nKind;
    VX_String m_strContext;
    VX_String m_strMessage;
    std::string m_strWhat;
};
