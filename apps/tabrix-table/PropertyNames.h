#pragma once

#include "src/service/VX_Plot_Style.h"
#include "src/service/VX_Style_Sheet_Configuration.h"

#include <string>

// The codes of a style's properties, spelled out for a table administrator: each answers
// "CODE (name)", or the bare code where the format gives it no meaning.
namespace property_names
{
std::string color(const VX_Plot_Style& style);
std::string color_policy(int code);
std::string pen(int number);
std::string linetype(int code);
std::string lineweight(int code, const VX_Style_Sheet_Configuration& table);
std::string end_style(int code);
std::string join_style(int code);
std::string fill_style(int code);
std::string on_off(bool value);
}  // namespace property_names
