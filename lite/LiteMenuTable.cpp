#include "LiteMenuTable.h"

#include "AppInfo.h"
#include "U_MainS.h"

namespace {

using K = LiteMenuRowKind;
using M = TfrmMain;

LiteMenuRow root(const char* name, const QString& caption, QMenu* M::*menu) {
    return {K::Root, name, caption, {}, nullptr, nullptr, menu};
}

LiteMenuRow item(const char* name, const QString& caption, const QKeySequence& shortcut,
                 LiteHandler handler, QAction* M::*action) {
    return {K::Item, name, caption, shortcut, handler, action, nullptr};
}

LiteMenuRow separator() {
    return {K::Separator, nullptr, {}, {}, nullptr, nullptr, nullptr};
}

} // namespace

const std::vector<LiteMenuRow>& LiteMenuRows() {
    static const std::vector<LiteMenuRow> rows = {
        root("mmiRootFile", QStringLiteral("文件(&F)"), &M::mmiRootFile),
        item("mmiSaveas", QStringLiteral("另存为(&S)"), Qt::CTRL | Qt::Key_S, &M::mmiSaveasClick,
             &M::mmiSaveas),
        separator(),
        item("mmiFont", QStringLiteral("字体(&T)"), Qt::CTRL | Qt::Key_T, &M::mmiFontClick,
             &M::mmiFont),
        separator(),
        item("mmiCalculate", QStringLiteral("计算"), Qt::Key_F5, &M::mmiCalculateClick,
             &M::mmiCalculate),
        item("mmiCalculateB", QStringLiteral("计算"), Qt::Key_F9, &M::mmiCalculateBClick,
             &M::mmiCalculateB),
        separator(),
        item("mmiExit", QStringLiteral("退出(&Q)"), Qt::CTRL | Qt::Key_Q, &M::mmiExitClick,
             &M::mmiExit),

        root("mmiRootHelp", QStringLiteral("帮助(&H)"), &M::mmiRootHelp),
        item("mmiHelpDocument", QStringLiteral("帮助文档(&D)"), Qt::Key_F1,
             &M::mmiHelpDocumentClick, &M::mmiHelpDocument),
        separator(),
        item("mmiDonate", QStringLiteral("捐助(&J)"), Qt::CTRL | Qt::Key_J, &M::mmiDonateClick,
             &M::mmiDonate),
        separator(),
        item("mmiWebsite",
             QStringLiteral("访问 ") + MakerInfo::kWebsiteName + QStringLiteral(" (&W)"),
             Qt::CTRL | Qt::Key_W, &M::mmiWebsiteClick, &M::mmiWebsite),
        separator(),
        item("mmiAbout", QStringLiteral("关于(&M)"), Qt::CTRL | Qt::Key_M, &M::mmiAboutClick,
             &M::mmiAbout),
    };
    return rows;
}
