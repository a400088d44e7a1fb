/*
 * Builds the loan calculator: an input panel on top and a tab widget with one page for each row of
 * methodTabs, each page holding a schedule list over a LoanScheduleModel and two total boxes.
 * methodTabs ties each repayment method to member pointers of its widgets, so creating, clearing,
 * showing and exporting all work through the same rows. A click on 计算 empties both models, passes
 * the four inputs to qhLoanSchedule::CalculateLoan and keeps them in calculatedInputs, then fills
 * both tabs or shows the refusal. Export writes one model's schedule, with those kept inputs, as a
 * CSV file.
 */
#include "U_ToolLoanCalc.h"

#include "ClampingSpinBox.h"
#include "FileNames.h"
#include "KeyboardRules.h"
#include "LoanScheduleModel.h"
#include "SaveFileQuestion.h"
#include "ToolWindowSupport.h"
#include "UiServices.h"
#include "WholeFile.h"
#include "WindowParts.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kCaption = QStringLiteral("贷款计算器");

// Fixed heights for the input panel and each page's totals strip; the tab widget, added with
// stretch 1, takes the rest of the window.
constexpr int kInputPanelHeight = 97;
constexpr int kTotalsPanelHeight = 63;
// Each list row is exactly this tall, because the vertical header's resize mode is Fixed.
constexpr int kRowHeight = 20;
constexpr int kColumnWidth = 100;

} // namespace

// Row 0 is equal instalments and row 1 equal principal; btnCalcClick relies on this order when it
// hands each result to methodTabs[0] and methodTabs[1]. The member pointers let one routine reach
// either tab's widgets.
const TfrmToolLoanCalc::MethodTab TfrmToolLoanCalc::methodTabs[] = {
    {LoanScheduleText::Method::EqualInstalments, "  等额本息  ", "lvwDebx", "edtDebxZhkje",
     "edtDebxZzflx", "actExportDebx", &TfrmToolLoanCalc::lvwDebx, &TfrmToolLoanCalc::edtDebxZhkje,
     &TfrmToolLoanCalc::edtDebxZzflx, &TfrmToolLoanCalc::debxModel,
     &TfrmToolLoanCalc::actExportDebx},
    {LoanScheduleText::Method::EqualPrincipal, "  等额本金  ", "lvwDebj", "edtDebjZhkje",
     "edtDebjZzflx", "actExportDebj", &TfrmToolLoanCalc::lvwDebj, &TfrmToolLoanCalc::edtDebjZhkje,
     &TfrmToolLoanCalc::edtDebjZzflx, &TfrmToolLoanCalc::debjModel,
     &TfrmToolLoanCalc::actExportDebj},
};

TfrmToolLoanCalc::TfrmToolLoanCalc(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("frmToolLoanCalc"));
    setWindowTitle(kCaption);
    setFont(ArialFont(12));
    // FormCreate has to run before setTabOrder, which uses the list and total-box pointers that
    // createMethodPage and createScheduleList store.
    FormCreate();
    setTabOrder();
    SetDefaultButton(*this, btnCalc);
    resize(776, 506);
    // The minimum is the layout's own hint, raised to at least 600×300 where the hint is smaller.
    setMinimumSize(minimumSizeHint().expandedTo(QSize(600, 300)));
    CenterOnScreen(*this);
}

void TfrmToolLoanCalc::FormCreate() {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createInputPanel());

    pgcSchedules = new QTabWidget(this);
    pgcSchedules->setObjectName(QStringLiteral("pgcSchedules"));
    // Pages are added in methodTabs order, so tab index i shows methodTabs[i].
    for (const MethodTab& tab : methodTabs)
        pgcSchedules->addTab(createMethodPage(tab), QString::fromUtf8(tab.caption));
    pgcSchedules->setCurrentIndex(0);
    layout->addWidget(pgcSchedules, 1);
}

QWidget* TfrmToolLoanCalc::createInputPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnlInputs"));
    panel->setFixedHeight(kInputPanelHeight);

    spnDkje = new ClampingSpinBox(panel);
    spnDkje->setObjectName(QStringLiteral("spnDkje"));
    // The amount runs from 0 to kLargestAmount; the spin box keeps values inside that range.
    spnDkje->setRange(0, qhLoanSchedule::kLargestAmount);
    spnDkje->setValue(0);

    spnDknx = new ClampingSpinBox(panel);
    spnDknx->setObjectName(QStringLiteral("spnDknx"));
    spnDknx->setRange(0, qhLoanSchedule::kLargestYears);
    spnDknx->setValue(qhLoanSchedule::kInitialYears);

    edtDknll = new QLineEdit(FromUtf8(qhLoanSchedule::kInitialRate), panel);
    edtDknll->setObjectName(QStringLiteral("edtDknll"));
    RemoveLengthLimit(*edtDknll);
    // Characters composed by an input method would bypass the key filter.
    edtDknll->setAttribute(Qt::WA_InputMethodEnabled, false);
    // The window filters this box's key presses itself, in eventFilter.
    edtDknll->installEventFilter(this);

    drpLlzk = new QComboBox(panel);
    drpLlzk->setObjectName(QStringLiteral("drpLlzk"));
    drpLlzk->setEditable(false);
    for (const qhLoanSchedule::RateAdjustment& adjustment : qhLoanSchedule::kRateAdjustments)
        drpLlzk->addItem(FromUtf8(adjustment.Entry));
    // Shows every rate adjustment at once, without a scroll bar.
    drpLlzk->setMaxVisibleItems(static_cast<int>(qhLoanSchedule::kRateAdjustments.size()));
    // The list starts on the base-rate entry, not on index 0.
    drpLlzk->setCurrentIndex(static_cast<int>(qhLoanSchedule::kBaseRateEntry));

    btnCalc = new QPushButton(QStringLiteral("计算"), panel);
    btnCalc->setObjectName(QStringLiteral("btnCalc"));
    btnCalc->setFixedSize(100, 60);
    connect(btnCalc, &QPushButton::clicked, this, &TfrmToolLoanCalc::btnCalcClick);

    for (QWidget* field : {static_cast<QWidget*>(spnDkje), static_cast<QWidget*>(spnDknx),
                           static_cast<QWidget*>(edtDknll), static_cast<QWidget*>(drpLlzk)})
        field->setFixedWidth(150);

    // Column 3 is a gap of at least 24 pixels between the two caption/field pairs. Column 7 takes
    // all extra width, so the fields stay on the left, and the button spans both rows in column 8
    // at the far right.
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(16, 10, 16, 10);
    grid->setHorizontalSpacing(6);
    grid->addWidget(CaptionFor(QStringLiteral("贷款金额:"), spnDkje, panel), 0, 0);
    grid->addWidget(spnDkje, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("元"), panel), 0, 2);
    grid->addWidget(CaptionFor(QStringLiteral("贷款年限:"), spnDknx, panel), 0, 4);
    grid->addWidget(spnDknx, 0, 5);
    grid->addWidget(new QLabel(QStringLiteral("年"), panel), 0, 6);
    grid->addWidget(CaptionFor(QStringLiteral("贷款年利率:"), edtDknll, panel), 1, 0);
    grid->addWidget(edtDknll, 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("%"), panel), 1, 2);
    grid->addWidget(CaptionFor(QStringLiteral("利率折扣:"), drpLlzk, panel), 1, 4);
    grid->addWidget(drpLlzk, 1, 5);
    grid->addWidget(btnCalc, 0, 8, 2, 1, Qt::AlignVCenter);
    grid->setColumnMinimumWidth(3, 24);
    grid->setColumnStretch(7, 1);
    return panel;
}

QWidget* TfrmToolLoanCalc::createMethodPage(const MethodTab& tab) {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createScheduleList(tab, page), 1);

    auto* totals = new QWidget(page);
    totals->setFixedHeight(kTotalsPanelHeight);
    QLineEdit* repaid = createTotalBox(tab.repaidName, totals);
    QLineEdit* interest = createTotalBox(tab.interestName, totals);
    // Stored through the tab's member pointers so that showSchedule can later reach these boxes by
    // tab.
    this->*tab.totalRepaid = repaid;
    this->*tab.totalInterest = interest;
    auto* row = new QHBoxLayout(totals);
    row->setContentsMargins(16, 0, 16, 0);
    row->addWidget(CaptionFor(LoanScheduleText::kTotalRepaidCaption + u':', repaid, totals));
    row->addWidget(repaid);
    row->addWidget(new QLabel(QStringLiteral("元"), totals));
    row->addSpacing(40);
    row->addWidget(CaptionFor(LoanScheduleText::kTotalInterestCaption + u':', interest, totals));
    row->addWidget(interest);
    row->addWidget(new QLabel(QStringLiteral("元"), totals));
    row->addStretch();
    layout->addWidget(totals);
    return page;
}

QTableView* TfrmToolLoanCalc::createScheduleList(const MethodTab& tab, QWidget* parent) {
    // The window, not the list, is the model's parent, and the tab's member pointer keeps it for
    // clearSchedules, showSchedule and exportSchedule.
    auto* model = new LoanScheduleModel(tab.method, this);
    auto* list = new QTableView(parent);
    list->setObjectName(QString::fromLatin1(tab.listName));
    list->setModel(model);
    list->setShowGrid(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list for the totals; arrows move between its rows.
    list->setTabKeyNavigation(false);
    list->setWordWrap(false);
    list->setCornerButtonEnabled(false);
    list->verticalHeader()->hide();
    list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    list->verticalHeader()->setDefaultSectionSize(kRowHeight);
    list->verticalHeader()->setMinimumSectionSize(kRowHeight);
    list->horizontalHeader()->setDefaultSectionSize(kColumnWidth);
    list->horizontalHeader()->setStretchLastSection(false);
    list->horizontalHeader()->setHighlightSections(false);

    auto* exportAction = new QAction(QStringLiteral("导出CSV…"), list);
    exportAction->setObjectName(QString::fromLatin1(tab.exportName));
    // Export starts disabled; showSchedule enables it only when a schedule has rows.
    exportAction->setEnabled(false);
    // tab refers to an element of the static methodTabs array, so capturing it by reference stays
    // valid for as long as the window exists.
    connect(exportAction, &QAction::triggered, this, [this, &tab] { exportSchedule(tab); });
    list->addAction(exportAction);
    // The list's actions become its context menu, so a right-click offers the export.
    list->setContextMenuPolicy(Qt::ActionsContextMenu);

    MarkFocus(*list);
    this->*tab.list = list;
    this->*tab.model = model;
    this->*tab.exportAction = exportAction;
    return list;
}

QLineEdit* TfrmToolLoanCalc::createTotalBox(const char* name, QWidget* parent) {
    // Each total box shows 0 until the first successful calculation.
    auto* box = new QLineEdit(QStringLiteral("0"), parent);
    box->setObjectName(QString::fromLatin1(name));
    SetUpResultBox(*box);
    box->setFixedWidth(150);
    return box;
}

void TfrmToolLoanCalc::setTabOrder() {
    // The page tabs (the tab widget's focus proxy) come before the page they show;
    // the widgets of the hidden page are skipped.
    SetFocusChain({spnDkje, spnDknx, edtDknll, drpLlzk, btnCalc, pgcSchedules, lvwDebx,
                   edtDebxZhkje, edtDebxZzflx, lvwDebj, edtDebjZhkje, edtDebjZzflx});
}

// Empties each model and disables its export; the total boxes keep whatever text they had.
void TfrmToolLoanCalc::clearSchedules() {
    for (const MethodTab& tab : methodTabs) {
        (this->*tab.model)->clear();
        (this->*tab.exportAction)->setEnabled(false);
    }
}

// The totals and the export state are read from schedule before it is moved into the model, so
// these three lines must come before the move.
void TfrmToolLoanCalc::showSchedule(const MethodTab& tab, qhLoanSchedule::Schedule schedule) {
    (this->*tab.totalRepaid)->setText(LoanScheduleText::FormatAmount(schedule.totalRepaid));
    (this->*tab.totalInterest)->setText(LoanScheduleText::FormatAmount(schedule.totalInterest));
    (this->*tab.exportAction)->setEnabled(!schedule.rows.empty());
    (this->*tab.model)->setSchedule(std::move(schedule));
}

void TfrmToolLoanCalc::btnCalcClick() {
    // Clearing first means a refused rate leaves both lists empty instead of showing an older
    // schedule.
    clearSchedules();
    qhLoanSchedule::LoanInputs inputs;
    inputs.amount = spnDkje->shownValue();
    inputs.years = spnDknx->shownValue();
    inputs.rateText = edtDknll->text().toStdString();
    // -1, meaning no entry is chosen, becomes 0, the first adjustment.
    inputs.adjustment = static_cast<std::size_t>(std::max(0, drpLlzk->currentIndex()));
    qhLoanSchedule::LoanResult result = qhLoanSchedule::CalculateLoan(inputs);
    // Kept even when the rate is refused. Export is enabled only after a successful calculation,
    // so the inputs written to the CSV always match the schedule shown.
    calculatedInputs = inputs;
    switch (result.failure) {
    case qhLoanSchedule::LoanFailure::None:
        showSchedule(methodTabs[0], std::move(result.equalInstalments));
        showSchedule(methodTabs[1], std::move(result.equalPrincipal));
        return;
    // A rate that is not a number, or is negative, gets a warning box with the routine's own
    // message.
    case qhLoanSchedule::LoanFailure::InvalidRate:
    case qhLoanSchedule::LoanFailure::NegativeRate:
        platform::ui().messageBox(this, FromUtf8(qhLoanSchedule::Messages::kCaption),
                                  FromUtf8(result.message), platform::MsgIcon::Warning,
                                  platform::MsgButtons::Ok);
        return;
    // A floating-point fault goes to the application's standard error box instead.
    case qhLoanSchedule::LoanFailure::FloatingPointFault:
        platform::showError(this, FromUtf8(result.message));
        return;
    }
}

void TfrmToolLoanCalc::exportSchedule(const MethodTab& tab) {
    const LoanScheduleModel& model = *(this->*tab.model);
    const QString method = LoanScheduleText::MethodName(model.method());
    // The suggested file name is the method's name followed by .csv.
    const QString path = platform::askSaveFileName(
        this, QStringLiteral("导出CSV"), method + QStringLiteral(".csv"),
        QStringLiteral("CSV 文件 (*.csv)"), QStringLiteral(".csv"), kCaption);
    // An empty path means the save dialog was cancelled.
    if (path.isEmpty())
        return;
    const QString error =
        WriteWholeFile(path, LoanScheduleText::CsvFileContents(LoanScheduleText::ScheduleCsv(
                                 model.method(), model.schedule(), calculatedInputs)));
    // A non-empty text from WriteWholeFile is its error, shown together with the path.
    if (!error.isEmpty())
        platform::showError(this, CannotCreateFileMessage(path, error));
}

void TfrmToolLoanCalc::edtDknllKeyPress(QChar& key) {
    // PassesRateKey decides on the key's UTF-16 code unit; a refused key becomes the null
    // character, which the key filter discards.
    if (!qhLoanSchedule::PassesRateKey(key.unicode()))
        key = QChar();
}

bool TfrmToolLoanCalc::eventFilter(QObject* watched, QEvent* event) {
    // Only events for the rate box go through the key filter; a key that is not discarded, and
    // every other event, goes on to the base class.
    if (watched == edtDknll &&
        DiscardedByKeyFilter(*event, [this](QChar& key) { edtDknllKeyPress(key); }))
        return true;
    return QWidget::eventFilter(watched, event);
}
