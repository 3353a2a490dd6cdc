#pragma once

#include <nlohmann/json.hpp>

// Fields of a table file that this library does not know, in the order the file held
// them, kept so that saving writes them back.
struct VX_Unknown_Fields
{
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
};
