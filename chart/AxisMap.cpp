#include "AxisMap.h"

#include <algorithm>
#include <cmath>

namespace {

// Beyond this a coordinate is far outside any surface; GDI still draws lines
// towards it without fault, while larger values can overflow inside GDI.
constexpr double kPixelLimit = 134217728.0;  // 2^27

}  // namespace

CAxisMap::CAxisMap(float fMin, float fMax, int nPixels) : m_dMin(fMin), m_dScale(0.0) {
    const double dWidth = static_cast<double>(fMax) - fMin;
    if (dWidth != 0.0 && std::isfinite(dWidth)) m_dScale = nPixels / dWidth;
}

double CAxisMap::Offset(float fValue) const {
    const double dOffset = std::trunc((fValue - m_dMin) * m_dScale);
    if (std::isnan(dOffset)) return 0.0;
    return std::clamp(dOffset, -kPixelLimit, kPixelLimit);
}

int ClampToPixel(double dPixel) {
    if (std::isnan(dPixel)) return 0;
    return static_cast<int>(std::clamp(dPixel, -kPixelLimit, kPixelLimit));
}
