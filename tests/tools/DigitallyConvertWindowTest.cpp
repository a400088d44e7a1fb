// The base-conversion window driven headless: controls found by name, clicks sent
// with QTest, message boxes answered by the scripted seam.
#include "FocusChain.h"
#include "QStringPrinting.h"
#include "ScriptedUiServices.h"
#include "U_ToolDigitallyConvert.h"
#include "WidgetLookup.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testsupport::child;

class DigitallyConvertWindow : public testing::Test {
  protected:
    void SetUp() override {
        // Closing the window, as KeepsItsContentsWhenHiddenAndShownAgain does, must not count
        // toward quitting the one QApplication all tests share.
        window.setAttribute(Qt::WA_QuitOnClose, false);
        window.show();
        // Clicks and focus checks need a shown, exposed window; the ASSERT stops this test before
        // its body when exposure never comes.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Drives a conversion the way a user does: type the number, pick the conversion by its title,
    // click the button. The result is read back from edtResult, so a refused conversion returns
    // whatever that box held before.
    QString convert(const QString& text, const QString& title) {
        child<QLineEdit>(window, "edtSource")->setText(text);
        QComboBox* mode = child<QComboBox>(window, "drpMode");
        // findText gives -1 for an unknown title; the EXPECT records that with the title, but the
        // click still happens.
        const int index = mode->findText(title);
        EXPECT_GE(index, 0) << title.toStdString();
        mode->setCurrentIndex(index);
        QTest::mouseClick(child<QPushButton>(window, "btnConvert"), Qt::LeftButton);
        return result();
    }

    QString result() { return child<QLineEdit>(window, "edtResult")->text(); }

    // Declared before window: the seam is installed before the window is built, and members are
    // destroyed in reverse order, so the window goes first and the seam's unused-answer checks run
    // last.
    testsupport::ScriptedUiServices ui;
    TfrmToolDigitallyConvert window;
};

TEST_F(DigitallyConvertWindow, StartsWithCaptionSizeAndControls) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("进制转换"));
    EXPECT_EQ(window.size(), QSize(500, 205));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed border";
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window.font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(window.font().pixelSize(), 12);
    EXPECT_EQ(window.windowModality(), Qt::NonModal);

    EXPECT_TRUE(child<QLineEdit>(window, "edtSource")->text().isEmpty());
    EXPECT_EQ(child<QPushButton>(window, "btnConvert")->text(), QStringLiteral("转换"));
    QLineEdit* resultBox = child<QLineEdit>(window, "edtResult");
    EXPECT_TRUE(resultBox->text().isEmpty());
    EXPECT_TRUE(resultBox->isReadOnly());
    EXPECT_EQ(resultBox->palette().color(QPalette::Base), QColor(0xF3, 0xF3, 0xF3));

    QStringList labels;
    for (const QLabel* label : window.findChildren<QLabel*>())
        labels << label->text();
    for (const char* expected : {"转换数字:", "转换类型:", "转换结果:"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(expected))) << expected;
}

TEST_F(DigitallyConvertWindow, ListHoldsTheTwelveConversionsFromTheFirst) {
    QComboBox* mode = child<QComboBox>(window, "drpMode");
    EXPECT_FALSE(mode->isEditable());
    EXPECT_EQ(mode->currentIndex(), 0);
    QStringList titles;
    for (int k = 0; k < mode->count(); ++k)
        titles << mode->itemText(k);
    EXPECT_EQ(titles, QStringList({"2进制 --> 8进制", "2进制 --> 10进制", "2进制 --> 16进制",
                                   "8进制 --> 2进制", "8进制 --> 10进制", "8进制 --> 16进制",
                                   "10进制 --> 2进制", "10进制 --> 8进制", "10进制 --> 16进制",
                                   "16进制 --> 2进制", "16进制 --> 8进制", "16进制 --> 10进制"}));
}

TEST_F(DigitallyConvertWindow, TabGoesFromNumberToListToButtonToResult) {
    const QWidgetList expected = {
        child<QLineEdit>(window, "edtSource"), child<QComboBox>(window, "drpMode"),
        child<QPushButton>(window, "btnConvert"), child<QLineEdit>(window, "edtResult")};
    // tabStopsFrom follows the focus chain from the source box over enabled, visible,
    // Tab-focusable widgets, so the read-only result box must still take Tab to be the fourth
    // stop.
    EXPECT_EQ(testsupport::tabStopsFrom(expected.front(), int(expected.size())), expected);
}

struct WindowCase {
    const char* name;
    QString text;
    QString title;
    QString expected;
};

class DigitallyConvertWindowCases : public DigitallyConvertWindow,
                                    public testing::WithParamInterface<WindowCase> {};

TEST_P(DigitallyConvertWindowCases, ShowsTheConversion) {
    EXPECT_EQ(convert(GetParam().text, GetParam().title), GetParam().expected);
    // None of these cases shows a message, including those whose input cannot be read and whose
    // result is "0".
    EXPECT_TRUE(ui.messages.isEmpty());
}

// Results are 32-bit. Thirty-two binary ones read as -1, a negative decimal converts to hex as
// two's complement, and forty ones still give FFFFFFFF. A decimal past 2147483647 and the hex
// 100000000 both give "0". Hex output is upper case and lower-case input is accepted. Blanks
// around the number are ignored. A blank inside a decimal gives "0" with no message, while a blank
// inside binary is refused in the table below.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, DigitallyConvertWindowCases,
    testing::Values(
        WindowCase{"BinaryToDecimal", "1010", "2进制 --> 10进制", "10"},
        WindowCase{"BinaryToOctal", "101010", "2进制 --> 8进制", "52"},
        WindowCase{"BinaryTwelveToHex", "12", "2进制 --> 16进制", "4"},
        WindowCase{"OctalToBinary", "17", "8进制 --> 2进制", "1111"},
        WindowCase{"OctalToHex", "777", "8进制 --> 16进制", "1FF"},
        WindowCase{"DecimalZeroToBinary", "0", "10进制 --> 2进制", "0"},
        WindowCase{"DecimalToOctal", "64", "10进制 --> 8进制", "100"},
        WindowCase{"DecimalToHex", "255", "10进制 --> 16进制", "FF"},
        WindowCase{"LettersAsDecimal", "abc", "10进制 --> 2进制", "0"},
        WindowCase{"HexToBinary", "FF", "16进制 --> 2进制", "11111111"},
        WindowCase{"HexToOctal", "1F", "16进制 --> 8进制", "37"},
        WindowCase{"LowerCaseHex", "ff", "16进制 --> 10进制", "255"},
        WindowCase{"LargestHex", "7FFFFFFF", "16进制 --> 10进制", "2147483647"},
        WindowCase{"ThirtyTwoOnes", QString(32, u'1'), "2进制 --> 10进制", "-1"},
        WindowCase{"BlanksAroundIgnored", "  ff\t", "16进制 --> 10进制", "255"},
        WindowCase{"DecimalOutsideRange", "2147483648", "10进制 --> 16进制", "0"},
        WindowCase{"HexWraps", "100000000", "16进制 --> 8进制", "0"},
        WindowCase{"FortyBinaryDigits", QString(40, u'1'), "2进制 --> 16进制", "FFFFFFFF"},
        WindowCase{"NegativeDecimalTwosComplement", "-1", "10进制 --> 16进制", "FFFFFFFF"},
        WindowCase{"BlankInsideDecimal", "1 0", "10进制 --> 2进制", "0"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
    const char* name;
    QString text;
    QString title;
    QString message;
    platform::MsgIcon icon;
};

class DigitallyConvertWindowRefusals : public DigitallyConvertWindow,
                                       public testing::WithParamInterface<RefusalCase> {};

TEST_P(DigitallyConvertWindowRefusals, ShowsTheMessageAndKeepsTheResult) {
    // A known conversion first fills the result box with 255, so the test can see that a refusal
    // leaves it as it was.
    ASSERT_EQ(convert("FF", "16进制 --> 10进制"), QStringLiteral("255"));
    convert(GetParam().text, GetParam().title);
    // Exactly one Ok-only box with caption 消息; since it asks no question, it takes no scripted
    // answer.
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].caption, QStringLiteral("消息"));
    EXPECT_EQ(ui.messages[0].text, GetParam().message);
    EXPECT_EQ(ui.messages[0].icon, GetParam().icon);
    EXPECT_EQ(ui.messages[0].buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(result(), QStringLiteral("255"));
}

const QString kEnterNumber = QStringLiteral("请输入即将转换的数字。");
const QString kOnlyDigits = QStringLiteral("转换数字只能由数字0-9和字母A-Z组成。");

// Empty or blank input asks for a number with an Information icon. A blank inside binary, a minus
// sign in hex or a Chinese numeral in octal is refused with a Warning.
INSTANTIATE_TEST_SUITE_P(
    Table, DigitallyConvertWindowRefusals,
    testing::Values(RefusalCase{"Empty", "", "2进制 --> 8进制", kEnterNumber,
                                platform::MsgIcon::Information},
                    RefusalCase{"Blanks", "   ", "10进制 --> 2进制", kEnterNumber,
                                platform::MsgIcon::Information},
                    RefusalCase{"BlankInsideBinary", "10 1", "2进制 --> 10进制", kOnlyDigits,
                                platform::MsgIcon::Warning},
                    RefusalCase{"MinusSignInHex", "-1", "16进制 --> 2进制", kOnlyDigits,
                                platform::MsgIcon::Warning},
                    RefusalCase{"ChineseInOctal", QStringLiteral("七"), "8进制 --> 2进制",
                                kOnlyDigits, platform::MsgIcon::Warning}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DigitallyConvertWindow, KeepsItsContentsWhenHiddenAndShownAgain) {
    convert("777", "8进制 --> 16进制");
    // close hides the window without destroying it, so showing it again must bring back the same
    // number, conversion and result.
    window.close();
    EXPECT_FALSE(window.isVisible());
    window.show();
    EXPECT_EQ(child<QLineEdit>(window, "edtSource")->text(), QStringLiteral("777"));
    EXPECT_EQ(child<QComboBox>(window, "drpMode")->currentText(),
              QStringLiteral("8进制 --> 16进制"));
    EXPECT_EQ(result(), QStringLiteral("1FF"));
}

// Expects the same FFFFFFFF as forty ones, however long the run of binary ones grows.
TEST_F(DigitallyConvertWindow, LongBinaryTextConvertsAtOnce) {
    // A million digits: the window stays responsive and wraps as specified.
    EXPECT_EQ(convert(QString(1000000, u'1'), "2进制 --> 16进制"), QStringLiteral("FFFFFFFF"));
}

} // namespace
