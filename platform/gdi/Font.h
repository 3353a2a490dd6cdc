#pragma once
#include "platform/gdi/GdiObject.h"

class CDC;
class FontFace;

class CFont : public CGdiObject
{
public:
    struct Data : CGdiObject::Data
    {
        LOGFONTW font;
        FontFace* face = nullptr;  // found at first use
        DWORD Type() const override { return OBJ_FONT; }
        int Describe(int size, void* out) const override;
    };

    CFont() = default;

    BOOL CreateFontIndirect(const LOGFONTW* font);
    BOOL CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                    BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                    BYTE pitchAndFamily, LPCWSTR faceName);
    // Size in tenths of a point at 96 dpi.
    BOOL CreatePointFont(int pointSizeTenths, LPCWSTR faceName, CDC* dc = nullptr);
    // lfHeight in tenths of a point.
    BOOL CreatePointFontIndirect(const LOGFONTW* font, CDC* dc = nullptr);
    int GetLogFont(LOGFONTW* font) const;
    operator HFONT() const { return reinterpret_cast<HFONT>(m_hObject); }

    static CFont* FromHandle(HFONT handle);
    static const Data* Resolve(HFONT handle);
    static HFONT MakeHandle(const LOGFONTW& font, bool permanent);
    // The face that draws with `handle`; the default GUI font's for a dead handle.
    // Throws std::runtime_error when no font file can be found.
    static FontFace& FaceOf(HFONT handle);
    static LOGFONTW DefaultGuiLogFont();
};

// Copies a face name into a LOGFONT, cut to fit.
void SetFaceName(LOGFONTW& font, LPCWSTR name);
