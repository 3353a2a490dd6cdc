#pragma once
// The values a style may take where a user sets them: the editor's number edits and lists
// enforce these, and so does every other way of changing a table (the command-line
// import). The table file itself stores wider values (docs/table-format.md); the
// use-object value of each list is in VX_Plot_Style_Values.

struct StyleValueRanges
{
    static constexpr int max_pen = 32;           // 0 automatic
    static constexpr int max_virtual_pen = 255;  // 0 automatic
    static constexpr int max_screening = 100;    // percent
    static constexpr int max_color_policy = 5;   // 0..5
    static constexpr int max_lineweight = 27;    // 1..27 an entry of the list, 0 use object
    static constexpr int max_linetype = 30;      // 0..30
    static constexpr int max_end_style = 3;      // 0..3
    static constexpr int max_join_style = 3;     // 0..3
    static constexpr int min_fill_style = 64;    // 64..72
    static constexpr int max_fill_style = 72;
};
