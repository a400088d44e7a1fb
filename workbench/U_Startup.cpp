#include "U_Startup.h"

#include "ClickLabel.h"
#include "WindowParts.h"

#include <QLineEdit>
#include <QPixmap>

namespace {
const QSize kClientSize(400, 300);
}

TfrmStartup::TfrmStartup(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    Q_INIT_RESOURCE(qhcalc);
    setObjectName(QStringLiteral("frmStartup"));
    setFixedSize(kClientSize);

    imgStartup = new TClickLabel(this);
    imgStartup->setObjectName(QStringLiteral("imgStartup"));
    imgStartup->setGeometry(QRect(QPoint(0, 0), kClientSize));
    imgStartup->setScaledContents(true);
    imgStartup->setPixmap(QPixmap(QStringLiteral(":/workbench/splash.jpg")));
    connect(imgStartup, &TClickLabel::clicked, this, &TfrmStartup::imgStartupClick);

    edtAllowClose = new QLineEdit(QStringLiteral("0"), this);
    edtAllowClose->setObjectName(QStringLiteral("edtAllowClose"));
    edtAllowClose->setReadOnly(true);
    edtAllowClose->hide();

    CenterOnScreen(*this);
}

void TfrmStartup::AllowClickToClose() {
    edtAllowClose->setText(QStringLiteral("1"));
}

void TfrmStartup::imgStartupClick() {
    if (edtAllowClose->text() == QLatin1String("1"))
        close();
}
