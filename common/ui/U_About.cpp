/*
 * Builds the fixed-size About dialog: an icon and bold caption row, selectable lines for author,
 * website, email and licence, and an OK button that accepts the dialog.
 */
#include "U_About.h"

#include "KeyboardRules.h"
#include "WindowParts.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The dialog's client size in pixels; setFixedSize below keeps the user from resizing it.
const QSize kClientSize(250, 186);

QLabel* makeLine(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    // Lines can be selected with the mouse, so the address and email can be copied.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

// CustomizeWindowHint with only the title and close hints leaves the title bar without minimize or
// maximize buttons.
TfrmAbout::TfrmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    // Registers the shared resource file so the ":/common/icons/app.png" lookup below can find the
    // icon.
    Q_INIT_RESOURCE(commonui);
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("关于"));
    setFixedSize(kClientSize);

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("imgIcon"));
    icon->setPixmap(QIcon(QStringLiteral(":/common/icons/app.png")).pixmap(48, 48));

    auto* title = new QLabel(AppCaption(), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont = title->font();
    titleFont.setBold(true);
    titleFont.setPixelSize(16);
    title->setFont(titleFont);

    auto* head = new QHBoxLayout;
    head->addWidget(icon);
    head->addWidget(title, 1);

    btnOK = new QPushButton(QStringLiteral("确定"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // Enter anywhere in the dialog presses OK, which accepts it.
    SetDefaultButton(*this, btnOK);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOK);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(head);
    layout->addWidget(makeLine(this, QStringLiteral("作者：") + MakerInfo::kAuthor));
    layout->addWidget(makeLine(this, QStringLiteral("网站：") + MakerInfo::kWebsiteHost));
    layout->addWidget(makeLine(this, QStringLiteral("邮件：") + MakerInfo::kEmail));
    QLabel* license = makeLine(this, QStringLiteral("许可证：") + kLicense);
    license->setObjectName(QStringLiteral("lblLicense"));
    layout->addWidget(license);
    layout->addStretch();
    layout->addLayout(buttons);
    // Centering comes last, after the fixed size and layout are set.
    CenterOnScreen(*this);
}
