/*
 * Builds the measurement conversion window: a number box whose keys must pass
 * qhMeasurement::PassesNumberKey, a list of the titles of qhMeasurement::kConversions, a convert
 * button and a result box. A click passes the list index and the box's UTF-8 text to
 * ConvertMeasurement, then shows either its error in the application's error box or its text in
 * the result box.
 */
#include "U_ToolMeasurementConvert.h"

#include "KeyboardRules.h"
#include "ToolWindowSupport.h"
#include "UiServices.h"
#include "WindowParts.h"
#include "qhMeasurement.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

TfrmToolMeasurementConvert::TfrmToolMeasurementConvert(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmToolMeasurementConvert"));
    setFont(ArialFont(12));
    FormCreate();
    layOutControls();
    SetDefaultButton(*this, btnConvert);
    SetUpToolWindow(*this, QStringLiteral("度量转换"), QSize(500, 205));
}

void TfrmToolMeasurementConvert::FormCreate() {
    // The number box starts at 1, so a click converts one unit.
    edtNumber = new QLineEdit(QStringLiteral("1"), this);
    edtNumber->setObjectName(QStringLiteral("edtNumber"));
    RemoveLengthLimit(*edtNumber);
    // Characters composed by an input method would bypass the key filter.
    edtNumber->setAttribute(Qt::WA_InputMethodEnabled, false);
    // The window filters this box's key presses itself, in eventFilter.
    edtNumber->installEventFilter(this);

    drpType = new QComboBox(this);
    drpType->setObjectName(QStringLiteral("drpType"));
    drpType->setEditable(false);
    // Items are added in table order, so the list index is the index that ConvertMeasurement
    // receives.
    for (const qhMeasurement::MeasConvType& conversion : qhMeasurement::kConversions)
        drpType->addItem(FromUtf8(conversion.Title));
    // Shows sixteen entries before the list scrolls.
    drpType->setMaxVisibleItems(16);
    drpType->setCurrentIndex(0);

    btnConvert = new QPushButton(QStringLiteral("转换"), this);
    btnConvert->setObjectName(QStringLiteral("btnConvert"));
    connect(btnConvert, &QPushButton::clicked, this, &TfrmToolMeasurementConvert::btnConvertClick);

    edtResult = new QLineEdit(this);
    edtResult->setObjectName(QStringLiteral("edtResult"));
    SetUpResultBox(*edtResult);
}

void TfrmToolMeasurementConvert::layOutControls() {
    LayOutConversionWindow(*this, {QStringLiteral("转换数字:"), edtNumber},
                           {QStringLiteral("运算类型:"), drpType}, btnConvert,
                           {QStringLiteral("转换结果:"), edtResult});
}

void TfrmToolMeasurementConvert::btnConvertClick() {
    // -1, meaning nothing is chosen, becomes 0, the first conversion.
    const auto index = static_cast<std::size_t>(std::max(0, drpType->currentIndex()));
    // The QByteArray owns the bytes the string_view points at, so it must stay alive until
    // ConvertMeasurement returns.
    const QByteArray number = edtNumber->text().toUtf8();
    const qhMeasurement::ConversionResult result = qhMeasurement::ConvertMeasurement(
        index, std::string_view(number.constData(), static_cast<std::size_t>(number.size())));
    // A non-empty error ends the click and leaves the result box as it was.
    if (!result.error.empty()) {
        platform::showError(this, QString::fromStdString(result.error));
        return;
    }
    edtResult->setText(QString::fromStdString(result.text));
    edtResult->setCursorPosition(0);
}

void TfrmToolMeasurementConvert::edtNumberKeyPress(QChar& key) {
    // A refused key becomes the null character, which DiscardedByKeyFilter takes as a discard.
    if (!qhMeasurement::PassesNumberKey(key.unicode()))
        key = QChar();
}

bool TfrmToolMeasurementConvert::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses in the number box are filtered; every other event goes to the base class.
    if (watched == edtNumber &&
        DiscardedByKeyFilter(*event, [this](QChar& key) { edtNumberKeyPress(key); }))
        return true;
    return QWidget::eventFilter(watched, event);
}
