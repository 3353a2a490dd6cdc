#pragma once
// Control ids of the colour dialog (OK and Cancel are IDOK and IDCANCEL).
constexpr int kTintTabsId = 100;
constexpr int kTintGridId = 110;
constexpr int kTintIndexTextId = 111;
constexpr int kTintIndexRgbTextId = 112;
constexpr int kTintFieldId = 120;
constexpr int kTintRedLabelId = 121;
constexpr int kTintRedId = 122;
constexpr int kTintGreenLabelId = 123;
constexpr int kTintGreenId = 124;
constexpr int kTintBlueLabelId = 125;
constexpr int kTintBlueId = 126;
constexpr int kTintHslTextId = 127;
constexpr int kTintMessageId = 128;
constexpr int kTintOldLabelId = 130;
constexpr int kTintOldId = 131;
constexpr int kTintNewLabelId = 132;
constexpr int kTintNewId = 133;
