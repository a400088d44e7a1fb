/*
 * Builds the long-integer calculator: two digit-only operand boxes, a row of radio buttons made
 * from operatorRows, a calculate button and a result box. operatorRows ties each radio button's
 * member pointer to its name, its caption and the qhLongIntCalc routine it selects, so creating,
 * laying out and choosing the routine all loop over one table. A click turns both boxes' UTF-16
 * text into operand strings, has qhLongIntCalc check for a missing operand, and otherwise shows
 * the result of the checked routine.
 */
#include "U_ToolLongIntCalc.h"

#include "KeyboardRules.h"
#include "ToolWindowSupport.h"
#include "UiServices.h"
#include "WindowParts.h"
#include "qhLongIntCalc.h"
#include "qhLongIntCalcInput.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString kCaption = QStringLiteral("无限位整数四则运算");

// The box's text as the UTF-16 code units the operand reading takes.
std::u16string_view utf16Of(const QString& text) {
    // The view borrows the QString's buffer. In btnCalculateClick the temporary text() lives until
    // the end of the full expression, so the view stays valid while OperandFromUtf16 reads it.
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

bool passesDigitFilter(QChar key) {
    // Only the ten digits and backspace pass, so signs and points cannot be typed.
    return (key >= u'0' && key <= u'9') || key == u'\b';
}

} // namespace

// The order here is the order of the buttons on screen; the first row is also the fallback in
// checkedRoutine.
const TfrmToolLongIntCalc::OperatorRow TfrmToolLongIntCalc::operatorRows[] = {
    {&TfrmToolLongIntCalc::radAdd, "radAdd", "加法", qhLongIntCalc::LongAdd},
    {&TfrmToolLongIntCalc::radSub, "radSub", "减法", qhLongIntCalc::LongSub},
    {&TfrmToolLongIntCalc::radMul, "radMul", "乘法", qhLongIntCalc::LongMul},
    {&TfrmToolLongIntCalc::radDiv, "radDiv", "除法", qhLongIntCalc::LongDivToOperandLength},
};

TfrmToolLongIntCalc::TfrmToolLongIntCalc(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmToolLongIntCalc"));
    setFont(ArialFont(12));
    createControls();
    layOutControls();
    SetDefaultButton(*this, btnCalculate);
    SetUpToolWindow(*this, kCaption, QSize(500, 252));
}

void TfrmToolLongIntCalc::createControls() {
    auto makeInput = [this](const char* name) {
        // Both boxes start at 1, so a click works before anything is typed.
        auto* box = new QLineEdit(QStringLiteral("1"), this);
        box->setObjectName(QString::fromLatin1(name));
        RemoveLengthLimit(*box);
        // Characters composed by an input method would bypass the key filter.
        box->setAttribute(Qt::WA_InputMethodEnabled, false);
        // The window filters this box's key presses itself, in eventFilter.
        box->installEventFilter(this);
        return box;
    };
    edtNum1 = makeInput("edtNum1");
    edtNum2 = makeInput("edtNum2");

    operatorPanel = new QWidget(this);
    operatorPanel->setObjectName(QStringLiteral("pnlOperator"));
    for (const OperatorRow& row : operatorRows) {
        auto* radio = new QRadioButton(QString::fromUtf8(row.caption), operatorPanel);
        radio->setObjectName(QString::fromLatin1(row.objectName));
        // Sets the member the row points to, which is how radAdd, radSub, radMul and radDiv get
        // their values.
        this->*row.button = radio;
    }
    // radAdd is only set by the loop above, so this line must come after it.
    radAdd->setChecked(true);

    btnCalculate = new QPushButton(QStringLiteral("计算"), this);
    btnCalculate->setObjectName(QStringLiteral("btnCalculate"));
    connect(btnCalculate, &QPushButton::clicked, this, &TfrmToolLongIntCalc::btnCalculateClick);

    edtResult = new QLineEdit(this);
    edtResult->setObjectName(QStringLiteral("edtResult"));
    SetUpResultBox(*edtResult);
}

void TfrmToolLongIntCalc::layOutControls() {
    auto* operators = new QHBoxLayout(operatorPanel);
    operators->setContentsMargins(0, 0, 0, 0);
    for (const OperatorRow& row : operatorRows)
        operators->addWidget(this->*row.button);
    operators->addStretch();

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setVerticalSpacing(12);
    // Each caption is the buddy label of its field, so its shortcut moves focus there.
    auto addRow = [this, grid](int row, const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, this);
        label->setBuddy(field);
        grid->addWidget(label, row, 0);
        grid->addWidget(field, row, 1);
    };
    addRow(0, QStringLiteral("整数一:"), edtNum1);
    addRow(1, QStringLiteral("运算符:"), operatorPanel);
    addRow(2, QStringLiteral("整数二:"), edtNum2);
    grid->addWidget(btnCalculate, 3, 1, Qt::AlignRight);
    addRow(4, QStringLiteral("计算结果:"), edtResult);
    // An empty stretching row under the last one keeps the rows at the top when the window is
    // taller.
    grid->setRowStretch(5, 1);
}

bool TfrmToolLongIntCalc::operandsPresent(std::string_view first, std::string_view second) {
    // An empty message means both operands are present.
    const std::string_view missing = qhLongIntCalc::MissingOperandMessage(first, second);
    if (missing.empty())
        return true;
    platform::ui().messageBox(this, kCaption, QString::fromUtf8(missing),
                              platform::MsgIcon::Warning, platform::MsgButtons::Ok);
    return false;
}

TfrmToolLongIntCalc::Routine TfrmToolLongIntCalc::checkedRoutine() const {
    for (const OperatorRow& row : operatorRows)
        if ((this->*row.button)->isChecked())
            return row.routine;
    // When no button is checked, addition, the routine of the first row, is used.
    return operatorRows[0].routine;
}

void TfrmToolLongIntCalc::btnCalculateClick() {
    const std::string first = qhLongIntCalc::OperandFromUtf16(utf16Of(edtNum1->text()));
    const std::string second = qhLongIntCalc::OperandFromUtf16(utf16Of(edtNum2->text()));
    if (!operandsPresent(first, second))
        return;
    // Calls the routine of the checked button with both operand strings and shows what it returns.
    edtResult->setText(QString::fromStdString(checkedRoutine()(first, second)));
    edtResult->setCursorPosition(0);
}

void TfrmToolLongIntCalc::edtNum1KeyPress(QChar& key) {
    // A non-digit becomes the null character, which tells DiscardedByKeyFilter to discard the key
    // press.
    if (!passesDigitFilter(key))
        key = QChar();
}

void TfrmToolLongIntCalc::edtNum2KeyPress(QChar& key) {
    if (!passesDigitFilter(key))
        key = QChar();
}

// Each operand box runs its own key-press routine; every other event goes to the base class.
bool TfrmToolLongIntCalc::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edtNum1 &&
        DiscardedByKeyFilter(*event, [this](QChar& key) { edtNum1KeyPress(key); }))
        return true;
    if (watched == edtNum2 &&
        DiscardedByKeyFilter(*event, [this](QChar& key) { edtNum2KeyPress(key); }))
        return true;
    return QWidget::eventFilter(watched, event);
}
