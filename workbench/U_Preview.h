#pragma once
// The print preview window: the pages of the sheet in the preview component
// npvNicePreview, a zoom list, "立即打印" and "关闭". Created once at start-up,
// shown modally by the Print command after it has laid the sheet out.
#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;
class TQHsoftPreview;

class TQHsoftPreviewForm : public QDialog {
    Q_OBJECT
  public:
    // Takes the page size from the default printer now, once.
    explicit TQHsoftPreviewForm(QWidget* parent = nullptr);

    // Lays `lines` out on the preview's pages, replacing the previous ones.
    void LayOutLines(const QStringList& lines);

    // The document the sheet comes from (empty: never saved), for the name
    // the export proposes.
    void SetDocumentPath(const QString& path) { DocumentPath = path; }

  signals:
    // A print job or a PDF was sent: what went where, for the main window's
    // status bar.
    void jobDone(const QString& summary);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormCreate();
    void FormShow();
    void drpZoomChange(int index);
    void btnPrintNowClick();
    void btnExportPdfClick();
    void btnCloseClick();
    // "第 N 页 / 共 M 页": the view's current page and the number of pages.
    void ShowPageNumber();

    QWidget* pnlTop = nullptr;
    QLabel* lblZoom = nullptr;
    QComboBox* drpZoom = nullptr;
    QPushButton* btnPrintNow = nullptr;
    QPushButton* btnExportPdf = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* lblPage = nullptr;
    TQHsoftPreview* npvNicePreview = nullptr;
    QStringList Lines; // the sheet on the pages, laid out again for another paper
    QString DocumentPath;
};
