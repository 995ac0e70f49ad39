#pragma once
// Everything the chart and the application use from the window framework:
// the application object and its entry, windows with message maps, dialogs
// and their data exchange, controls, common dialogs, device contexts and GDI
// objects, strings and geometry.
#include <windows.h>
#include <commdlg.h>
#include <shellapi.h>

#include "Bitmap.h"
#include "CmdTarget.h"
#include "CommandLineInfo.h"
#include "DC.h"
#include "DataExchange.h"
#include "Dialog.h"
#include "Edit.h"
#include "FileDialog.h"
#include "Font.h"
#include "GdiObject.h"
#include "Point.h"
#include "Rect.h"
#include "Size.h"
#include "Menu.h"
#include "MessageMap.h"
#include "PaintDC.h"
#include "Pen.h"
#include "PrintDialog.h"
#include "AnsiString.h"
#include "WaitCursor.h"
#include "WinApp.h"
#include "Wnd.h"
