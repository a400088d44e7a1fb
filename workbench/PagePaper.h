#pragma once
// Paper sizes for the sheet's pages: a paper in inches as page pixels, and the
// paper to use where no printer says which.
#include <QLocale>
#include <QPageSize>
#include <QSize>
#include <QSizeF>

#include <optional>

// `inches` in pixels at the given resolution, each side rounded.
QSize PagePixels(const QSizeF& inches, double dpiX, double dpiY);
// The paper's size in inches from its own definition (A4 from its
// millimetres), not from QPageSize's inches rounded to two places.
QSizeF PaperInches(const QPageSize& paper);

// The paper people use where `locale` applies: Letter where it measures in US
// units, A4 everywhere else (China among them).
QPageSize LocalePaper(const QLocale& locale);

// The paper the sheet's pages are laid out on: the default printer's
// (`printerInches`), or the locale's where there is no printer to ask or it
// reports no size. A size of a standard paper is taken as that paper.
QPageSize PrintPaper(const std::optional<QSizeF>& printerInches, const QLocale& locale);
