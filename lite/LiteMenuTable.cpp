// The lite window's menus as rows (see MenuRows.h).
#include "AppInfo.h"
#include "U_MainS.h"

namespace lite {

namespace {

using M = TfrmMain;
using Row = MenuRow<TfrmMain>;
// root, item and separator are the row builders of MenuRow<TfrmMain>, given short names so that
// each row below reads as one call.
constexpr auto root = &Row::root;
constexpr auto item = &Row::item;
constexpr auto separator = &Row::separator;

} // namespace

// The lite edition's menus have no pictures.
const std::vector<MenuRow<TfrmMain>>& TfrmMain::MenuRows() {
    // The rows are built once, on the first call, and their order is the menus' order, with the
    // File rows before the Help root. Each item names its handler and the member that receives its
    // action. The two calculate items share one caption and differ only by key, F5 or F9.
    static const std::vector<Row> rows = {
        root("mmiRootFile", QStringLiteral("文件(&F)"), &M::mmiRootFile),
        item("mmiSaveas", QStringLiteral("另存为(&S)"), Qt::CTRL | Qt::Key_S, -1,
             &M::mmiSaveasClick, &M::mmiSaveas),
        separator(),
        item("mmiFont", QStringLiteral("字体(&T)"), Qt::CTRL | Qt::Key_T, -1, &M::mmiFontClick,
             &M::mmiFont),
        separator(),
        item("mmiCalculate", QStringLiteral("计算"), Qt::Key_F5, -1, &M::mmiCalculateClick,
             &M::mmiCalculate),
        item("mmiCalculateB", QStringLiteral("计算"), Qt::Key_F9, -1, &M::mmiCalculateBClick,
             &M::mmiCalculateB),
        separator(),
        item("mmiExit", QStringLiteral("退出(&Q)"), Qt::CTRL | Qt::Key_Q, -1, &M::mmiExitClick,
             &M::mmiExit),

        root("mmiRootHelp", QStringLiteral("帮助(&H)"), &M::mmiRootHelp),
        item("mmiHelpDocument", QStringLiteral("帮助文档(&D)"), Qt::Key_F1, -1,
             &M::mmiHelpDocumentClick, &M::mmiHelpDocument),
        separator(),
        item("mmiDonate", QStringLiteral("捐助(&J)"), Qt::CTRL | Qt::Key_J, -1, &M::mmiDonateClick,
             &M::mmiDonate),
        separator(),
        item("mmiWebsite",
             QStringLiteral("访问 ") + MakerInfo::kWebsiteName + QStringLiteral(" (&W)"),
             Qt::CTRL | Qt::Key_W, -1, &M::mmiWebsiteClick, &M::mmiWebsite),
        separator(),
        item("mmiAbout", QStringLiteral("关于(&M)"), Qt::CTRL | Qt::Key_M, -1, &M::mmiAboutClick,
             &M::mmiAbout),
    };
    // The reference stays valid for the whole run because the vector is a function-local static.
    return rows;
}

} // namespace lite
