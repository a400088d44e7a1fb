#include "U_Preview.h"

#include "AppInfo.h"
#include "KeyboardRules.h"
#include "PdfExport.h"
#include "QHsoftPreview.h"
#include "UiServices.h"
#include "WindowParts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <optional>

namespace {

const QSize kDesignSize(696, 480);

// One entry of the zoom list: the mouse mode the change passes through and the
// factor it sets; no factor fits the page width.
struct ZoomEntry {
    const char* text;
    PreviewMouseMode mode;
    std::optional<double> factor;
};

const std::array<ZoomEntry, 10> kZoomEntries = {{
    {"15%", PreviewMouseMode::ZoomOut, 0.15},
    {"30%", PreviewMouseMode::ZoomOut, 0.3},
    {"50%", PreviewMouseMode::ZoomOut, 0.5},
    {"75%", PreviewMouseMode::ZoomOut, 0.75},
    {"100%", PreviewMouseMode::Drag, std::nullopt},
    {"125%", PreviewMouseMode::ZoomIn, 1.25},
    {"150%", PreviewMouseMode::ZoomIn, 1.5},
    {"200%", PreviewMouseMode::ZoomIn, 2.0},
    {"300%", PreviewMouseMode::ZoomIn, 3.0},
    {"400%", PreviewMouseMode::ZoomIn, 4.0},
}};

constexpr int kFitWidthEntry = 4; // "100%"

} // namespace

TQHsoftPreviewForm::TQHsoftPreviewForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("QHsoftPreviewForm"));
    setWindowTitle(QStringLiteral("打印预览"));
    resize(kDesignSize);

    pnlTop = new QWidget(this);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    lblZoom = new QLabel(QStringLiteral("缩放"), pnlTop);
    lblZoom->setObjectName(QStringLiteral("lblZoom"));
    drpZoom = new QComboBox(pnlTop);
    drpZoom->setObjectName(QStringLiteral("drpZoom"));
    for (const ZoomEntry& entry : kZoomEntries)
        drpZoom->addItem(QLatin1String(entry.text));
    drpZoom->setMaxVisibleItems(static_cast<int>(kZoomEntries.size()));
    lblZoom->setBuddy(drpZoom);
    btnPrintNow = new QPushButton(QStringLiteral("立即打印"), pnlTop);
    btnPrintNow->setObjectName(QStringLiteral("btnPrintNow"));
    btnPrintNow->setAutoDefault(false);
    btnExportPdf = new QPushButton(QStringLiteral("导出PDF"), pnlTop);
    btnExportPdf->setObjectName(QStringLiteral("btnExportPdf"));
    btnExportPdf->setAutoDefault(false);
    btnClose = new QPushButton(QStringLiteral("关闭"), pnlTop);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    btnClose->setAutoDefault(false);

    auto* top = new QHBoxLayout(pnlTop);
    top->addWidget(lblZoom);
    top->addWidget(drpZoom);
    top->addSpacing(12);
    top->addWidget(btnPrintNow);
    top->addWidget(btnExportPdf);
    top->addWidget(btnClose);
    top->addStretch();
    lblPage = new QLabel(pnlTop);
    lblPage->setObjectName(QStringLiteral("lblPage"));
    top->addWidget(lblPage);

    npvNicePreview = new TQHsoftPreview(this);
    npvNicePreview->setObjectName(QStringLiteral("npvNicePreview"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(pnlTop);
    layout->addWidget(npvNicePreview, 1);

    connect(drpZoom, &QComboBox::activated, this, &TQHsoftPreviewForm::drpZoomChange);
    connect(btnPrintNow, &QPushButton::clicked, this, &TQHsoftPreviewForm::btnPrintNowClick);
    connect(btnExportPdf, &QPushButton::clicked, this, &TQHsoftPreviewForm::btnExportPdfClick);
    connect(btnClose, &QPushButton::clicked, this, &TQHsoftPreviewForm::btnCloseClick);
    connect(npvNicePreview, &TQHsoftPreview::currentPageChanged, this,
            &TQHsoftPreviewForm::ShowPageNumber);
    // Enter presses the focused button; there is no default one, so Enter in
    // the zoom list prints nothing. The page view is the last Tab stop.
    SetDefaultButton(*this, nullptr);
    MarkFocus(*npvNicePreview);
    ShowPageNumber();
    FormCreate();
    CenterOnScreen(*this);
}

void TQHsoftPreviewForm::FormCreate() {
    npvNicePreview->UpdatePageSizeFromPrinter();
    drpZoom->setCurrentIndex(kFitWidthEntry);
    npvNicePreview->SetMouseMode(PreviewMouseMode::Drag);
}

void TQHsoftPreviewForm::LayOutLines(const QStringList& lines) {
    Lines = lines;
    LayoutPreviewPages(Lines, *npvNicePreview);
}

void TQHsoftPreviewForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

// Every showing starts at "100%", and the view follows the list: a zoom left
// from the previous showing would contradict it.
void TQHsoftPreviewForm::FormShow() {
    drpZoom->setCurrentIndex(kFitWidthEntry);
    drpZoomChange(kFitWidthEntry);
}

void TQHsoftPreviewForm::drpZoomChange(int index) {
    if (index < 0 || index >= static_cast<int>(kZoomEntries.size()))
        return;
    const ZoomEntry& entry = kZoomEntries[static_cast<size_t>(index)];
    if (entry.factor) {
        npvNicePreview->SetMouseMode(entry.mode);
        npvNicePreview->SetZoom(*entry.factor);
    } else {
        npvNicePreview->FitPageWidth();
    }
    npvNicePreview->SetMouseMode(PreviewMouseMode::Drag);
}

void TQHsoftPreviewForm::ShowPageNumber() {
    const int count = npvNicePreview->PageCount();
    lblPage->setText(QStringLiteral("第 %1 页 / 共 %2 页")
                         .arg(count > 0 ? npvNicePreview->CurrentPage() + 1 : 0)
                         .arg(count));
}

// The job goes to the default printer on the paper it has now: when that is
// not the paper the pages were laid out on, they are laid out again (and the
// view shows them so) before anything is printed.
void TQHsoftPreviewForm::btnPrintNowClick() {
    const QString printerName = platform::ui().defaultPrinterName();
    const std::unique_ptr<QPrinter> printer = platform::ui().defaultPrinter();
    QString failure;
    if (!printer) {
        failure = platform::ui().hasPrinter()
                      ? QStringLiteral("系统中有打印机，但没有设定默认打印机。")
                      : QStringLiteral("没有找到打印机。");
    } else {
        const QPageSize jobPaper = printer->pageLayout().pageSize();
        if (npvNicePreview->PageSizeOf(jobPaper) != npvNicePreview->PageSize()) {
            npvNicePreview->SetPaper(jobPaper);
            LayOutLines(Lines);
        }
        failure = npvNicePreview->Print(*printer, printerName);
    }
    if (!failure.isEmpty()) {
        platform::showError(this, QStringLiteral("打印失败!\n") + failure);
        return;
    }
    emit jobDone(QStringLiteral("已发送 %1 页到打印机 %2")
                     .arg(npvNicePreview->PageCount())
                     .arg(printerName));
}

// The pages the preview shows, on its paper, into a PDF file.
void TQHsoftPreviewForm::btnExportPdfClick() {
    const QString summary = ExportSheetPdf(this, Lines, npvNicePreview->Paper(), DocumentPath);
    if (!summary.isEmpty())
        emit jobDone(summary);
}

void TQHsoftPreviewForm::btnCloseClick() {
    close();
}
