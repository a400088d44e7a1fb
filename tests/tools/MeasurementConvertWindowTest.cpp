// The measurement window driven headless.
#include "FocusChain.h"
#include "QStringPrinting.h"
#include "ScriptedUiServices.h"
#include "U_ToolMeasurementConvert.h"
#include "WidgetLookup.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using testsupport::child;

// Each test gets a freshly constructed, shown window. Turning off WA_QuitOnClose keeps the close
// in the hide test from ending the application when its last window closes. As in the other window
// tests, ui records the message boxes instead of showing them.
class MeasurementConvertWindow : public testing::Test {
  protected:
    void SetUp() override {
        window.setAttribute(Qt::WA_QuitOnClose, false);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // The number is set with setText, going around the key filter. The list entry is chosen by its
    // exact title, and the button click's result text is returned. An unknown title records a
    // failure but still runs, with index −1 clearing the selection. When conversion fails, the
    // returned text is the previous result.
    QString convert(const QString& number, const QString& title) {
        number_()->setText(number);
        QComboBox* type = child<QComboBox>(window, "drpType");
        const int index = type->findText(title);
        EXPECT_GE(index, 0) << title.toStdString();
        type->setCurrentIndex(index);
        QTest::mouseClick(child<QPushButton>(window, "btnConvert"), Qt::LeftButton);
        return result();
    }

    // A trailing underscore keeps this accessor's name apart from any member named number in the
    // window's header.
    QLineEdit* number_() { return child<QLineEdit>(window, "edtNumber"); }
    QString result() { return child<QLineEdit>(window, "edtResult")->text(); }

    testsupport::ScriptedUiServices ui;
    TfrmToolMeasurementConvert window;
};

TEST_F(MeasurementConvertWindow, StartsWithCaptionSizeAndControls) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("度量转换"));
    EXPECT_EQ(window.size(), QSize(500, 205));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed border";
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(window.font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(window.font().pixelSize(), 12);
    EXPECT_EQ(window.windowModality(), Qt::NonModal);

    EXPECT_EQ(number_()->text(), QStringLiteral("1"));
    EXPECT_EQ(child<QPushButton>(window, "btnConvert")->text(), QStringLiteral("转换"));
    QLineEdit* resultBox = child<QLineEdit>(window, "edtResult");
    EXPECT_TRUE(resultBox->text().isEmpty());
    EXPECT_TRUE(resultBox->isReadOnly());
    EXPECT_EQ(resultBox->palette().color(QPalette::Base), QColor(0xF3, 0xF3, 0xF3));

    QStringList labels;
    for (const QLabel* label : window.findChildren<QLabel*>())
        labels << label->text();
    for (const char* expected : {"转换数字:", "运算类型:", "转换结果:"})
        EXPECT_TRUE(labels.contains(QString::fromUtf8(expected))) << expected;
}

// The list is fixed, not editable, and starts on its first entry. Entries 12 and 13 are one
// conversion in both directions, matching the pairing checked on the table itself.
TEST_F(MeasurementConvertWindow, ListHoldsFortyTwoConversionsFromTheFirst) {
    QComboBox* type = child<QComboBox>(window, "drpType");
    EXPECT_FALSE(type->isEditable());
    ASSERT_EQ(type->count(), 42);
    EXPECT_EQ(type->currentIndex(), 0);
    EXPECT_EQ(type->itemText(0), QStringLiteral("毫米 ==> 英寸"));
    EXPECT_EQ(type->itemText(12), QStringLiteral("平方厘米 ==> 平方英寸"));
    EXPECT_EQ(type->itemText(13), QStringLiteral("平方英寸 ==> 平方厘米"));
    EXPECT_EQ(type->itemText(41), QStringLiteral("盎司 ==> 千克"));
}

// The initial number 1 on the first entry shows "0.0394", the factor of that entry.
TEST_F(MeasurementConvertWindow, InitialStateGivesMillimetresInInches) {
    QTest::mouseClick(child<QPushButton>(window, "btnConvert"), Qt::LeftButton);
    EXPECT_EQ(result(), QStringLiteral("0.0394"));
    EXPECT_TRUE(ui.messages.isEmpty());
}

// tabStopsFrom walks the focus chain from the number box for four stops. The read-only result box
// is still expected as the last stop, so it can be focused for copying.
TEST_F(MeasurementConvertWindow, TabGoesFromNumberToListToButtonToResult) {
    const QWidgetList expected = {number_(), child<QComboBox>(window, "drpType"),
                                  child<QPushButton>(window, "btnConvert"),
                                  child<QLineEdit>(window, "edtResult")};
    EXPECT_EQ(testsupport::tabStopsFrom(expected.front(), int(expected.size())), expected);
}

struct WindowCase {
    const char* name;
    QString number;
    QString title;
    QString expected;
};

class MeasurementConvertWindowCases : public MeasurementConvertWindow,
                                      public testing::WithParamInterface<WindowCase> {};

TEST_P(MeasurementConvertWindowCases, ShowsTheProduct) {
    EXPECT_EQ(convert(GetParam().number, GetParam().title), GetParam().expected);
    EXPECT_TRUE(ui.messages.isEmpty());
}

// Traced examples: 100 inches times 25.4001 gives "2540.01", and 2 nautical miles gives "3704". At
// 0.01 mm the product "0.000394" is still written plainly, but at 0.001 mm it switches to exponent
// form "3.94E-5". A 16-digit mile count gives "1.6093E15".
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, MeasurementConvertWindowCases,
    testing::Values(WindowCase{"InchesToMillimetres", "100", "英寸 ==> 毫米", "2540.01"},
                    WindowCase{"NauticalMilesToMetres", "2", "海里 ==> 米", "3704"},
                    WindowCase{"MuToSquareMetres", "1", "亩 ==> 平方米", "666.6667"},
                    WindowCase{"PoundsToKilograms", "3", "磅 ==> 千克", "1.3605"},
                    WindowCase{"HundredthMillimetre", "0.01", "毫米 ==> 英寸", "0.000394"},
                    WindowCase{"ThousandthMillimetre", "0.001", "毫米 ==> 英寸", "3.94E-5"},
                    WindowCase{"TinyMillimetre", "0.00001", "毫米 ==> 英寸", "3.94E-7"},
                    WindowCase{"HugeMiles", "1000000000000000", "英里 ==> 公里", "1.6093E15"}),
    [](const auto& info) { return std::string(info.param.name); });

struct ErrorCase {
    const char* name;
    QString number;
    QString message;
};

class MeasurementConvertWindowErrors : public MeasurementConvertWindow,
                                       public testing::WithParamInterface<ErrorCase> {};

// A good conversion first sets "0.0394". The bad input then goes to the nautical-mile entry. The
// error box uses the application caption, not the window title, with a critical icon and Ok only,
// and the result box keeps "0.0394".
TEST_P(MeasurementConvertWindowErrors, ShowsTheErrorBoxAndKeepsTheResult) {
    ASSERT_EQ(convert("1", "毫米 ==> 英寸"), QStringLiteral("0.0394"));
    convert(GetParam().number, "海里 ==> 米");
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].caption, QStringLiteral("青禾计算器"));
    EXPECT_EQ(ui.messages[0].text, GetParam().message);
    EXPECT_EQ(ui.messages[0].icon, platform::MsgIcon::Critical);
    EXPECT_EQ(ui.messages[0].buttons, platform::MsgButtons::Ok);
    EXPECT_EQ(result(), QStringLiteral("0.0394"));
}

// Two kinds of failure are told apart. Text that does not parse, including "1E5000" as out of
// range, is quoted in the message. "1E4931" parses, but multiplying it by the 1852 factor of this
// entry (2 gives 3704) overflows and gives the overflow message instead.
INSTANTIATE_TEST_SUITE_P(
    Table, MeasurementConvertWindowErrors,
    testing::Values(
        ErrorCase{"Empty", "", "'' is not a valid floating point value"},
        ErrorCase{"PastedTwoPoints", "1.2.3", "'1.2.3' is not a valid floating point value"},
        ErrorCase{"LonePoint", ".", "'.' is not a valid floating point value"},
        ErrorCase{"PastedChinese", QStringLiteral("一米"),
                  QStringLiteral("'一米' is not a valid floating point value")},
        ErrorCase{"PastedBeyondTheRange", "1E5000", "'1E5000' is not a valid floating point value"},
        ErrorCase{"ProductOverflows", "1E4931", "Floating point overflow"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only digits, the point and Backspace pass the key filter. Typing "1a-2,E.5 x+" leaves "12.5", so
// the exponent letter and signs can only arrive by pasting. Full-width and CJK text sent as raw
// events are dropped.
TEST_F(MeasurementConvertWindow, OnlyDigitsPointAndBackspaceCanBeTyped) {
    QLineEdit* box = number_();
    box->clear();
    QTest::keyClicks(box, "1a-2,E.5 x+");
    EXPECT_EQ(box->text(), QStringLiteral("12.5"));
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), QStringLiteral("12."));
    for (const QString& wide : {QStringLiteral("中"), QStringLiteral("１")})
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, wide, Qt::NoModifier);
    EXPECT_EQ(box->text(), QStringLiteral("12."));
}

// Delete, Ctrl+A and Backspace are not blocked by the filter; selecting all and deleting leaves
// the box empty.
TEST_F(MeasurementConvertWindow, EditingKeysStillWork) {
    QLineEdit* box = number_();
    box->setText("123");
    QTest::keyClick(box, Qt::Key_Home);
    QTest::keyClick(box, Qt::Key_Delete);
    EXPECT_EQ(box->text(), QStringLiteral("23"));
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_TRUE(box->text().isEmpty());
}

// Closing hides the window. The number, the selected entry and the "3704" result survive until it
// is shown again.
TEST_F(MeasurementConvertWindow, KeepsItsContentsWhenHiddenAndShownAgain) {
    convert("2", "海里 ==> 米");
    window.close();
    EXPECT_FALSE(window.isVisible());
    window.show();
    EXPECT_EQ(number_()->text(), QStringLiteral("2"));
    EXPECT_EQ(child<QComboBox>(window, "drpType")->currentText(), QStringLiteral("海里 ==> 米"));
    EXPECT_EQ(result(), QStringLiteral("3704"));
}

} // namespace
