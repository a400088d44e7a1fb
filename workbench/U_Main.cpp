/*
 * Builds and lays out the main window: the editor, a hidden scratch editor, the bottom result row
 * and the status bar, then the menus, the search dialogs and the rest of start-up in FormCreate.
 * The editor's signals feed retTextChange and the label refreshers, which keep the row/column and
 * whole-text/selection labels current and reset the result after each edit. An event filter on the
 * editor's viewport sends file drops to the window. A filter on the input fields hands keys bound
 * to actions over to those actions. FormResize keeps the result field's width and the minimum
 * client size in step with the window.
 */
#include "U_Main.h"

#include "AppInfo.h"
#include "ClampingSpinBox.h"
#include "ClickLabel.h"
#include "FindReplaceDialogs.h"
#include "KeyboardRules.h"
#include "MDParser10.h"
#include "PlainRichEdit.h"
#include "QhcDocument.h"
#include "SheetCalculation.h"
#include "TextRules.h"
#include "UiServices.h"
#include "WindowParts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Both the start-up size and the width the result field's design geometry is computed from in
// BuildBottomPanel.
const QSize kDesignSize(640, 480);
// The full edition's help page, beside the program or in the installed data folder.
const QString kHelpPageName = QStringLiteral("qhcalc-help.htm");
const QSize kMinimumClientSize(640, 320);
constexpr int kBottomHeight = 61;
constexpr int kBottomLeftWidth = 140;
constexpr int kBottomCenterWidth = 242;
constexpr int kResultWidthAllowance = 322; // edtResult = pnlBottomClient width - this
constexpr int kStatusPanelWidth = 300;
const QColor kCalcTypeColor(187, 0, 0);   // dark red
const QColor kEditorTextColor(0, 0, 128); // navy

QWidget* panel(QWidget* parent, const char* name) {
    auto* widget = new QWidget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

QLabel* caption(QWidget* parent, const QString& text, QRect geometry) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(geometry);
    return label;
}

// The design font; the desktop's substitute stands in where it is not installed.
QFont editorDesignFont(const QFont& base) {
    QFont font = base;
    font.setFamily(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(19);
    font.setBold(true);
    return font;
}

} // namespace

// Q_INIT_RESOURCE names a function of the global namespace.
static void initResources() {
    Q_INIT_RESOURCE(qhcalc);
}

namespace workbench {

TfrmMain::TfrmMain(const TProgramContext& context, QWidget* parent)
    : TMainWindowBase(context, kHelpPageName, parent), DocumentKey(qhc::kDefaultDocumentKey),
      mdpCalc(std::make_unique<TMDParser>()) {
    // Registers the qhcalc resources before FormCreate loads the window icon from them.
    initResources();
    setObjectName(QStringLiteral("frmMain"));
    resize(kDesignSize);

    retText = new TPlainRichEdit(this);
    retText->setObjectName(QStringLiteral("retText"));
    retText->setFont(editorDesignFont(retText->font()));
    SetOwnColors(*retText, retText->palette().color(QPalette::Base), kEditorTextColor);

    retSelect = new TPlainRichEdit(this);
    retSelect->setObjectName(QStringLiteral("retSelect"));
    retSelect->hide();

    // Must run before the layout below, which adds the pnlBottom this creates.
    BuildBottomPanel();

    auto* central = panel(this, "pnlClient");
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(retText, 1);
    column->addWidget(pnlBottom);
    setCentralWidget(central);

    stbStatus = new QStatusBar(this);
    stbStatus->setObjectName(QStringLiteral("stbStatus"));
    stbStatusPanel = new QLabel(QStringLiteral("文件: 无"), stbStatus);
    stbStatusPanel->setObjectName(QStringLiteral("stbStatusPanel"));
    stbStatusPanel->setFixedWidth(kStatusPanelWidth);
    stbStatus->addWidget(stbStatusPanel);
    setStatusBar(stbStatus);

    // Menus come before FormCreate, whose SetModified call enables or disables mmiSave.
    BuildMenusAndToolbar();
    BuildSearchDialogs();
    FormCreate();
}

TfrmMain::~TfrmMain() = default;

void TfrmMain::FormCreate() {
    IgnoreNextChange = true;
    CurrentFile.clear();
    CalcType = 0;
    SetModified(false); // Save waits for the first change
    QCoreApplication::setApplicationName(kAppTitle);
    setWindowTitle(AppCaption());
    setWindowIcon(QIcon(QStringLiteral(":/common/icons/app.png")));
    BuildSkinMenu();
    LoadSettings();

    // The connections come after the flag is set and before setPlainText below. If that call came
    // first, its notification would be lost and the flag would instead swallow the user's first
    // edit and its Modified mark.
    connect(retText, &QPlainTextEdit::textChanged, this, &TfrmMain::retTextChange);
    connect(retText, &TPlainRichEdit::keyTyped, this, &TfrmMain::retTextKeyPress);
    connect(retText, &TPlainRichEdit::keyReleased, this, &TfrmMain::retTextKeyUp);
    connect(retText, &TPlainRichEdit::mouseReleased, this, &TfrmMain::retTextMouseUp);
    // Loading the editor's (empty) design text raises the one change
    // notification of the window's set-up, which IgnoreNextChange swallows.
    retText->setPlainText(QString());

    // The casts give the braced list one element type, so the range-for can deduce it.
    for (QWidget* field : {static_cast<QWidget*>(retText), static_cast<QWidget*>(edtResult),
                           static_cast<QWidget*>(setXsws)})
        LetMenuShortcutsWin(field);
    // Tab types a tab in the sheet; Ctrl+Tab leaves it, and Tab from the result
    // field comes back to it.
    LetCtrlTabLeave(*retText);
    MarkFocus(*retText);
    SetFocusChain({retText, setXsws, chkAutoCopy, edtResult});
    SetCompanionWindows({}); // their commands wait for the windows

    CheckFileTypeAssociation();
    // Dropped files: the window takes them, also where they land on the editor.
    setAcceptDrops(true);
    // The editor's viewport, not the editor itself, receives the drag events, so the filter sits
    // there; see eventFilter.
    retText->viewport()->installEventFilter(this);
    OpenCommandLineDocument();
    // kMinimumClientSize is the area under the menu bar, so the bar's height is added: with a
    // 22-pixel bar the window cannot shrink below 640 by 342.
    setMinimumSize(kMinimumClientSize.width(),
                   kMinimumClientSize.height() + menuBar()->sizeHint().height());
}

void TfrmMain::BuildBottomPanel() {
    // A fixed-height strip. The left panel keeps 140 pixels and pnlBottomClient takes the rest.
    // Inside it, pnlBottomCenter keeps 242 while pnlBottomRight stretches.
    pnlBottom = panel(this, "pnlBottom");
    pnlBottom->setFixedHeight(kBottomHeight);
    pnlBottomLeft = panel(pnlBottom, "pnlBottomLeft");
    pnlBottomLeft->setFixedWidth(kBottomLeftWidth);
    pnlBottomClient = panel(pnlBottom, "pnlBottomClient");
    pnlBottomCenter = panel(pnlBottomClient, "pnlBottomCenter");
    pnlBottomCenter->setFixedWidth(kBottomCenterWidth);
    pnlBottomRight = panel(pnlBottomClient, "pnlBottomRight");

    auto* row = new QHBoxLayout(pnlBottom);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(pnlBottomLeft);
    row->addWidget(pnlBottomClient, 1);
    auto* clientRow = new QHBoxLayout(pnlBottomClient);
    clientRow->setContentsMargins(0, 0, 0, 0);
    clientRow->setSpacing(0);
    clientRow->addWidget(pnlBottomCenter);
    clientRow->addWidget(pnlBottomRight, 1);

    pnlCalcTypeLabel = caption(pnlBottomLeft, QStringLiteral("[全文]"), {8, 6, 128, 22});
    pnlCalcTypeLabel->setObjectName(QStringLiteral("pnlCalcTypeLabel"));
    SetOwnTextColor(*pnlCalcTypeLabel, kCalcTypeColor);
    pnlRowColumnLabel = caption(pnlBottomLeft, QStringLiteral("行:1  列:1"), {8, 32, 128, 22});
    pnlRowColumnLabel->setObjectName(QStringLiteral("pnlRowColumnLabel"));

    caption(pnlBottomCenter, QStringLiteral("计算结果保留位数："), {4, 6, 124, 24});
    setXsws = new ClampingSpinBox(pnlBottomCenter);
    setXsws->setObjectName(QStringLiteral("setXsws"));
    // 0 to 8 decimal places for the result, 3 by default.
    setXsws->setRange(0, 8);
    setXsws->setValue(3);
    setXsws->setGeometry(128, 5, 56, 24);
    QFont blue15 = setXsws->font();
    blue15.setPixelSize(15);
    setXsws->setFont(blue15);
    QPalette blue = setXsws->palette();
    blue.setColor(QPalette::Text, Qt::blue);
    setXsws->setPalette(blue);
    caption(pnlBottomCenter, QStringLiteral("位小数"), {188, 6, 52, 24});

    chkAutoCopy = new QCheckBox(pnlBottomCenter);
    chkAutoCopy->setObjectName(QStringLiteral("chkAutoCopy"));
    chkAutoCopy->setChecked(true);
    chkAutoCopy->setGeometry(4, 34, 20, 22);
    // Clicking the label beside the 20-pixel checkbox toggles it, through pnlAutoCopyLabelClick.
    pnlAutoCopyLabel = new TClickLabel(QStringLiteral("自动复制计算结果"), pnlBottomCenter);
    pnlAutoCopyLabel->setObjectName(QStringLiteral("pnlAutoCopyLabel"));
    pnlAutoCopyLabel->setGeometry(24, 34, 150, 22);
    connect(pnlAutoCopyLabel, &TClickLabel::clicked, this, &TfrmMain::pnlAutoCopyLabelClick);

    caption(pnlBottomRight, QStringLiteral("计算结果:"), {6, 18, 64, 24});
    edtResult = new QLineEdit(QStringLiteral("0"), pnlBottomRight);
    edtResult->setObjectName(QStringLiteral("edtResult"));
    QFont redBold = edtResult->font();
    redBold.setBold(true);
    edtResult->setFont(redBold);
    ApplyResultColors(*edtResult, Qt::red);
    // At the design width this is 640 - 140 - 322 = 178 pixels; FormResize repeats the sum for the
    // live width.
    edtResult->setGeometry(70, 16, kDesignSize.width() - kBottomLeftWidth - kResultWidthAllowance,
                           28);
}

void TfrmMain::BuildSearchDialogs() {
    // Both dialogs' Find Next run the same forward search with their own options; only the replace
    // dialog also replaces.
    FindDialog = new TFindDialog(this);
    connect(FindDialog, &TSearchDialog::findNext, this, &TfrmMain::FindDialogFind);
    ReplaceDialog = new TReplaceDialog(this);
    connect(ReplaceDialog, &TSearchDialog::findNext, this, &TfrmMain::ReplaceDialogFind);
    connect(ReplaceDialog, &TReplaceDialog::replace, this, &TfrmMain::ReplaceDialogReplace);
}

// A field's own handling of a key would otherwise take precedence over the menu
// shortcuts (Ctrl+C, Ctrl+V, Ctrl+A ...); the menu commands are meant to run.
void TfrmMain::LetMenuShortcutsWin(QWidget* field) {
    // Any QLineEdit inside the field gets the filter as well, since key events go to the widget
    // that has focus.
    field->installEventFilter(this);
    for (QLineEdit* inner : field->findChildren<QLineEdit*>())
        inner->installEventFilter(this);
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == retText->viewport()) {
        // Files dropped on the editor are documents to open, not text to insert.
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both types.
            // Returning true keeps the editor from taking the dragged files as text.
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (drag->mimeData()->hasUrls()) {
                AcceptDocumentDrop(drag);
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            if (drop->mimeData()->hasUrls()) {
                // The drop is handled as a drop on the window itself, so the editor never sees it.
                dropEvent(drop);
                return true;
            }
        }
        return QMainWindow::eventFilter(watched, event);
    }
    // Ignoring ShortcutOverride leaves the key unclaimed by the field, so the shortcut system can
    // trigger the matching action. Returning true keeps the field from handling it, and keys with
    // no action shortcut pass through unchanged.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        // Every action under the window is compared, so a combination bound to any menu or toolbar
        // action wins.
        for (QAction* action : findChildren<QAction*>())
            if (!action->shortcut().isEmpty() && action->shortcut() == pressed) {
                event->ignore();
                return true;
            }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TfrmMain::FormResize() {
    // Example: at width 800 the result field gets 800 - 140 - 322 = 338 pixels; below a width of
    // 462 it collapses to 0.
    const int bottomClientWidth = width() - kBottomLeftWidth;
    edtResult->resize(qMax(0, bottomClientWidth - kResultWidthAllowance), edtResult->height());
    const int clientHeight = height() - (menuWidget() ? menuWidget()->height() : 0);
    // Grows a window that is below the minimum client area: a client height of 278 adds 42 to the
    // window height, and a width under 640 becomes 640.
    if (width() < kMinimumClientSize.width() || clientHeight < kMinimumClientSize.height())
        resize(qMax(width(), kMinimumClientSize.width()),
               height() + qMax(0, kMinimumClientSize.height() - clientHeight));
}

void TfrmMain::retTextChange() {
    if (IgnoreNextChange) {
        IgnoreNextChange = false;
        return;
    }
    // Any edit makes the shown result stale, so it drops back to 0 and the document becomes
    // modified.
    edtResult->setText(QStringLiteral("0"));
    SetModified(true);
    UpdateRowColumnLabel();
    UpdateCalcTypeLabel();
}

// Caret moves and selection changes raise no textChanged, so key and mouse events refresh the
// labels as well.
void TfrmMain::retTextKeyPress() {
    UpdateRowColumnLabel();
    UpdateCalcTypeLabel();
}

void TfrmMain::retTextKeyUp() {
    UpdateRowColumnLabel();
    UpdateCalcTypeLabel();
}

void TfrmMain::retTextMouseUp() {
    UpdateRowColumnLabel();
    UpdateCalcTypeLabel();
}

void TfrmMain::UpdateRowColumnLabel() {
    const QTextCursor cursor = retText->textCursor();
    const QTextBlock block = retText->document()->findBlock(cursor.selectionEnd());
    const int line = block.blockNumber();
    const int offset = cursor.selectionEnd() - block.position();
    pnlRowColumnLabel->setText(QStringLiteral("行:%1  列:%2").arg(line + 1).arg(offset + 1));
}

void TfrmMain::pnlAutoCopyLabelClick() {
    chkAutoCopy->setChecked(!chkAutoCopy->isChecked());
}

void TfrmMain::SetModified(bool modified) {
    Modified = modified;
    mmiSave->setEnabled(modified); // tbnSave follows
}

bool TfrmMain::HasUnsavedChanges() const {
    // A modified sheet with no file name and only blank text, as IsBlankText judges it, counts as
    // nothing to save.
    return Modified && (!IsBlankText(CurrentFile) || !IsBlankText(retText->toPlainText()));
}

} // namespace workbench
