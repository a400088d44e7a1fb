// The main window's menus and toolbar as rows (see MenuRows.h).
#include "AppInfo.h"
#include "U_Main.h"

namespace workbench {

namespace {

using M = TfrmMain;
using Row = MenuRow<TfrmMain>;
// Short names for Row's row-building functions, so each table row reads as root(...) or item(...);
// taking them with & and calling them without an object only works because they are static
// members.
constexpr auto root = &Row::root;
constexpr auto item = &Row::item;
constexpr auto separator = &Row::separator;
constexpr auto submenu = &Row::submenu;
constexpr auto endSubmenu = &Row::endSubmenu;

// Turns the maker's website name into a QString so that QStringLiteral plus the name builds a
// caption; the menu item and the toolbar hint both use it, so they always name the same site.
QString websiteName() {
    return MakerInfo::kWebsiteName;
}

} // namespace

// Built once, on the first call, into a function-local static; every call returns the same vector.
// Row order is menu order: each root opens a top-level menu and the rows after it fill that menu
// up to the next root, while submenu and endSubmenu bracket the three demo items, which go into
// 演示例子.
const std::vector<MenuRow<TfrmMain>>& TfrmMain::MenuRows() {
    // An item's arguments are object name, caption, shortcut ({} for none), image index (-1 for
    // none), handler and action member. An index must lie in 0..26 for iltList to return an icon,
    // and the highest used here is 26. The two 计算 items share their caption and image 4 but have
    // their own keys, F5 and F9, and their own handlers. The 界面 root has no rows, so its menu
    // starts empty, and each 工具 item passes nullptr for its handler.
    static const std::vector<Row> rows = {
        root("mmiRootFile", QStringLiteral("文件(&F)"), &M::mmiRootFile),
        item("mmiNew", QStringLiteral("新建(&N)"), Qt::CTRL | Qt::Key_N, 0, &M::mmiNewClick,
             &M::mmiNew),
        item("mmiOpen", QStringLiteral("打开(&O)"), Qt::CTRL | Qt::Key_O, 1, &M::mmiOpenClick,
             &M::mmiOpen),
        item("mmiSave", QStringLiteral("保存(&S)"), Qt::CTRL | Qt::Key_S, 2, &M::mmiSaveClick,
             &M::mmiSave),
        item("mmiSaveas", QStringLiteral("另存为(&E)"), Qt::CTRL | Qt::Key_E, 3, &M::mmiSaveasClick,
             &M::mmiSaveas),
        separator(),
        item("mmiCalculate", QStringLiteral("计算"), Qt::Key_F5, 4, &M::mmiCalculateClick,
             &M::mmiCalculate),
        item("mmiCalculateB", QStringLiteral("计算"), Qt::Key_F9, 4, &M::mmiCalculateBClick,
             &M::mmiCalculateB),
        separator(),
        item("mmiPrint", QStringLiteral("打印(&P)"), Qt::CTRL | Qt::Key_P, 20, &M::mmiPrintClick,
             &M::mmiPrint),
        item("mmiExportPdf", QStringLiteral("导出PDF(&D)…"), {}, -1, &M::mmiExportPdfClick,
             &M::mmiExportPdf),
        separator(),
        item("mmiExit", QStringLiteral("退出(&Q)"), Qt::CTRL | Qt::Key_Q, 5, &M::mmiExitClick,
             &M::mmiExit),

        root("mmiRootEdit", QStringLiteral("编辑(&E)"), &M::mmiRootEdit),
        item("mmiCopy", QStringLiteral("复制(&C)"), Qt::CTRL | Qt::Key_C, 6, &M::mmiCopyClick,
             &M::mmiCopy),
        item("mmiPaste", QStringLiteral("粘贴(&V)"), Qt::CTRL | Qt::Key_V, 7, &M::mmiPasteClick,
             &M::mmiPaste),
        separator(),
        item("mmiFont", QStringLiteral("字体(&T)"), Qt::CTRL | Qt::Key_T, 14, &M::mmiFontClick,
             &M::mmiFont),
        item("mmiBgColor", QStringLiteral("背景色(&B)"), Qt::CTRL | Qt::Key_B, 16,
             &M::mmiBgColorClick, &M::mmiBgColor),
        separator(),
        item("mmiFind", QStringLiteral("查找(&F)"), Qt::CTRL | Qt::Key_F, 8, &M::mmiFindClick,
             &M::mmiFind),
        item("mmiReplace", QStringLiteral("替换(&R)"), Qt::CTRL | Qt::Key_R, 9, &M::mmiReplaceClick,
             &M::mmiReplace),
        separator(),
        item("mmiSelectAll", QStringLiteral("全选(&A)"), Qt::CTRL | Qt::Key_A, 15,
             &M::mmiSelectAllClick, &M::mmiSelectAll),
        separator(),
        item("mmiClear", QStringLiteral("清空(&D)"), Qt::CTRL | Qt::Key_D, 13, &M::mmiClearClick,
             &M::mmiClear),

        root("mmiRootSkin", QStringLiteral("界面(&S)"), &M::mmiRootSkin),

        root("mmiRootPlugIns", QStringLiteral("工具(&T)"), &M::mmiRootPlugIns),
        item("mmiToolDigitallyConvert", QStringLiteral("进制转换(&D)"), {}, 22, nullptr,
             &M::mmiToolDigitallyConvert),
        item("mmiToolMeasurementConvert", QStringLiteral("度量转换(&M)"), {}, 23, nullptr,
             &M::mmiToolMeasurementConvert),
        item("mmiToolLoanCalc", QStringLiteral("房贷计算器(&F)"), {}, 26, nullptr,
             &M::mmiToolLoanCalc),
        item("mmiToolLongIntCalc", QStringLiteral("超长整数四则运算(&L)"), {}, 24, nullptr,
             &M::mmiToolLongIntCalc),
        item("mmiToolPermutation", QStringLiteral("排列公式(&P)"), {}, 18, nullptr,
             &M::mmiToolPermutation),
        item("mmiToolCombination", QStringLiteral("组合公式(&C)"), {}, 25, nullptr,
             &M::mmiToolCombination),

        root("mmiRootHelp", QStringLiteral("帮助(&H)"), &M::mmiRootHelp),
        item("mmiHelpDocument", QStringLiteral("帮助文档"), Qt::Key_F1, 10,
             &M::mmiHelpDocumentClick, &M::mmiHelpDocument),
        separator(),
        submenu("mmiDemo", QStringLiteral("演示例子(&P)"), &M::mmiDemo),
        item("mmiDemo1", QStringLiteral("简单计算"), {}, -1, &M::mmiDemo1Click, &M::mmiDemo1),
        item("mmiDemo2", QStringLiteral("复杂运算"), {}, -1, &M::mmiDemo2Click, &M::mmiDemo2),
        item("mmiDemo3", QStringLiteral("计算机配件"), {}, -1, &M::mmiDemo3Click, &M::mmiDemo3),
        endSubmenu(),
        separator(),
        item("mmiDonate", QStringLiteral("捐助(&J)"), Qt::CTRL | Qt::Key_J, 21, &M::mmiDonateClick,
             &M::mmiDonate),
        separator(),
        item("mmiWebsite", QStringLiteral("访问 ") + websiteName() + QStringLiteral(" (&W)"),
             Qt::CTRL | Qt::Key_W, 11, &M::mmiWebsiteClick, &M::mmiWebsite),
        separator(),
        item("mmiStartup", QStringLiteral("启动界面(&S)"), Qt::CTRL | Qt::Key_I, 19,
             &M::mmiStartupClick, &M::mmiStartup),
        separator(),
        item("mmiAbout", QStringLiteral("关于(&M)"), Qt::CTRL | Qt::Key_M, 12, &M::mmiAboutClick,
             &M::mmiAbout),
    };
    return rows;
}

// Toolbar buttons in left-to-right order. Each row names a menu item's action member rather than a
// handler, so a click goes through the same QAction as the menu command. Only the F5 计算 item has a
// button.
const std::vector<ToolbarRow<TfrmMain>>& TfrmMain::ToolbarRows() {
    // The {} rows have no name and split the buttons into groups; every row leaves image at -1 and
    // button at nullptr.
    static const std::vector<ToolbarRow<TfrmMain>> rows = {
        {"tbnNew", QStringLiteral("新建"), &M::mmiNew},
        {"tbnOpen", QStringLiteral("打开"), &M::mmiOpen},
        {"tbnSave", QStringLiteral("保存"), &M::mmiSave},
        {},
        {"tbnSaveas", QStringLiteral("另存为"), &M::mmiSaveas},
        {},
        {"tbnPrint", QStringLiteral("打印"), &M::mmiPrint},
        {},
        {"tbnCalculate", QStringLiteral("计算"), &M::mmiCalculate},
        {},
        {"tbnCopy", QStringLiteral("复制"), &M::mmiCopy},
        {"tbnPaste", QStringLiteral("粘贴"), &M::mmiPaste},
        {},
        {"tbnFind", QStringLiteral("查找"), &M::mmiFind},
        {"tbnReplace", QStringLiteral("替换"), &M::mmiReplace},
        {},
        {"tbnClear", QStringLiteral("清空"), &M::mmiClear},
        {},
        {"tbnHelpDocument", QStringLiteral("帮助文档"), &M::mmiHelpDocument},
        {},
        {"tbnWebsite", QStringLiteral("访问 ") + websiteName(), &M::mmiWebsite},
        {},
        {"tbnAbout", QStringLiteral("关于"), &M::mmiAbout},
        {},
        {"tbnExit", QStringLiteral("退出"), &M::mmiExit},
    };
    return rows;
}

} // namespace workbench
