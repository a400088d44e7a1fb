#pragma once
// "贷款计算器": from a loan amount, a term in years, an annual rate in percent and a
// rate adjustment, builds the month-by-month schedules of two repayment methods
// (equal instalments, equal principal) with qhLoanSchedule and shows each in a
// list on its own tab, with its two totals. Each click recomputes both from the
// inputs; the lists are emptied first, also when the rate is refused. Each list's
// context menu saves its schedule as a CSV file. Closing the window hides it; its
// inputs and schedules stay for the next showing.
#include "LoanScheduleText.h"

#include <QWidget>

class ClampingSpinBox;
class LoanScheduleModel;
class QAction;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

class TfrmToolLoanCalc : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmToolLoanCalc(QWidget* parent = nullptr);

    void btnCalcClick();
    // Key filter: a key set to the null character is discarded.
    void edtDknllKeyPress(QChar& key);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // Everything about one repayment method's tab, as a row of a table.
    struct MethodTab {
        LoanScheduleText::Method method;
        const char* caption;
        const char* listName;
        const char* repaidName;
        const char* interestName;
        const char* exportName;
        QTableView* TfrmToolLoanCalc::*list;
        QLineEdit* TfrmToolLoanCalc::*totalRepaid;
        QLineEdit* TfrmToolLoanCalc::*totalInterest;
        LoanScheduleModel* TfrmToolLoanCalc::*model;
        QAction* TfrmToolLoanCalc::*exportAction;
    };
    static const MethodTab methodTabs[];

    void FormCreate();
    QWidget* createInputPanel();
    QWidget* createMethodPage(const MethodTab& tab);
    QTableView* createScheduleList(const MethodTab& tab, QWidget* parent);
    QLineEdit* createTotalBox(const char* name, QWidget* parent);
    void setTabOrder();

    void clearSchedules();
    void showSchedule(const MethodTab& tab, qhLoanSchedule::Schedule schedule);
    void exportSchedule(const MethodTab& tab);

    ClampingSpinBox* spnDkje = nullptr;
    ClampingSpinBox* spnDknx = nullptr;
    QLineEdit* edtDknll = nullptr;
    QComboBox* drpLlzk = nullptr;
    QPushButton* btnCalc = nullptr;
    QTabWidget* pgcSchedules = nullptr;
    QTableView* lvwDebx = nullptr;
    QTableView* lvwDebj = nullptr;
    QLineEdit* edtDebxZhkje = nullptr;
    QLineEdit* edtDebxZzflx = nullptr;
    QLineEdit* edtDebjZhkje = nullptr;
    QLineEdit* edtDebjZzflx = nullptr;
    qhLoanSchedule::LoanInputs calculatedInputs; // what the shown schedules were made from
    LoanScheduleModel* debxModel = nullptr;
    LoanScheduleModel* debjModel = nullptr;
    QAction* actExportDebx = nullptr;
    QAction* actExportDebj = nullptr;
};
