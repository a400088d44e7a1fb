/*
 * Builds a window that shows a count for N items available and M taken, laid out like a formula.
 * The constructor creates the spin boxes, button and result box before the grid places them, then
 * sets the default button and the window chrome. Clicking the button warns when M exceeds N, calls
 * the count routine the derived window passed in with N first, and shows its text in the result
 * box from the start.
 */
#include "ToolFormulaWindow.h"

#include "ClampingSpinBox.h"
#include "KeyboardRules.h"
#include "UiServices.h"
#include "WindowParts.h"
#include "qhLongIntCalcInput.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {

struct SpinSetup {
    const char* objectName;
    int initial;
};
constexpr SpinSetup kSpinM{"setM", 6};
constexpr SpinSetup kSpinN{"setN", 33};

QLabel* bigLabel(const QString& text, int pixelSize, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(ArialFont(pixelSize));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

ToolFormulaWindow::ToolFormulaWindow(QWidget* parent, const QString& objectName,
                                     const QString& caption, const QString& letter,
                                     const QStringList& notes, CountRoutine count)
    : QWidget(parent), count(count) {
    setObjectName(objectName);
    setFont(ArialFont(12));
    // The controls must exist before layOutControls places them and before btnCalculate becomes
    // the default button.
    createControls();
    layOutControls(letter, notes);
    SetDefaultButton(*this, btnCalculate);
    SetUpToolWindow(*this, caption);
}

void ToolFormulaWindow::createControls() {
    auto makeSpin = [this](const SpinSetup& setup) {
        auto* spin = new ClampingSpinBox(this);
        spin->setObjectName(QString::fromLatin1(setup.objectName));
        spin->setRange(qhLongIntCalc::kSmallestCount, qhLongIntCalc::kLargestCount);
        spin->setValue(setup.initial);
        return spin;
    };
    setM = makeSpin(kSpinM);
    setN = makeSpin(kSpinN);

    btnCalculate = new QPushButton(QStringLiteral("计算"), this);
    btnCalculate->setObjectName(QStringLiteral("btnCalculate"));
    connect(btnCalculate, &QPushButton::clicked, this, &ToolFormulaWindow::btnCalculateClick);

    edtResult = new QLineEdit(this);
    edtResult->setObjectName(QStringLiteral("edtResult"));
    SetUpResultBox(*edtResult);
    edtResult->setFont(ArialFont(32));
    edtResult->setFixedSize(249, 44);
}

void ToolFormulaWindow::layOutControls(const QString& letter, const QStringList& notes) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 12, 16, 12);
    // The letter spans the M and N rows in column 0, as do the "=" in column 3 and the result box
    // in column 4.
    grid->addWidget(bigLabel(letter, 80, this), 0, 0, 2, 1);
    auto addSpinRow = [this, grid](int row, const QString& caption, QSpinBox* spin) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(spin);
        grid->addWidget(label, row, 1, Qt::AlignRight);
        grid->addWidget(spin, row, 2);
    };
    addSpinRow(0, QStringLiteral("M="), setM);
    addSpinRow(1, QStringLiteral("N="), setN);
    grid->addWidget(bigLabel(QStringLiteral("="), 60, this), 0, 3, 2, 1);
    grid->addWidget(edtResult, 0, 4, 2, 1, Qt::AlignVCenter);
    grid->addWidget(btnCalculate, 2, 4, Qt::AlignHCenter);
    // Each note takes one full-width row below the button row, starting at row 3.
    int row = 3;
    for (const QString& note : notes)
        grid->addWidget(new QLabel(note, this), row++, 0, 1, 5);
}

void ToolFormulaWindow::btnCalculateClick() {
    warnWhenMExceedsN();
    // The routine takes N before M, and the calculation runs even after the warning.
    edtResult->setText(QString::fromStdString(count(setN->value(), setM->value())));
    // Showing from the first character keeps the leading digits of a long result visible.
    edtResult->setCursorPosition(0);
}

void ToolFormulaWindow::warnWhenMExceedsN() {
    // Returns quietly unless the calculator reports that M exceeds N.
    if (!qhLongIntCalc::TakesMoreThanAvailable(setN->value(), setM->value()))
        return;
    platform::ui().messageBox(this, QStringLiteral("消息"),
                              QString::fromUtf8(qhLongIntCalc::Messages::kTakenAtMostAvailable),
                              platform::MsgIcon::Warning, platform::MsgButtons::Ok);
}
