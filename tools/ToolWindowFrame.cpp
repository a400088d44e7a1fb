/*
 * Gives tool windows their shared look: an Arial font by pixel size, a fixed-size window whose
 * title bar holds only the system menu and close box, centred on the primary screen, and a grey
 * read-only result box without a length limit.
 */
#include "ToolWindowFrame.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <limits>

namespace qhtools {

QFont arialFont(int pixelSize) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    return font;
}

void setUpToolWindow(QWidget* window, const QString& caption, QSize clientSize) {
    window->setWindowTitle(caption);
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    // An empty size fixes the window at its layout's size hint, so the layout must exist first;
    // centring follows so that it works from the final size.
    window->setFixedSize(clientSize.isEmpty() ? window->sizeHint() : clientSize);
    centreOnScreen(window);
}

void centreOnScreen(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

void removeLengthLimit(QLineEdit* box) {
    box->setMaxLength(std::numeric_limits<int>::max());
}

void setUpResultBox(QLineEdit* box) {
    box->setReadOnly(true);
    removeLengthLimit(box);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor(0xF3, 0xF3, 0xF3));
    box->setPalette(palette);
}

} // namespace qhtools
