/*
 * Converts paper sizes to inches and to page pixels, and picks the page's paper from the printer's
 * size or, lacking one, from the locale.
 */
#include "PagePaper.h"

#include <QtMath>

QSize PagePixels(const QSizeF& inches, double dpiX, double dpiY) {
    return QSize(qRound(inches.width() * dpiX), qRound(inches.height() * dpiY));
}

QSizeF PaperInches(const QPageSize& paper) {
    const QSizeF size = paper.definitionSize();
    switch (paper.definitionUnits()) {
    case QPageSize::Millimeter:
        // There are 25.4 mm to an inch, so A4's 210 × 297 mm gives about 8.27 × 11.69 in.
        return size / 25.4;
    case QPageSize::Point:
        return size / 72.0;
    case QPageSize::Inch:
        return size;
    default:
        return paper.size(QPageSize::Inch);
    }
}

QPageSize LocalePaper(const QLocale& locale) {
    return QPageSize(locale.measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4);
}

QPageSize PrintPaper(const std::optional<QSizeF>& printerInches, const QLocale& locale) {
    // isEmpty is true when either side is zero or negative, so such a report also falls back to
    // the locale's paper.
    if (!printerInches || printerInches->isEmpty())
        return LocalePaper(locale);
    return QPageSize(*printerInches, QPageSize::Inch);
}
