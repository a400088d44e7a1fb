#pragma once
// One repayment schedule as a table model for a list of the loan window: seven
// columns, one row per month, texts made on demand by LoanScheduleText, so a
// 99-year schedule (1,188 rows) fills at once and scrolls without widget items.
#include "LoanScheduleText.h"
#include "qhLoanSchedule.h"

#include <QAbstractTableModel>

class LoanScheduleModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    LoanScheduleModel(LoanScheduleText::Method method, QObject* parent);

    LoanScheduleText::Method method() const { return shownMethod; }
    const qhLoanSchedule::Schedule& schedule() const { return shown; }

    void setSchedule(qhLoanSchedule::Schedule schedule);
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    LoanScheduleText::Method shownMethod;
    qhLoanSchedule::Schedule shown;
};
