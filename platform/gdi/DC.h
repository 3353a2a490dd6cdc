#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/gdi/GdiDefs.h"
#include "platform/gdi/Rasterizer.h"
#include "platform/gdi/Region.h"
#include "platform/gdi/TextLayout.h"

class Surface;
class CGdiObject;
class CPen;
class CBrush;
class CFont;
class CBitmap;
class CPalette;
class FontFace;

// Region kinds answered by the clipping calls.
constexpr int RGN_ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;

// A device context. Logical coordinates map to device coordinates through the window and
// viewport origins (text mapping mode: one unit is one pixel); device (0, 0) lies at
// `origin` on the surface. Clipping is the DC's own region (in surface pixels) cut by the
// application's clip region.
class CDC
{
public:
    // Not usable until CreateCompatibleDC.
    CDC();
    // A DC of the window system over `target`; `clip` is in surface coordinates.
    CDC(Surface* target, CPoint origin, const Region& clip);
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;
    HDC GetSafeHdc() const { return m_hDC; }
    operator HDC() const { return m_hDC; }
    // Null for a handle that names no live DC.
    static CDC* FromHandle(HDC handle);

    // A memory DC: draws into the bitmap selected into it (a 1 x 1 bitmap at first).
    BOOL CreateCompatibleDC(CDC* dc);
    BOOL DeleteDC();
    bool IsMemoryDC() const { return m_memory; }
    // The surface drawn on: the window's, or the selected bitmap's. Null when there is none.
    Surface* GetSurface() const;

    int SaveDC();
    // A positive level returns to the state SaveDC answered it for, -1 to the last one.
    BOOL RestoreDC(int savedDC);

    // Coordinates.
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT p) { return SetViewportOrg(p.x, p.y); }
    CPoint OffsetViewportOrg(int dx, int dy);
    CPoint GetViewportOrg() const { return m_state.viewportOrg; }
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT p) { return SetWindowOrg(p.x, p.y); }
    CPoint OffsetWindowOrg(int dx, int dy);
    CPoint GetWindowOrg() const { return m_state.windowOrg; }
    void LPtoDP(LPPOINT points, int count = 1) const;
    void LPtoDP(LPRECT rect) const;
    void DPtoLP(LPPOINT points, int count = 1) const;
    void DPtoLP(LPRECT rect) const;
    void HIMETRICtoDP(LPSIZE size) const;
    void DPtoHIMETRIC(LPSIZE size) const;
    void HIMETRICtoLP(LPSIZE size) const { HIMETRICtoDP(size); }
    void LPtoHIMETRIC(LPSIZE size) const { DPtoHIMETRIC(size); }

    // Clipping; rectangles are logical, regions device coordinates. All answer the kind
    // of the resulting clip region.
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(LPCRECT rect);
    int ExcludeClipRect(int left, int top, int right, int bottom);
    int ExcludeClipRect(LPCRECT rect);
    int SelectClipRgn(const Region* region);
    int GetClipBox(LPRECT rect) const;
    BOOL PtVisible(int x, int y) const;
    BOOL RectVisible(LPCRECT rect) const;

    // Objects. Each answers the object it replaced, or null when it refused.
    HGDIOBJ SelectObject(HGDIOBJ object);
    HGDIOBJ SelectObject(HPEN pen) { return SelectObject(reinterpret_cast<HGDIOBJ>(pen)); }
    HGDIOBJ SelectObject(HBRUSH brush) { return SelectObject(reinterpret_cast<HGDIOBJ>(brush)); }
    HGDIOBJ SelectObject(HFONT font) { return SelectObject(reinterpret_cast<HGDIOBJ>(font)); }
    HGDIOBJ SelectObject(HBITMAP bitmap) { return SelectObject(reinterpret_cast<HGDIOBJ>(bitmap)); }
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    CBitmap* SelectObject(CBitmap* bitmap);
    CGdiObject* SelectStockObject(int index);
    CPen* GetCurrentPen() const;
    CBrush* GetCurrentBrush() const;
    CFont* GetCurrentFont() const;
    CBitmap* GetCurrentBitmap() const;
    CPalette* GetCurrentPalette() const;

    // Palettes.
    CPalette* SelectPalette(CPalette* palette, BOOL forceBackground);
    HPALETTE SelectPalette(HPALETTE palette, BOOL forceBackground);
    UINT RealizePalette();
    // The colour this DC really draws for `color` on the current display.
    COLORREF GetNearestColor(COLORREF color) const;

    // Attributes.
    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_state.textColor; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_state.bkColor; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_state.bkMode; }

    // Text. A count of -1 means the text ends at its terminating zero.
    int DrawText(LPCWSTR text, int count, LPRECT rect, UINT format);
    int DrawText(LPCWSTR text, LPRECT rect, UINT format) { return DrawText(text, -1, rect, format); }
    // The lines DrawText would draw for these arguments, after prefixes and ellipses.
    std::vector<TextLayout::Line> DrawTextLines(LPCWSTR text, int count, const RECT& rect, UINT format) const;
    BOOL TextOut(int x, int y, LPCWSTR text, int count);
    BOOL TextOut(int x, int y, LPCWSTR text) { return TextOut(x, y, text, -1); }
    BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCWSTR text, UINT count, const int* dx = nullptr);
    CSize GetTextExtent(LPCWSTR text, int count) const;
    CSize GetTextExtent(LPCWSTR text) const { return GetTextExtent(text, -1); }
    BOOL GetTextMetrics(TEXTMETRICW* metrics) const;

    // Lines and shapes, drawn with the selected pen and brush.
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT p) { return MoveTo(p.x, p.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT p) { return LineTo(p.x, p.y); }
    CPoint GetCurrentPosition() const { return m_state.position; }
    BOOL Polyline(const POINT* points, int count);
    BOOL Polygon(const POINT* points, int count);
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(LPCRECT rect);
    BOOL Ellipse(int left, int top, int right, int bottom);
    BOOL Ellipse(LPCRECT rect);

    void FillRect(LPCRECT rect, CBrush* brush);
    // Also makes `color` the background colour, as the text-based fill it stands for does.
    void FillSolidRect(LPCRECT rect, COLORREF color);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FrameRect(LPCRECT rect, CBrush* brush);
    void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
    BOOL DrawEdge(LPRECT rect, UINT edge, UINT flags);
    // Dotted and XOR-drawn: drawing it twice restores the pixels.
    void DrawFocusRect(LPCRECT rect);
    void InvertRect(LPCRECT rect);
    // CLR_INVALID (or -1 for SetPixel) outside the clip region.
    COLORREF SetPixel(int x, int y, COLORREF color);
    COLORREF SetPixel(POINT p, COLORREF color) { return SetPixel(p.x, p.y, color); }
    COLORREF GetPixel(int x, int y) const;
    COLORREF GetPixel(POINT p) const { return GetPixel(p.x, p.y); }

    // Bitmaps. The pattern is the selected brush.
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop);
    BOOL PatBlt(int x, int y, int width, int height, DWORD rop);
    // Nearest-pixel scaling; sizes must be positive.
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int srcWidth, int srcHeight,
                    DWORD rop);
    // Copies every source pixel except those of colour `transparent`.
    BOOL TransparentBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, int srcWidth,
                        int srcHeight, UINT transparent);
    // Draws a bitmap normally, greyed (DSS_DISABLED: white is paper, everything else ink,
    // embossed as a highlight one pixel down and right under a shadow) or as a one-colour
    // shape (DSS_MONO, in the brush's colour or the text colour). A zero size is the bitmap's.
    BOOL DrawState(CPoint pt, CSize size, HBITMAP bitmap, UINT flags, HBRUSH brush = nullptr);
    BOOL DrawState(CPoint pt, CSize size, CBitmap* bitmap, UINT flags, HBRUSH brush = nullptr);
    BOOL DrawState(CPoint pt, CSize size, LPCWSTR text, UINT flags, BOOL prefixText = TRUE, int textLength = 0,
                   HBRUSH brush = nullptr);
    // Copies `sourceRect` of `source` to (x, y). Pixels where `mask` is non-black are
    // transparent, or take `background` when that is not CLR_NONE; `blend`, when not
    // CLR_NONE, is mixed half into every pixel drawn.
    BOOL DrawSurface(int x, int y, const Surface& source, const RECT& sourceRect, const Surface* mask = nullptr,
                     COLORREF background = CLR_NONE, COLORREF blend = CLR_NONE);

    // Copies `sourceRect` of `source` to (x, y) leaving out the pixels of colour
    // `transparent`; the others come out as SetPixel would draw them on this display.
    BOOL DrawSurfaceKeyed(int x, int y, const Surface& source, const RECT& sourceRect, COLORREF transparent);

    int GetDeviceCaps(int index) const;

private:
    struct State
    {
        HPEN pen = nullptr;
        HBRUSH brush = nullptr;
        HFONT font = nullptr;
        HBITMAP bitmap = nullptr;
        HPALETTE palette = nullptr;
        COLORREF textColor = RGB(0, 0, 0);
        COLORREF bkColor = RGB(255, 255, 255);
        int bkMode = OPAQUE;
        CPoint viewportOrg;
        CPoint windowOrg;
        CPoint position;
        std::optional<Region> appClip;  // surface coordinates
    };

    void Register();
    void Unregister();
    void ResetState();
    HBITMAP SelectBitmap(HBITMAP bitmap);
    void ReleaseBitmap();

    CPoint DeviceOffset() const;
    CPoint SurfaceOffset() const;
    CPoint ToSurface(int x, int y) const;
    CRect ToSurface(const RECT& rect) const;
    const Region& EffectiveClip() const;
    int ClipKind() const;
    Region WholeDevice() const;

    template <class Fn>
    bool Draw(Fn&& fn) const;
    std::uint32_t PixelOf(COLORREF color) const;
    Rasterizer::Paint PaintOf(HBRUSH brush) const;
    Rasterizer::Paint SolidPaint(COLORREF color) const;
    Rasterizer::Stroke StrokeOf(HPEN pen) const;
    bool PenIsNull() const;

    FontFace& Face() const;
    int TabStop(UINT format) const;
    void DrawTextRun(FontFace& face, CPoint topLeft, std::wstring_view text, const std::vector<int>& offsets,
                     const std::vector<std::size_t>& mnemonics, const CRect* clip, bool fillBack);
    BOOL Blit(const CRect& dest, CDC* source, const CRect& sourceRect, DWORD rop,
              std::optional<std::uint32_t> transparent);
    void FillBand(const CRect& logical, COLORREF color);

    Surface* m_target = nullptr;
    CPoint m_origin;
    Region m_baseClip;
    bool m_memory = false;
    State m_state;
    std::vector<State> m_saved;
    mutable Region m_clip;
    mutable bool m_clipValid = false;
    mutable CSize m_clipSurfaceSize;
};
