/*
 * Builds the splash window: the picture fills the fixed client area, a status line lies over its
 * lower part, and a hidden read-only edit holds "0" until AllowClickToClose sets "1" and changes
 * the status text, after which a click on the picture closes the window.
 */
#include "U_Startup.h"

#include "ClickLabel.h"
#include "WindowParts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>

namespace {
const QSize kClientSize(400, 300);
const QRect kStateLine(30, 268, 340, 24);
const QString kStarting = QStringLiteral("正在启动……");
const QString kClickToClose = QStringLiteral("单击图片关闭");
} // namespace

TfrmStartup::TfrmStartup(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    // Registers the qhcalc resources, from which the picture path below is loaded.
    Q_INIT_RESOURCE(qhcalc);
    setObjectName(QStringLiteral("frmStartup"));
    setFixedSize(kClientSize);

    imgStartup = new TClickLabel(this);
    imgStartup->setObjectName(QStringLiteral("imgStartup"));
    // The label covers the whole 400 x 300 area and scales the picture to it, so any click in the
    // window lands on the picture.
    imgStartup->setGeometry(QRect(QPoint(0, 0), kClientSize));
    imgStartup->setScaledContents(true);
    imgStartup->setPixmap(QPixmap(QStringLiteral(":/workbench/splash.jpg")));
    connect(imgStartup, &TClickLabel::clicked, this, &TfrmStartup::imgStartupClick);

    lblState = new QLabel(kStarting, this);
    lblState->setObjectName(QStringLiteral("lblState"));
    lblState->setGeometry(kStateLine);
    lblState->setAttribute(Qt::WA_TransparentForMouseEvents); // clicks reach the picture
    // Its own look, whatever skin is applied: light text straight on the picture.
    lblState->setStyleSheet(QStringLiteral(
        "QLabel { color: rgba(255, 255, 255, 210); background: transparent; font-size: 14px; }"));

    edtAllowClose = new QLineEdit(QStringLiteral("0"), this);
    edtAllowClose->setObjectName(QStringLiteral("edtAllowClose"));
    edtAllowClose->setReadOnly(true);
    edtAllowClose->hide();

    CenterOnScreen(*this);
}

void TfrmStartup::AllowClickToClose() {
    edtAllowClose->setText(QStringLiteral("1"));
    lblState->setText(kClickToClose);
}

void TfrmStartup::imgStartupClick() {
    // A click during start-up, while the text is still "0", leaves the window open.
    if (edtAllowClose->text() == QLatin1String("1"))
        close();
}
