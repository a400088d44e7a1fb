/*
 * Lets a spin box hold a typed whole number outside its range and clamps it to the range when
 * fixed up; shownValue gives that clamped number at any moment.
 */
#include "ClampingSpinBox.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

bool isWholeNumber(const QString& text) {
    // Matches optional surrounding spaces, an optional minus and at least one digit; a plus sign,
    // decimal or empty text does not match.
    static const QRegularExpression wholeNumber(QStringLiteral("^\\s*-?\\d+\\s*$"));
    return wholeNumber.match(text).hasMatch();
}

} // namespace

int ClampingSpinBox::shownValue() const {
    QString shown = text();
    if (!isWholeNumber(shown))
        return value();
    // fixup works on this copy, so the box's own text is left as typed.
    fixup(shown);
    return shown.toInt();
}

QValidator::State ClampingSpinBox::validate(QString& text, int& pos) const {
    const QValidator::State state = QSpinBox::validate(text, pos);
    // An out-of-range whole number becomes Intermediate rather than Invalid, so the keystroke is
    // kept.
    return state == QValidator::Invalid && isWholeNumber(text) ? QValidator::Intermediate : state;
}

void ClampingSpinBox::fixup(QString& text) const {
    if (!isWholeNumber(text)) {
        QSpinBox::fixup(text);
        return;
    }
    const QString digits = text.trimmed();
    bool fits = false;
    const qlonglong typed = digits.toLongLong(&fits);
    const bool negative = digits.startsWith(u'-');
    // A number too long for qlonglong is taken as the bound on its side; with range 0..99,
    // "-99999999999999999999" gives 0 and "99999999999999999999" gives 99.
    const qlonglong value = fits ? typed : (negative ? minimum() : maximum());
    text = QString::number(std::clamp<qlonglong>(value, minimum(), maximum()));
}
