// Draws the program's pictures with QPainter and writes them as files:
//   icons/NN.png and icons/NN@2x.png  the image list of menus and toolbar (24 and 48 px)
//   icons/app.png, icons/app@2x.png   the application and about-window icon
//   desktop/icons/NxN/qhcalc.png, qhcalc-document.png
//                                     the installed application and .qhc document icons
//   splash.jpg                        the 400 x 300 splash picture
// Every icon is drawn on a 24-unit grid in one flat style: a dark outline,
// two or three colours from the palette below, no text smaller than the grid.
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// These are the palette colours the drawings choose from. kOutline is the pen of the flat style's
// dark outline, and the other named colours fill shapes.
const QColor kOutline(0x2b, 0x3a, 0x42);
const QColor kPaper(0xfb, 0xfb, 0xf7);
const QColor kGreen(0x3f, 0xa3, 0x4d);
const QColor kBlue(0x2f, 0x6f, 0xc0);
const QColor kYellow(0xf2, 0xc0, 0x3c);
const QColor kRed(0xd6, 0x45, 0x3d);
const QColor kGrey(0x9a, 0xa5, 0xad);
const QColor kTeal(0x1f, 0x8a, 0x8a);

// Widths are in grid units, because render scales the painter. The default 1.2 becomes 1.2 px in a
// 24 px icon and 2.4 px in a 48 px icon. Round caps and joins keep line ends and corners free of
// sharp points.
QPen outline(qreal width = 1.2) {
    return QPen(kOutline, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void page(QPainter& p, QRectF r) { // a sheet of paper with a folded corner
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    // The top edge stops 4 units short of the right side, and a diagonal line cuts off that
    // corner.
    path.lineTo(r.right() - 4, r.top());
    path.lineTo(r.right(), r.top() + 4);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    // The outline pen and paper brush stay set after page returns. Shapes drawn next inherit them
    // unless the caller sets its own.
    p.setPen(outline());
    p.setBrush(kPaper);
    p.drawPath(path);
    // These two strokes draw the fold's crease. It is an L from the cut corner down 4 units, then
    // across to the right edge.
    p.drawLine(QPointF(r.right() - 4, r.top()), QPointF(r.right() - 4, r.top() + 4));
    p.drawLine(QPointF(r.right() - 4, r.top() + 4), QPointF(r.right(), r.top() + 4));
}

// Draws `count` grey strokes of width w starting at (x, y), each one `gap` below the last. For
// example, textLines(p, 7.5, 10, 8, 3) draws lines at y 10, 13 and 16, from x 7.5 to 15.5. The
// grey pen stays set afterwards.
void textLines(QPainter& p, qreal x, qreal y, qreal w, int count, qreal gap = 3) {
    p.setPen(QPen(kGrey, 1.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(x, y + i * gap), QPointF(x + w, y + i * gap));
}

void glyph(QPainter& p, QRectF r, const QString& text, QColor color, qreal pixelSize,
           bool bold = true) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qRound(pixelSize * 4)); // drawn large and scaled down for crisp shapes
    f.setBold(bold);
    p.save();
    // The painter is centred on r and scaled to a quarter. A font four times pixelSize therefore
    // ends up pixelSize grid units tall. save and restore undo the translation, scale, font and
    // pen.
    p.translate(r.center());
    p.scale(0.25, 0.25);
    p.setFont(f);
    p.setPen(color);
    // r is enlarged four times about its centre so that it maps back onto r under the quarter
    // scale. For example, a 19 x 19 r gives a 76 x 76 box starting at (-38, -38).
    const QRectF big(-r.width() * 2, -r.height() * 2, r.width() * 4, r.height() * 4);
    p.drawText(big, Qt::AlignCenter, text);
    p.restore();
}

// Draws a blue rounded body. A paper label covers the top 38 % of the height, inset 3 units on
// each side, and a lighter grey shutter covers the bottom 38 %, inset 4. For a 17 x 17 r, that
// gives an 11 x 6.46 label and a 9 x 6.46 shutter.
void floppy(QPainter& p, QRectF r) {
    p.setPen(outline());
    p.setBrush(kBlue);
    p.drawRoundedRect(r, 1.5, 1.5);
    p.setBrush(kPaper);
    p.drawRect(QRectF(r.left() + 3, r.top(), r.width() - 6, r.height() * 0.38));
    p.setBrush(kGrey.lighter(130));
    p.drawRect(
        QRectF(r.left() + 4, r.bottom() - r.height() * 0.38, r.width() - 8, r.height() * 0.38));
}

// The handle is drawn first, so the lens filled afterwards covers its round inner cap. The handle
// starts 0.72 radius along each axis, about 1.02 radius from the centre, and runs 0.9 radius
// further along each axis.
void magnifier(QPainter& p, QPointF centre, qreal radius) {
    p.setPen(QPen(kOutline, 2.6, Qt::SolidLine, Qt::RoundCap));
    const QPointF handle = centre + QPointF(radius * 0.72, radius * 0.72);
    p.drawLine(handle, handle + QPointF(radius * 0.9, radius * 0.9));
    p.setPen(outline(1.4));
    p.setBrush(QColor(0xcf, 0xe6, 0xf7));
    p.drawEllipse(centre, radius, radius);
}

// This is the rounded square behind the letter icons. It is 19 units wide and inset 2.5 units from
// every side of the 24-unit grid.
void tile(QPainter& p, QColor color) {
    p.setPen(outline());
    p.setBrush(color);
    p.drawRoundedRect(QRectF(2.5, 2.5, 19, 19), 4, 4);
}

// The display takes the top quarter of r inside a 2-unit margin. A 3 x 3 key grid shares the other
// three quarters minus 4 units. For the 15 x 19 body of drawCalculate, each key cell is (15 - 4) /
// 3 ≈ 3.67 wide and (14.25 - 4) / 3 ≈ 3.42 high.
void calculatorBody(QPainter& p, QRectF r, QColor body) {
    p.setPen(outline());
    p.setBrush(body);
    p.drawRoundedRect(r, 2, 2);
    p.setBrush(QColor(0xd9, 0xf2, 0xd0));
    const QRectF display(r.left() + 2, r.top() + 2, r.width() - 4, r.height() * 0.25);
    p.drawRect(display);
    // Keys have no outline. The 1.2-unit gap left by the 0.6 inset on each side is what separates
    // neighbouring keys, and the bottom-right key is red.
    p.setPen(Qt::NoPen);
    const qreal keyW = (r.width() - 4) / 3.0, keyH = (r.height() * 0.75 - 4) / 3.0;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            p.setBrush(row == 2 && col == 2 ? kRed : kPaper);
            p.drawRoundedRect(QRectF(r.left() + 2 + col * keyW + 0.6,
                                     display.bottom() + 1 + row * keyH + 0.6, keyW - 1.2,
                                     keyH - 1.2),
                              0.6, 0.6);
        }
}

// ---- the image list, one drawing per index ----

void drawNew(QPainter& p) {
    // The page spans x 4.5 to 18.5. The green plus is centred at (18, 17.5) with 7-unit arms, so
    // it overlaps the page's lower right corner.
    page(p, QRectF(4.5, 2.5, 14, 19));
    textLines(p, 7.5, 10, 8, 3);
    p.setPen(QPen(kGreen, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 14), QPointF(18, 21));
    p.drawLine(QPointF(14.5, 17.5), QPointF(21.5, 17.5));
}

// The darker folder back, with its tab, is drawn first. The lighter front flap is drawn over it.
// The flap's top edge reaches 22.5 while its bottom ends at 19.5, which makes it slant open.
void drawOpen(QPainter& p) {
    p.setPen(outline());
    p.setBrush(kYellow.darker(115));
    QPainterPath back;
    back.moveTo(2.5, 6);
    back.lineTo(8.5, 6);
    back.lineTo(10.5, 8);
    back.lineTo(19.5, 8);
    back.lineTo(19.5, 19.5);
    back.lineTo(2.5, 19.5);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(kYellow);
    QPainterPath front;
    front.moveTo(5.5, 11);
    front.lineTo(22.5, 11);
    front.lineTo(19.5, 19.5);
    front.lineTo(2.5, 19.5);
    front.closeSubpath();
    p.drawPath(front);
}

void drawSave(QPainter& p) {
    floppy(p, QRectF(3.5, 3.5, 17, 17));
}

// A smaller disk sits at the upper left. The pencil is drawn in a frame turned 45° clockwise about
// (17, 17). Its shaft spans local y -8 to 1, the red end y -10 to -8, and the point y 1 to 4. So
// the point (0, 4) lands near (14.2, 19.8), down and to the left.
void drawSaveAs(QPainter& p) {
    floppy(p, QRectF(2.5, 2.5, 15, 15));
    p.save();
    p.translate(17, 17);
    p.rotate(45);
    p.setPen(outline());
    p.setBrush(kYellow);
    p.drawRect(QRectF(-1.8, -8, 3.6, 9));
    p.setBrush(kRed);
    p.drawRect(QRectF(-1.8, -10, 3.6, 2));
    QPainterPath tip;
    tip.moveTo(-1.8, 1);
    tip.lineTo(1.8, 1);
    tip.lineTo(0, 4);
    tip.closeSubpath();
    p.setBrush(kPaper);
    p.drawPath(tip);
    p.restore();
}

void drawCalculate(QPainter& p) {
    calculatorBody(p, QRectF(4.5, 2.5, 15, 19), kTeal);
}

// A brown door with a yellow knob. The red arrow's shaft starts on the door at x 12.5 and leaves
// past the door's right edge at 13.5. Its two head strokes meet the shaft at the tip (21, 12).
void drawExit(QPainter& p) {
    p.setPen(outline());
    p.setBrush(QColor(0xa8, 0x74, 0x4a));
    p.drawRect(QRectF(3.5, 2.5, 10, 19));
    p.setBrush(kYellow);
    p.drawEllipse(QPointF(11, 12.5), 0.9, 0.9);
    p.setPen(QPen(kRed, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(12.5, 12), QPointF(21, 12));
    p.drawLine(QPointF(17.5, 8.5), QPointF(21, 12));
    p.drawLine(QPointF(17.5, 15.5), QPointF(21, 12));
}

// Each page's lines are drawn right after that page. The second page then covers the first one's
// lower right area along with its lines.
void drawCopy(QPainter& p) {
    page(p, QRectF(2.5, 2.5, 12, 15));
    textLines(p, 5, 8, 6, 2);
    page(p, QRectF(9.5, 6.5, 12, 15));
    textLines(p, 12, 12, 6, 3);
}

// The grey clip sits across the board's top edge. The page in front is only 12.5 units tall, so
// its three lines use the tighter 2.6 gap.
void drawPaste(QPainter& p) {
    p.setPen(outline());
    p.setBrush(QColor(0xb9, 0x83, 0x4f));
    p.drawRoundedRect(QRectF(3.5, 4.5, 14, 17), 1.5, 1.5);
    p.setBrush(kGrey);
    p.drawRoundedRect(QRectF(7, 2.5, 7, 4), 1, 1);
    page(p, QRectF(10.5, 9.5, 11, 12.5));
    textLines(p, 12.8, 14, 6, 3, 2.6);
}

// The lens, centred at (14, 13.5) with radius 4.5, overlaps the page's right edge at x 15.5.
void drawFind(QPainter& p) {
    page(p, QRectF(2.5, 2.5, 13, 17));
    textLines(p, 5, 7, 8, 3);
    magnifier(p, QPointF(14, 13.5), 4.5);
}

// A paper tile with "a" sits at the top left and a yellow tile with "b" at the bottom right. A
// blue quadratic curve bends from (13, 5) through the control point (19, 5) down to (19, 10.5),
// and two strokes meeting at (19, 10.8) form its head.
void drawReplace(QPainter& p) {
    p.setPen(outline());
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(2.5, 2.5, 9, 9), 1.5, 1.5);
    p.setBrush(kYellow);
    p.drawRoundedRect(QRectF(12.5, 12.5, 9, 9), 1.5, 1.5);
    glyph(p, QRectF(2.5, 2.5, 9, 9), QStringLiteral("a"), kOutline, 8);
    glyph(p, QRectF(12.5, 12.5, 9, 9), QStringLiteral("b"), kOutline, 8);
    p.setPen(QPen(kBlue, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Without NoBrush, drawPath would also fill the area between the open curve and the chord
    // joining its ends.
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(13, 5);
    arc.quadTo(19, 5, 19, 10.5);
    p.drawPath(arc);
    p.drawLine(QPointF(16.8, 8.6), QPointF(19, 10.8));
    p.drawLine(QPointF(21.2, 8.6), QPointF(19, 10.8));
}

void drawHelp(QPainter& p) {
    p.setPen(outline());
    p.setBrush(kBlue);
    p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
    // The glyph box covers the whole disc, so the 15-unit character is centred on (12, 12).
    glyph(p, QRectF(2.5, 2.5, 19, 19), QStringLiteral("?"), Qt::white, 15);
}

// Draws a blue disc with two green shapes built from cubic curves. Over them go a thin meridian
// ellipse 4.2 units wide and an equator line across the full 19-unit width.
void drawWebsite(QPainter& p) {
    p.setPen(outline());
    p.setBrush(QColor(0x5b, 0xb0, 0xe8));
    p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
    p.setBrush(kGreen);
    QPainterPath land;
    land.moveTo(6, 7);
    land.cubicTo(9, 5, 12, 8, 10, 11);
    land.cubicTo(8, 14, 11, 17, 8.5, 19);
    land.cubicTo(5, 17, 3.5, 12, 6, 7);
    p.drawPath(land);
    QPainterPath land2;
    land2.moveTo(14, 5);
    land2.cubicTo(18, 6, 21, 10, 20, 14);
    land2.cubicTo(17, 14, 15, 11, 14, 5);
    p.drawPath(land2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kOutline, 0.8));
    p.drawEllipse(QPointF(12, 12), 4.2, 9.5);
    p.drawLine(QPointF(2.5, 12), QPointF(21.5, 12));
}

// Draws an "i", a white dot and bar with no outline, on a teal disc.
void drawAbout(QPainter& p) {
    p.setPen(outline());
    p.setBrush(kTeal);
    p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(12, 7.5), 1.6, 1.6);
    p.drawRoundedRect(QRectF(10.5, 10.5, 3, 8), 1, 1);
}

// The eraser is turned 40° counterclockwise about the grid centre. Its pink body (10 units) and
// blue end (6 units) share a 9-unit height. The floor line is drawn after restore, so it stays
// level.
void drawClear(QPainter& p) {
    p.save();
    p.translate(12, 12);
    p.rotate(-40);
    p.setPen(outline());
    p.setBrush(QColor(0xf0, 0x8c, 0xa8));
    p.drawRoundedRect(QRectF(-8, -4.5, 10, 9), 1.5, 1.5);
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(2, -4.5, 6, 9), 1.5, 1.5);
    p.restore();
    p.setPen(QPen(kGrey, 1.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3, 21), QPointF(21, 21));
}

// The box 22 units wide and 20 high, with a 19-unit letter, lets the A nearly fill the grid. A red
// bar from y 19.5 to 22 underlines it.
void drawFont(QPainter& p) {
    glyph(p, QRectF(1, 0, 22, 20), QStringLiteral("A"), kOutline, 19);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawRect(QRectF(3, 19.5, 18, 2.5));
}

// The selection fill is drawn before the text lines, so the lines stay visible on top.
void drawSelectAll(QPainter& p) {
    page(p, QRectF(4.5, 2.5, 15, 19));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9c, 0xc7, 0xf2));
    p.drawRect(QRectF(6.5, 7, 11, 12));
    textLines(p, 7.5, 9, 9, 4);
    // The dashed border is drawn last over the same rectangle. NoBrush keeps it from repainting
    // the fill over the lines.
    p.setPen(QPen(kBlue, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6.5, 7, 11, 12));
}

// The bucket is drawn turned 30° counterclockwise about (10, 11). drawArc angles are in sixteenths
// of a degree, so 0 to 180 * 16 gives the upper half ellipse used as its handle.
void drawBgColor(QPainter& p) {
    p.save();
    p.translate(10, 11);
    p.rotate(-30);
    p.setPen(outline());
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(-5.5, -5.5, 11, 12), 1.5, 1.5);
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(-3.5, -10, 7, 8), 0, 180 * 16);
    p.restore();
    p.setPen(outline());
    p.setBrush(kBlue);
    QPainterPath drop;
    // The drop is two cubic curves that meet at the top (19, 11) and the bottom (19, 17.5). The
    // bar along the bottom stands for the chosen colour.
    drop.moveTo(19, 11);
    drop.cubicTo(21.5, 15, 21.5, 17.5, 19, 17.5);
    drop.cubicTo(16.5, 17.5, 16.5, 15, 19, 11);
    p.drawPath(drop);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRect(QRectF(2.5, 19.5, 19, 2.5));
}

void drawSkin(QPainter& p) {
    p.setPen(outline());
    p.setBrush(QColor(0xe6, 0xc9, 0x9a));
    QPainterPath palette;
    // The palette outline is five cubic segments starting and ending at (12, 2.5). The dent on the
    // right lower side suggests the thumb hole.
    palette.moveTo(12, 2.5);
    palette.cubicTo(19, 2.5, 22, 7.5, 21.5, 12);
    palette.cubicTo(21, 16, 16, 15, 15, 17);
    palette.cubicTo(14, 19.5, 15, 21.5, 11.5, 21.5);
    palette.cubicTo(5.5, 21.5, 2.5, 17, 2.5, 12);
    palette.cubicTo(2.5, 6.5, 6.5, 2.5, 12, 2.5);
    p.drawPath(palette);
    const QColor dabs[] = {kRed, kYellow, kGreen, kBlue};
    const QPointF spots[] = {{7, 9}, {12, 6.5}, {17, 8.5}, {7, 15}};
    p.setPen(Qt::NoPen);
    // dabs and spots are paired by index. Both hold four entries, which is what the loop bound 4
    // relies on.
    for (int i = 0; i < 4; ++i) {
        p.setBrush(dabs[i]);
        p.drawEllipse(spots[i], 1.8, 1.8);
    }
}

void drawPermutation(QPainter& p) {
    tile(p, QColor(0xe8, 0x8a, 0x3c));
    glyph(p, QRectF(2.5, 2.5, 19, 19), QStringLiteral("P"), Qt::white, 15);
}

// Draws a framed landscape: a sun and green hills drawn without outline.
void drawStartup(QPainter& p) {
    p.setPen(outline());
    p.setBrush(QColor(0xbf, 0xe3, 0xf5));
    p.drawRoundedRect(QRectF(2.5, 4.5, 19, 15), 1.5, 1.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kYellow);
    p.drawEllipse(QPointF(16.5, 8.5), 2, 2);
    p.setBrush(kGreen);
    QPainterPath hills;
    // The hills run from x 3.2 to 20.8 and down to y 18.8, about 0.7 inside the frame's edges.
    // This keeps the unoutlined fill from covering the frame's outline.
    hills.moveTo(3.2, 18.8);
    hills.lineTo(3.2, 15);
    hills.quadTo(8, 9, 12, 14);
    hills.quadTo(16, 11, 20.8, 16);
    hills.lineTo(20.8, 18.8);
    hills.closeSubpath();
    p.drawPath(hills);
}

// The sheet coming out of the top is drawn first, so the grey printer body covers its lower half.
// The output sheet is drawn last, in front of the body's lower edge.
void drawPrint(QPainter& p) {
    page(p, QRectF(6.5, 2.5, 11, 8));
    p.setPen(outline());
    p.setBrush(kGrey);
    p.drawRoundedRect(QRectF(2.5, 9.5, 19, 9), 1.5, 1.5);
    p.setBrush(kGreen);
    p.drawEllipse(QPointF(18, 12.5), 1, 1);
    p.setBrush(kPaper);
    p.drawRect(QRectF(6.5, 15.5, 11, 6));
    textLines(p, 8.5, 18, 7, 2, 2);
}

// The heart is four cubic segments from the bottom point (12, 20.5) through the cleft at (12, 7).
// The translucent white arc on the left lobe starts at 100° and spans 80°, both in sixteenths of a
// degree.
void drawDonate(QPainter& p) {
    p.setPen(outline());
    p.setBrush(kRed);
    QPainterPath heart;
    heart.moveTo(12, 20.5);
    heart.cubicTo(3, 14, 1.5, 9, 4, 5.5);
    heart.cubicTo(6.5, 2.5, 10.5, 3.5, 12, 7);
    heart.cubicTo(13.5, 3.5, 17.5, 2.5, 20, 5.5);
    heart.cubicTo(22.5, 9, 21, 14, 12, 20.5);
    p.drawPath(heart);
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(5, 6, 5, 5), 100 * 16, 80 * 16);
}

void drawDigitallyConvert(QPainter& p) {
    tile(p, kBlue);
    // The tile is split into an upper and a lower 10-unit band, each holding one centred line of
    // text.
    glyph(p, QRectF(2.5, 2.5, 19, 10), QStringLiteral("0x"), Qt::white, 8);
    glyph(p, QRectF(2.5, 11.5, 19, 10), QStringLiteral("101"), kYellow, 7);
}

// The ruler is 22 units long and turned 45° counterclockwise about the centre.
void drawMeasurementConvert(QPainter& p) {
    p.save();
    p.translate(12, 12);
    p.rotate(-45);
    p.setPen(outline());
    p.setBrush(kYellow);
    p.drawRect(QRectF(-11, -4, 22, 8));
    p.setPen(QPen(kOutline, 0.9));
    // Nine ticks are placed 2.25 apart, from x -9 (i = 0) to x 9 (i = 8). Even ticks reach the
    // ruler's middle at y 0, and odd ticks are half as long, ending at y -2.
    for (int i = 0; i < 9; ++i) {
        const qreal x = -9 + i * 2.25;
        p.drawLine(QPointF(x, -4), QPointF(x, i % 2 == 0 ? 0 : -2));
    }
    p.restore();
}

void drawLongIntCalc(QPainter& p) {
    tile(p, kGreen);
    // Two text lines in 9-unit bands, the upper starting at y 3 and the lower at 11.5.
    glyph(p, QRectF(2.5, 3, 19, 9), QStringLiteral("123"), Qt::white, 7.5);
    glyph(p, QRectF(2.5, 11.5, 19, 9), QStringLiteral("+×"), kPaper, 8);
}

void drawCombination(QPainter& p) {
    tile(p, QColor(0x8a, 0x5c, 0xc4));
    glyph(p, QRectF(2.5, 2.5, 19, 19), QStringLiteral("C"), Qt::white, 15);
}

// Draws a roof, a wall and a brown door. The yellow coin, radius 4 at (18, 17.5), overlaps the
// wall's right side.
void drawLoanCalc(QPainter& p) {
    p.setPen(outline());
    p.setBrush(kRed);
    QPainterPath roof;
    roof.moveTo(1.5, 11);
    roof.lineTo(11, 2.5);
    roof.lineTo(20.5, 11);
    roof.closeSubpath();
    p.drawPath(roof);
    p.setBrush(kPaper);
    p.drawRect(QRectF(4.5, 11, 13, 10.5));
    p.setBrush(QColor(0xa8, 0x74, 0x4a));
    p.drawRect(QRectF(7, 14.5, 3.5, 7));
    p.setBrush(kYellow);
    p.drawEllipse(QPointF(18, 17.5), 4, 4);
    // The 8-unit box spans x 14 to 22 and y 13.5 to 21.5. It is centred on the coin, so the glyph
    // sits in the coin's middle.
    glyph(p, QRectF(14, 13.5, 8, 8), QStringLiteral("¥"), kOutline, 6);
}

using Drawing = std::function<void(QPainter&)>;

// Index = position in the image list; the menu and toolbar tables refer to these.
const std::vector<Drawing>& imageList() {
    // The static list is built on the first call only. main names entry i "icons/NN" with i in two
    // digits, so these 27 entries become icons/00 to icons/26. Inserting or reordering an entry
    // renames every file after it.
    static const std::vector<Drawing> list = {
        drawNew,
        drawOpen,
        drawSave,
        drawSaveAs,
        drawCalculate,
        drawExit,
        drawCopy,
        drawPaste,
        drawFind,
        drawReplace,
        drawHelp,
        drawWebsite,
        drawAbout,
        drawClear,
        drawFont,
        drawSelectAll,
        drawBgColor,
        drawSkin,
        drawPermutation,
        drawStartup,
        drawPrint,
        drawDonate,
        drawDigitallyConvert,
        drawMeasurementConvert,
        drawLongIntCalc,
        drawCombination,
        drawLoanCalc,
    };
    // The same vector object is returned on every call.
    return list;
}

// Each image starts fully transparent, and only the drawing's shapes get paint. The scale maps the
// 24-unit grid onto the pixels. At 48 px the factor is 2, so grid point (12, 12) lands on pixel
// (24, 24). At 16 px the factor is 2/3.
QImage render(const Drawing& draw, int pixels, int grid = 24) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(qreal(pixels) / grid, qreal(pixels) / grid);
    draw(p);
    return image;
}

void drawAppIcon(QPainter& p) { // a calculator on a green grain-coloured tile, 24-unit grid
    // The gradient is given in grid units. It passes through the painter's scale like the shapes,
    // so it always runs from the top to the bottom of the icon.
    QLinearGradient g(0, 0, 0, 24);
    g.setColorAt(0, kGreen.lighter(120));
    g.setColorAt(1, kTeal);
    p.setPen(outline());
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, 22, 22), 5, 5);
    // The 11-unit body spans x 6.5 to 17.5, which centres it on the 24-unit tile.
    calculatorBody(p, QRectF(6.5, 4, 11, 16), kPaper.darker(108));
}

void drawDocumentIcon(QPainter& p) { // a .qhc document: a sheet with the calculator on it
    page(p, QRectF(3.5, 1.5, 17, 21));
    // The sheet spans x 3.5 to 20.5 and the body x 7.5 to 16.5, so both are centred on x 12.
    calculatorBody(p, QRectF(7.5, 7, 9, 13), kGreen.lighter(150));
}

// ---- splash picture ----

void grainStalk(QPainter& p, QPointF base, qreal height, qreal lean, QColor color) {
    // The stem is a quadratic curve from base to top, where top = base + (lean, -height). Its
    // control point lies almost straight above the base, so most of the lean shows near the top.
    QPainterPath stem;
    const QPointF top = base + QPointF(lean, -height);
    stem.moveTo(base);
    stem.quadTo(base + QPointF(lean * 0.1, -height * 0.6), top);
    p.setPen(QPen(color, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(stem);
    p.setPen(Qt::NoPen);
    p.setBrush(color.lighter(115));
    // Seven pairs of grains sit along the stem from t = 0.55 to 0.55 + 6 × 0.065 = 0.94. Each pair
    // is turned 35° to either side of the stem's direction.
    for (int i = 0; i < 7; ++i) {
        const qreal t = 0.55 + i * 0.065;
        const QPointF at = stem.pointAtPercent(t);
        const qreal angle = stem.angleAtPercent(t);
        for (int side = -1; side <= 1; side += 2) {
            p.save();
            p.translate(at);
            // angleAtPercent counts degrees counterclockwise, while rotate turns clockwise on a
            // y-down image. The minus makes the two agree. Each ellipse starts at the stem point
            // and reaches 10 units outward.
            p.rotate(-angle + side * 35);
            p.drawEllipse(QRectF(0, -2.2, 10, 4.4));
            p.restore();
        }
    }
}

QImage drawSplash() {
    // RGB32 has no alpha channel, which the JPEG output cannot hold anyway. The sky fill right
    // after sets every pixel.
    QImage image(400, 300, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient sky(0, 0, 0, 300);
    sky.setColorAt(0, QColor(0x0f, 0x4c, 0x5c));
    sky.setColorAt(0.65, QColor(0x1f, 0x8a, 0x6a));
    sky.setColorAt(1, QColor(0x8c, 0xc6, 0x5a));
    p.fillRect(image.rect(), sky);

    // The glow fades from partly opaque at (300, 70) to fully transparent at radius 160.
    QRadialGradient glow(QPointF(300, 70), 160);
    glow.setColorAt(0, QColor(255, 240, 190, 120));
    glow.setColorAt(1, QColor(255, 240, 190, 0));
    p.fillRect(image.rect(), glow);

    // faint operator symbols drifting across the background
    QFont symbolFont(QStringLiteral("DejaVu Sans"));
    symbolFont.setPixelSize(26);
    symbolFont.setBold(true);
    p.setFont(symbolFont);
    const char* symbols[] = {"+", "−", "×", "÷", "=", "%", "π", "√", "^", "e"};
    // The symbol positions come from fixed arithmetic, so every run writes the same picture. For
    // example, i = 5 gives x = 5 × 73 + 17 = 382 and y = (5 × 41 + 29) mod 190 = 44. Alpha cycles
    // through 22, 30, 38 and 46, and the ten symbols repeat every ten steps.
    for (int i = 0; i < 24; ++i) {
        const qreal x = std::fmod(i * 73.0 + 17, 400.0);
        const qreal y = std::fmod(i * 41.0 + 29, 190.0);
        p.setPen(QColor(255, 255, 255, 22 + (i % 4) * 8));
        // Several symbols are not ASCII, so the strings are read as UTF-8.
        p.drawText(QPointF(x, y), QString::fromUtf8(symbols[i % 10]));
    }

    // a field of green grain along the bottom
    for (int i = 0; i < 22; ++i) {
        const qreal x = 8 + i * 18.5;
        const qreal h = 70 + std::fmod(i * 37.0, 45.0);
        const QColor c = (i % 3 == 0) ? QColor(0xb8, 0xd8, 0x5a) : QColor(0x6f, 0xb8, 0x4a);
        grainStalk(p, QPointF(x, 306), h, (i % 2 ? 14 : 9), c);
    }

    // the calculator
    p.save();
    // The calculator gets its own frame, moved to (262, 92) and tilted 8° clockwise. All
    // coordinates up to restore are in that frame.
    p.translate(262, 92);
    p.rotate(8);
    p.setPen(QPen(QColor(0x10, 0x30, 0x38), 3));
    QLinearGradient bodyShade(0, 0, 110, 150);
    bodyShade.setColorAt(0, QColor(0xf4, 0xf6, 0xf2));
    bodyShade.setColorAt(1, QColor(0xc9, 0xd3, 0xcf));
    p.setBrush(bodyShade);
    p.drawRoundedRect(QRectF(0, 0, 104, 146), 12, 12);
    p.setBrush(QColor(0x22, 0x3a, 0x2e));
    p.drawRoundedRect(QRectF(10, 10, 84, 30), 5, 5);
    QFont lcd(QStringLiteral("DejaVu Sans Mono"));
    lcd.setPixelSize(16);
    lcd.setBold(true);
    p.setFont(lcd);
    p.setPen(QColor(0x9c, 0xf0, 0x8c));
    p.drawText(QRectF(14, 10, 76, 30), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("6318.00"));
    const char* keys[] = {"7", "8", "9", "4", "5", "6", "1", "2", "3", "0", ".", "="};
    QFont keyFont(QStringLiteral("DejaVu Sans"));
    keyFont.setPixelSize(13);
    keyFont.setBold(true);
    p.setFont(keyFont);
    // The 12 keys form 3 columns 28 apart and 4 rows 23 apart. For example, k = 7 lands at (40,
    // 96). Key 11 is "=" and is drawn orange with white text.
    for (int k = 0; k < 12; ++k) {
        const QRectF key(12 + (k % 3) * 28, 50 + (k / 3) * 23, 24, 19);
        p.setPen(QPen(QColor(0x10, 0x30, 0x38), 1.5));
        p.setBrush(k == 11 ? QColor(0xe0, 0x6a, 0x3a) : QColor(0xff, 0xff, 0xff));
        p.drawRoundedRect(key, 4, 4);
        p.setPen(k == 11 ? Qt::white : QColor(0x10, 0x30, 0x38));
        p.drawText(key, Qt::AlignCenter, QString::fromLatin1(keys[k]));
    }
    p.restore();

    // title and version
    QFont title(QStringLiteral("Noto Sans CJK SC"));
    title.setPixelSize(46);
    title.setBold(true);
    p.setFont(title);
    // The title is drawn twice. First comes a translucent black copy 2 px right and down as a
    // shadow, then the white text over it.
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(QPointF(30, 92), QStringLiteral("青禾计算器"));
    p.setPen(Qt::white);
    p.drawText(QPointF(28, 90), QStringLiteral("青禾计算器"));

    QFont sub(QStringLiteral("Noto Sans CJK SC"));
    sub.setPixelSize(14);
    p.setFont(sub);
    p.setPen(QColor(0xe6, 0xf5, 0xd8));
    p.drawText(QPointF(30, 118), QStringLiteral("多行算式 · 函数常量 · 实用工具"));

    QFont version(QStringLiteral("DejaVu Sans"));
    version.setPixelSize(14);
    version.setBold(true);
    p.setFont(version);
    p.setPen(QColor(0xff, 0xe0, 0x8a));
    p.drawText(QPointF(30, 142), QStringLiteral("v6.6"));
    // The line at the bottom left ("正在启动……" while the program starts) is a
    // label of the splash window, not part of the picture.
    return image;
}

// A null format makes QImage choose the format from the file suffix, and -1 means its default
// quality. A failed write is reported with its path and does not stop the caller.
bool save(const QImage& image, const QString& path, const char* format = nullptr,
          int quality = -1) {
    if (!image.save(path, format, quality)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // The application object exists before any QPainter draws text, because font handling needs
    // it.
    QGuiApplication app(argc, argv);
    // Wrong usage exits with 2. Otherwise the result is 1 if any file failed to write and 0 if all
    // were written.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-art <resources folder>\n");
        return 2;
    }
    // mkpath's result is not checked. A folder that cannot be made shows up as the later save
    // failures.
    const QDir out(QString::fromLocal8Bit(argv[1]));
    out.mkpath(QStringLiteral("icons"));
    bool ok = true;
    const auto& list = imageList();
    for (size_t i = 0; i < list.size(); ++i) {
        // The index is padded to two digits, so i = 7 gives "icons/07". Using &= records a failure
        // while still attempting every remaining file.
        const QString name = QStringLiteral("icons/%1").arg(i, 2, 10, QLatin1Char('0'));
        ok &= save(render(list[i], 24), out.filePath(name + QStringLiteral(".png")));
        ok &= save(render(list[i], 48), out.filePath(name + QStringLiteral("@2x.png")));
    }
    ok &= save(render(drawAppIcon, 32), out.filePath(QStringLiteral("icons/app.png")));
    ok &= save(render(drawAppIcon, 64), out.filePath(QStringLiteral("icons/app@2x.png")));
    // The desktop's icon theme sizes; the SVG forms beside them are drawn by hand.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // The same argument fills both %1 places, so 48 gives "desktop/icons/48x48/".
        const QString folder = QStringLiteral("desktop/icons/%1x%1/").arg(size);
        out.mkpath(folder);
        ok &= save(render(drawAppIcon, size), out.filePath(folder + QStringLiteral("qhcalc.png")));
        ok &= save(render(drawDocumentIcon, size),
                   out.filePath(folder + QStringLiteral("qhcalc-document.png")));
    }
    // The splash is written as JPEG with quality 90.
    ok &= save(drawSplash(), out.filePath(QStringLiteral("splash.jpg")), "JPG", 90);
    return ok ? 0 : 1;
}
