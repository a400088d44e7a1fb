// The font dialog with its colour row: it opens on the font as shown, and OK
// without a change gives back the very font it was opened with.
#include "FontColorDialog.h"
#include "QStringPrinting.h"
#include "WidgetLookup.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testsupport::child;

// The main window's design font: a Windows family, bold, 19 pixels.
QFont designFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(19);
    font.setBold(true);
    return font;
}

TEST(FontColorDialogTest, OpensOnTheRenderedFontAndReturnsTheOriginalWhenUnchanged) {
    platform::FontColorDialog dialog(designFont(), QColor(0, 0, 128));
    EXPECT_EQ(dialog.windowTitle(), "选择字体");
    const QFont shown = child<QFontDialog>(dialog, "fontChooser")->currentFont();
    EXPECT_EQ(shown.family(), QFontInfo(designFont()).family()) << "the installed stand-in";
    EXPECT_TRUE(shown.bold());
    EXPECT_EQ(dialog.selectedFont(), designFont());
    EXPECT_EQ(dialog.selectedFont().pixelSize(), 19);
    EXPECT_EQ(dialog.selectedColor(), QColor(0, 0, 128));
    EXPECT_EQ(child<QComboBox>(dialog, "cmbColor")->currentText(), "深蓝色");
}

TEST(FontColorDialogTest, AChangedSizeOrColourIsReturned) {
    platform::FontColorDialog dialog(designFont(), QColor(0, 0, 128));
    auto* chooser = child<QFontDialog>(dialog, "fontChooser");
    QFont bigger = chooser->currentFont();
    bigger.setPointSize(24);
    chooser->setCurrentFont(bigger);
    EXPECT_EQ(dialog.selectedFont().pointSize(), 24);
    EXPECT_TRUE(dialog.selectedFont().bold());

    auto* colors = child<QComboBox>(dialog, "cmbColor");
    colors->setCurrentIndex(colors->findText("红色"));
    EXPECT_EQ(dialog.selectedColor(), QColor(Qt::red));
}

// Enter in the font lists confirms the whole dialog, Escape cancels it; the
// chooser never closes alone and leaves an empty dialog behind.
TEST(FontColorDialogTest, EnterAndEscapeInTheChooserEndTheDialog) {
    for (const auto& [key, expected] : {std::pair{Qt::Key_Return, QDialog::Accepted},
                                        std::pair{Qt::Key_Escape, QDialog::Rejected}}) {
        platform::FontColorDialog dialog(designFont(), Qt::black);
        dialog.show();
        QApplication::processEvents();
        auto* chooser = child<QFontDialog>(dialog, "fontChooser");
        QTest::keyClick(chooser->focusWidget() ? chooser->focusWidget() : chooser, key);
        EXPECT_FALSE(dialog.isVisible()) << key;
        EXPECT_EQ(dialog.result(), expected) << key;
    }
}

TEST(FontColorDialogTest, AColourOutsideTheListKeepsItsPlace) {
    const QColor own(0x12, 0x34, 0x56);
    platform::FontColorDialog dialog(designFont(), own);
    EXPECT_EQ(dialog.selectedColor(), own);
    EXPECT_EQ(child<QComboBox>(dialog, "cmbColor")->currentText(), "自定义");
}

} // namespace
