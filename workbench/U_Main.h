#pragma once
// The full edition's main window: a plain-text calculation sheet (retText),
// the result row below it and the menus and toolbar around it.
//
// How a command flows: a menu item, its shortcut or its toolbar button triggers
// one QAction; the action runs one handler (mmi...Click); the handler reads the
// controls, calls the sheet routines of SheetCalculation.h or a dialog through
// the desktop seam (platform::ui()), and shows the outcome. Every text change
// of the editor runs retTextChange, which resets the result and refreshes the
// labels. Menus, toolbar and tool windows are built from the tables in
// MainMenuTable.cpp and ToolWindowTable.cpp; a Tools item is enabled once its
// window exists. The Help menu's shared commands come from TMainWindowBase.
//
// Controls are private: the program and the tests reach them by object name.
#include "MainWindowBase.h"
#include "MenuRows.h"
#include "ProgramContext.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QMimeData;
class QLabel;
class QLineEdit;
class QMenu;
class QStatusBar;
class QToolBar;
class ClampingSpinBox;
class TClickLabel;
class TFindDialog;
class TMDParser;
class TPlainRichEdit;
class TReplaceDialog;
class TfrmAbout;
class TfrmDonate;
class TfrmStartup;
class TQHsoftPreviewForm;
struct WindowSettings;

namespace workbench {

struct ToolWindowRow;

// The program's own windows, created once at start-up, that Help menu commands
// show. A command whose window is missing stays disabled.
struct TCompanionWindows {
    TfrmStartup* frmStartup = nullptr;
    TfrmAbout* frmAbout = nullptr;
    TfrmDonate* frmDonate = nullptr;
    TQHsoftPreviewForm* QHsoftPreviewForm = nullptr; // the Print command's preview
};

class TfrmMain : public TMainWindowBase {
    Q_OBJECT
  public:
    // An empty context: no settings file, no skins, no command line and no
    // file-type association (what window tests want).
    explicit TfrmMain(const TProgramContext& context = {}, QWidget* parent = nullptr);
    ~TfrmMain() override;

    void SetCompanionWindows(const TCompanionWindows& windows);
    // Creates the tool windows in the order of the tool-window table and lets
    // the Tools menu show them.
    void CreateToolWindows();

    // The document has changed since it was last opened or saved, and holds a
    // file name or some text.
    bool HasUnsavedChanges() const;

    // Loads a .qhc file into the editor and makes it the current document; on
    // an error the document stays exactly as it was. True when loaded.
    bool OpenDocument(const QString& path);

    // State the document commands and the tests read.
    const QString& CurrentFileName() const { return CurrentFile; }
    int CalcMode() const { return CalcType; }
    bool IgnoresNextChange() const { return IgnoreNextChange; }

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The tables (MainMenuTable.cpp, ToolWindowTable.cpp) name the members
    // they fill and the handlers they run.
    static const std::vector<MenuRow<TfrmMain>>& MenuRows();
    static const std::vector<ToolbarRow<TfrmMain>>& ToolbarRows();
    static const std::vector<ToolWindowRow>& ToolWindowRows();

    // ---- fields ----
    QString CurrentFile;
    int CalcType = 0; // 0 whole text, 1 selection
    bool IgnoreNextChange = false;
    bool Modified = false;
    std::string DocumentKey;
    QString LastSaveName;    // the Save As dialog proposes the name last chosen
    QString LastFolder;      // the folder of the document last opened or saved
    bool SaveFailed = false; // the last document save could not be written
    QStringList SkinFiles;   // the skin menu's files, by the items' data
    QString FormSkin;        // the first two characters of the chosen skin's caption

    // ---- handlers: file ----
    void mmiNewClick();
    void mmiOpenClick();
    void mmiSaveClick();
    void mmiSaveasClick();
    void mmiPrintClick();
    void mmiExportPdfClick();
    std::optional<QStringList> PrintableLines();
    // What a print job or an export sent, on the status bar for a while.
    void ShowPrintSummary(const QString& summary);
    // Save and Save As; true when the document was written.
    bool SaveDocument();
    bool SaveDocumentAs();
    bool WriteDocument(const QString& path);
    QString ProposedSaveName() const;
    void SetStatusFile(const QString& path);
    void OpenCommandLineDocument();
    void CheckFileTypeAssociation();
    // The first dropped file, when it is a document; other drops are ignored.
    static QString DroppedDocument(const QMimeData* data);
    static bool AcceptDocumentDrop(QDropEvent* event);

    // ---- settings and skins ----
    void LoadSettings();
    void SaveSettings();
    WindowSettings CurrentSettings() const;
    void ApplySettings(const WindowSettings& settings);
    void BuildSkinMenu();
    void SkinMenuItemClick(QAction* item);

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

    // ---- handlers: help (the others are TMainWindowBase's) ----
    void mmiStartupClick();

    // ---- handlers: window and editor ----
    void FormCreate();
    void FormResize();
    void retTextChange();
    void retTextKeyPress();
    void retTextKeyUp();
    void retTextMouseUp();
    void pnlAutoCopyLabelClick();

    // Marks the document modified or not; Save follows while it is available.
    void SetModified(bool modified);

    void BuildBottomPanel();
    void BuildMenusAndToolbar();
    void BuildSearchDialogs();
    void LetMenuShortcutsWin(QWidget* field);
    bool FindNextMatch(const QString& findText, bool matchCase, bool wholeWord);
    void LoadDemo(const QStringList& lines);
    // Before a changed sheet is replaced: asks whether to save it; true when the
    // command may go on (saved, or not to be saved), false when it must stop
    // (Cancel, or a save that was cancelled or failed).
    bool SaveChangesFirst(const QString& question);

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
    ClampingSpinBox* setXsws = nullptr;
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
    QAction* mmiExportPdf = nullptr;
    QAction *mmiCalculate = nullptr, *mmiCalculateB = nullptr, *mmiPrint = nullptr;
    QAction *mmiCopy = nullptr, *mmiPaste = nullptr, *mmiFont = nullptr, *mmiBgColor = nullptr;
    QAction *mmiFind = nullptr, *mmiReplace = nullptr, *mmiSelectAll = nullptr, *mmiClear = nullptr;
    QAction *mmiToolDigitallyConvert = nullptr, *mmiToolMeasurementConvert = nullptr,
            *mmiToolLoanCalc = nullptr, *mmiToolLongIntCalc = nullptr,
            *mmiToolPermutation = nullptr, *mmiToolCombination = nullptr;
    QAction *mmiDemo1 = nullptr, *mmiDemo2 = nullptr, *mmiDemo3 = nullptr, *mmiStartup = nullptr;

    TCompanionWindows Companions;
    std::vector<std::unique_ptr<QWidget>> ToolWindows; // in the tool-window table's order
};

} // namespace workbench
