/*
 * Turns logical font descriptions into GDI font objects and, when something draws, into faces.
 * Each creation call ends in CreateFontIndirect, which stores a copy of the LOGFONTW and opens no
 * font file. FaceOf does the costly search at first use and keeps the pointer in the object's
 * data, so later calls with that handle skip the engine.
 */
#include "platform/gdi/Font.h"

#include <cstring>

#include "platform/gdi/FontEngine.h"
#include "platform/gdi/SysMetrics.h"

int CFont::Data::Describe(int size, void* out) const
{
    // A null buffer is a question about the size needed; a buffer that is too small gets nothing
    // written and a 0.
    if (!out)
        return sizeof(LOGFONTW);
    if (size < static_cast<int>(sizeof(LOGFONTW)))
        return 0;
    std::memcpy(out, &font, sizeof(LOGFONTW));
    return sizeof(LOGFONTW);
}

void SetFaceName(LOGFONTW& font, LPCWSTR name)
{
    // Clearing the whole array supplies the terminator: the loop stops before the last element, so
    // a longer name is cut and still ends in zero. A null name leaves the face name empty.
    std::memset(font.lfFaceName, 0, sizeof font.lfFaceName);
    for (int i = 0; name && name[i] && i < LF_FACESIZE - 1; ++i)
        font.lfFaceName[i] = name[i];
}

BOOL CFont::CreateFontIndirect(const LOGFONTW* font)
{
    if (!font)
        return FALSE;
    auto data = std::make_unique<Data>();
    data->font = *font;
    return AttachNew(std::move(data));
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic, BYTE underline,
                       BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                       BYTE pitchAndFamily, LPCWSTR faceName)
{
    LOGFONTW font;
    font.lfHeight = height;
    font.lfWidth = width;
    font.lfEscapement = escapement;
    font.lfOrientation = orientation;
    font.lfWeight = weight;
    font.lfItalic = italic;
    font.lfUnderline = underline;
    font.lfStrikeOut = strikeOut;
    font.lfCharSet = charSet;
    font.lfOutPrecision = outPrecision;
    font.lfClipPrecision = clipPrecision;
    font.lfQuality = quality;
    font.lfPitchAndFamily = pitchAndFamily;
    SetFaceName(font, faceName);
    return CreateFontIndirect(&font);
}

BOOL CFont::CreatePointFont(int pointSizeTenths, LPCWSTR faceName, CDC* dc)
{
    LOGFONTW font;
    font.lfHeight = pointSizeTenths;
    SetFaceName(font, faceName);
    return CreatePointFontIndirect(&font, dc);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONTW* font, CDC*)
{
    if (!font)
        return FALSE;
    LOGFONTW pixels = *font;
    // Tenths of a point to pixels, rounded; negative: the em, not the cell.
    const long tenths = font->lfHeight < 0 ? -font->lfHeight : font->lfHeight;
    // 720 is the tenths of a point in an inch, and adding 360 rounds to nearest. At 96 dpi, 80
    // tenths give (7680 + 360) / 720 = 11, stored as -11.
    pixels.lfHeight = -static_cast<LONG>((tenths * kScreenDpi + 360) / 720);
    return CreateFontIndirect(&pixels);
}

int CFont::GetLogFont(LOGFONTW* font) const { return GetObject(sizeof(LOGFONTW), font); }

CFont* CFont::FromHandle(HFONT handle)
{
    if (!Resolve(handle))
        return nullptr;
    return static_cast<CFont*>(CGdiObject::FromHandle(reinterpret_cast<HGDIOBJ>(handle)));
}

const CFont::Data* CFont::Resolve(HFONT handle)
{
    return static_cast<const Data*>(Lookup(reinterpret_cast<HGDIOBJ>(handle), OBJ_FONT));
}

HFONT CFont::MakeHandle(const LOGFONTW& font, bool permanent)
{
    auto data = std::make_unique<Data>();
    data->font = font;
    return reinterpret_cast<HFONT>(Register(std::move(data), permanent));
}

FontFace& CFont::FaceOf(HFONT handle)
{
    auto* data = static_cast<Data*>(Lookup(reinterpret_cast<HGDIOBJ>(handle), OBJ_FONT));
    if (!data)
    {
        // Found once and kept. The pointer stays good because the engine drops no face before its
        // own destruction.
        static FontFace* fallback = &FontEngine::Instance().FaceFor(DefaultGuiLogFont());
        return *fallback;
    }
    // The cached face stands for data->font as it was at first use; a later change to that field
    // would go unnoticed here.
    if (!data->face)
        data->face = &FontEngine::Instance().FaceFor(data->font);
    return *data->face;
}

LOGFONTW CFont::DefaultGuiLogFont()
{
    LOGFONTW font;
    // Negative, so that FaceFor reads it as the em and not as the cell height.
    font.lfHeight = -FontEngine::kDefaultPixelEm;
    SetFaceName(font, L"DejaVu Sans");
    return font;
}
