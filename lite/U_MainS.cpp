/*
 * Builds and runs the lite main window: the constructor registers the stored resources, lays out
 * the input line, result field, decimals box, option rows and history memo, builds the menus from
 * the row table, then applies the skin and loads saved settings. An event filter on the input
 * line, the decimals box and the history routes keys and double-clicks to the recall, reshow and
 * take-back helpers, and it calculates when Enter is released. CurrentSettings and ApplySettings
 * map the controls to and from one WindowSettings record, which LoadSettings reads at start and
 * SaveSettings writes on close. ShownValue holds the value behind the result field, so a change of
 * decimals can format it again without a new calculation.
 */
#include "U_MainS.h"

#include "AppInfo.h"
#include "ClampingSpinBox.h"
#include "ClickLabel.h"
#include "IniFile.h"
#include "KeyboardRules.h"
#include "LiteCalculation.h"
#include "LiteSettings.h"
#include "MDParser10.h"
#include "SettingsValueForms.h"
#include "UiServices.h"
#include "WindowParts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {

// The window opens at the design size. The minimum is kept both by setMinimumSize and by
// FormResize.
const QSize kDesignSize(390, 500);
const QSize kMinimumSize(377, 400);
// edtExpression is 16 pixels narrower than its panel, edtResult 17.
constexpr int kExpressionAllowance = 16;
// Each allowance is split into the margins around its field: 16 gives 8 on each side of
// edtExpression, and 17 gives 8 on the left and 9 on the right of edtResult.
constexpr int kResultAllowance = 17;
const QColor kExpressionText(Qt::red);
const QColor kResultText(0, 128, 0);  // green
const QColor kHistoryText(128, 0, 0); // maroon
const QColor kFontDialogColor(Qt::black);
// The font dialog's first font pairs this size with kDesignFontName and black text. After that,
// FontDialogFont follows each choice made in the dialog.
constexpr int kFontDialogPointSize = 8; // the dialog's own first font
constexpr int kHistoryDesignPointSize = 11;
const QString kDesignFontName = QStringLiteral("MS Sans Serif");
// The lite edition's help page, beside the program or in the installed data folder.
const QString kHelpFileName = QStringLiteral("help.htm");

// Gives the widget an object name, so the program and the tests can find it.
QWidget* panel(QWidget* parent, const char* name) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* caption(QWidget* parent, const QString& text) {
    return new QLabel(text, parent);
}

// Every button is made with autoDefault off, in keeping with the rule at the end of BuildControls
// that no button is the default one.
QPushButton* button(QWidget* parent, const char* name, const QString& text) {
    auto* pushButton = new QPushButton(text, parent);
    pushButton->setObjectName(QLatin1String(name));
    pushButton->setAutoDefault(false);
    return pushButton;
}

// The one skin of the lite edition, stored in the program.
QString storedSkin() {
    // When the resource cannot be opened, an empty string comes back, and setStyleSheet then
    // applies no skin.
    QFile skin(QStringLiteral(":/lite/good.skn"));
    return skin.open(QIODevice::ReadOnly) ? QString::fromUtf8(skin.readAll()) : QString();
}

} // namespace

// Q_INIT_RESOURCE names a function of the global namespace.
static void initResources() {
    // Registers the resources compiled in as "lite", so that ":/lite/good.skn" can be opened. The
    // constructor calls this before FormCreate reads the skin.
    Q_INIT_RESOURCE(lite);
}

namespace lite {

TfrmMain::TfrmMain(const TProgramContext& context, QWidget* parent)
    : TMainWindowBase(context, kHelpFileName, parent), mdpCalc(std::make_unique<TMDParser>()),
      FontDialogFont(kDesignFontName, kFontDialogPointSize), FontDialogColor(kFontDialogColor) {
    initResources();
    setObjectName(QStringLiteral("frmMain"));
    resize(kDesignSize);
    // Controls come first because the menu rows and LoadSettings fill and read the members they
    // create. FormCreate runs last.
    BuildControls();
    BuildMenus();
    FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::FormCreate() {
    QCoreApplication::setApplicationName(kAppTitle);
    setWindowTitle(AppCaption() + QStringLiteral(" 简易版"));
    setWindowIcon(QIcon(QStringLiteral(":/common/icons/app.png")));
    setStyleSheet(storedSkin());
    setMinimumSize(kMinimumSize);
    CenterOnScreen(*this);
    // No about or donation window is attached at construction. A caller supplies them later
    // through SetCompanionWindows.
    SetCompanionWindows({});
    // Settings load after the controls exist and after centring, so a stored placement takes the
    // place of the centred position.
    LoadSettings();
}

void TfrmMain::BuildControls() {
    auto* client = panel(this, "pnlClient");
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(3);

    column->addWidget(caption(client, QStringLiteral("    请输入要计算的表达式：")));
    auto* expressionRow = new QHBoxLayout;
    pnlExpression = panel(client, "pnlExpression");
    edtExpression = new QLineEdit(pnlExpression);
    edtExpression->setObjectName(QStringLiteral("edtExpression"));
    // A long pasted text is kept whole: a cut text would be calculated.
    RemoveLengthLimit(*edtExpression);
    SetOwnColors(*edtExpression, Qt::white, kExpressionText);
    auto* expressionLayout = new QHBoxLayout(pnlExpression);
    expressionLayout->setContentsMargins(kExpressionAllowance / 2, 0, kExpressionAllowance / 2, 0);
    expressionLayout->addWidget(edtExpression);
    btnCalc = button(client, "btnCalc", QStringLiteral("计算"));
    expressionRow->addWidget(pnlExpression, 1);
    expressionRow->addWidget(btnCalc);
    expressionRow->addSpacing(8);
    column->addLayout(expressionRow);

    column->addWidget(caption(client, QStringLiteral("    计算结果：")));
    pnlResult = panel(client, "pnlResult");
    // The field starts at "0", the text it shows whenever there is no result. ShownValue starts
    // empty to match.
    edtResult = new QLineEdit(QStringLiteral("0"), pnlResult);
    edtResult->setObjectName(QStringLiteral("edtResult"));
    edtResult->setReadOnly(true);
    SetOwnColors(*edtResult, kResultBackground, kResultText);
    auto* resultLayout = new QHBoxLayout(pnlResult);
    resultLayout->setContentsMargins(kResultAllowance / 2, 0,
                                     kResultAllowance - kResultAllowance / 2, 0);
    resultLayout->addWidget(edtResult);
    column->addWidget(pnlResult);

    auto* decimalsRow = new QHBoxLayout;
    decimalsRow->addWidget(caption(client, QStringLiteral("    计算结果保留位数：")));
    setXsws = new ClampingSpinBox(client);
    setXsws->setObjectName(QStringLiteral("setXsws"));
    // Decimals range from 0 to 8 and start at 2 until ApplySettings sets a stored value.
    setXsws->setRange(0, 8);
    setXsws->setValue(2);
    QPalette blue = setXsws->palette();
    blue.setColor(QPalette::Text, Qt::blue);
    setXsws->setPalette(blue);
    decimalsRow->addWidget(setXsws);
    decimalsRow->addWidget(caption(client, QStringLiteral("位小数")));
    decimalsRow->addStretch(1);
    column->addLayout(decimalsRow);

    auto* options = panel(client, "pnlOptions");
    auto* optionColumn = new QVBoxLayout(options);
    optionColumn->setContentsMargins(12, 0, 8, 0);
    optionColumn->setSpacing(0);
    // Each option is a box plus a label whose click toggles it. The checked states given here
    // stand until ApplySettings sets them from a settings file.
    chkClearInputAndResult = AddOption(options, "chkClearInputAndResult", "pnlClearInputAndResult",
                                       QStringLiteral("计算后清空表达式和计算结果"), false,
                                       &TfrmMain::pnlClearInputAndResultClick);
    chkAutoAdd =
        AddOption(options, "chkAutoAdd", "pnlAutoAddLabel",
                  QStringLiteral("自动添加算式到历史记录"), true, &TfrmMain::pnlAutoAddLabelClick);
    chkAutoCopy =
        AddOption(options, "chkAutoCopy", "pnlAutoCopyLabel", QStringLiteral("自动复制计算结果"),
                  true, &TfrmMain::pnlAutoCopyLabelClick);
    chkFiltrateComma = AddOption(options, "chkFiltrateComma", "pnlFiltrateCommaLabel",
                                 QStringLiteral("自动过滤逗号【，】符号"), false,
                                 &TfrmMain::pnlFiltrateCommaLabelClick);
    chkKeepSpace = AddOption(options, "chkKeepSpace", "pnlKeepSpace",
                             QStringLiteral("历史记录的算式, 等号两侧保留一个空格"), false,
                             &TfrmMain::pnlKeepSpaceClick);
    column->addWidget(options);

    auto* historyRow = new QHBoxLayout;
    historyRow->addWidget(caption(client, QStringLiteral("    计算历史记录")), 1);
    btnFont = button(client, "btnFont", QStringLiteral("字体"));
    btnSaveas = button(client, "btnSaveas", QStringLiteral("保存"));
    btnClear = button(client, "btnClear", QStringLiteral("清空"));
    for (QPushButton* historyButton : {btnFont, btnSaveas, btnClear})
        historyRow->addWidget(historyButton);
    historyRow->addSpacing(8);
    column->addLayout(historyRow);

    // The history never wraps, so each calculation stays one text block. Enter and a double-click
    // take a whole block as one history line.
    memHistory = new QPlainTextEdit(client);
    memHistory->setObjectName(QStringLiteral("memHistory"));
    memHistory->setReadOnly(true);
    memHistory->setLineWrapMode(QPlainTextEdit::NoWrap);
    memHistory->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memHistory->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont historyFont = memHistory->font();
    historyFont.setFamily(kDesignFontName);
    historyFont.setPointSize(kHistoryDesignPointSize);
    memHistory->setFont(historyFont);
    SetHistoryColors(Qt::white, kHistoryText);
    column->addWidget(memHistory, 1);
    setCentralWidget(client);

    // Qt calls slots in the order they were connected, so the calculation finishes before focus
    // returns to the input line. The same holds for Clear's confirmation.
    connect(btnCalc, &QPushButton::clicked, this, &TfrmMain::btnCalcClick);
    connect(btnCalc, &QPushButton::clicked, this, &TfrmMain::ReturnToInput);
    connect(btnFont, &QPushButton::clicked, this, &TfrmMain::btnFontClick);
    connect(btnSaveas, &QPushButton::clicked, this, &TfrmMain::btnSaveasClick);
    connect(btnClear, &QPushButton::clicked, this, &TfrmMain::btnClearClick);
    connect(btnClear, &QPushButton::clicked, this, &TfrmMain::ReturnToInput);
    // The viewport is watched apart from the memo because mouse events on a plain text edit arrive
    // at its viewport.
    for (QObject* watched :
         {static_cast<QObject*>(edtExpression), static_cast<QObject*>(setXsws),
          static_cast<QObject*>(memHistory), static_cast<QObject*>(memHistory->viewport())})
        watched->installEventFilter(this);
    // Enter in the input line calculates when the key is released (the
    // calculation's own rule), so no button is the default one.
    SetDefaultButton(*this, nullptr);
    MarkFocus(*memHistory);
}

// Adds one option row to parent's layout, which must be the QVBoxLayout the static_cast takes it
// for. The box is returned so the caller can keep it.
QCheckBox* TfrmMain::AddOption(QWidget* parent, const char* boxName, const char* labelName,
                               const QString& text, bool checked, void (TfrmMain::*labelClick)()) {
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(boxName));
    box->setChecked(checked);
    auto* label = new TClickLabel(text, parent);
    label->setObjectName(QLatin1String(labelName));
    connect(label, &TClickLabel::clicked, this, labelClick);
    row->addWidget(box);
    row->addWidget(label, 1);
    static_cast<QVBoxLayout*>(parent->layout())->addLayout(row);
    return box;
}

void TfrmMain::BuildMenus() {
    // BuildMenuBar turns the rows into menus and actions and stores them in the members the rows
    // name, such as mmiRootFile and mmiSaveas.
    BuildMenuBar(*this, *menuBar(), MenuRows());
}

void TfrmMain::SetCompanionWindows(const TCompanionWindows& windows) {
    SetAboutAndDonate(windows.frmAbout, windows.frmDonate);
}

// ---- window ----

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

// Keeps the window at least the minimum size even if a resize gets past setMinimumSize: 300 by 450
// becomes 377 by 450.
void TfrmMain::FormResize() {
    if (width() < kMinimumSize.width() || height() < kMinimumSize.height())
        resize(qMax(width(), kMinimumSize.width()), qMax(height(), kMinimumSize.height()));
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    // Settings are written on every close, and the close always goes ahead, even when the write
    // fails and a warning is shown.
    SaveSettings();
    event->accept();
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    // keyEvent is read only when keyPress or enterPress is true, so other event types never use
    // the cast.
    const auto* keyEvent = static_cast<const QKeyEvent*>(event);
    const bool keyPress = event->type() == QEvent::KeyPress;
    const bool enterPress =
        keyPress && (keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter);
    // Up, Down and Escape in the input line are consumed here. For Enter, InputKeyPress returns
    // false, so the key reaches the release logic further down.
    if (watched == edtExpression && keyPress && InputKeyPress(*keyEvent))
        return true;
    if (watched == setXsws && enterPress)
        ReshowResult(); // and the box takes the key as well
    if (watched == memHistory && enterPress) {
        // Enter in the history is swallowed, and the line under the text cursor is taken.
        TakeHistoryLine(memHistory->textCursor().block().text());
        return true;
    }
    if (watched == memHistory->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        // The block under the double-click point is taken, not the one at the text cursor, which
        // may still be elsewhere.
        const QPoint at = static_cast<const QMouseEvent*>(event)->position().toPoint();
        TakeHistoryLine(memHistory->cursorForPosition(at).block().text());
        return true;
    }
    if (watched == edtExpression &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Auto-repeats are ignored, so holding Enter calculates once. The calculation runs only on
        // a release that follows a press seen here, so an Enter pressed in another control and
        // released in the input line does nothing.
        if (enter && !key->isAutoRepeat()) {
            if (event->type() == QEvent::KeyPress) {
                EnterPressedInExpression = true;
            } else if (EnterPressedInExpression) {
                EnterPressedInExpression = false;
                edtExpressionKeyUp();
            }
        }
    }
    // Every event that was not consumed above, including Enter in the decimals box, goes on to the
    // base filter.
    return QMainWindow::eventFilter(watched, event);
}

// ---- keyboard ----

bool TfrmMain::InputKeyPress(const QKeyEvent& key) {
    // Any modifier other than the keypad flag leaves the key to the line edit: Shift+Up recalls
    // nothing.
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Up:
        RecallOlderExpression();
        return true;
    case Qt::Key_Down:
        RecallNewerExpression();
        return true;
    case Qt::Key_Escape:
        ClearInput();
        return true;
    default:
        return false;
    }
}

void TfrmMain::ReturnToInput() {
    edtExpression->setFocus(Qt::OtherFocusReason);
}

void TfrmMain::RecallOlderExpression() {
    // The current text goes along with the request. The line changes only when Recall returns an
    // expression.
    if (const auto older = Recall.Older(edtExpression->text()))
        edtExpression->setText(*older);
}

void TfrmMain::RecallNewerExpression() {
    if (const auto newer = Recall.Newer())
        edtExpression->setText(*newer);
}

void TfrmMain::ClearInput() {
    edtExpression->clear();
    // Clearing also resets Recall, as taking a history line does.
    Recall.Reset();
}

void TfrmMain::ReshowResult() {
    // With no value behind the field (invalid, cleared or not yet calculated), Enter in the
    // decimals box leaves "0" alone. A value of 0.285 shown as 0.29 with 2 decimals becomes 0.3
    // when the box is set to 1.
    if (ShownValue)
        edtResult->setText(LiteResultText(*ShownValue, setXsws->shownValue()));
}

void TfrmMain::TakeHistoryLine(const QString& line) {
    const QString expression = ExpressionOfHistoryLine(line);
    // A line whose expression comes out empty, such as a blank line, changes nothing and leaves
    // focus where it is.
    if (expression.isEmpty())
        return;
    edtExpression->setText(expression);
    Recall.Reset();
    ReturnToInput();
}

void TfrmMain::SetHistoryColors(const QColor& background, const QColor& text) {
    SetOwnColors(*memHistory, background, text);
}

// ---- options ----

void TfrmMain::pnlClearInputAndResultClick() {
    chkClearInputAndResult->toggle();
}

void TfrmMain::pnlAutoAddLabelClick() {
    chkAutoAdd->toggle();
}

void TfrmMain::pnlAutoCopyLabelClick() {
    chkAutoCopy->toggle();
}

void TfrmMain::pnlFiltrateCommaLabelClick() {
    chkFiltrateComma->toggle();
}

void TfrmMain::pnlKeepSpaceClick() {
    chkKeepSpace->toggle();
}

// ---- settings ----

WindowSettings TfrmMain::CurrentSettings() const {
    WindowSettings settings;
    settings.maximized = isMaximized();
    settings.placement = MainWindowPlacement(*this);
    // The colours are the memo's Base and Text palette entries, the ones SetHistoryColors sets.
    settings.background = memHistory->palette().color(QPalette::Base);
    settings.text = memHistory->palette().color(QPalette::Text);
    settings.font = memHistory->font();
    settings.decimals = setXsws->shownValue();
    settings.clearInputAndResult = chkClearInputAndResult->isChecked();
    settings.autoAdd = chkAutoAdd->isChecked();
    settings.autoCopy = chkAutoCopy->isChecked();
    settings.filtrateComma = chkFiltrateComma->isChecked();
    settings.keepSpace = chkKeepSpace->isChecked();
    return settings;
}

void TfrmMain::ApplySettings(const WindowSettings& settings) {
    PlaceMainWindow(*this, settings.placement, settings.maximized);
    SetHistoryColors(settings.background, settings.text);
    memHistory->setFont(settings.font);
    setXsws->setValue(settings.decimals);
    chkClearInputAndResult->setChecked(settings.clearInputAndResult);
    chkAutoAdd->setChecked(settings.autoAdd);
    chkAutoCopy->setChecked(settings.autoCopy);
    chkFiltrateComma->setChecked(settings.filtrateComma);
    chkKeepSpace->setChecked(settings.keepSpace);
}

void TfrmMain::LoadSettings() {
    // Without a settings path, or with no file at that path yet, the design values stay and no
    // warning appears.
    if (Context.settingsFile.isEmpty() || !QFileInfo::exists(Context.settingsFile))
        return;
    const TIniFile ini(Context.settingsFile);
    // Reading starts from the controls' present state, so whatever the read leaves unset keeps its
    // current value.
    WindowSettings settings = CurrentSettings();
    const QString error =
        ReadWindowSettings(ini, kLiteSettingsSection, LiteSettingsKeys(), settings);
    // What was read is applied before any warning, so a partly failed read still takes effect.
    ApplySettings(settings);
    if (!error.isEmpty())
        platform::ui().messageBox(this, kAppTitle, SettingsReadFailure(error),
                                  platform::MsgIcon::Warning, platform::MsgButtons::Ok);
}

void TfrmMain::SaveSettings() {
    if (Context.settingsFile.isEmpty())
        return;
    // A write failure arrives as EIniFileError and becomes a warning, so closing is never blocked.
    try {
        TIniFile ini(Context.settingsFile);
        WriteWindowSettings(ini, kLiteSettingsSection, LiteSettingsKeys(), CurrentSettings());
        ini.UpdateFile();
    } catch (const EIniFileError& error) {
        platform::ui().messageBox(this, kAppTitle,
                                  SettingsWriteFailure(QString::fromUtf8(error.what())),
                                  platform::MsgIcon::Warning, platform::MsgButtons::Ok);
    }
}

} // namespace lite
