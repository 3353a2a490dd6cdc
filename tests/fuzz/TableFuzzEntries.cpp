/*
 * Feeds arbitrary bytes to the table reader and answers with a description of the fault, or an
 * empty string when there is none. One check looks at how bad input is refused; the other takes
 * input that reads and requires writing it to settle on the same bytes. Nothing is read from disk,
 * as the file name only labels messages.
 */
#include "tests/fuzz/FuzzEntries.h"

#include "hostlibs/plotcfg/TableReader.h"
#include "hostlibs/plotcfg/TableWriter.h"
#include "src/service/VX_Exception.h"

#include <exception>

namespace
{
const std::wstring input_name = L"fuzz.ctb";

// A refusal must be worded by us and say where. (It may quote the input, which may
// hold anything.)
std::string check_refusal(const VX_Exception& error, std::string_view input)
{
    // A message that cannot be converted becomes "?", which fails the prefix test below and is
    // reported too.
    const std::string message = VX_String::to_utf8(error.get_message().str()).value_or("?");
    if (message.rfind("fuzz.ctb:", 0) != 0)
        return "a refusal that does not start with the file name: " + message;
    const std::string_view libraryWords = "json.exception";
    if (message.find(libraryWords) != std::string::npos && input.find(libraryWords) == std::string_view::npos)
        return "a refusal in the JSON library's words: " + message;
    return {};
}
}  // namespace

std::string check_table_reading(std::string_view input)
{
    try
    {
        CTableReader::parse(input_name, std::string(input));
        return {};
    }
    catch (const VX_Exception& error)
    {
        return check_refusal(error, input);
    }
    catch (const std::exception& error)
    {
        return std::string("an exception other than VX_Exception escaped: ") + error.what();
    }
}

std::string check_table_round_trip(std::string_view input)
{
    VX_Smart_Pointer<VX_Style_Sheet_Imp> table;
    try
    {
        table = CTableReader::parse(input_name, std::string(input));
    }
    catch (const VX_Exception&)
    {
        // A refusal is no fault here; its wording is the business of check_table_reading.
        return {};
    }
    try
    {
        const std::string first = CTableWriter::to_bytes(*table, input_name);
        const auto again = CTableReader::parse(input_name, first);
        const std::string second = CTableWriter::to_bytes(*again, input_name);
        // The input itself is not compared, since its layout may differ from the writer's. Only
        // the writer's own output must come back byte for byte.
        if (first != second)
            return "writing the table read back from its own writing gave other bytes:\n" + first + "\n---\n" + second;
        return {};
    }
    catch (const VX_Exception& error)
    {
        return "a table that read could not be written and read back: " +
               VX_String::to_utf8(error.get_message().str()).value_or("?");
    }
    catch (const std::exception& error)
    {
        return std::string("an exception escaped: ") + error.what();
    }
}
