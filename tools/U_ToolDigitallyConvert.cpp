/*
 * Builds the base-conversion window and runs one conversion for each click of 转换. The drop-down
 * list holds the titles of qhDigitally::kConversions in table order, so the chosen index picks the
 * same table entry. A click passes that entry and the box's UTF-8 text to qhDigitally::Convert,
 * then shows either a refusal in a message box or the converted text in the result box.
 */
#include "U_ToolDigitallyConvert.h"

#include "BaseConversion.h"
#include "KeyboardRules.h"
#include "ToolWindowSupport.h"
#include "UiServices.h"
#include "WindowParts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

TfrmToolDigitallyConvert::TfrmToolDigitallyConvert(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmToolDigitallyConvert"));
    setFont(ArialFont(12));
    // FormCreate must come first, because layOutControls and SetDefaultButton use the control
    // pointers it sets.
    FormCreate();
    layOutControls();
    SetDefaultButton(*this, btnConvert);
    SetUpToolWindow(*this, QStringLiteral("进制转换"), QSize(500, 205));
}

void TfrmToolDigitallyConvert::FormCreate() {
    edtSource = new QLineEdit(this);
    edtSource->setObjectName(QStringLiteral("edtSource"));
    RemoveLengthLimit(*edtSource);

    drpMode = new QComboBox(this);
    drpMode->setObjectName(QStringLiteral("drpMode"));
    drpMode->setEditable(false);
    // Items are added in table order, so index i of the list is kConversions[i] when
    // btnConvertClick looks it up.
    for (const qhDigitally::MeasConvType& conversion : qhDigitally::kConversions)
        drpMode->addItem(FromUtf8(conversion.Title));
    drpMode->setCurrentIndex(0);

    btnConvert = new QPushButton(QStringLiteral("转换"), this);
    btnConvert->setObjectName(QStringLiteral("btnConvert"));
    connect(btnConvert, &QPushButton::clicked, this, &TfrmToolDigitallyConvert::btnConvertClick);

    edtResult = new QLineEdit(this);
    edtResult->setObjectName(QStringLiteral("edtResult"));
    SetUpResultBox(*edtResult);
}

void TfrmToolDigitallyConvert::layOutControls() {
    LayOutConversionWindow(*this, {QStringLiteral("转换数字:"), edtSource},
                           {QStringLiteral("转换类型:"), drpMode}, btnConvert,
                           {QStringLiteral("转换结果:"), edtResult});
}

void TfrmToolDigitallyConvert::btnConvertClick() {
    // currentIndex is -1 when nothing is chosen; std::max turns that into 0, the first conversion.
    const qhDigitally::MeasConvType& conversion =
        qhDigitally::kConversions[static_cast<std::size_t>(std::max(0, drpMode->currentIndex()))];
    // The QByteArray owns the bytes the string_view points at, so it has to stay alive until
    // Convert returns.
    const QByteArray text = edtSource->text().toUtf8();
    const qhDigitally::ConversionResult result =
        qhDigitally::Convert(conversion, std::string_view(text.constData(), text.size()));
    if (result.refusal != qhDigitally::Refusal::None) {
        // An empty box is a reminder; a character that is no digit is invalid input.
        const platform::MsgIcon icon = result.refusal == qhDigitally::Refusal::EmptyInput
                                           ? platform::MsgIcon::Information
                                           : platform::MsgIcon::Warning;
        platform::ui().messageBox(this, FromUtf8(qhDigitally::Messages::kCaption),
                                  FromUtf8(qhDigitally::RefusalMessage(result.refusal)), icon,
                                  platform::MsgButtons::Ok);
        return;
    }
    edtResult->setText(QString::fromStdString(result.text));
    // With the cursor at 0, a result longer than the box shows from its first digit.
    edtResult->setCursorPosition(0);
}
