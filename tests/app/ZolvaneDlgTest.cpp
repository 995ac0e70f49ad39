#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ChartCanvas.h"
#include "DrivenDialog.h"
#include "MappedFile.h"
#include "PeBuilder.h"
#include "SampleData.h"
#include "TestFiles.h"
#include "resource.h"

// The main dialog in-process, driven step by step; what each step checks is
// what the window and its chart hold at that moment.

namespace {

using Bytes = std::vector<BYTE>;
using Step = CDrivenDlg::Step;

const CString kCaption = "   Zolvane";

CString TitleFor(const std::string& path) { return kCaption + " :: " + CString(path.c_str()); }

// A section whose bytes are 00 00 00 FF: byte 0 has p = 0.75, byte 255 p = 0.25.
const Bytes kThreeZerosAndFF = {0x00, 0x00, 0x00, 0xFF};

// The heights that a section's curve must show, worked out from its bytes:
// -ln p of each byte value (or overlapping word), p its count over the
// section's size; a section without raw data is the flat line.
std::vector<float> SectionCurve(const Bytes& data, bool bWords) {
    std::vector<float> heights(bWords ? kWordValues : kByteValues, 0.0f);
    if (data.empty()) return heights;
    std::vector<DWORD> counts(heights.size());
    CountPlainly(data.data(), data.size(), bWords, counts.data());
    for (size_t v = 0; v < heights.size(); ++v)
        heights[v] = CurveHeight(static_cast<double>(counts[v]) / static_cast<double>(data.size()));
    return heights;
}

// Empty when the series holds the point (v, heights[v]) for every value v,
// else what differs first.
std::string CurveMismatch(const CSeries& series, const std::vector<float>& heights) {
    if (series.m_nCount != heights.size())
        return std::to_string(series.m_nCount) + " points, not " + std::to_string(heights.size());
    for (UINT v = 0; v < series.m_nCount; ++v) {
        const PlotPoint& pt = series.m_pPoints[v];
        if (pt.x != static_cast<float>(v) || pt.y != heights[v])
            return "point " + std::to_string(v) + " is (" + std::to_string(pt.x) + ", " + std::to_string(pt.y) +
                   "), not (" + std::to_string(v) + ", " + std::to_string(heights[v]) + ")";
    }
    return "";
}

// Checks that the chart holds one series per section, in slot order, each in
// its slot's colour: the section's own curve where shown[i] is 'x', else the
// flat line along the whole axis. A section without raw data (no bytes) is
// always the flat line.
void ExpectChartShows(const CPlotter& plot, const std::vector<Bytes>& sections, const std::string& shown,
                      bool bWords) {
    ASSERT_EQ(plot.GetSeriesCount(), static_cast<int>(sections.size()));
    for (size_t i = 0; i < sections.size(); ++i) {
        SCOPED_TRACE("series " + std::to_string(i));
        const CSeries& series = plot.m_series[i];
        EXPECT_EQ(series.m_crColour, g_crSection[i]) << "its slot's colour";
        EXPECT_EQ(series.m_nStyle, 0);
        EXPECT_EQ(CurveMismatch(series, SectionCurve(shown[i] == 'x' ? sections[i] : Bytes(), bWords)), "");
    }
}

class ZolvaneDialog : public ::testing::Test {
protected:
    // Runs the dialog on the script; with a path, as the command line hands it over.
    void Run(const std::vector<Step>& steps, const std::string& autoOpen = "") {
        CDrivenDlg dlg(steps);
        if (!autoOpen.empty()) {
            dlg.m_strPath = autoOpen.c_str();
            dlg.m_bAutoOpen = true;
        }
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
        EXPECT_EQ(dlg.StepsRun(), steps.size()) << "the dialog ended before its script";
    }

    CWinApp m_app{"zolvane dialog test"};
    CTempFolder m_folder{"zolvane-dialog"};
    CModalWatcher m_boxes;
    // .text like code, a 4-byte section and a name that fills all eight bytes.
    const std::vector<Bytes> m_goodSections = {CodeLikeBytes(0x400, 7), kThreeZerosAndFF, CodeLikeBytes(0x90, 8)};
    const std::string m_good = m_folder.Write("good.exe", PeWithSections({{".text", m_goodSections[0]},
                                                                           {".data", m_goodSections[1]},
                                                                           {"LONGNAME", m_goodSections[2]}}));
};

TEST_F(ZolvaneDialog, OpensEmptyWithTheChartConfiguredAndTheByteModeChecked) {
    Run({[&](CDrivenDlg& d) {
        EXPECT_STREQ(d.Title(), kCaption);
        EXPECT_EQ(d.m_nMode, MODE_BYTES);
        EXPECT_TRUE(d.MenuItemChecked(IDM_MODE_BYTES));
        EXPECT_FALSE(d.MenuItemChecked(IDM_MODE_WORDS));
        EXPECT_EQ(d.Boxes(), "................") << "nothing to show before a file";

        // The system menu ends in the three commands, each below a separator where it starts a group.
        const HMENU hMenu = ::GetSystemMenu(d.m_hWnd, FALSE);
        const int nItems = ::GetMenuItemCount(hMenu);
        ASSERT_GE(nItems, 5);
        const UINT ids[] = {0, IDM_OPEN, 0, IDM_MODE_BYTES, IDM_MODE_WORDS};
        const char* const texts[] = {"", "&Open...\tO", "", "Zlv &1\t1", "Zlv &2\t2"};
        for (int k = 0; k < 5; ++k) {
            const int nPos = nItems - 5 + k;
            char szText[32] = "";
            ::GetMenuStringA(hMenu, static_cast<UINT>(nPos), szText, sizeof(szText), MF_BYPOSITION);
            EXPECT_EQ(::GetMenuItemID(hMenu, nPos), ids[k]) << k;
            EXPECT_STREQ(szText, texts[k]) << k;
        }

        EXPECT_NE(d.m_hIcon, nullptr);
        EXPECT_EQ(reinterpret_cast<HICON>(d.SendMessage(WM_GETICON, ICON_BIG)), d.m_hIcon);
        EXPECT_EQ(reinterpret_cast<HICON>(d.SendMessage(WM_GETICON, ICON_SMALL)), d.m_hIcon);
        EXPECT_NE(::GetWindowLongA(d.m_hWnd, GWL_EXSTYLE) & WS_EX_ACCEPTFILES, 0) << "takes dropped files";
        EXPECT_TRUE(m_boxes.Take().empty());

        CPlotter& plot = d.m_plot;
        EXPECT_EQ(plot.GetSeriesCount(), 0);
        EXPECT_STREQ(plot.m_strXTitle, "characters");
        EXPECT_STREQ(plot.m_strYTitle, "frequency");
        EXPECT_EQ(plot.m_fXMin, 0.0f);
        EXPECT_EQ(plot.m_fXMax, 256.0f);
        EXPECT_EQ(plot.m_nXTicks, 16);
        EXPECT_EQ(plot.m_fYMin, 0.0f);
        EXPECT_EQ(plot.m_fYMax, 10.0f);
        EXPECT_EQ(plot.m_nYTicks, 10);
        EXPECT_EQ(plot.m_nXDecimals, 1u);
        EXPECT_EQ(plot.m_nYDecimals, 1u);
        EXPECT_EQ(plot.m_crBack, RGB(240, 220, 170));
        EXPECT_FALSE(plot.m_bZoomEnabled);
        EXPECT_FALSE(plot.m_bLockToggles);

        // The chart spans the client width and ends 15 pixels above the boxes.
        CRect rcClient, rcChart, rcBox;
        d.GetClientRect(&rcClient);
        plot.GetWindowRect(&rcChart);
        d.GetDlgItem(IDC_CHECK01)->GetWindowRect(&rcBox);
        d.ScreenToClient(&rcChart);
        d.ScreenToClient(&rcBox);
        EXPECT_EQ(rcChart, CRect(0, 0, rcClient.right, rcBox.top - 15));
        EXPECT_EQ(plot.GetDlgCtrlID(), IDC_PLOT);
    }});
}

TEST_F(ZolvaneDialog, CommandLineFileBecomesOneLabelledCurvePerSection) {
    Run({[&](CDrivenDlg& d) {
            EXPECT_TRUE(m_boxes.Take().empty());
            EXPECT_STREQ(d.Title(), TitleFor(m_good));
            EXPECT_FALSE(d.m_bAutoOpen);
            EXPECT_EQ(d.Boxes(), "xxx.............");

            CPlotter& plot = d.m_plot;
            ASSERT_EQ(plot.GetSeriesCount(), 3);
            const char* const labels[] = {"01 .text   ", "02 .data   ", "03 LONGNAME"};
            for (int i = 0; i < 3; ++i) {
                SCOPED_TRACE(i);
                const CSeries& series = plot.m_series[static_cast<size_t>(i)];
                EXPECT_STREQ(series.m_strName, labels[i]);
                EXPECT_EQ(series.m_crColour, g_crSection[i]);
                EXPECT_EQ(series.m_nStyle, 0);
                ASSERT_EQ(series.m_nCount, 256u);
                for (UINT v = 0; v < 256; ++v) ASSERT_EQ(series.m_pPoints[v].x, static_cast<float>(v));
            }
            const PlotPoint* pData = plot.m_series[1].m_pPoints;
            EXPECT_FLOAT_EQ(pData[0].y, static_cast<float>(-std::log(0.75)));
            EXPECT_FLOAT_EQ(pData[255].y, static_cast<float>(-std::log(0.25)));
            for (UINT v = 1; v < 255; ++v) ASSERT_EQ(pData[v].y, 0.0f) << "absent byte " << v;

            EXPECT_EQ(plot.m_nCurSeries, 0) << "a load ends on the first series";
            EXPECT_STREQ(plot.m_strTitle, m_good.c_str());
            EXPECT_NE(plot.m_pfnMButtonUp, nullptr);
            EXPECT_NE(plot.m_pfnRButtonUp, nullptr);
            EXPECT_FALSE(g_MappedFile.IsOpen()) << "the file is let go after the analysis";
        }},
        m_good);
}

// After each click every section keeps its slot's colour and its own data:
// only the clicked box's section changes between its curve and the flat line.
TEST_F(ZolvaneDialog, BoxesFlattenAndRestoreCurvesAndStarClearsTheChart) {
    Run({[&](CDrivenDlg& d) {
             d.Click(IDC_CHECK02);
             CPlotter& plot = d.m_plot;
             ExpectChartShows(plot, m_goodSections, "x-x", false);
             EXPECT_STREQ(plot.m_series[1].m_strName, "02 .data   ") << "a hidden section keeps its series";
             EXPECT_EQ(plot.m_nCurSeries, 2) << "after a toggle the last section is current";
             EXPECT_EQ(d.Boxes(), "x-x.............");
         },
         [&](CDrivenDlg& d) {
             d.Click(IDC_CHECK02);
             ExpectChartShows(d.m_plot, m_goodSections, "xxx", false);
         },
         [&](CDrivenDlg& d) {
             d.Click(IDC_CLEAR);
             EXPECT_EQ(d.m_plot.GetSeriesCount(), 0);
             EXPECT_EQ(d.Boxes(), "---.............") << "unticked, still enabled";
         },
         [&](CDrivenDlg& d) {
             d.Click(IDC_CHECK03);
             ExpectChartShows(d.m_plot, m_goodSections, "--x", false);  // only the ticked section's curve
             EXPECT_EQ(d.Boxes(), "--x.............");
         },
         [&](CDrivenDlg& d) {
             d.SysCommand(IDM_MODE_WORDS);
             d.Click(IDC_CHECK01);
             ExpectChartShows(d.m_plot, m_goodSections, "-xx", true);
             d.Click(IDC_CHECK03);
             ExpectChartShows(d.m_plot, m_goodSections, "-x-", true);
         }},
        m_good);
}

// The boxes and "*" change the curves: the chart then shows them as drawing
// every point would, also after the mouse has moved over them.
TEST_F(ZolvaneDialog, TheChartShowsEveryCurveChangeOfTheBoxesOnScreen) {
    const auto expectSame = [](CDrivenDlg& d, const char* pszAfter) {
        EXPECT_EQ(WindowDifferingFromEveryPoint(d.m_plot), 0) << pszAfter;
    };
    Run({[&](CDrivenDlg& d) {
             d.SysCommand(IDM_MODE_WORDS);
             expectSame(d, "the switch to the word mode");
         },
         [&](CDrivenDlg& d) {
             d.Click(IDC_CHECK02);
             expectSame(d, "box 02 unticked");
             const RECT& p = d.m_plot.m_rcPlot;
             for (int x = p.left + 3; x < p.right; x += 97) {
                 d.m_plot.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, (p.top + p.bottom) / 2));
                 ::UpdateWindow(d.m_plot.m_hWnd);
             }
             expectSame(d, "mouse moves");
         },
         [&](CDrivenDlg& d) {
             d.Click(IDC_CLEAR);
             expectSame(d, "\"*\"");
             d.Click(IDC_CHECK01);
             expectSame(d, "box 01 ticked again");
         }},
        m_good);
}

TEST_F(ZolvaneDialog, ModeCommandsSwitchTheCurvesAndTheAxisAndTheModeInForceDoesNothing) {
    Run({[&](CDrivenDlg& d) {
             d.SysCommand(IDM_MODE_WORDS);
             CPlotter& plot = d.m_plot;
             EXPECT_EQ(d.m_nMode, MODE_WORDS);
             EXPECT_FALSE(d.MenuItemChecked(IDM_MODE_BYTES));
             EXPECT_TRUE(d.MenuItemChecked(IDM_MODE_WORDS));
             EXPECT_EQ(plot.m_fXMax, 65536.0f);
             EXPECT_EQ(plot.m_nXTicks, 8);
             ASSERT_EQ(plot.GetSeriesCount(), 3);
             ASSERT_EQ(plot.m_series[1].m_nCount, 65536u);
             // The words of 00 00 00 FF: 0x0000 twice and 0xFF00 once, over four bytes.
             EXPECT_FLOAT_EQ(plot.m_series[1].m_pPoints[0].y, static_cast<float>(-std::log(0.5)));
             EXPECT_FLOAT_EQ(plot.m_series[1].m_pPoints[0xFF00].y, static_cast<float>(-std::log(0.25)));
             EXPECT_EQ(plot.m_series[1].m_pPoints[65535].x, 65535.0f);
             EXPECT_STREQ(d.Title(), TitleFor(m_good));
             d.Click(IDC_CLEAR);
         },
         [&](CDrivenDlg& d) {
             d.SysCommand(IDM_MODE_WORDS);
             EXPECT_EQ(d.m_plot.GetSeriesCount(), 0) << "no reload for the mode in force";
             EXPECT_TRUE(d.MenuItemChecked(IDM_MODE_WORDS));
             d.Click(IDC_CHECK01);
             ASSERT_EQ(d.m_plot.GetSeriesCount(), 3);
             EXPECT_EQ(d.m_plot.m_series[2].m_nCount, 65536u) << "a hidden word curve spans every word";
             EXPECT_EQ(d.m_plot.m_series[2].m_pPoints[65535].y, 0.0f);
         },
         [&](CDrivenDlg& d) {
             d.SysCommand(IDM_MODE_BYTES | 0x0F);  // the low four bits belong to the platform
             EXPECT_EQ(d.m_nMode, MODE_BYTES);
             EXPECT_TRUE(d.MenuItemChecked(IDM_MODE_BYTES));
             EXPECT_FALSE(d.MenuItemChecked(IDM_MODE_WORDS));
             EXPECT_EQ(d.m_plot.m_fXMax, 256.0f);
             EXPECT_EQ(d.m_plot.m_nXTicks, 16);
             ASSERT_EQ(d.m_plot.GetSeriesCount(), 3);
             EXPECT_EQ(d.m_plot.m_series[0].m_nCount, 256u);
             EXPECT_TRUE(m_boxes.Take().empty());
         }},
        m_good);
}

TEST_F(ZolvaneDialog, FilesThatCannotBeAnalysedAreReportedAndLeaveTheTitle) {
    const std::string missing = m_folder.Path() + "\\missing.exe";
    const std::string text = m_folder.Write("notes.txt", TextBytes());
    const std::string empty = m_folder.Write("empty.exe", Bytes());
    const std::string one = m_folder.Write("one.exe", PeWithSections({{".one", CodeLikeBytes(0x40, 9)}}));
    struct Case {
        std::string path;
        std::string message;
        bool bStaysMapped;
    } const cases[] = {
        {missing, "Can't open input file [" + missing + "].", false},
        {empty, "Can't open input file [" + empty + "].", false},
        {text, "Is NOT PE file [" + text + "].", true},
    };
    std::vector<Step> steps;
    for (const Case& c : cases) {
        steps.push_back([&](CDrivenDlg& d) {
            SCOPED_TRACE(c.path);
            d.Drop({m_good});
            ASSERT_EQ(d.m_plot.GetSeriesCount(), 3);
            d.Drop({c.path});
            EXPECT_EQ(m_boxes.Take(), std::vector<std::string>{c.message});
            EXPECT_STREQ(d.Title(), TitleFor(m_good)) << "a failed load keeps the title";
            EXPECT_STREQ(d.m_strPath, c.path.c_str());
            EXPECT_STREQ(d.m_plot.m_strTitle, c.path.c_str());
            EXPECT_EQ(d.m_plot.GetSeriesCount(), 0);
            EXPECT_EQ(d.Boxes(), "ddd.............") << "disabled, but the ticks stay";
            EXPECT_EQ(g_MappedFile.IsOpen(), c.bStaysMapped);
        });
    }
    steps.push_back([&](CDrivenDlg& d) {
        d.Drop({one, m_good});
        EXPECT_STREQ(d.m_strPath, text.c_str()) << "a drop of two files is ignored";
        d.Drop({one});
        EXPECT_FALSE(g_MappedFile.IsOpen()) << "the next load let the rejected file go";
        EXPECT_STREQ(d.Title(), TitleFor(one));
        EXPECT_EQ(d.m_plot.GetSeriesCount(), 1);
        EXPECT_EQ(d.Boxes(), "xdd.............") << "the extra slots stay disabled";
        d.Click(IDC_CLEAR);
        d.Drop({one});
        EXPECT_EQ(d.m_plot.GetSeriesCount(), 1) << "the same file dropped again is analysed again";
        EXPECT_TRUE(m_boxes.Take().empty());
    });
    steps.push_back([&](CDrivenDlg& d) {
        const std::string tooLong = m_folder.Path() + "\\" + std::string(300, 'x') + ".exe";
        const std::string kept = tooLong.substr(0, MAX_PATH - 1);
        d.Drop({tooLong});
        EXPECT_STREQ(d.m_strPath, kept.c_str()) << "a dropped path is cut to its first 259 characters";
        EXPECT_EQ(m_boxes.Take(), std::vector<std::string>{"Can't open input file [" + kept + "]."});
    });
    Run(steps);
}

// Every way into a load that fails shows the failure in an error box: the
// error icon and one OK button, owned by the window, which cannot be used
// while the box stands, and under the wait cursor that the load put up.
TEST_F(ZolvaneDialog, ErrorBoxesHaveTheErrorIconAndOKAndAreOwnedByTheWindowUnderTheWaitCursor) {
    const HCURSOR hArrow = ::LoadCursorA(NULL, IDC_ARROW);
    // The load came through the open dialog when the way is "the open command".
    const auto expectOneBox = [&](CDrivenDlg& d, const std::string& message, const std::string& way) {
        SCOPED_TRACE(way);
        std::vector<std::string> seen = {message};
        if (way == "the open command") seen.insert(seen.begin(), "[Open]");
        EXPECT_EQ(m_boxes.Take(), seen);
        const std::vector<SeenErrorBox> boxes = m_boxes.TakeErrorBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        const SeenErrorBox& box = boxes.front();
        EXPECT_EQ(box.message, message);
        EXPECT_EQ(box.icon, "error");
        EXPECT_EQ(box.buttons, "OK");
        EXPECT_EQ(box.hOwner, d.m_hWnd) << "owned by the window";
        EXPECT_FALSE(box.bOthersEnabled) << "the window is disabled while the box stands";
        EXPECT_TRUE(::IsWindowEnabled(d.m_hWnd)) << "and enabled again once it has gone";
        EXPECT_TRUE(box.bWaitCursor) << "the box comes during the load, under its wait cursor";
        EXPECT_EQ(::GetCursor(), hArrow) << "the load's end gives the cursor back";
    };
    const std::string missing = m_folder.Path() + "\\missing.exe";
    const std::string empty = m_folder.Write("empty.exe", Bytes());
    const std::string text = m_folder.Write("notes.txt", TextBytes());
    struct Case {
        std::string path;
        std::string message;
        bool bCanBeChosen;  // the open dialog takes only files that exist
    } const cases[] = {
        {missing, "Can't open input file [" + missing + "].", false},
        {empty, "Can't open input file [" + empty + "].", true},
        {text, "Is NOT PE file [" + text + "].", true},
    };
    char szFolder[MAX_PATH] = "";
    ::GetCurrentDirectoryA(MAX_PATH, szFolder);  // the open dialog moves it to the chosen file's folder
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::vector<Step> steps = {
            [&](CDrivenDlg& d) { expectOneBox(d, c.message, "the command line"); },
            [&](CDrivenDlg& d) {
                ::SetCursor(hArrow);
                d.Drop({c.path});
                expectOneBox(d, c.message, "a drop");
            },
            [&](CDrivenDlg& d) {
                ::SetCursor(hArrow);
                d.SysCommand(IDM_MODE_WORDS);
                expectOneBox(d, c.message, "the word mode");
            },
        };
        if (c.bCanBeChosen) {
            steps.push_back([&](CDrivenDlg& d) {
                ::SetCursor(hArrow);
                m_boxes.ChooseInOpenDialog(c.path);
                d.SysCommand(IDM_OPEN);
                expectOneBox(d, c.message, "the open command");
            });
        }
        ::SetCursor(hArrow);
        Run(steps, c.path);
    }
    ::SetCurrentDirectoryA(szFolder);
}

// Each file type of the open dialog, chosen in the dialog itself, lists the
// files of its own kind.
TEST_F(ZolvaneDialog, OpenDialogFileTypesEachListTheirOwnFiles) {
    const std::filesystem::path tool = m_folder.Write("types\\tool.exe", Bytes(64));
    m_folder.Write("types\\library.dll", Bytes(64));
    m_folder.Write("types\\readme.txt", Bytes(64));
    const std::string folder = tool.parent_path().string();
    char szFolder[MAX_PATH] = "";
    ::GetCurrentDirectoryA(MAX_PATH, szFolder);
    Run({[&](CDrivenDlg& d) {
        m_boxes.ListFileTypesInOpenDialog(folder);
        d.SysCommand(IDM_OPEN);
        EXPECT_EQ(m_boxes.Take(), std::vector<std::string>{"[Open]"});
        const std::vector<std::string> types = {"EXE  (*.exe): tool.exe", "DLL  (*.dll): library.dll",
                                                "ALL  (*.*): library.dll readme.txt tool.exe"};
        EXPECT_EQ(m_boxes.TakeFileTypes(), types);
    }});
    ::SetCurrentDirectoryA(szFolder);
}

TEST_F(ZolvaneDialog, OpenCommandLoadsTheChosenFileAndCancelKeepsIt) {
    char szFolder[MAX_PATH] = "";
    ::GetCurrentDirectoryA(MAX_PATH, szFolder);  // the open dialog moves it to the chosen file's folder
    Run({[&](CDrivenDlg& d) {
             m_boxes.ChooseInOpenDialog(m_good);
             d.SysCommand(IDM_OPEN);
             EXPECT_EQ(m_boxes.Take(), std::vector<std::string>{"[Open]"});
             EXPECT_EQ(lstrcmpiA(d.m_strPath, m_good.c_str()), 0) << static_cast<LPCSTR>(d.m_strPath);
             EXPECT_EQ(d.m_plot.GetSeriesCount(), 3);
         },
         [&](CDrivenDlg& d) {
             // A cancelled open leaves the boxes, the curves and the title as they were.
             const CString before = d.Title();
             d.Click(IDC_CHECK02);
             m_boxes.ChooseInOpenDialog("");
             d.SysCommand(IDM_OPEN);
             EXPECT_EQ(m_boxes.Take(), std::vector<std::string>{"[Open]"});
             EXPECT_STREQ(d.Title(), before);
             EXPECT_EQ(lstrcmpiA(d.m_strPath, m_good.c_str()), 0) << static_cast<LPCSTR>(d.m_strPath);
             EXPECT_EQ(d.Boxes(), "x-x.............");
             ExpectChartShows(d.m_plot, m_goodSections, "x-x", false);
         },
         [&](CDrivenDlg& d) {
             d.Click(IDC_CLEAR);
             d.SysCommand(IDM_OPEN);
             EXPECT_EQ(m_boxes.Take(), std::vector<std::string>{"[Open]"});
             EXPECT_EQ(d.Boxes(), "---.............");
             EXPECT_EQ(d.m_plot.GetSeriesCount(), 0);
         }});
    ::SetCurrentDirectoryA(szFolder);
}

TEST_F(ZolvaneDialog, MiddleClickOverAPointPrintsAndARightClickKeepsTheView) {
    Run({[&](CDrivenDlg& d) {
            // Middle clicks at the pixels of the current curve's first, a middle
            // and its last point, and left of the plot.
            CPlotter& plot = d.m_plot;
            ::UpdateWindow(plot.m_hWnd);  // the pixel cache is filled by the paint
            const CSeries& curve = plot.m_series[static_cast<size_t>(plot.m_nCurSeries)];
            const int y = (plot.m_rcPlot.top + plot.m_rcPlot.bottom) / 2;
            const struct {
                int x;
                int nPoint;
            } clicks[] = {{curve.m_pPixels[0].x, 0}, {curve.m_pPixels[100].x, 100}, {curve.m_pPixels[255].x, 255},
                          {plot.m_rcPlot.left - 1, -1}};
            for (const auto& click : clicks) {
                SCOPED_TRACE(click.nPoint);
                plot.SendMessage(WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(click.x, y));
                plot.SendMessage(WM_MBUTTONUP, 0, MAKELPARAM(click.x, y));
                EXPECT_EQ(plot.m_nClickPoint, click.nPoint);
                const std::vector<std::string> seen = m_boxes.Take();
                if (click.nPoint >= 0)
                    EXPECT_EQ(seen, std::vector<std::string>{"[Print]"}) << "over a point: the print dialog";
                else
                    EXPECT_TRUE(seen.empty()) << "outside the plot: no print dialog";
            }

            // Without the dialog's callback a right click would go back to the first view.
            d.m_plot.SetXMax(100.0f, false);
            const CRect rcPlot = d.m_plot.m_rcPlot;
            const CPoint centre((rcPlot.left + rcPlot.right) / 2, (rcPlot.top + rcPlot.bottom) / 2);
            d.m_plot.SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
            EXPECT_EQ(d.m_plot.m_fXMax, 100.0f);
        }},
        m_good);
}

TEST_F(ZolvaneDialog, ModeSwitchBeforeAnyFileReportsTheEmptyPath) {
    Run({[&](CDrivenDlg& d) {
        d.SysCommand(IDM_MODE_WORDS);
        EXPECT_EQ(m_boxes.Take(), std::vector<std::string>{"Can't open input file []."});
        EXPECT_EQ(d.m_plot.m_fXMax, 65536.0f);
        EXPECT_EQ(d.m_plot.m_nXTicks, 8);
        EXPECT_STREQ(d.Title(), kCaption);
    }});
}

TEST_F(ZolvaneDialog, SectionsWithoutRawDataInTheFileAreFlatWithTheirBoxDisabled) {
    const Bytes text = CodeLikeBytes(0x100, 3);
    PeSpec spec;
    spec.sections = {SectionWithRawFields(".bss", 0, 0), SectionWithData(".text", text),
                     SectionWithRawFields(".far", 0x100000, 0x200)};
    const std::string path = m_folder.Write("holes.exe", BuildPe(spec));
    const std::vector<Bytes> sections = {Bytes(), text, Bytes()};
    Run({[&](CDrivenDlg& d) {
             EXPECT_TRUE(m_boxes.Take().empty());
             EXPECT_STREQ(d.Title(), TitleFor(path));
             // The flat lines lie along the whole axis, at every value.
             ExpectChartShows(d.m_plot, sections, ".x.", false);
             for (int i : {0, 2}) EXPECT_EQ(g_bSectionEmpty[i], 1) << i;
             EXPECT_STREQ(d.m_plot.m_series[0].m_strName, "01 .bss    ");
             EXPECT_EQ(d.Boxes(), ".x..............");
             // Should the box of an empty section be clicked all the same, it loses its tick again.
             CWnd* pBox = d.GetDlgItem(IDC_CHECK01);
             pBox->SendMessage(BM_SETCHECK, BST_CHECKED);
             d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CHECK01, BN_CLICKED), reinterpret_cast<LPARAM>(pBox->m_hWnd));
             EXPECT_FALSE(d.BoxTicked(0));
             EXPECT_EQ(d.m_plot.GetSeriesCount(), 3);
             EXPECT_EQ(d.m_plot.m_nCurSeries, 0) << "the chart was not rebuilt";
         },
         [&](CDrivenDlg& d) {
             d.SysCommand(IDM_MODE_WORDS);
             ExpectChartShows(d.m_plot, sections, ".x.", true);
             EXPECT_EQ(d.Boxes(), ".x..............");
         }},
        path);
}

// Clicks each box off and on again, checking after every click that the box
// changed its own section only; the box of a section without raw data must
// be disabled.
void ToggleEachBoxOffAndOn(CDrivenDlg& d, const std::vector<Bytes>& sections, bool bWords) {
    const std::string allShown(sections.size(), 'x');
    for (size_t i = 0; i < sections.size(); ++i) {
        SCOPED_TRACE("box " + std::to_string(i + 1));
        const int nBox = IDC_CHECK01 + static_cast<int>(i);
        if (sections[i].empty()) {
            EXPECT_FALSE(d.BoxEnabled(static_cast<int>(i)));
            continue;
        }
        d.Click(nBox);
        std::string shown = allShown;
        shown[i] = '-';
        ExpectChartShows(d.m_plot, sections, shown, bWords);
        EXPECT_FALSE(d.BoxTicked(static_cast<int>(i)));
        d.Click(nBox);
        ExpectChartShows(d.m_plot, sections, allShown, bWords);
        EXPECT_TRUE(d.BoxTicked(static_cast<int>(i)));
    }
}

// A file whose sections with raw data lie elsewhere than the last file's:
// its boxes act on its own sections, whatever the last file had.
TEST_F(ZolvaneDialog, ASecondFileWithOtherEmptySectionsHasBoxesForItsOwnSections) {
    const Bytes one = CodeLikeBytes(0x120, 11), two = CodeLikeBytes(0x80, 12), three = CodeLikeBytes(0x60, 13);
    PeSpec firstSpec, secondSpec;
    firstSpec.sections = {SectionWithRawFields(".bss", 0, 0), SectionWithData(".text", two),
                          SectionWithData(".data", three)};
    secondSpec.sections = {SectionWithData(".text", one), SectionWithRawFields(".bss", 0, 0),
                           SectionWithData(".data", three)};
    const std::string first = m_folder.Write("first.exe", BuildPe(firstSpec));
    const std::string second = m_folder.Write("second.exe", BuildPe(secondSpec));
    const std::vector<Bytes> firstSections = {Bytes(), two, three}, secondSections = {one, Bytes(), three};
    Run({[&](CDrivenDlg& d) {
             EXPECT_EQ(d.Boxes(), ".xx.............");
             ToggleEachBoxOffAndOn(d, firstSections, false);
         },
         [&](CDrivenDlg& d) {
             d.Drop({second});
             EXPECT_EQ(d.Boxes(), "xdx.............") << "a disabled box keeps its tick";
             ExpectChartShows(d.m_plot, secondSections, "x.x", false);
             ToggleEachBoxOffAndOn(d, secondSections, false);
         },
         [&](CDrivenDlg& d) {
             d.Drop({first});
             EXPECT_EQ(d.Boxes(), "dxx.............");
             ToggleEachBoxOffAndOn(d, firstSections, false);
             EXPECT_TRUE(m_boxes.Take().empty());
         }},
        first);
}

TEST_F(ZolvaneDialog, FortySectionsFillTheSixteenSlotsInOrder) {
    std::vector<NamedData> sections;
    for (int i = 0; i < 40; ++i) sections.push_back({".s" + std::to_string(i), CodeLikeBytes(8 + 3 * i, 20 + i)});
    const std::string path = m_folder.Write("forty.exe", PeWithSections(sections));
    std::vector<Bytes> firstSixteen;
    for (int i = 0; i < 16; ++i) firstSixteen.push_back(sections[static_cast<size_t>(i)].data);
    Run({[&](CDrivenDlg& d) {
             EXPECT_TRUE(m_boxes.Take().empty());
             EXPECT_STREQ(d.Title(), TitleFor(path));
             EXPECT_EQ(g_nSections, 16);
             ASSERT_EQ(d.m_plot.GetSeriesCount(), 16);
             for (int i = 0; i < 16; ++i) {
                 char szLabel[16];
                 std::snprintf(szLabel, sizeof(szLabel), "%02d .s%-6d", i + 1, i);
                 EXPECT_STREQ(d.m_plot.m_series[static_cast<size_t>(i)].m_strName, szLabel);
                 EXPECT_EQ(d.m_plot.m_series[static_cast<size_t>(i)].m_crColour, g_crSection[i]);
             }
             EXPECT_EQ(d.Boxes(), "xxxxxxxxxxxxxxxx");
         },
         [&](CDrivenDlg& d) {
             // Every box, the sixteenth too, takes its own section off and brings it back.
             ToggleEachBoxOffAndOn(d, firstSixteen, false);
             d.Click(IDC_CHECK16);
             EXPECT_EQ(d.m_plot.GetSeriesCount(), 16) << "a toggle rebuilds sixteen series, no more";
             // Past the last slot the box operations do nothing; id 1017, right
             // after the sixteenth box, is the "*" button, disabled here to see it.
             d.Click(IDC_CLEAR);
             CWnd* pClear = d.GetDlgItem(IDC_CLEAR);
             pClear->EnableWindow(FALSE);
             for (int nSection : {16, 17, 100}) {
                 d.CheckSectionBox(nSection);
                 d.EnableSectionBox(nSection);
             }
             EXPECT_FALSE(::IsWindowEnabled(pClear->m_hWnd)) << "slot 16 is no box";
             pClear->EnableWindow(TRUE);
             EXPECT_EQ(d.Boxes(), "----------------");
         }},
        path);
}

TEST(SectionSlots, ColoursInSlotOrder) {
    const COLORREF expected[kSectionSlots] = {
        RGB(0, 0, 0),       RGB(0, 0, 255),     RGB(0, 255, 0),    RGB(0, 255, 255),  RGB(255, 0, 0),
        RGB(255, 0, 255),   RGB(165, 42, 42),   RGB(211, 211, 211), RGB(47, 79, 79),  RGB(173, 216, 230),
        RGB(32, 178, 170),  RGB(224, 255, 255), RGB(240, 128, 128), RGB(219, 112, 147), RGB(255, 255, 0),
        RGB(255, 255, 255)};
    for (int i = 0; i < kSectionSlots; ++i) EXPECT_EQ(g_crSection[i], expected[i]) << "slot " << i;
}

TEST(SectionSlots, HeightIsMinusLnPAboveTheFloorAndZeroAtOrBelowIt) {
    EXPECT_EQ(CurveHeight(1.0), 0.0f);
    EXPECT_EQ(CurveHeight(0.0), 0.0f);
    EXPECT_EQ(CurveHeight(1.0 / 8388608.0), 0.0f) << "2^-23 itself is drawn at 0";
    EXPECT_NEAR(CurveHeight(1.0 / 8388607.0), 15.94238f, 1e-4f);
    EXPECT_FLOAT_EQ(CurveHeight(0.5), static_cast<float>(std::log(2.0)));
}

}  // namespace
