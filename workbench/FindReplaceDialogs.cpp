/*
 * Builds the modeless find and replace dialogs around a shared base. The base lays out the find
 * text, the two options and a column of buttons, and each subclass adds its own field and buttons.
 * The buttons only emit findNext or replace(bool), or hide the dialog; the caller reads the texts
 * and options through the getters. UpdateButtons is virtual, so a change of the find text also
 * enables the replace buttons, and each subclass constructor calls it once at the end, after its
 * own buttons exist.
 */
#include "FindReplaceDialogs.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Auto-default is off so that a focused button does not take over Enter; only Find Next, which is
// made the default, answers it.
QPushButton* addButton(QVBoxLayout* column, QWidget* parent, const char* name,
                       const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    column->addWidget(button);
    return button;
}

} // namespace

// CustomizeWindowHint together with only the title and close hints leaves a title bar with a close
// button and no other window buttons.
TSearchDialog::TSearchDialog(QWidget* parent, const QString& title)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setWindowTitle(title);
    setModal(false);

    edtFindText = new QLineEdit(this);
    edtFindText->setObjectName(QStringLiteral("edtFindText"));
    chkWholeWord = new QCheckBox(QStringLiteral("全字匹配(&W)"), this);
    chkWholeWord->setObjectName(QStringLiteral("chkWholeWord"));
    chkMatchCase = new QCheckBox(QStringLiteral("区分大小写(&C)"), this);
    chkMatchCase->setObjectName(QStringLiteral("chkMatchCase"));

    fields = new QGridLayout;
    auto* findLabel = new QLabel(QStringLiteral("查找内容(&N):"), this);
    findLabel->setBuddy(edtFindText);
    fields->addWidget(findLabel, 0, 0);
    fields->addWidget(edtFindText, 0, 1);

    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addStretch();
    left->addWidget(chkWholeWord);
    left->addWidget(chkMatchCase);

    buttons = new QVBoxLayout;
    btnFindNext = addButton(buttons, this, "btnFindNext", QStringLiteral("查找下一个(&F)"));
    btnFindNext->setDefault(true);
    connect(btnFindNext, &QPushButton::clicked, this, &TSearchDialog::findNext);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(buttons);

    // The lambda calls UpdateButtons virtually when the text changes after construction, so
    // TReplaceDialog's override runs; a call made during this constructor would reach only the
    // base version.
    connect(edtFindText, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
}

QString TSearchDialog::FindText() const {
    return edtFindText->text();
}
bool TSearchDialog::MatchCase() const {
    return chkMatchCase->isChecked();
}
bool TSearchDialog::WholeWord() const {
    return chkWholeWord->isChecked();
}

// Hiding rather than closing keeps the dialog and its texts for the next ShowInFront. Subclasses
// call this after adding their own buttons, so Cancel comes last, and the stretch keeps the column
// at the top.
void TSearchDialog::AddCancelButton() {
    btnCancel = addButton(buttons, this, "btnCancel", QStringLiteral("取消"));
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::hide);
    buttons->addStretch();
}

void TSearchDialog::TabFromFindTextTo(QWidget* field) {
    setTabOrder(edtFindText, field);
}

// raise and activateWindow bring an already shown dialog forward; selecting the find text lets
// typing overwrite the previous search.
void TSearchDialog::ShowInFront() {
    show();
    raise();
    activateWindow();
    edtFindText->setFocus();
    edtFindText->selectAll();
}

// Searching for nothing is not offered: the buttons wait for a find text.
void TSearchDialog::UpdateButtons() {
    btnFindNext->setEnabled(!FindText().isEmpty());
}

TFindDialog::TFindDialog(QWidget* parent) : TSearchDialog(parent, QStringLiteral("查找")) {
    setObjectName(QStringLiteral("FindDialog"));
    AddCancelButton();
    UpdateButtons();
}

TReplaceDialog::TReplaceDialog(QWidget* parent) : TSearchDialog(parent, QStringLiteral("替换")) {
    setObjectName(QStringLiteral("ReplaceDialog"));
    edtReplaceText = new QLineEdit(this);
    edtReplaceText->setObjectName(QStringLiteral("edtReplaceText"));
    auto* replaceLabel = new QLabel(QStringLiteral("替换为(&P):"), this);
    replaceLabel->setBuddy(edtReplaceText);
    fields->addWidget(replaceLabel, 1, 0);
    fields->addWidget(edtReplaceText, 1, 1);
    TabFromFindTextTo(edtReplaceText); // created after the options, typed right after the find text

    btnReplace = addButton(buttons, this, "btnReplace", QStringLiteral("替换(&R)"));
    btnReplaceAll = addButton(buttons, this, "btnReplaceAll", QStringLiteral("全部替换(&A)"));
    AddCancelButton();
    // Both buttons share one signal; its replaceAll flag tells Replace (false) from Replace All
    // (true).
    connect(btnReplace, &QPushButton::clicked, this, [this] { emit replace(false); });
    connect(btnReplaceAll, &QPushButton::clicked, this, [this] { emit replace(true); });
    UpdateButtons();
}

QString TReplaceDialog::ReplaceText() const {
    return edtReplaceText->text();
}

void TReplaceDialog::UpdateButtons() {
    TSearchDialog::UpdateButtons();
    btnReplace->setEnabled(!FindText().isEmpty());
    btnReplaceAll->setEnabled(!FindText().isEmpty());
}
