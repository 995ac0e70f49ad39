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
    const std::string m_good = m_folder.Write("good.exe", PeWithSections({{".text", CodeLikeBytes(0x400, 7)},
                                                                           {".data", kThreeZerosAndFF},
                                                                           {"LONGNAME", CodeLikeBytes(0x90, 8)}}));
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

TEST_F(ZolvaneDialog, BoxesFlattenAndRestoreCurvesAndStarClearsTheChart) {
    auto flat = [](const CSeries& s) {
        for (UINT v = 0; v < s.m_nCount; ++v)
            if (s.m_pPoints[v].x != static_cast<float>(v) || s.m_pPoints[v].y != 0.0f) return false;
        return s.m_nCount == 256;
    };
    Run({[&](CDrivenDlg& d) {
             d.Click(IDC_CHECK02);
             CPlotter& plot = d.m_plot;
             ASSERT_EQ(plot.GetSeriesCount(), 3) << "a hidden section keeps its series";
             EXPECT_TRUE(flat(plot.m_series[1]));
             EXPECT_STREQ(plot.m_series[1].m_strName, "02 .data   ");
             EXPECT_EQ(plot.m_series[1].m_crColour, RGB(0, 0, 255));
             EXPECT_FALSE(flat(plot.m_series[0]));
             EXPECT_EQ(plot.m_nCurSeries, 2) << "after a toggle the last section is current";
             EXPECT_EQ(d.Boxes(), "x-x.............");
         },
         [&](CDrivenDlg& d) {
             d.Click(IDC_CHECK02);
             ASSERT_EQ(d.m_plot.GetSeriesCount(), 3);
             EXPECT_FLOAT_EQ(d.m_plot.m_series[1].m_pPoints[255].y, static_cast<float>(-std::log(0.25)));
         },
         [&](CDrivenDlg& d) {
             d.Click(IDC_CLEAR);
             EXPECT_EQ(d.m_plot.GetSeriesCount(), 0);
             EXPECT_EQ(d.Boxes(), "---.............") << "unticked, still enabled";
         },
         [&](CDrivenDlg& d) {
             d.Click(IDC_CHECK03);
             CPlotter& plot = d.m_plot;
             ASSERT_EQ(plot.GetSeriesCount(), 3);
             EXPECT_TRUE(flat(plot.m_series[0]));
             EXPECT_TRUE(flat(plot.m_series[1]));
             EXPECT_FALSE(flat(plot.m_series[2])) << "only the ticked section shows its curve";
             EXPECT_EQ(d.Boxes(), "--x.............");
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
             const CString before = d.Title();
             m_boxes.ChooseInOpenDialog("");
             d.SysCommand(IDM_OPEN);
             EXPECT_EQ(m_boxes.Take(), std::vector<std::string>{"[Open]"});
             EXPECT_STREQ(d.Title(), before);
             EXPECT_EQ(d.m_plot.GetSeriesCount(), 3) << "a cancelled open changes nothing";
         }});
    ::SetCurrentDirectoryA(szFolder);
}

TEST_F(ZolvaneDialog, MiddleClickOverAPointPrintsAndARightClickKeepsTheView) {
    Run({[&](CDrivenDlg& d) {
            CWnd& owner = d;
            ASSERT_NE(d.m_plot.m_pfnMButtonUp, nullptr);
            (owner.*d.m_plot.m_pfnMButtonUp)(0, -1);
            EXPECT_TRUE(m_boxes.Take().empty()) << "outside the plot: no print dialog";
            (owner.*d.m_plot.m_pfnMButtonUp)(0, 10);
            EXPECT_EQ(m_boxes.Take(), std::vector<std::string>{"[Print]"});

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
    PeSpec spec;
    spec.sections = {SectionWithRawFields(".bss", 0, 0), SectionWithData(".text", CodeLikeBytes(0x100, 3)),
                     SectionWithRawFields(".far", 0x100000, 0x200)};
    const std::string path = m_folder.Write("holes.exe", BuildPe(spec));
    Run({[&](CDrivenDlg& d) {
             EXPECT_TRUE(m_boxes.Take().empty());
             EXPECT_STREQ(d.Title(), TitleFor(path));
             ASSERT_EQ(d.m_plot.GetSeriesCount(), 3);
             for (int i : {0, 2}) {
                 SCOPED_TRACE(i);
                 const CSeries& series = d.m_plot.m_series[static_cast<size_t>(i)];
                 EXPECT_EQ(series.m_nCount, 256u);
                 EXPECT_EQ(series.m_fMaxY, 0.0f);
                 EXPECT_EQ(series.m_crColour, g_crSection[i]);
                 EXPECT_EQ(g_bSectionEmpty[i], 1);
             }
             EXPECT_STREQ(d.m_plot.m_series[0].m_strName, "01 .bss    ");
             EXPECT_EQ(d.Boxes(), ".x..............");
             // Should the box of an empty section be clicked all the same, it loses its tick again.
             CWnd* pBox = d.GetDlgItem(IDC_CHECK01);
             pBox->SendMessage(BM_SETCHECK, BST_CHECKED);
             d.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CHECK01, BN_CLICKED), reinterpret_cast<LPARAM>(pBox->m_hWnd));
             EXPECT_FALSE(d.BoxTicked(0));
             EXPECT_EQ(d.m_plot.GetSeriesCount(), 3);
             EXPECT_EQ(d.m_plot.m_nCurSeries, 0) << "the chart was not rebuilt";
         }},
        path);
}

TEST_F(ZolvaneDialog, FortySectionsFillTheSixteenSlotsInOrder) {
    std::vector<NamedData> sections;
    for (int i = 0; i < 40; ++i) sections.push_back({".s" + std::to_string(i), CodeLikeBytes(8 + 3 * i, 20 + i)});
    const std::string path = m_folder.Write("forty.exe", PeWithSections(sections));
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
