/*
 * Shows one schedule as a flat table. setSchedule swaps in a whole schedule inside a model reset.
 * data and headerData build each cell's text and alignment on request from the stored rows through
 * LoanScheduleText.
 */
#include "LoanScheduleModel.h"

namespace {

// The month labels are left-aligned, the amounts right-aligned.
QVariant columnAlignment(int column) {
    const Qt::Alignment horizontal = column == 0 ? Qt::AlignLeft : Qt::AlignRight;
    return QVariant::fromValue(horizontal | Qt::AlignVCenter);
}

} // namespace

// The method is only stored and returned, and no cell text here depends on it.
LoanScheduleModel::LoanScheduleModel(LoanScheduleText::Method method, QObject* parent)
    : QAbstractTableModel(parent), shownMethod(method) {}

// The reset brackets the move so that attached views drop every old row and index before the new
// rows appear.
void LoanScheduleModel::setSchedule(qhLoanSchedule::Schedule schedule) {
    beginResetModel();
    shown = std::move(schedule);
    endResetModel();
}

void LoanScheduleModel::clear() {
    setSchedule({});
}

// Rows exist only under the invalid root index, which makes the model a flat table.
int LoanScheduleModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(shown.rows.size());
}

int LoanScheduleModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : LoanScheduleText::kColumnCount;
}

QVariant LoanScheduleModel::data(const QModelIndex& index, int role) const {
    // An invalid index, or one whose row is past the end, gives an empty value.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (role == Qt::TextAlignmentRole)
        return columnAlignment(index.column());
    if (role != Qt::DisplayRole)
        return {};
    // Row 0 of the model is month 1.
    return LoanScheduleText::CellText(shown.rows[static_cast<std::size_t>(index.row())],
                                      index.row() + 1, index.column());
}

QVariant LoanScheduleModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Vertical headers and sections outside 0 to 6 give nothing.
    if (orientation != Qt::Horizontal || section < 0 || section >= LoanScheduleText::kColumnCount)
        return {};
    if (role == Qt::TextAlignmentRole)
        return columnAlignment(section);
    if (role != Qt::DisplayRole)
        return {};
    return LoanScheduleText::ColumnCaptions().at(section);
}
