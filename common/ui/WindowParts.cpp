#include "WindowParts.h"

#include "WindowPlacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <limits>

void CenterOnScreen(QWidget& window) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame(QPoint(0, 0), window.frameGeometry().size());
    frame.moveCenter(screen->availableGeometry().center());
    window.move(frame.topLeft());
}

namespace {

QList<QRect> availableScreens() {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    return screens;
}

QMargins frameMargins(const QWidget& window) {
    const QRect inner = window.geometry(), outer = window.frameGeometry();
    return {inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
            outer.bottom() - inner.bottom()};
}

// Before a window is first shown its frame is not known: room for a title bar
// and borders is kept, and once the window manager has framed the window (some
// place the client, not the frame, where they were asked) the frame is moved
// onto the screen if it is not. Only while the window comes up: later the user
// may put it where they like.
class FrameOnScreen : public QObject {
  public:
    explicit FrameOnScreen(QWidget& window) : QObject(&window), window(window) {
        window.installEventFilter(this);
        QTimer::singleShot(3000, this, &QObject::deleteLater);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize ||
            event->type() == QEvent::Show)
            QTimer::singleShot(0, this, [this] { keepOnScreen(); });
        return false;
    }

  private:
    void keepOnScreen() {
        const QMargins frame = frameMargins(window);
        if (frame.isNull() || window.isMaximized() || window.isFullScreen())
            return;
        const QRect now(window.pos(), window.size());
        const QRect shown = PlaceOnScreens(now, availableScreens(), frame, window.minimumSize());
        if (shown == now)
            return;
        window.move(shown.topLeft());
        window.resize(shown.size());
    }

    QWidget& window;
};

} // namespace

void PlaceMainWindow(QWidget& window, const QRect& saved, bool maximized) {
    const QMargins frame = window.isVisible() ? frameMargins(window) : QMargins(4, 32, 4, 4);
    const QRect shown = PlaceOnScreens(saved, availableScreens(), frame, window.minimumSize());
    window.setWindowState(window.windowState() & ~Qt::WindowMaximized);
    window.move(shown.topLeft());
    window.resize(shown.size());
    if (maximized)
        window.setWindowState(window.windowState() | Qt::WindowMaximized);
    if (!window.isVisible())
        new FrameOnScreen(window);
}

QRect MainWindowPlacement(const QWidget& window) {
    return QRect(window.pos(), window.size());
}

void SetUpToolWindow(QWidget& window, const QString& caption, QSize clientSize) {
    window.setWindowTitle(caption);
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint);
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

namespace {

// A style sheet of the widget's own, selected by its nearest Qt class so that
// its scroll bars and other children keep the skin's look.
void setOwnStyle(QWidget& widget, const QString& declarations) {
    const QMetaObject* type = widget.metaObject();
    while (type->superClass() && !QByteArray(type->className()).startsWith('Q'))
        type = type->superClass();
    widget.setStyleSheet(
        QStringLiteral("%1 { %2 }").arg(QLatin1String(type->className()), declarations));
}

} // namespace

void SetOwnColors(QWidget& field, const QColor& background, const QColor& text) {
    QPalette colors = field.palette();
    colors.setColor(QPalette::Base, background);
    colors.setColor(QPalette::Text, text);
    field.setPalette(colors);
    setOwnStyle(
        field,
        QStringLiteral("background-color: %1; color: %2;").arg(background.name(), text.name()));
}

void SetOwnTextColor(QWidget& caption, const QColor& text) {
    QPalette colors = caption.palette();
    colors.setColor(QPalette::WindowText, text);
    caption.setPalette(colors);
    setOwnStyle(caption, QStringLiteral("color: %1;").arg(text.name()));
}

void ApplyResultColors(QLineEdit& field, const QColor& text) {
    SetOwnColors(field, kResultBackground, text);
}

void SetUpResultBox(QLineEdit& field) {
    field.setReadOnly(true);
    RemoveLengthLimit(field);
    ApplyResultColors(field);
}
