#include "U_ToolMeasurementConvert.h"

#include "ToolWindowSupport.h"
#include "WindowParts.h"
#include "qhMeasurement.h"

#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

TfrmToolMeasurementConvert::TfrmToolMeasurementConvert(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmToolMeasurementConvert"));
    setFont(ArialFont(12));
    FormCreate();
    layOutControls();
    SetUpToolWindow(*this, QStringLiteral("度量转换"), QSize(500, 205));
}

void TfrmToolMeasurementConvert::FormCreate() {
    edtNumber = new QLineEdit(QStringLiteral("1"), this);
    edtNumber->setObjectName(QStringLiteral("edtNumber"));
    RemoveLengthLimit(*edtNumber);
    // Characters composed by an input method would bypass the key filter.
    edtNumber->setAttribute(Qt::WA_InputMethodEnabled, false);
    edtNumber->installEventFilter(this);

    drpType = new QComboBox(this);
    drpType->setObjectName(QStringLiteral("drpType"));
    drpType->setEditable(false);
    for (const qhMeasurement::MeasConvType& conversion : qhMeasurement::kConversions)
        drpType->addItem(QString::fromUtf8(conversion.Title.data(),
                                           static_cast<qsizetype>(conversion.Title.size())));
    drpType->setMaxVisibleItems(16);
    drpType->setCurrentIndex(0);

    btnConvert = new QPushButton(QStringLiteral("转换"), this);
    btnConvert->setObjectName(QStringLiteral("btnConvert"));
    connect(btnConvert, &QPushButton::clicked, this,
            &TfrmToolMeasurementConvert::btnConvertClick);

    edtResult = new QLineEdit(this);
    edtResult->setObjectName(QStringLiteral("edtResult"));
    SetUpResultBox(*edtResult);
}

void TfrmToolMeasurementConvert::layOutControls() {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(24, 20, 24, 20);
    grid->setVerticalSpacing(12);
    auto addRow = [this, grid](int row, const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
    };
    addRow(0, QStringLiteral("转换数字:"), edtNumber);
    addRow(1, QStringLiteral("运算类型:"), drpType);
    grid->addWidget(btnConvert, 2, 1, Qt::AlignRight);
    addRow(3, QStringLiteral("转换结果:"), edtResult);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(4, 1);
}

void TfrmToolMeasurementConvert::btnConvertClick() {
    const auto index = static_cast<std::size_t>(std::max(0, drpType->currentIndex()));
    const QByteArray number = edtNumber->text().toUtf8();
    const qhMeasurement::ConversionResult result = qhMeasurement::ConvertMeasurement(
        index, std::string_view(number.constData(), static_cast<std::size_t>(number.size())));
    if (!result.error.empty()) {
        ShowStandardError(this, QString::fromStdString(result.error));
        return;
    }
    edtResult->setText(QString::fromStdString(result.text));
    edtResult->setCursorPosition(0);
}

void TfrmToolMeasurementConvert::edtNumberKeyPress(QChar& key) {
    if (!qhMeasurement::PassesNumberKey(key.unicode()))
        key = QChar();
}

bool TfrmToolMeasurementConvert::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edtNumber || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (!TypesCharacters(*keyEvent))
        return false;
    for (QChar key : keyEvent->text()) {
        edtNumberKeyPress(key);
        if (key.isNull())
            return true; // discarded before it reaches the box
    }
    return false;
}
