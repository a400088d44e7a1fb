/*
 * Builds the fixed-size donation window: three wrapped paragraphs naming the maker, a row with the
 * donate button and the donation address as a clickable label, and a close row at the bottom. The
 * button and the label both go through openDonationPage, so both open MakerInfo::kDonateUrl. Close
 * is the default button and takes focus again on every showing.
 */
#include "U_Donate.h"

#include "AppInfo.h"
#include "ClickLabel.h"
#include "DesktopOpen.h"
#include "KeyboardRules.h"
#include "WindowParts.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Client size given to setFixedSize; the paragraphs wrap inside its 479-pixel width less the
// 20-pixel margins on each side.
const QSize kClientSize(479, 264);

// Word wrap lets each sentence break over several lines inside the fixed width instead of asking
// for a wider window.
QLabel* makeParagraph(QWidget* parent, const QString& text) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    return label;
}

void openDonationPage(QWidget* window) {
    OpenOnDesktop(window, QUrl(MakerInfo::kDonateUrl));
}

} // namespace

TfrmDonate::TfrmDonate(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(QStringLiteral("frmDonate"));
    setWindowTitle(QStringLiteral("捐助"));
    setFixedSize(kClientSize);

    btnDonate = new QPushButton(QStringLiteral("捐助"), this);
    btnDonate->setObjectName(QStringLiteral("btnDonate"));
    connect(btnDonate, &QPushButton::clicked, this, &TfrmDonate::btnDonateClick);

    lblDonateUrl = new TClickLabel(MakerInfo::kDonateUrl, this);
    lblDonateUrl->setObjectName(QStringLiteral("lblDonateUrl"));
    lblDonateUrl->setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    lblDonateUrl->setCursor(Qt::PointingHandCursor);
    connect(lblDonateUrl, &TClickLabel::clicked, this, &TfrmDonate::lblDonateUrlClick);

    btnClose = new QPushButton(QStringLiteral("关闭"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);
    // Enter closes the window; the donation page opens only when asked for.
    SetDefaultButton(*this, btnClose);

    auto* donateRow = new QHBoxLayout;
    donateRow->addWidget(btnDonate);
    // Stretch factor 1 gives the address label all of the row left over after the button.
    donateRow->addWidget(lblDonateUrl, 1);

    auto* closeRow = new QHBoxLayout;
    closeRow->addStretch();
    closeRow->addWidget(btnClose);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 14);
    layout->setSpacing(12);
    layout->addWidget(makeParagraph(
        this, QStringLiteral("%1（%2）出品的软件不含任何广告，也不含任何间谍软件，请放心使用。")
                  .arg(MakerInfo::kAuthor, MakerInfo::kWebsiteHost)));
    layout->addWidget(makeParagraph(
        this, QStringLiteral("我们付出了很多努力，我们希望可以把《青禾计算器》做的更好。")));
    layout->addWidget(makeParagraph(
        this,
        QStringLiteral("如果你觉得《青禾计算器》实用、有价值，并希望我们做的更好，请捐助。")));
    // The stretch takes up spare height, so the paragraphs stay at the top and the two button rows
    // at the bottom.
    layout->addStretch();
    layout->addLayout(donateRow);
    layout->addLayout(closeRow);
    CenterOnScreen(*this);
}

void TfrmDonate::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    btnClose->setFocus(Qt::OtherFocusReason);
}

void TfrmDonate::btnDonateClick() {
    openDonationPage(this);
}

void TfrmDonate::lblDonateUrlClick() {
    openDonationPage(this);
}
