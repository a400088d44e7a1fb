/*
 * Builds and runs the help window: a tree of contents on the left and a text browser on the right
 * in a splitter, with a find bar beneath. ShowHelpWindow finds the page file, reuses or creates
 * the owner's one TfrmHelp, and calls OpenPage, which loads the page and rebuilds the tree from
 * HelpContents. Activating a tree item scrolls the browser to the anchor kept in that item's
 * UserRole data. The find bar's buttons and the Find, FindNext and FindPrevious shortcuts all go
 * through FindFromBar and Find, which wraps round the page and centres each match.
 */
#include "U_Help.h"

#include "AppInfo.h"
#include "DesktopOpen.h"
#include "ProgramPaths.h"
#include "UiServices.h"
#include "WindowParts.h"

#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QSize kInitialSize(920, 660);
const int kContentsWidth = 230;

// The first anchor named inside a block (an id on the heading gives one).
QString firstAnchorIn(const QTextBlock& block) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QStringList names = it.fragment().charFormat().anchorNames();
        if (!names.isEmpty())
            return names.constFirst();
    }
    return {};
}

// A link counts as a web address when it names a scheme other than file or qrc; a bare "#section"
// link has no scheme and so stays in the browser.
bool isWebAddress(const QUrl& link) {
    return !link.scheme().isEmpty() && !link.isLocalFile() && link.scheme() != QLatin1String("qrc");
}

} // namespace

// Walks every block of the document in order; only heading levels 2 and 3 are taken, and a heading
// with no anchor is dropped because the tree could not scroll to it. simplified() turns line
// breaks and runs of spaces in the heading into single spaces for the tree label.
QList<HelpHeading> HelpContents(const QTextDocument& page) {
    QList<HelpHeading> headings;
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        const int level = block.blockFormat().headingLevel();
        if (level != 2 && level != 3)
            continue;
        const QString anchor = firstAnchorIn(block);
        if (!anchor.isEmpty())
            headings.append({level, block.text().simplified(), anchor});
    }
    return headings;
}

TfrmHelp::TfrmHelp(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmHelp"));
    setWindowTitle(kAppTitle + QStringLiteral(" 帮助"));

    lvwContents = new QTreeWidget(this);
    lvwContents->setObjectName(QStringLiteral("lvwContents"));
    lvwContents->setHeaderHidden(true);
    lvwContents->setColumnCount(1);
    lvwContents->setRootIsDecorated(true);
    connect(lvwContents, &QTreeWidget::itemActivated, this, &TfrmHelp::lvwContentsItemActivated);
    // Connecting a single click as well as activation makes one click enough to jump to a heading.
    connect(lvwContents, &QTreeWidget::itemClicked, this, &TfrmHelp::lvwContentsItemActivated);
    // The filter makes Enter on the tree show a heading instead of reaching the default find
    // button; see eventFilter.
    lvwContents->installEventFilter(this);

    brwHelp = new QTextBrowser(this);
    brwHelp->setObjectName(QStringLiteral("brwHelp"));
    brwHelp->setOpenLinks(false); // links are followed by brwHelpAnchorClicked
    SetOwnColors(*brwHelp, Qt::white, Qt::black);
    connect(brwHelp, &QTextBrowser::anchorClicked, this, &TfrmHelp::brwHelpAnchorClicked);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(lvwContents);
    splitter->addWidget(brwHelp);
    splitter->setStretchFactor(1, 1);
    // Starts the tree at 230 pixels and the browser at the other 690 of the 920-pixel initial
    // width; the stretch factor above gives later resizing to the browser.
    splitter->setSizes({kContentsWidth, kInitialSize.width() - kContentsWidth});

    edtFind = new QLineEdit(this);
    edtFind->setObjectName(QStringLiteral("edtFind"));
    edtFind->setPlaceholderText(QStringLiteral("输入要查找的文字，按回车键查找"));
    connect(edtFind, &QLineEdit::textEdited, this, &TfrmHelp::edtFindTextEdited);
    auto* findCaption = new QLabel(QStringLiteral("查找(&F)："), this);
    findCaption->setBuddy(edtFind);

    btnFindNext = new QPushButton(QStringLiteral("下一个(&N)"), this);
    btnFindNext->setObjectName(QStringLiteral("btnFindNext"));
    btnFindNext->setDefault(true); // Enter in the find field finds the next match
    connect(btnFindNext, &QPushButton::clicked, this, &TfrmHelp::btnFindNextClick);
    btnFindPrevious = new QPushButton(QStringLiteral("上一个(&P)"), this);
    btnFindPrevious->setObjectName(QStringLiteral("btnFindPrevious"));
    connect(btnFindPrevious, &QPushButton::clicked, this, &TfrmHelp::btnFindPreviousClick);
    lblFindStatus = new QLabel(this);
    lblFindStatus->setObjectName(QStringLiteral("lblFindStatus"));
    SetOwnTextColor(*lblFindStatus, QColor(0xA0, 0, 0));
    btnClose = new QPushButton(QStringLiteral("关闭"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    connect(btnClose, &QPushButton::clicked, this, &QDialog::close);

    auto* findBar = new QHBoxLayout;
    findBar->addWidget(findCaption);
    findBar->addWidget(edtFind, 1);
    findBar->addWidget(btnFindNext);
    findBar->addWidget(btnFindPrevious);
    findBar->addWidget(lblFindStatus, 1);
    findBar->addWidget(btnClose);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(splitter, 1);
    layout->addLayout(findBar);

    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, &TfrmHelp::FocusFindBar);
    auto* findNext = new QShortcut(QKeySequence::FindNext, this);
    connect(findNext, &QShortcut::activated, this, &TfrmHelp::btnFindNextClick);
    auto* findPrevious = new QShortcut(QKeySequence::FindPrevious, this);
    connect(findPrevious, &QShortcut::activated, this, &TfrmHelp::btnFindPreviousClick);

    resize(kInitialSize);
    CenterOnScreen(*this);
}

void TfrmHelp::OpenPage(const QString& path) {
    // Comparing with LoadedPage skips setSource, so opening the same page again keeps its scroll
    // position and the tree already built.
    if (path == LoadedPage)
        return; // shown again where the reader left it
    LoadedPage = path;
    brwHelp->setSource(QUrl::fromLocalFile(path));
    // A page without a title keeps the caption set in the constructor.
    if (!brwHelp->documentTitle().isEmpty())
        setWindowTitle(brwHelp->documentTitle());
    BuildContents();
}

void TfrmHelp::BuildContents() {
    lvwContents->clear();
    QTreeWidgetItem* chapter = nullptr;
    for (const HelpHeading& heading : HelpContents(*brwHelp->document())) {
        QTreeWidgetItem* item = nullptr;
        // A section nests under the latest chapter; a section before any chapter becomes a
        // top-level item and also the current chapter, so for h3, h2, h3 the tree gets two
        // top-level items with the last h3 under the h2.
        if (heading.level == 3 && chapter)
            item = new QTreeWidgetItem(chapter);
        else
            item = chapter = new QTreeWidgetItem(lvwContents);
        item->setText(0, heading.text);
        item->setToolTip(0, heading.text);
        // The anchor stored here is what lvwContentsItemActivated scrolls to.
        item->setData(0, Qt::UserRole, heading.anchor);
    }
    lvwContents->expandAll();
}

// Enter on a chapter of the contents shows it, and is not passed on to the
// default button, which would search the page.
bool TfrmHelp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lvwContents && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            lvwContentsItemActivated(lvwContents->currentItem());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmHelp::lvwContentsItemActivated(QTreeWidgetItem* item) {
    // currentItem can be null, for instance when the tree is empty, and then nothing scrolls.
    if (item)
        brwHelp->scrollToAnchor(item->data(0, Qt::UserRole).toString());
}

// Links inside the help move the page; web addresses go to the desktop.
void TfrmHelp::brwHelpAnchorClicked(const QUrl& link) {
    if (isWebAddress(link))
        OpenOnDesktop(this, link);
    else
        brwHelp->setSource(link);
}

bool TfrmHelp::Find(const QString& text, bool backwards) {
    if (text.isEmpty())
        return false;
    // An empty flag set searches forward from the browser's current cursor.
    const QTextDocument::FindFlags flags =
        backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = brwHelp->find(text, flags);
    if (!found) {
        // Round the end of the page: search again from the other end.
        const QTextCursor before = brwHelp->textCursor();
        QTextCursor restart = before;
        restart.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
        // The cursor is moved first because QTextBrowser::find searches onward from the cursor.
        brwHelp->setTextCursor(restart);
        found = brwHelp->find(text, flags);
        // With no match anywhere, the old cursor is put back, so the reader's selection and place
        // are kept.
        if (!found)
            brwHelp->setTextCursor(before);
    }
    if (found)
        centerSelection();
    return found;
}

// A match is shown in the middle of the view rather than at its edge.
void TfrmHelp::centerSelection() {
    QScrollBar* scroll = brwHelp->verticalScrollBar();
    // cursorRect is in viewport coordinates, so adding its centre and taking off half the viewport
    // height centres the match: at value 400, a match at y 500 and a 300-pixel viewport give 400 +
    // 500 - 150 = 750, leaving the match at y 150.
    scroll->setValue(scroll->value() + brwHelp->cursorRect().center().y() -
                     brwHelp->viewport()->height() / 2);
}

void TfrmHelp::FindFromBar(bool backwards) {
    const QString text = edtFind->text();
    // With nothing typed, focus goes to the field instead of searching, so Enter or the find-next
    // shortcut leads to where the text is typed.
    if (text.isEmpty()) {
        FocusFindBar();
        return;
    }
    lblFindStatus->setText(Find(text, backwards) ? QString()
                                                 : QStringLiteral("找不到“%1”").arg(text));
}

void TfrmHelp::btnFindNextClick() {
    FindFromBar(false);
}

void TfrmHelp::btnFindPreviousClick() {
    FindFromBar(true);
}

// Any edit clears the old not-found message, which belonged to the previous text.
void TfrmHelp::edtFindTextEdited() {
    lblFindStatus->clear();
}

void TfrmHelp::FocusFindBar() {
    edtFind->setFocus(Qt::ShortcutFocusReason);
    edtFind->selectAll();
}

void ShowHelpWindow(QWidget& owner, const QString& exeFolder, const QString& fileName) {
    // An empty exeFolder gives no folders, so the page is looked for in none.
    const QStringList folders = exeFolder.isEmpty() ? QStringList() : DataFoldersFor(exeFolder);
    const QString page = FindDataFile(folders, fileName);
    if (page.isEmpty()) {
        QStringList shown;
        for (const QString& folder : folders)
            shown << QDir::toNativeSeparators(folder);
        platform::ui().messageBox(&owner, kAppTitle,
                                  QStringLiteral("找不到帮助文件“%1”。\n查找过的文件夹：\n%2")
                                      .arg(fileName, shown.join(QLatin1Char('\n'))),
                                  platform::MsgIcon::Warning, platform::MsgButtons::Ok);
        return;
    }
    // Only direct children are searched, so each owner reuses its own help window and never one
    // owned by a child window.
    auto* window = owner.findChild<TfrmHelp*>(QString(), Qt::FindDirectChildrenOnly);
    if (!window)
        window = new TfrmHelp(&owner);
    window->OpenPage(page);
    // show, raise and activateWindow together bring a window already open behind others to the
    // front with focus.
    window->show();
    window->raise();
    window->activateWindow();
}
