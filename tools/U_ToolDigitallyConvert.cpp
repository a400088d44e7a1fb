#include "U_ToolDigitallyConvert.h"

#include "BaseConversion.h"
#include "UiServices.h"
#include "WindowParts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

QString fromUtf8(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TfrmToolDigitallyConvert::TfrmToolDigitallyConvert(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmToolDigitallyConvert"));
    setFont(ArialFont(12));
    FormCreate();
    layOutControls();
    SetUpToolWindow(*this, QStringLiteral("进制转换"), QSize(500, 205));
}

void TfrmToolDigitallyConvert::FormCreate() {
    edtSource = new QLineEdit(this);
    edtSource->setObjectName(QStringLiteral("edtSource"));
    RemoveLengthLimit(*edtSource);

    drpMode = new QComboBox(this);
    drpMode->setObjectName(QStringLiteral("drpMode"));
    drpMode->setEditable(false);
    for (const qhDigitally::MeasConvType& conversion : qhDigitally::kConversions)
        drpMode->addItem(fromUtf8(conversion.Title));
    drpMode->setCurrentIndex(0);

    btnConvert = new QPushButton(QStringLiteral("转换"), this);
    btnConvert->setObjectName(QStringLiteral("btnConvert"));
    connect(btnConvert, &QPushButton::clicked, this, &TfrmToolDigitallyConvert::btnConvertClick);

    edtResult = new QLineEdit(this);
    edtResult->setObjectName(QStringLiteral("edtResult"));
    SetUpResultBox(*edtResult);
}

void TfrmToolDigitallyConvert::layOutControls() {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(24, 20, 24, 20);
    grid->setVerticalSpacing(12);
    auto addRow = [this, grid](int row, const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
    };
    addRow(0, QStringLiteral("转换数字:"), edtSource);
    addRow(1, QStringLiteral("转换类型:"), drpMode);
    grid->addWidget(btnConvert, 2, 1, Qt::AlignRight);
    addRow(3, QStringLiteral("转换结果:"), edtResult);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
}

void TfrmToolDigitallyConvert::btnConvertClick() {
    const qhDigitally::MeasConvType& conversion =
        qhDigitally::kConversions[static_cast<std::size_t>(std::max(0, drpMode->currentIndex()))];
    const QByteArray text = edtSource->text().toUtf8();
    const qhDigitally::ConversionResult result =
        qhDigitally::Convert(conversion, std::string_view(text.constData(), text.size()));
    if (result.refusal != qhDigitally::Refusal::None) {
        // An empty box is a reminder; a character that is no digit is invalid input.
        const platform::MsgIcon icon = result.refusal == qhDigitally::Refusal::EmptyInput
                                           ? platform::MsgIcon::Information
                                           : platform::MsgIcon::Warning;
        platform::ui().messageBox(this, fromUtf8(qhDigitally::Messages::kCaption),
                                  fromUtf8(qhDigitally::RefusalMessage(result.refusal)), icon,
                                  platform::MsgButtons::Ok);
        return;
    }
    edtResult->setText(QString::fromStdString(result.text));
    edtResult->setCursorPosition(0);
}
