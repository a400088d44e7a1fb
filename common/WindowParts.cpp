/*
 * Helpers that give tool windows and result fields their shared look: fixed-size windows centred
 * on their screen, Arial fonts by pixel size, and read-only result boxes with their own colours.
 */
#include "WindowParts.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <QWidget>

#include <limits>

void CenterOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The frame size includes the decorations; centring it on the available area rather than the
    // full screen keeps it clear of task bars.
    QRect frame(QPoint(0, 0), window.frameGeometry().size());
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

void SetUpToolWindow(QWidget& window, const QString& caption, QSize clientSize) {
    window.setWindowTitle(caption);
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
    // An empty size falls back to the size hint; the size is fixed before centring so that the
    // centring uses it.
    window.setFixedSize(clientSize.isEmpty() ? window.sizeHint() : clientSize);
    CenterOnScreen(window);
}

QFont ArialFont(int pixelSize) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixelSize);
    return font;
}

void RemoveLengthLimit(QLineEdit& field) {
    field.setMaxLength(std::numeric_limits<int>::max());
}

void ApplyResultColors(QLineEdit& field, const QColor& text) {
    QPalette colors = field.palette();
    colors.setColor(QPalette::Base, kResultBackground);
    colors.setColor(QPalette::Text, text);
    field.setPalette(colors);
}

void SetUpResultBox(QLineEdit& field) {
    field.setReadOnly(true);
    RemoveLengthLimit(field);
    ApplyResultColors(field);
}
