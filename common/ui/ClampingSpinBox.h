#pragma once
// A spin box that accepts a typed whole number outside its range and brings it
// into range when editing ends (on leaving the box or pressing Enter), instead
// of refusing the keystroke that leaves the range.
#include <QSpinBox>

class ClampingSpinBox : public QSpinBox {
    Q_OBJECT
  public:
    using QSpinBox::QSpinBox;

    // The number the box shows at this moment, brought into range: a typed value
    // outside the range is clamped only when editing ends, but a command that
    // reads the box meanwhile uses the clamped number.
    int shownValue() const;

  protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
};
