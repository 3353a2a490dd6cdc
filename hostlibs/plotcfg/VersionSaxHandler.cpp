/*
 * Follows the events of the nlohmann SAX parser just far enough to read one top-level number. key
 * sets m_bVersionNext when the name matches, and the next value event then stores the number or
 * fails at the value's offset. Returning false stops the parser, so the caller learns from
 * version() whether a version was found. Each token's event must call next_token_offset once, as
 * the end of one token is where the search for the next begins.
 */
#include "hostlibs/plotcfg/VersionSaxHandler.h"

#include "hostlibs/plotcfg/TableFormat.h"

CVersionSaxHandler::CVersionSaxHandler(const CSourceText& source, const char* const& cursor, bool moreMayFollow)
    : m_source(source),
      m_rCursor(cursor),
      m_bMoreMayFollow(moreMayFollow)
{}

// Returns where the current token starts, then moves m_nPrevious to the parser's read position,
// which m_rCursor follows by reference.
std::size_t CVersionSaxHandler::next_token_offset()
{
    const std::size_t start = m_source.token_start(m_nPrevious);
    m_nPrevious = static_cast<std::size_t>(m_rCursor - m_source.bytes().data());
    return start;
}

bool CVersionSaxHandler::scalar(std::optional<double> number)
{
    const std::size_t offset = next_token_offset();
    if (m_nDepth == 0)
        m_source.fail(offset, "the file: expected a JSON object holding a plot style table");
    if (!m_bVersionNext)
        return true;
    // A number that runs to the end of a prefix may go on in the bytes not read yet.
    if (m_bMoreMayFollow && at_end())
        return false;
    if (!number)
        m_source.fail(offset, "\"format_version\": expected a number");
    m_odVersion = number;
    return false;
}

void CVersionSaxHandler::open_container(bool isObject)
{
    const std::size_t offset = next_token_offset();
    if (m_nDepth == 0 && !isObject)
        m_source.fail(offset, "the file: expected a JSON object holding a plot style table, found an array");
    if (m_bVersionNext)
        m_source.fail(offset, "\"format_version\": expected a number");
    ++m_nDepth;
}

bool CVersionSaxHandler::null() { return scalar(std::nullopt); }
bool CVersionSaxHandler::boolean(bool) { return scalar(std::nullopt); }
// Integers are widened to double, so 1 and 1.0 give the same version.
bool CVersionSaxHandler::number_integer(std::int64_t value) { return scalar(static_cast<double>(value)); }
bool CVersionSaxHandler::number_unsigned(std::uint64_t value) { return scalar(static_cast<double>(value)); }
bool CVersionSaxHandler::number_float(double value, const std::string&) { return scalar(value); }
bool CVersionSaxHandler::string(std::string&) { return scalar(std::nullopt); }
bool CVersionSaxHandler::binary(nlohmann::json::binary_t&) { return scalar(std::nullopt); }

bool CVersionSaxHandler::start_object(std::size_t)
{
    open_container(true);
    return true;
}

bool CVersionSaxHandler::start_array(std::size_t)
{
    open_container(false);
    return true;
}

bool CVersionSaxHandler::end_object()
{
    // The offset is not needed here; the call only moves m_nPrevious past the brace.
    next_token_offset();
    --m_nDepth;
    return true;
}

bool CVersionSaxHandler::end_array()
{
    next_token_offset();
    --m_nDepth;
    return true;
}

bool CVersionSaxHandler::key(std::string& name)
{
    next_token_offset();
    // Depth 1 is the root object. In {"a":{"format_version":2},"format_version":3} the first key
    // is at depth 2 and is passed over, so the version is 3.
    m_bVersionNext = m_nDepth == 1 && name == table_format::format_version;
    return true;
}

bool CVersionSaxHandler::parse_error(std::size_t position, const std::string&, const nlohmann::json::exception& error)
{
    // The end of input counts as one position: an error there may be the prefix's end.
    if (m_bMoreMayFollow && position >= m_source.bytes().size())
        return false;
    m_source.fail_syntax(position, error.what());
}

// A prefix cut after the 1 of 12 leaves the cursor here, and scalar then stops without storing 1.
bool CVersionSaxHandler::at_end() const { return m_rCursor >= m_source.bytes().data() + m_source.bytes().size(); }
