/*
 * Turns a colour, a hatch or a ready LOGBRUSH into a Data object that stores it. The creators fill
 * a LOGBRUSH and end in CreateBrushIndirect, which attaches it to this CBrush, while MakeHandle
 * and CreateSystemBrush register it as a bare handle. Resolve leads from a handle back to the
 * stored brush.
 */
#include "platform/gdi/Brush.h"

#include <cstring>

#include "platform/gdi/SysColors.h"

int CBrush::Data::Describe(int size, void* out) const
{
    if (!out)
        return sizeof(LOGBRUSH);
    if (size < static_cast<int>(sizeof(LOGBRUSH)))
        return 0;
    std::memcpy(out, &brush, sizeof(LOGBRUSH));
    return sizeof(LOGBRUSH);
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    LOGBRUSH brush;
    brush.lbStyle = BS_SOLID;
    brush.lbColor = color;
    return CreateBrushIndirect(&brush);
}

BOOL CBrush::CreateHatchBrush(int hatch, COLORREF color)
{
    // The hatch constants run without gaps, so one range check covers them.
    if (hatch < HS_HORIZONTAL || hatch > HS_DIAGCROSS)
        return FALSE;
    LOGBRUSH brush;
    brush.lbStyle = BS_HATCHED;
    brush.lbColor = color;
    brush.lbHatch = static_cast<ULONG_PTR>(hatch);
    return CreateBrushIndirect(&brush);
}

// The colour is read once here; a later change of the system colour does not reach this brush.
BOOL CBrush::CreateSysColorBrush(int index) { return CreateSolidBrush(GetSysColor(index)); }

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* brush)
{
    if (!brush)
        return FALSE;
    auto data = std::make_unique<Data>();
    data->brush = *brush;
    return AttachNew(std::move(data));
}

int CBrush::GetLogBrush(LOGBRUSH* brush) const { return GetObject(sizeof(LOGBRUSH), brush); }

CBrush* CBrush::FromHandle(HBRUSH handle)
{
    // A handle of another type ends here, before the downcast below.
    if (!Resolve(handle))
        return nullptr;
    return static_cast<CBrush*>(CGdiObject::FromHandle(reinterpret_cast<HGDIOBJ>(handle)));
}

HBRUSH CBrush::MakeHandle(const LOGBRUSH& brush, bool permanent)
{
    auto data = std::make_unique<Data>();
    data->brush = brush;
    return reinterpret_cast<HBRUSH>(Register(std::move(data), permanent));
}

HBRUSH CBrush::CreateSystemBrush(COLORREF color)
{
    LOGBRUSH brush;
    brush.lbColor = color;
    return MakeHandle(brush, true);
}

const CBrush::Data* CBrush::Resolve(HBRUSH handle)
{
    return static_cast<const Data*>(Lookup(reinterpret_cast<HGDIOBJ>(handle), OBJ_BRUSH));
}
