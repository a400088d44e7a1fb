// What the programs set up before their first window: Qt's texts in Chinese and
// stand-ins for the Windows fonts. The test program runs the same set-up.
#include "DesktopSetup.h"
#include "QStringPrinting.h"
#include "QtUiServices.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace {

using platform::MsgButtons;
using platform::MsgIcon;

TEST(DesktopSetupTest, QuestionsShowChineseButtons) {
    const auto box =
        platform::makeMessageBox(nullptr, "青禾计算器", "确定要清空计算内容和计算结果吗?",
                                 MsgIcon::Question, MsgButtons::YesNoCancel);
    EXPECT_EQ(box->button(QMessageBox::Yes)->text(), "是(&Y)");
    EXPECT_EQ(box->button(QMessageBox::No)->text(), "否(&N)");
    EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), "取消");
    const auto info = platform::makeMessageBox(nullptr, "青禾计算器", "找不到[x].",
                                               MsgIcon::Information, MsgButtons::Ok);
    EXPECT_EQ(info->button(QMessageBox::Ok)->text(), "确定");
}

TEST(DesktopSetupTest, FontAndColourDialogsHaveChineseTitles) {
    QFontDialog fonts;
    EXPECT_EQ(fonts.windowTitle(), "选择字体");
    QColorDialog colors;
    EXPECT_EQ(colors.windowTitle(), "选择颜色");
}

// Every family the program or a settings file names resolves to an installed
// font, at the asked size and weight.
TEST(DesktopSetupTest, WindowsFamiliesResolveToInstalledFonts) {
    const QStringList installed = QFontDatabase::families();
    for (const platform::FontSubstitute& entry : platform::FontSubstitutes()) {
        const QString family = QString::fromUtf8(entry.family);
        SCOPED_TRACE(family.toStdString());
        QFont font(family);
        font.setPixelSize(19);
        font.setBold(true);
        const QFontInfo rendered(font);
        EXPECT_TRUE(installed.contains(rendered.family())) << rendered.family().toStdString();
        QStringList standIns;
        for (const char* standIn : entry.standIns)
            standIns << QString::fromUtf8(standIn);
        EXPECT_TRUE(standIns.contains(rendered.family())) << rendered.family().toStdString();
        EXPECT_EQ(rendered.pixelSize(), 19);
        EXPECT_TRUE(rendered.bold());
    }
}

} // namespace
