/*
 * Turns a reflected message into a direct call on the control, choosing by message and, at compile
 * time, by which members the control's class has. It returns true only after such a call, with
 * *pResult set; otherwise *pResult is left untouched.
 */
#pragma once
// Owner-draw messages a parent reflects to its control, handed to the control's
// virtuals: DrawItem always, MeasureItem, CompareItem and DeleteItem where the control
// has them.
#include "platform/ctl/OwnerDraw.h"
#include "platform/win/Messages.h"

template <class Control>
bool AfxReflectOwnerDraw(Control& control, UINT message, LPARAM lParam, LRESULT* pResult)
{
    if (!lParam)
        return false;
    switch (message)
    {
    case WM_DRAWITEM:
        control.DrawItem(reinterpret_cast<DRAWITEMSTRUCT*>(lParam));
        *pResult = TRUE;
        return true;
    case WM_MEASUREITEM:
        // The discarded branch is not instantiated, so a control without MeasureItem still
        // compiles; the null pointer is never used, since a requires expression is not evaluated.
        if constexpr (requires { control.MeasureItem(static_cast<MEASUREITEMSTRUCT*>(nullptr)); })
        {
            control.MeasureItem(reinterpret_cast<MEASUREITEMSTRUCT*>(lParam));
            *pResult = TRUE;
            return true;
        }
        return false;
    case WM_COMPAREITEM:
        // The answer is a sort order, so it is passed on instead of TRUE.
        if constexpr (requires { control.CompareItem(static_cast<COMPAREITEMSTRUCT*>(nullptr)); })
        {
            *pResult = control.CompareItem(reinterpret_cast<COMPAREITEMSTRUCT*>(lParam));
            return true;
        }
        return false;
    case WM_DELETEITEM:
        if constexpr (requires { control.DeleteItem(static_cast<DELETEITEMSTRUCT*>(nullptr)); })
        {
            control.DeleteItem(reinterpret_cast<DELETEITEMSTRUCT*>(lParam));
            *pResult = TRUE;
            return true;
        }
        return false;
    default:
        return false;
    }
}
