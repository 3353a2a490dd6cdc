/*
 * Lets the user pick a hue and a saturation from a field of colours by mouse or arrow keys.
 * PointOf and MarkerAt translate between markers and pixels, and the colours are rendered through
 * MarkerAt too, so a click picks the colour seen under it. User input ends in MoveMarker, which
 * stores the marker and tells the parent; the parent's own messages change it without an echo. The
 * rendered field is cached and rebuilt in Paint when its size no longer fits.
 */
#include "hostlibs/tintdlg/HueSatField.h"

#include <algorithm>

#include "hostlibs/tintdlg/ColorMath.h"
#include "hostlibs/tintdlg/TintControls.h"
#include "platform/base/Color.h"
#include "platform/ctl/DialogCodes.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"
#include "platform/win/WindowState.h"

namespace
{

constexpr int kFullSaturation = 1000;
constexpr int kMarkerRadius = 4;

// The remainder of a negative number is negative in C++, hence the second step: -5 gives 355.
int WrapHue(int hue) { return ((hue % 360) + 360) % 360; }

}  // namespace

LRESULT HueSatField::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return StateWindowProc<HueSatField>(hwnd, msg, wParam, lParam);
}

LRESULT HueSatField::Handle(UINT msg, WPARAM wParam, LPARAM lParam)
{
    // Only meaningful for mouse messages. The coordinates are signed, as a captured drag may go
    // left of or above the window.
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (msg)
    {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(m_hwnd, &ps);
        Paint(*CDC::FromHandle(hdc));
        EndPaint(m_hwnd, &ps);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_SIZE:
        // Drops the cached colours; the next Paint renders them at the new size.
        m_field = Surface();
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    case WM_LBUTTONDOWN:
        SetFocus(m_hwnd);
        SetCapture(m_hwnd);
        m_tracking = true;
        MoveMarker(MarkerAt(point));
        return 0;
    case WM_MOUSEMOVE:
        if (m_tracking)
            MoveMarker(MarkerAt(point));
        return 0;
    case WM_LBUTTONUP:
        if (m_tracking)
        {
            // Cleared before the release, which itself sends WM_CAPTURECHANGED.
            m_tracking = false;
            ReleaseCapture();
        }
        return 0;
    case WM_CAPTURECHANGED:
        // Another window may take the capture in mid-drag; without this, later moves would still
        // drag the marker with no button held.
        m_tracking = false;
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(static_cast<UINT>(wParam));
        return 0;
    case THS_SETMARKER:
        m_marker = Marker{WrapHue(static_cast<int>(wParam)), std::clamp(static_cast<int>(lParam), 0, kFullSaturation)};
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    case THS_CLEARMARKER:
        m_marker.reset();
        InvalidateRect(m_hwnd, nullptr, FALSE);
        return 0;
    case THS_GETMARKER:
        // -1 can't be mistaken for a marker: its low word is 0xFFFF, while a hue goes no higher
        // than 359.
        if (!m_marker)
            return -1;
        return MAKELRESULT(static_cast<WORD>(m_marker->hue), static_cast<WORD>(m_marker->saturation));
    case THS_POINTOF: {
        // PointOf limits the saturation itself but expects a hue already in 0..359.
        const CPoint p = PointOf(Marker{WrapHue(static_cast<int>(wParam)), static_cast<int>(lParam)});
        return MAKELRESULT(static_cast<WORD>(p.x), static_cast<WORD>(p.y));
    }
    default:
        return DefWindowProc(m_hwnd, msg, wParam, lParam);
    }
}

// The colours fill the client area inside a one-pixel border.
CRect HueSatField::FieldRect() const
{
    CRect client;
    GetClientRect(m_hwnd, &client);
    client.DeflateRect(1, 1);
    return client;
}

// Hue 0 falls on the first column and 359 on the last; full saturation is the top row. In a field
// 181 pixels wide, hue 180 lies 180 * 180 / 359 = 90 pixels from the left.
CPoint HueSatField::PointOf(const Marker& marker) const
{
    const CRect field = FieldRect();
    const int saturation = std::clamp(marker.saturation, 0, kFullSaturation);
    return CPoint(field.left + marker.hue * std::max(0, field.Width() - 1) / 359,
                  field.top + (kFullSaturation - saturation) * std::max(0, field.Height() - 1) / kFullSaturation);
}

// The inverse of PointOf, rounded to the nearest step: in a field 181 pixels wide, x = 90 gives
// (32310 + 90) / 180 = 180. Points outside are pulled to the nearest edge, so a drag beyond the
// window keeps following it. A field of one pixel or less has no span to divide by and gets fixed
// values.
HueSatField::Marker HueSatField::MarkerAt(CPoint point) const
{
    const CRect field = FieldRect();
    const int x =
        std::clamp(static_cast<int>(point.x) - static_cast<int>(field.left), 0, std::max(0, field.Width() - 1));
    const int y =
        std::clamp(static_cast<int>(point.y) - static_cast<int>(field.top), 0, std::max(0, field.Height() - 1));
    Marker marker;
    marker.hue = field.Width() > 1 ? (x * 359 + (field.Width() - 1) / 2) / (field.Width() - 1) : 0;
    marker.saturation = field.Height() > 1
                            ? kFullSaturation - (y * kFullSaturation + (field.Height() - 1) / 2) / (field.Height() - 1)
                            : kFullSaturation;
    return marker;
}

void HueSatField::RenderField()
{
    const CRect field = FieldRect();
    // At least 1 x 1 even when the window has no room. Paint compares against the same minimum, or
    // it would render again each time.
    m_field = Surface(std::max(1, field.Width()), std::max(1, field.Height()));
    for (int y = 0; y < m_field.Height(); ++y)
    {
        std::uint32_t* row = m_field.Row(y);
        for (int x = 0; x < m_field.Width(); ++x)
        {
            const Marker m = MarkerAt(CPoint(field.left + x, field.top + y));
            row[x] = ColorToPixel(HslToRgb(HslColor{double(m.hue), m.saturation / 1000.0, 0.5}));
        }
    }
}

void HueSatField::Paint(CDC& dc)
{
    CRect client;
    GetClientRect(m_hwnd, &client);
    const CRect field = FieldRect();
    if (m_field.Width() != std::max(1, field.Width()) || m_field.Height() != std::max(1, field.Height()))
        RenderField();
    dc.Draw3dRect(&client, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNSHADOW));
    dc.DrawSurface(field.left, field.top, m_field, CRect(0, 0, m_field.Width(), m_field.Height()));
    if (m_marker)
    {
        // A black ring inside a white one stays visible on every colour.
        const CPoint p = PointOf(*m_marker);
        // The clip stays in force until the end of Paint. The focus rectangle below still fits,
        // being one pixel further in than the field.
        dc.IntersectClipRect(&field);
        // The right and bottom edges are exclusive, so the square is 11 pixels wide with p in its
        // middle.
        CRect outer(p.x - kMarkerRadius - 1, p.y - kMarkerRadius - 1, p.x + kMarkerRadius + 2, p.y + kMarkerRadius + 2);
        dc.Draw3dRect(&outer, RGB(255, 255, 255), RGB(255, 255, 255));
        outer.DeflateRect(1, 1);
        dc.Draw3dRect(&outer, RGB(0, 0, 0), RGB(0, 0, 0));
        outer.DeflateRect(1, 1);
        dc.Draw3dRect(&outer, RGB(255, 255, 255), RGB(255, 255, 255));
    }
    if (GetFocus() == m_hwnd)
    {
        CRect focus = client;
        focus.DeflateRect(2, 2);
        dc.SetTextColor(RGB(0, 0, 0));
        dc.SetBkColor(RGB(255, 255, 255));
        dc.DrawFocusRect(&focus);
    }
}

void HueSatField::OnKeyDown(UINT vk)
{
    // With no marker yet, the arrows start from hue 0 at full saturation, so the first Left gives
    // 355.
    Marker marker = m_marker.value_or(Marker{0, kFullSaturation});
    switch (vk)
    {
    case VK_LEFT:
        marker.hue = WrapHue(marker.hue - kHueStep);
        break;
    case VK_RIGHT:
        marker.hue = WrapHue(marker.hue + kHueStep);
        break;
    case VK_UP:
        // Saturation stops at its ends, whereas hue wraps round.
        marker.saturation = std::min(kFullSaturation, marker.saturation + kSaturationStep);
        break;
    case VK_DOWN:
        marker.saturation = std::max(0, marker.saturation - kSaturationStep);
        break;
    default:
        return;
    }
    MoveMarker(marker);
}

void HueSatField::MoveMarker(const Marker& marker)
{
    // Small mouse moves often land on the same marker, and the parent should hear only of real
    // changes.
    if (m_marker && m_marker->hue == marker.hue && m_marker->saturation == marker.saturation)
        return;
    // Stored before the notification: SendMessage returns only after the parent has handled it,
    // and the parent may ask for the marker meanwhile.
    m_marker = marker;
    InvalidateRect(m_hwnd, nullptr, FALSE);
    SendMessage(GetParent(m_hwnd), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(m_hwnd)), THSN_CHANGE),
                reinterpret_cast<LPARAM>(m_hwnd));
}
