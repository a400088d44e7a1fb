#pragma once
// The lite edition's main window: one expression field, the result, the
// decimals, five options and the history of calculated formulas.
//
// How a command flows: a menu item (or its shortcut), a button or Enter in the
// expression field runs one handler; the handler reads the controls, calls a
// routine (LiteCalculation.h, HistoryFile.h, LiteSettings.h) or a dialog
// through the desktop seam (platform::ui()), and shows the outcome. The menus
// are built from the table in LiteMenuTable.cpp; the Help menu's commands come
// from TMainWindowBase.
//
// Controls are private: the program and the tests reach them by object name.
#include "ExpressionRecall.h"
#include "MainWindowBase.h"
#include "MenuRows.h"

#include <QColor>
#include <QFont>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class ClampingSpinBox;
class TClickLabel;
class TMDParser;
class TfrmAbout;
class TfrmDonate;
struct WindowSettings;

namespace lite {

// The about and donation windows the Help menu shows; without them their
// commands stay disabled.
struct TCompanionWindows {
    TfrmAbout* frmAbout = nullptr;
    TfrmDonate* frmDonate = nullptr;
};

class TfrmMain : public TMainWindowBase {
    Q_OBJECT
  public:
    // An empty context: no settings file and no help page.
    explicit TfrmMain(const TProgramContext& context = {}, QWidget* parent = nullptr);
    ~TfrmMain() override;

    void SetCompanionWindows(const TCompanionWindows& windows);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The menu table (LiteMenuTable.cpp) names the members it fills and the
    // handlers it runs.
    static const std::vector<MenuRow<TfrmMain>>& MenuRows();

    // ---- handlers ----
    void btnCalcClick();
    void mmiCalculateClick();
    void mmiCalculateBClick();
    void btnSaveasClick();
    void mmiSaveasClick();
    void btnFontClick();
    void mmiFontClick();
    void btnClearClick();
    void pnlClearInputAndResultClick();
    void pnlAutoAddLabelClick();
    void pnlAutoCopyLabelClick();
    void pnlFiltrateCommaLabelClick();
    void pnlKeepSpaceClick();
    void edtExpressionKeyUp();

    // ---- keyboard ----
    // After a click on 计算 or 清空 typing goes on in the input line.
    void ReturnToInput();
    // Up and Down in the input line: an older or a newer expression of this run.
    void RecallOlderExpression();
    void RecallNewerExpression();
    // Escape in the input line.
    void ClearInput();
    // Enter in the decimals box: the result shown again with the decimals now set.
    void ReshowResult();
    // A double-click on a history line, or Enter on it: its expression into the
    // input line.
    void TakeHistoryLine(const QString& line);
    bool InputKeyPress(const QKeyEvent& key);

    // ---- window ----
    void FormCreate();
    void FormResize();
    void LoadSettings();
    void SaveSettings();
    WindowSettings CurrentSettings() const;
    void ApplySettings(const WindowSettings& settings);
    void SetHistoryColors(const QColor& background, const QColor& text);

    void BuildControls();
    void BuildMenus();
    QCheckBox* AddOption(QWidget* parent, const char* boxName, const char* labelName,
                         const QString& caption, bool checked, void (TfrmMain::*labelClick)());

    // ---- fields ----
    std::unique_ptr<TMDParser> mdpCalc;
    // The font dialog starts from the font last chosen in it, not the memo's.
    QFont FontDialogFont;
    QColor FontDialogColor;
    bool EnterPressedInExpression = false;
    ExpressionRecall Recall;
    // The value the result field shows; nothing while it shows "0" for no result.
    std::optional<double> ShownValue;

    // ---- controls ----
    QWidget* pnlExpression = nullptr;
    QLineEdit* edtExpression = nullptr;
    QPushButton* btnCalc = nullptr;
    QWidget* pnlResult = nullptr;
    QLineEdit* edtResult = nullptr;
    ClampingSpinBox* setXsws = nullptr;
    QCheckBox* chkClearInputAndResult = nullptr;
    QCheckBox* chkAutoAdd = nullptr;
    QCheckBox* chkAutoCopy = nullptr;
    QCheckBox* chkFiltrateComma = nullptr;
    QCheckBox* chkKeepSpace = nullptr;
    QPushButton* btnFont = nullptr;
    QPushButton* btnSaveas = nullptr;
    QPushButton* btnClear = nullptr;
    QPlainTextEdit* memHistory = nullptr;

    QMenu* mmiRootFile = nullptr;
    QMenu* mmiRootHelp = nullptr;
    QAction *mmiSaveas = nullptr, *mmiFont = nullptr, *mmiCalculate = nullptr,
            *mmiCalculateB = nullptr;
};

} // namespace lite
