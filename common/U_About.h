#pragma once
// The about window, shared by both editions, and the maker's details it shows
// (also used by the donation window and the main window's web-site item).
#include <QDialog>
#include <QString>

namespace MakerInfo {
inline const QString kProductName = QStringLiteral("青禾计算器");
inline const QString kVersion = QStringLiteral("v6.6");
inline const QString kAuthor = QStringLiteral("青禾开发组");
inline const QString kEmail = QStringLiteral("support@qinghe-calc.example.org");
inline const QString kWebsiteHost = QStringLiteral("www.qinghe-calc.example.org");
inline const QString kWebsiteName = QStringLiteral("青禾软件园");
inline const QString kWebsiteUrl = QStringLiteral("https://www.qinghe-calc.example.org/");
inline const QString kDonateUrl = QStringLiteral("https://www.qinghe-calc.example.org/donate.html");
} // namespace MakerInfo

class QPushButton;

// Caption "关于", fixed size, only a close box; created once, shown modally.
class TfrmAbout : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmAbout(QWidget* parent = nullptr);

    QPushButton* btnOK = nullptr;
};

// Places a fixed-size window in the middle of the screen it will appear on.
void CenterOnScreen(QWidget& window);
