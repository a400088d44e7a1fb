#pragma once
// A spin box that accepts a typed whole number outside its range and brings it
// into range when editing ends (on leaving the box or pressing Enter), instead
// of refusing the keystroke that leaves the range.
#include <QSpinBox>

class ClampingSpinBox : public QSpinBox {
    Q_OBJECT
  public:
    using QSpinBox::QSpinBox;

  protected:
    QValidator::State validate(QString& text, int& pos) const override;
    void fixup(QString& text) const override;
};
