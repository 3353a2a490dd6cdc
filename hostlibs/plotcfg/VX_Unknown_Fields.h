#pragma once

#include <string>
#include <utility>
#include <vector>

// Fields of a table file that this library does not know, in the order the file held
// them, kept so that saving writes them back: each field's name (UTF-8) and its value's
// JSON text as the file held it, without the white space between tokens. Numbers thus
// keep their digits exactly.
struct VX_Unknown_Fields
{
    std::vector<std::pair<std::string, std::string>> fields;
};
