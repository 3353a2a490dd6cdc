#pragma once
// The true-colour page's field of hues (left to right) and saturations (bottom to top) at
// half luminance, with a marker at the current hue and saturation. Messages in
// TintControls.h.
#include <optional>

#include "platform/base/Rect.h"
#include "platform/gdi/Surface.h"
#include "platform/win/WinApi.h"

class CDC;

class HueSatField
{
    // Made, run and deleted by its window procedure.
    template <class T>
    friend LRESULT StateWindowProc(HWND, UINT, WPARAM, LPARAM);

public:
    static constexpr int kHueStep = 5;          // degrees per arrow key
    static constexpr int kSaturationStep = 50;  // per mille per arrow key

    static LRESULT WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);

private:
    struct Marker
    {
        int hue = 0;         // 0..359
        int saturation = 0;  // per mille
    };

    explicit HueSatField(HWND hwnd) : m_hwnd(hwnd) {}
    LRESULT Handle(UINT msg, WPARAM wParam, LPARAM lParam);

    CRect FieldRect() const;
    CPoint PointOf(const Marker& marker) const;
    Marker MarkerAt(CPoint point) const;
    void RenderField();
    void Paint(CDC& dc);
    void OnKeyDown(UINT vk);
    void MoveMarker(const Marker& marker);

    HWND m_hwnd;
    Surface m_field;
    std::optional<Marker> m_marker;
    bool m_tracking = false;
};
