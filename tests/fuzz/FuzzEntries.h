#pragma once

#include <string>
#include <string_view>

// Fuzz entries: each checks one input and answers what went wrong with it, or an empty
// text when the program handled it soundly (refusing a bad input is sound). The same
// entry runs under libFuzzer (FuzzerMain.cpp) and in the replay test (ReplayMain.cpp).

// Reading any bytes as a table ends in a table or in our own message naming the file.
std::string check_table_reading(std::string_view input);

// A table that reads is written, the writing reads back, and writing that gives the
// same bytes.
std::string check_table_round_trip(std::string_view input);

// Any bytes dropped or pasted as "CF_PLOTSTYLES" are taken whole or refused; what is taken
// is written again no larger and reads back the same.
std::string check_plot_style_stream(std::string_view input);
