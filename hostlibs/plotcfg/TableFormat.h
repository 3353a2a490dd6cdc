/*
 * Defines the exact spellings that table files are matched against. The SAX handler builds its
 * field lists from these constants and compares keys byte for byte, so changing a spelling turns
 * the old name into an unknown field and makes files that use it lack a required one.
 */
#pragma once

#include <string_view>

// Names and numbers of the table file format (docs/table-format.md), shared by the
// reader and the writer.
namespace table_format
{
// The handler tests for equality, so a lower number in a file is refused just as a higher one is.
inline constexpr int current_version = 1;

inline constexpr std::string_view format_version = "format_version";
inline constexpr std::string_view table_type = "table_type";
inline constexpr std::string_view description = "description";
inline constexpr std::string_view scale_factor = "scale_factor";
inline constexpr std::string_view apply_scale_factor = "apply_scale_factor";
inline constexpr std::string_view lineweight_units = "lineweight_units";
inline constexpr std::string_view lineweights = "lineweights";
inline constexpr std::string_view color_mapping = "color_mapping";
inline constexpr std::string_view styles = "styles";

// A ctb table must carry color_mapping, and an stb table must not.
inline constexpr std::string_view type_color_dependent = "ctb";
inline constexpr std::string_view type_named = "stb";

inline constexpr std::string_view object_name = "object_name";
inline constexpr std::string_view name = "name";
// The style's description shares the table's field name "description".
inline constexpr std::string_view color = "color";
inline constexpr std::string_view color_policy = "color_policy";
inline constexpr std::string_view physical_pen = "physical_pen";
inline constexpr std::string_view virtual_pen = "virtual_pen";
inline constexpr std::string_view screening = "screening";
inline constexpr std::string_view linetype = "linetype";
inline constexpr std::string_view adaptive = "adaptive";
inline constexpr std::string_view lineweight = "lineweight";
inline constexpr std::string_view end_style = "end_style";
inline constexpr std::string_view join_style = "join_style";
inline constexpr std::string_view fill_style = "fill_style";

// The fields of a style's colour object. Any other name there is an error, while unknown fields of
// a table or a style are kept.
inline constexpr std::string_view red = "red";
inline constexpr std::string_view green = "green";
inline constexpr std::string_view blue = "blue";
inline constexpr std::string_view method = "method";
}  // namespace table_format
