/*
 * Declares a brush that is described entirely by one LOGBRUSH held in its Data and found again by
 * handle.
 */
#pragma once
#include "platform/gdi/GdiObject.h"

class CBrush : public CGdiObject
{
public:
    struct Data : CGdiObject::Data
    {
        LOGBRUSH brush;
        DWORD Type() const override { return OBJ_BRUSH; }
        int Describe(int size, void* out) const override;
    };

    CBrush() = default;
    explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
    // The result of CreateHatchBrush is dropped, so a hatch out of range leaves the object without
    // a brush; callers that must know use the default constructor and make the call themselves.
    CBrush(int hatch, COLORREF color) { CreateHatchBrush(hatch, color); }

    BOOL CreateSolidBrush(COLORREF color);
    BOOL CreateHatchBrush(int hatch, COLORREF color);
    BOOL CreateSysColorBrush(int index);
    BOOL CreateBrushIndirect(const LOGBRUSH* brush);
    int GetLogBrush(LOGBRUSH* brush) const;
    operator HBRUSH() const { return reinterpret_cast<HBRUSH>(m_hObject); }

    static CBrush* FromHandle(HBRUSH handle);
    static HBRUSH MakeHandle(const LOGBRUSH& brush, bool permanent);
    // A solid brush that cannot be deleted (stock and system-colour brushes).
    static HBRUSH CreateSystemBrush(COLORREF color);
    static const Data* Resolve(HBRUSH handle);
};
