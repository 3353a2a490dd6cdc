/*
 * Feeds CTableReader::read faulty variants of one valid table and checks that each failure names
 * the file, the position and the cause. with_line swaps a line of the valid fixture, so most
 * expected positions can be read off its numbering, and read_failure turns the thrown exception
 * into a value to inspect. The remaining tests prove that the fixture itself reads, that an absent
 * file has its own error kind, and that a source can be asked again after a failure.
 */
#include "hostlibs/plotcfg/TableReader.h"
#include "hostlibs/plotcfg/VX_Style_Sheet_Source_Imp.h"
#include "src/service/VX_Exception.h"
#include "tests/hostlibs/plotcfg/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// The trailing numbers are the line numbers in the written file, and the expected positions rely
// on them and on the exact indentation. Inserting a line or changing a space here shifts the
// positions in error_cases. The vector must also stay above error_cases, whose initialisation
// already reads it through with_line and join.
const std::vector<std::string> valid_lines = {
    R"({)",                                                                                           // 1
    R"(  "format_version": 1,)",                                                                      // 2
    R"(  "table_type": "stb",)",                                                                      // 3
    R"(  "description": "Test",)",                                                                    // 4
    R"(  "scale_factor": 1.0,)",                                                                      // 5
    R"(  "apply_scale_factor": false,)",                                                              // 6
    R"(  "lineweight_units": 0,)",                                                                    // 7
    R"(  "lineweights": [0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26],)",  // 8
    R"(  "styles": [)",                                                                               // 9
    R"(    {)",                                                                                       // 10
    R"(      "object_name": "Normal",)",                                                              // 11
    R"(      "name": "Normal",)",                                                                     // 12
    R"(      "description": "",)",                                                                    // 13
    R"(      "color": {"red": 255, "green": 255, "blue": 255, "method": 195},)",                      // 14
    R"(      "color_policy": 1,)",                                                                    // 15
    R"(      "physical_pen": 0,)",                                                                    // 16
    R"(      "virtual_pen": 0,)",                                                                     // 17
    R"(      "screening": 100,)",                                                                     // 18
    R"(      "linetype": 31,)",                                                                       // 19
    R"(      "adaptive": true,)",                                                                     // 20
    R"(      "lineweight": 0,)",                                                                      // 21
    R"(      "end_style": 4,)",                                                                       // 22
    R"(      "join_style": 5,)",                                                                      // 23
    R"(      "fill_style": 73)",                                                                      // 24
    R"(    })",                                                                                       // 25
    R"(  ])",                                                                                         // 26
    R"(})",                                                                                           // 27
};

// Ends every line with a newline, the last one too, so element n - 1 becomes line n of the file.
std::string join(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

// The valid file with line number `line` replaced (an empty replacement removes it).
std::string with_line(int line, const std::string& replacement)
{
    // Works on a copy, so the cases can't influence each other.
    auto lines = valid_lines;
    if (replacement.empty())
        lines.erase(lines.begin() + (line - 1));
    else
        lines[static_cast<std::size_t>(line - 1)] = replacement;
    return join(lines);
}

struct Error_Case
{
    const char* label;
    std::string content;
    // Searched for as a part of the message, after the path. The truncated case gives no position,
    // only the text.
    std::string expected;  // "L:C: what"
    // The default fits malformed content; only the unknown format version overrides it.
    int kind = vx_exception_file_format;
};

// The values 0 to 25 are 26 entries, one too few. The shortage shows only at the end of the list,
// yet the error points at its opening bracket in column 18.
const std::string lineweights_26 =
    R"(  "lineweights": [0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25],)";
// The values 0 to 27 are 28 entries, one too many. The error points at the first surplus value:
// the ten one-digit entries fill columns 19 to 38, the two-digit ones take three columns each from
// 39, so 27 starts at 39 + 17 * 3 = 90.
const std::string lineweights_28 =
    R"(  "lineweights": [0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27],)";

// Builds a JSON array of 255 empty strings: one is there from the start and the loop adds 254.
// With a full-length mapping the list's size gives no reason for an error, so the table type is
// what the case tests.
std::string make_names_255()
{
    std::string names = "[\"\"";
    for (int i = 1; i < 255; ++i)
        names += ", \"\"";
    return names + "]";
}
const std::string names_255 = make_names_255();

const std::vector<Error_Case> error_cases = {
    {"wrong type", with_line(18, R"(      "screening": "full",)"),
     R"(18:20: style 1, "screening": expected an integer from -2147483648 to 2147483647, found a string)"},
    {"16-bit value out of range", with_line(16, R"(      "physical_pen": 40000,)"),
     R"(16:23: style 1, "physical_pen": expected an integer from -32768 to 32767, found 40000)"},
    {"negative linetype", with_line(19, R"(      "linetype": -1,)"),
     R"(19:19: style 1, "linetype": expected an integer from 0 to 65535, found -1)"},
    {"fraction for an integer", with_line(21, R"(      "lineweight": 1.5,)"),
     R"(21:21: style 1, "lineweight": expected an integer from -2147483648 to 2147483647, found 1.5)"},
    {"number for a flag", with_line(20, R"(      "adaptive": 1,)"),
     R"(20:19: style 1, "adaptive": expected true or false, found 1)"},
    {"colour byte out of range",
     with_line(14, R"(      "color": {"red": 256, "green": 255, "blue": 255, "method": 195},)"),
     R"(14:24: style 1, "color", "red": expected an integer from 0 to 255, found 256)"},
    {"unknown colour field",
     with_line(14, R"(      "color": {"red": 1, "green": 2, "blue": 3, "method": 195, "alpha": 4},)"),
     R"(14:65: style 1, "color": unknown colour field "alpha"; expected "red", "green", "blue" or "method")"},
    {"colour field missing", with_line(14, R"(      "color": {"red": 1, "green": 2, "blue": 3},)"),
     R"(14:16: style 1, "color": the colour lacks the required field "method")"},
    {"style field missing", with_line(12, ""), R"(10:5: style 1 lacks the required field "name")"},
    {"table field missing", with_line(4, ""), R"(1:1: the table lacks the required field "description")"},
    {"too few lineweights", with_line(8, lineweights_26),
     R"(8:18: "lineweights": holds 26 values; expected exactly 27)"},
    {"too many lineweights", with_line(8, lineweights_28),
     R"(8:90: "lineweights": more than 27 values; expected exactly 27)"},
    {"lineweight not a number",
     with_line(8, R"(  "lineweights": [0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,"x"],)"),
     R"(8:87: "lineweights" value 27: expected a number, found a string)"},
    {"unknown format version", with_line(2, R"(  "format_version": 2,)"),
     R"(2:21: unknown format version 2; this program reads format version 1)", vx_exception_unsupported_version},
    {"unknown table type", with_line(3, R"(  "table_type": "xtb",)"),
     R"(3:17: "table_type": expected "ctb" or "stb", found "xtb")"},
    {"ctb without mapping", with_line(3, R"(  "table_type": "ctb",)"),
     R"(1:1: the ctb table lacks the required field "color_mapping")"},
    {"stb with mapping", with_line(7, R"(  "lineweight_units": 0, "color_mapping": )" + names_255 + ","),
     R"(7:26: "color_mapping" belongs to ctb tables only; this table is "stb")"},
    {"duplicate field", with_line(18, R"(      "screening": 100, "screening": 50,)"),
     R"(18:25: duplicate field "screening")"},
    {"scale factor beyond a float", with_line(5, R"(  "scale_factor": 1e39,)"),
     R"(5:19: "scale_factor": expected a number within the range of a single-precision float)"},
    {"styles not a list", with_line(9, R"(  "styles": 5, "x": [)"), R"(9:13: "styles": expected an array, found 5)"},
    {"not an object", "[1, 2]", R"(1:1: the file: expected a JSON object holding a plot style table, found an array)"},
    {"not JSON", with_line(18, R"(      "screening": 100,,)"),
     R"(18:24: not valid JSON: expected a field name in double quotes, found ',')"},
    {"not UTF-8", with_line(13, "      \"description\": \"\xC3(\","),
     R"(13:24: not valid JSON: the text is not valid UTF-8)"},
    {"truncated", join(valid_lines).substr(0, 300), R"(the file ends before the table is complete (is it truncated?))"},
    {"empty", "  \n", R"(2:1: the file is empty; expected a plot style table (a JSON object))"},
};

// Returns a copy of the reader's exception so that callers can check its parts outside the catch
// block. Other exception types pass through and fail the test.
VX_Exception read_failure(const std::wstring& path)
{
    try
    {
        CTableReader::read(path);
    }
    catch (const VX_Exception& error)
    {
        return error;
    }
    // Reaching this point means a faulty file was accepted; throwing ends the test, as there is no
    // exception to return.
    throw std::runtime_error("the file was read without complaint");
}
}  // namespace

// The control for the error cases: if the fixture didn't read, a case could fail for a reason
// other than its own replaced line.
TEST(TableReaderErrors, TheValidFixtureReads)
{
    CTempFolder folder;
    const std::wstring path = folder.file("valid.stb");
    CTempFolder::write(path, join(valid_lines));
    const auto table = CTableReader::read(path);
    EXPECT_EQ(table->get_table_description(), VX_String(L"Test"));
    EXPECT_EQ(table->styles().count(), 1u);
}

TEST(TableReaderErrors, EachFaultIsNamedWithFileLineAndColumn)
{
    CTempFolder folder;
    const std::wstring path = folder.file("bad.stb");
    for (const auto& c : error_cases)
    {
        SCOPED_TRACE(c.label);
        // One path serves every case, so each write has to replace the previous content
        // completely.
        CTempFolder::write(path, c.content);
        // Taken anew for each case, so a leak is reported under the label of the case that caused
        // it.
        const std::size_t objectsBefore = SPMP().counted_objects();
        const VX_Exception error = read_failure(path);
        const std::string message = VX_String::to_utf8(error.get_message().str()).value();
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // message begins with the path and a colon.
        EXPECT_EQ(message.rfind(VX_String::to_utf8(path).value() + ":", 0), 0u) << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        EXPECT_EQ(error.get_exception_kind(), c.kind);
        // The context holds the bare path, without position or cause.
        EXPECT_EQ(error.get_context(), VX_String(path));
        // Nothing of a half-read table stays behind.
        EXPECT_EQ(SPMP().counted_objects(), objectsBefore);
    }
}

TEST(TableReaderErrors, AMissingFileIsAFileAccessError)
{
    CTempFolder folder;
    const std::wstring path = folder.file("absent.ctb");
    const VX_Exception error = read_failure(path);
    EXPECT_EQ(error.get_exception_kind(), vx_exception_file_access);
    // Compares the whole message, which ends in the system's wording for a missing file; another
    // platform or locale may phrase it differently.
    EXPECT_EQ(error.get_message(), VX_String(path + L": cannot open the table file: No such file or directory"));
}

TEST(TableReaderErrors, TheSourceRaisesTheReadersErrorAndCanBeAskedAgain)
{
    CTempFolder folder;
    const std::wstring path = folder.file("later.stb");
    // Creating the source must succeed although the file doesn't exist yet; the error is due only
    // when the table is asked for.
    VX_Smart_Pointer<VX_Style_Sheet_Source> source(new VX_Style_Sheet_Source_Imp(path));
    EXPECT_THROW(source->get_style_sheet(), VX_Exception);

    // The same source now finds a valid file, so the earlier failure must not have been remembered
    // as its result.
    CTempFolder::write(path, join(valid_lines));
    VX_Smart_Pointer<VX_Style_Sheet_Configuration> table(source->get_style_sheet());
    EXPECT_EQ(table->get_table_description(), VX_String(L"Test"));
    // After a success the source hands out the same table object again instead of reading a new
    // one.
    EXPECT_EQ(source->get_style_sheet(), table.get());
}
