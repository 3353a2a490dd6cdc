/*
 * Declares the pen wrapper, whose LOGPEN sits in a Data payload found through the handle.
 */
#pragma once
#include "platform/gdi/GdiObject.h"

class CPen : public CGdiObject
{
public:
    struct Data : CGdiObject::Data
    {
        LOGPEN pen;
        DWORD Type() const override { return OBJ_PEN; }
        int Describe(int size, void* out) const override;
    };

    CPen() = default;
    /* The result of CreatePen is dropped, so a caller who needs it should default-construct and
       call CreatePen. */
    CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }

    BOOL CreatePen(int style, int width, COLORREF color);
    BOOL CreatePenIndirect(const LOGPEN* pen);
    int GetLogPen(LOGPEN* pen) const;
    operator HPEN() const { return reinterpret_cast<HPEN>(m_hObject); }

    static CPen* FromHandle(HPEN handle);
    static HPEN MakeHandle(const LOGPEN& pen, bool permanent);
    static const Data* Resolve(HPEN handle);
};
