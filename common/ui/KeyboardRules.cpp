#include "KeyboardRules.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace {

// Enter without Shift, Ctrl or Alt, from the main keyboard or the keypad.
bool isPlainEnter(const QKeyEvent& key) {
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) && mods == Qt::NoModifier;
}

// The controls in which Enter presses the default button: fields and choices
// (not lists, whose Enter is theirs). None: the key went to the window itself.
bool isField(const QWidget* control) {
    return !control || qobject_cast<const QLineEdit*>(control) ||
           qobject_cast<const QAbstractSpinBox*>(control) ||
           qobject_cast<const QComboBox*>(control) || qobject_cast<const QAbstractButton*>(control);
}

// Sees the Enter presses that reach the window because the focused control
// left them unused.
class EnterKeyRule final : public QObject {
  public:
    EnterKeyRule(QWidget& window, QPushButton* defaultButton)
        : QObject(&window), window(window), defaultButton(defaultButton) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window || event->type() != QEvent::KeyPress ||
            !isPlainEnter(static_cast<const QKeyEvent&>(*event)))
            return false;
        QWidget* focus = window.focusWidget();
        QPushButton* target = qobject_cast<QPushButton*>(focus);
        if (!target && isField(focus))
            target = defaultButton;
        if (!target || !target->isEnabled() || !target->isVisibleTo(&window))
            return false;
        target->click();
        return true;
    }

  private:
    QWidget& window;
    QPointer<QPushButton> defaultButton;
};

// Ctrl+Tab and Ctrl+Shift+Tab in an editor that types Tab itself.
class CtrlTabRule final : public QObject {
  public:
    explicit CtrlTabRule(QWidget& editor) : QObject(&editor), editor(editor) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &editor ||
            (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride))
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (!(key.modifiers() & Qt::ControlModifier) ||
            (key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab))
            return false;
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept(); // the key is this rule's, not a shortcut's
            return true;
        }
        const bool forward = key.key() == Qt::Key_Tab && !(key.modifiers() & Qt::ShiftModifier);
        QWidget* next = NextTabStop(editor, forward);
        if (next != &editor)
            next->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }

  private:
    QWidget& editor;
};

// MarkFocus's frame: a child over the whole control that lets the mouse
// through and shows only while the control has the focus.
class FocusFrame final : public QWidget {
  public:
    explicit FocusFrame(QWidget& control) : QWidget(&control), control(control) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        // A skin's "QWidget { background-color: ... }" would fill it and hide
        // the control.
        setStyleSheet(QStringLiteral("background: transparent;"));
        setGeometry(control.rect());
        hide();
        control.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &control)
            return false;
        switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            setVisible(control.hasFocus());
            raise(); // over the control's own parts (a view's viewport)
            break;
        case QEvent::Resize:
            setGeometry(control.rect());
            break;
        default:
            break;
        }
        return false;
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        constexpr int kWidth = 2;
        constexpr qreal kRadius = 3; // as the rounded corners of fields and buttons
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(control.palette().color(QPalette::Highlight), kWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), kRadius, kRadius);
    }

  private:
    QWidget& control;
};

bool takesTabFocus(const QWidget& widget, const QWidget& window) {
    return (widget.focusPolicy() & Qt::TabFocus) && widget.isEnabled() &&
           widget.isVisibleTo(&window) && !widget.focusProxy();
}

} // namespace

void SetDefaultButton(QWidget& window, QPushButton* defaultButton) {
    window.installEventFilter(new EnterKeyRule(window, defaultButton));
    if (!defaultButton)
        return;
    defaultButton->setDefault(true);
    // Styles draw a default button as they draw a focused one (Fusion): its
    // focus needs a mark of its own.
    MarkFocus(*defaultButton);
}

void SetFocusChain(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

void LetCtrlTabLeave(QWidget& editor) {
    editor.installEventFilter(new CtrlTabRule(editor));
}

void MarkFocus(QWidget& control) {
    new FocusFrame(control);
}

QWidget* NextTabStop(QWidget& from, bool forward) {
    const QWidget& window = *from.window();
    QWidget* next = &from;
    do {
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
        if (takesTabFocus(*next, window))
            return next;
    } while (next != &from);
    return &from;
}
