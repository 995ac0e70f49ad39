/*
 * Keeps the first non-empty argument that is not an option.
 */
#include "CommandLineInfo.h"

void CCommandLineInfo::ParseParam(LPCSTR pszParam, BOOL bFlag, BOOL) {
    if (!bFlag && m_strFileName.IsEmpty()) m_strFileName = pszParam;
}
