#pragma once
#include "Framework.h"

// The chart's geometry apart from any device context: where the frame puts
// the plot, its labels, padlocks and legend, and where the grid lines fall.
// The drawing code measures the label size and hands it in; everything else
// here is integer and floating-point arithmetic, so it can be checked against
// exact numbers.

// What the frame layout depends on.
struct FrameMetrics {
    RECT rcClient;      // the whole picture: client area or printed page
    int nFontHeight;    // height of the chart's fonts, also the base of its margins
    SIZE labelSize;     // extent of the widest tick label the chart makes room for
    int nXDivisions;    // grid intervals across
    int nYDivisions;    // grid intervals up
    size_t nSeries;     // a legend is laid out from two series on
    int nLongestName;   // characters in the longest series name
};

// The pixel of grid line i of one axis: trunc(base + i * step) + offset, the
// sum formed in double precision from the 32-bit step. The truncation can put
// a line one pixel off its exact place; the labels and the frame follow it.
struct TickScale {
    int nBase;
    float fStep;
    int nOffset;
    int nDivisions;  // lines 0 to nDivisions, at least one interval
    int At(long long i) const;
};

struct FrameLayout {
    RECT rcInner;        // the client rectangle shrunk by the outer margin
    int nTitleStrip;     // height of the X-title strip, width of the Y-title strip
    int nGap;            // strip between the X labels and the X title
    int nLabelGap;       // between the plot and its tick labels
    RECT rcLabel;        // a label box as wide as the Y labels, as high as the X labels
    RECT rcPlot;
    bool bLegend;        // rcLegend holds the legend box
    RECT rcLegend;
    RECT rcXMinLabel;    // the axis-end label boxes that the mouse hit-tests
    RECT rcXMaxLabel;
    RECT rcYMinLabel;
    RECT rcYMaxLabel;
    RECT rcLockX;        // the padlock boxes
    RECT rcLockY;
    TickScale xTicks;
    TickScale yTicks;
};

FrameLayout LayoutFrame(const FrameMetrics& metrics);

// A division count that the grid can be drawn with: counts below one draw
// one interval, rather than dividing by zero or counting backwards.
int UsableDivisions(int nDivisions);

// The font height of a printed page: 1.25 % of its height in device pixels.
int PrintedFontHeight(int nPageHeight);
