#pragma once
// A colour as the colour dialog takes and gives it: either an index colour (a colour
// number of the host's 256 index colours) or a true colour (red, green, blue). Header
// only, so that callers need not link the dialog library to fill one in or read one.
class ZrCmDialogColor
{
public:
    // A true colour; leaves the colour index as it was.
    void setRGB(int red, int green, int blue)
    {
        m_byIndex = false;
        m_red = red;
        m_green = green;
        m_blue = blue;
    }
    // An index colour; the red, green and blue stay as they were, so an index colour can
    // carry the value of its colour number when setRGB ran just before.
    void setColorIndex(int index)
    {
        m_byIndex = true;
        m_colorIndex = index;
    }

    bool isByIndex() const { return m_byIndex; }
    int colorIndex() const { return m_colorIndex; }
    int red() const { return m_red; }
    int green() const { return m_green; }
    int blue() const { return m_blue; }

private:
    bool m_byIndex = false;
    int m_colorIndex = 0;
    int m_red = 0;
    int m_green = 0;
    int m_blue = 0;
};
