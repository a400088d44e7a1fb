#pragma once
// The full edition's main window: a plain-text calculation sheet (retText),
// the result row below it and the menus and toolbar around it.
//
// How a command flows: a menu item, its shortcut or its toolbar button calls
// one handler (mmi...Click); the handler reads the controls, calls the sheet
// routines of SheetCalculation.h or a dialog through the desktop seam
// (platform::ui()), and shows the outcome. Every text change of the editor
// runs retTextChange, which resets the result and refreshes the labels.
// Menus and toolbar are built from the tables in MainMenuTable.cpp.
#include <QMainWindow>
#include <QString>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;
class QSpinBox;
class QStatusBar;
class QToolBar;
class QToolButton;
class QWidget;
class TClickLabel;
class TFindDialog;
class TMDParser;
class TPlainRichEdit;
class TReplaceDialog;
class TfrmAbout;
class TfrmDonate;
class TfrmStartup;

// The windows created once at start-up that the main window's commands show.
// A null entry is a window this build does not have; its command does nothing.
struct TWorkbenchWindows {
    TfrmStartup* frmStartup = nullptr;
    TfrmAbout* frmAbout = nullptr;
    TfrmDonate* frmDonate = nullptr;
    QWidget* frmToolLongIntCalc = nullptr;
    QWidget* frmToolMeasurementConvert = nullptr;
    QWidget* frmToolDigitallyConvert = nullptr;
    QWidget* frmToolPermutation = nullptr;
    QWidget* frmToolCombination = nullptr;
    QWidget* frmToolLoanCalc = nullptr;
};

class TfrmMain : public QMainWindow {
    Q_OBJECT
  public:
    explicit TfrmMain(QWidget* parent = nullptr);
    ~TfrmMain() override;

    void SetWorkbenchWindows(const TWorkbenchWindows& windows) { Windows = windows; }

    // ---- fields ----
    QString CurrentFile;
    int CalcType = 0; // 0 whole text, 1 selection
    bool IgnoreNextChange = false;

    // ---- controls ----
    QToolBar* tblTools = nullptr;
    TPlainRichEdit* retText = nullptr;
    TPlainRichEdit* retSelect = nullptr; // hidden scratch editor for the selection's lines
    QWidget* pnlBottom = nullptr;
    QWidget* pnlBottomLeft = nullptr;
    QWidget* pnlBottomClient = nullptr;
    QWidget* pnlBottomCenter = nullptr;
    QWidget* pnlBottomRight = nullptr;
    QLabel* pnlCalcTypeLabel = nullptr;
    QLabel* pnlRowColumnLabel = nullptr;
    QSpinBox* setXsws = nullptr;
    QCheckBox* chkAutoCopy = nullptr;
    TClickLabel* pnlAutoCopyLabel = nullptr;
    QLineEdit* edtResult = nullptr;
    QStatusBar* stbStatus = nullptr;
    QLabel* stbStatusPanel = nullptr; // the status bar's one panel
    TFindDialog* FindDialog = nullptr;
    TReplaceDialog* ReplaceDialog = nullptr;
    std::unique_ptr<TMDParser> mdpCalc;

    // Menus (filled from the menu table).
    QMenu* mmiRootFile = nullptr;
    QMenu* mmiRootEdit = nullptr;
    QMenu* mmiRootSkin = nullptr;
    QMenu* mmiRootPlugIns = nullptr;
    QMenu* mmiRootHelp = nullptr;
    QMenu* mmiDemo = nullptr;
    QAction *mmiNew = nullptr, *mmiOpen = nullptr, *mmiSave = nullptr, *mmiSaveas = nullptr;
    QAction *mmiCalculate = nullptr, *mmiCalculateB = nullptr, *mmiPrint = nullptr,
            *mmiExit = nullptr;
    QAction *mmiCopy = nullptr, *mmiPaste = nullptr, *mmiFont = nullptr, *mmiBgColor = nullptr;
    QAction *mmiFind = nullptr, *mmiReplace = nullptr, *mmiSelectAll = nullptr, *mmiClear = nullptr;
    QAction *mmiToolDigitallyConvert = nullptr, *mmiToolMeasurementConvert = nullptr,
            *mmiToolLoanCalc = nullptr, *mmiToolLongIntCalc = nullptr,
            *mmiToolPermutation = nullptr, *mmiToolCombination = nullptr;
    QAction *mmiHelpDocument = nullptr, *mmiDemo1 = nullptr, *mmiDemo2 = nullptr,
            *mmiDemo3 = nullptr, *mmiDonate = nullptr, *mmiWebsite = nullptr, *mmiStartup = nullptr,
            *mmiAbout = nullptr;

    // Toolbar buttons (filled from the toolbar table).
    QToolButton *tbnNew = nullptr, *tbnOpen = nullptr, *tbnSave = nullptr, *tbnSaveas = nullptr,
                *tbnPrint = nullptr, *tbnCalculate = nullptr, *tbnCopy = nullptr,
                *tbnPaste = nullptr, *tbnFind = nullptr, *tbnReplace = nullptr, *tbnClear = nullptr,
                *tbnHelpDocument = nullptr, *tbnWebsite = nullptr, *tbnAbout = nullptr,
                *tbnExit = nullptr;

    // ---- handlers: file ----
    void mmiNewClick();
    void mmiOpenClick();
    void mmiSaveClick();
    void mmiSaveasClick();
    void mmiPrintClick();
    void mmiExitClick();

    // ---- handlers: calculation ----
    void mmiCalculateClick();
    void mmiCalculateBClick();
    void UpdateCalcTypeLabel();
    void UpdateRowColumnLabel();

    // ---- handlers: editing ----
    void mmiCopyClick();
    void mmiPasteClick();
    void mmiFindClick();
    void FindDialogFind();
    void mmiReplaceClick();
    void ReplaceDialogFind();
    void ReplaceDialogReplace(bool replaceAll);
    void mmiFontClick();
    void mmiBgColorClick();
    void mmiSelectAllClick();
    void mmiClearClick();
    void mmiDemo1Click();
    void mmiDemo2Click();
    void mmiDemo3Click();

    // ---- handlers: help and tools ----
    void mmiHelpDocumentClick();
    void mmiWebsiteClick();
    void mmiDonateClick();
    void mmiStartupClick();
    void mmiAboutClick();
    void mmiToolDigitallyConvertClick();
    void mmiToolMeasurementConvertClick();
    void mmiToolLoanCalcClick();
    void mmiToolLongIntCalcClick();
    void mmiToolPermutationClick();
    void mmiToolCombinationClick();

    // ---- handlers: window and editor ----
    void FormResize();
    void retTextChange();
    void retTextKeyPress();
    void retTextKeyUp();
    void retTextMouseUp();
    void pnlAutoCopyLabelClick();

    // Save enabled means the document changed since it was last opened or saved.
    void SetSaveEnabled(bool enabled);
    bool HasUnsavedChanges() const;

    // The display-only entries that stand in for the system menu's extra items.
    QMenu* createPopupMenu() override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();
    void BuildBottomPanel();
    void BuildMenusAndToolbar();
    void BuildSearchDialogs();
    void LetMenuShortcutsWin(QWidget* field);
    bool FindNextMatch(const QString& findText, bool matchCase, bool wholeWord);
    void LoadDemo(const QStringList& lines);
    void ShowToolWindow(QWidget* window);

    TWorkbenchWindows Windows;
};
