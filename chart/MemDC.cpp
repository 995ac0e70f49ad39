#include "MemDC.h"

// STUB: replaced by the chart-drawing work.
CMemDC::CMemDC(CDC* pTargetDC, const CRect& rcArea) : m_pTargetDC(pTargetDC), m_rcArea(rcArea) {}
CMemDC::~CMemDC() {}
