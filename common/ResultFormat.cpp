/*
 * Wraps qhsheet::FormatFixed, turning its UTF-8 text into a QString.
 */
#include "ResultFormat.h"

#include "DecimalDigits.h"

QString FormatFixed(long double value, int decimals) {
    return QString::fromStdString(qhsheet::FormatFixed(value, decimals));
}
