#pragma once

// Maps the values of one axis onto pixel offsets from its min edge:
// trunc((value - min) * pixels / (max - min)), toward zero, never rounded.
// A range of zero width (or one that is not a number) maps every value onto
// the min edge, and so does a value that is not a number. Offsets stay within
// what GDI draws without fault, however far the range is zoomed in.
class CAxisMap {
public:
    CAxisMap(float fMin, float fMax, int nPixels);
    double Offset(float fValue) const;

private:
    double m_dMin;
    double m_dScale;
};

// A pixel coordinate: truncated toward zero and held within what GDI draws
// without fault, about ±1.3e8; a value that is not a number gives 0.
int ClampToPixel(double dPixel);
