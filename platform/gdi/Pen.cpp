/*
 * A pen is a LOGPEN stored as the payload of a handle. CreatePen builds one and passes it to
 * CreatePenIndirect, which copies it into the payload, while MakeHandle registers a payload
 * without a CPen object.
 */
#include "platform/gdi/Pen.h"

#include <cstring>

namespace
{

LOGPEN MakeLogPen(int style, int width, COLORREF color)
{
    LOGPEN pen;
    pen.lopnStyle = static_cast<UINT>(style);
    // A negative width becomes 0 here, whereas CreatePenIndirect and MakeHandle store the width
    // they are given.
    pen.lopnWidth.x = width < 0 ? 0 : width;
    pen.lopnColor = color;
    return pen;
}

}  // namespace

int CPen::Data::Describe(int size, void* out) const
{
    if (!out)
        return sizeof(LOGPEN);
    if (size < static_cast<int>(sizeof(LOGPEN)))
        return 0;
    std::memcpy(out, &pen, sizeof(LOGPEN));
    return sizeof(LOGPEN);
}

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    const LOGPEN pen = MakeLogPen(style, width, color);
    return CreatePenIndirect(&pen);
}

BOOL CPen::CreatePenIndirect(const LOGPEN* pen)
{
    if (!pen)
        return FALSE;
    auto data = std::make_unique<Data>();
    data->pen = *pen;
    return AttachNew(std::move(data));
}

int CPen::GetLogPen(LOGPEN* pen) const { return GetObject(sizeof(LOGPEN), pen); }

CPen* CPen::FromHandle(HPEN handle)
{
    // The type check must come first, since the cast below would accept a handle of another kind.
    if (!Resolve(handle))
        return nullptr;
    return static_cast<CPen*>(CGdiObject::FromHandle(reinterpret_cast<HGDIOBJ>(handle)));
}

HPEN CPen::MakeHandle(const LOGPEN& pen, bool permanent)
{
    auto data = std::make_unique<Data>();
    data->pen = pen;
    return reinterpret_cast<HPEN>(Register(std::move(data), permanent));
}

const CPen::Data* CPen::Resolve(HPEN handle)
{
    return static_cast<const Data*>(Lookup(reinterpret_cast<HGDIOBJ>(handle), OBJ_PEN));
}
