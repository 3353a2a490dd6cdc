#pragma once

#include "hostlibs/plotcfg/SourceText.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

// Finds the format version of a table file without reading the rest: it stops the parser
// as soon as the top-level "format_version" has been seen. Given only the start of a file
// (moreMayFollow), running out of bytes stops it without a version instead of failing.
class CVersionSaxHandler
{
public:
    CVersionSaxHandler(const CSourceText& source, const char* const& cursor, bool moreMayFollow = false);

    bool null();
    bool boolean(bool value);
    bool number_integer(std::int64_t value);
    bool number_unsigned(std::uint64_t value);
    bool number_float(double value, const std::string& text);
    bool string(std::string& value);
    bool binary(nlohmann::json::binary_t& value);
    bool start_object(std::size_t elements);
    bool key(std::string& name);
    bool end_object();
    bool start_array(std::size_t elements);
    bool end_array();
    bool parse_error(std::size_t position, const std::string& lastToken, const nlohmann::json::exception& error);

    // The version, or nothing when the file has no top-level "format_version".
    std::optional<double> version() const { return m_odVersion; }

private:
    std::size_t next_token_offset();
    // Returns false once the version is known, which ends the parse.
    bool scalar(std::optional<double> number);
    void open_container(bool isObject);
    bool at_end() const;

    const CSourceText& m_source;
    const char* const& m_rCursor;
    std::size_t m_nPrevious = 0;
    int m_nDepth = 0;
    bool m_bVersionNext = false;
    bool m_bMoreMayFollow = false;
    std::optional<double> m_odVersion;
};
