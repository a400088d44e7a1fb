/*
 * Builds a modal font dialog that embeds Qt's widget font chooser above a colour combo box and an
 * OK/Cancel row. The constructor shows the initial font as QFontInfo resolves it and remembers
 * what the chooser then reports, so selectedFont can hand back the untouched initial font when
 * nothing changed. The colour list holds sixteen fixed colours plus, when needed, one extra entry
 * for the incoming colour, and selectedColor reads the current entry's data.
 */
#include "FontColorDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {

namespace {

struct NamedColor {
    const char* name;
    QRgb rgb;
};

// The sixteen colours a font colour list offers.
constexpr NamedColor kFontColors[] = {
    {"黑色", 0x000000},   {"褐红色", 0x800000}, {"绿色", 0x008000},   {"橄榄色", 0x808000},
    {"深蓝色", 0x000080}, {"紫色", 0x800080},   {"深青色", 0x008080}, {"灰色", 0x808080},
    {"银色", 0xC0C0C0},   {"红色", 0xFF0000},   {"酸橙色", 0x00FF00}, {"黄色", 0xFFFF00},
    {"蓝色", 0x0000FF},   {"紫红色", 0xFF00FF}, {"水绿色", 0x00FFFF}, {"白色", 0xFFFFFF},
};

// A 24 by 14 pixel sample; the outline is shrunk by one pixel on the right and bottom so the gray
// one-pixel border stays inside the picture.
QIcon swatch(const QColor& color) {
    QPixmap picture(24, 14);
    picture.fill(color);
    QPainter frame(&picture);
    frame.setPen(Qt::gray);
    frame.drawRect(picture.rect().adjusted(0, 0, -1, -1));
    return QIcon(picture);
}

// The font as the desktop renders it, in the units the chooser works in.
QFont renderedFont(const QFont& font) {
    // QFontInfo reports the font actually matched, so a family that is not installed appears as
    // the one used in its place, with its real size, style and weight.
    const QFontInfo rendered(font);
    QFont shown(rendered.family());
    shown.setPointSizeF(rendered.pointSizeF());
    shown.setStyleName(rendered.styleName());
    shown.setWeight(QFont::Weight(rendered.weight()));
    shown.setItalic(rendered.italic());
    // Underline and strike-out are copied from the requested font as given.
    shown.setUnderline(font.underline());
    shown.setStrikeOut(font.strikeOut());
    return shown;
}

} // namespace

FontColorDialog::FontColorDialog(const QFont& initial, const QColor& color, QWidget* parent)
    : QDialog(parent), initialFont(initial) {
    setObjectName(QStringLiteral("FontDialog"));
    setWindowTitle(QCoreApplication::translate("QFontDialog", "Select Font"));

    // The chooser is a child widget of this dialog; NoButtons leaves OK and Cancel to this
    // dialog's own row.
    chooser = new QFontDialog(this);
    chooser->setObjectName(QStringLiteral("fontChooser"));
    chooser->setWindowFlags(Qt::Widget); // a part of this dialog, not a window
    chooser->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    chooser->setSizeGripEnabled(false);
    chooser->setCurrentFont(renderedFont(initial));
    // Read back after setting, since the chooser may hold the font differently from how it was
    // given; selectedFont compares against this value.
    shownFont = chooser->currentFont();
    // Enter and Escape inside the chooser end this dialog, not just the part.
    connect(chooser, &QDialog::accepted, this, &QDialog::accept);
    connect(chooser, &QDialog::rejected, this, &QDialog::reject);

    cmbColor = new QComboBox(this);
    cmbColor->setObjectName(QStringLiteral("cmbColor"));
    fillColors(color);
    auto* colorLabel = new QLabel(QStringLiteral("颜色(&C):"), this);
    colorLabel->setBuddy(cmbColor);
    auto* colorRow = new QHBoxLayout;
    colorRow->addWidget(colorLabel);
    colorRow->addWidget(cmbColor);
    colorRow->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(chooser);
    layout->addLayout(colorRow);
    layout->addWidget(buttons);
}

void FontColorDialog::fillColors(const QColor& current) {
    for (const NamedColor& entry : kFontColors)
        cmbColor->addItem(swatch(QColor(entry.rgb)), QString::fromUtf8(entry.name),
                          QColor(entry.rgb));
    // findData matches the colour stored as item data. Example: 0x123456 is not among the sixteen,
    // so a seventeenth entry at index 16 is added and selected.
    int index = cmbColor->findData(current);
    if (index < 0) { // a colour of the user's own keeps its place in the list
        cmbColor->addItem(swatch(current), QStringLiteral("自定义"), current);
        index = cmbColor->count() - 1;
    }
    cmbColor->setCurrentIndex(index);
}

QFont FontColorDialog::selectedFont() const {
    const QFont chosen = chooser->currentFont();
    // An unchanged choice returns initialFont rather than its rendered substitute, so pressing OK
    // alone never swaps a missing family for the one shown.
    return chosen == shownFont ? initialFont : chosen;
}

QColor FontColorDialog::selectedColor() const {
    return cmbColor->currentData().value<QColor>();
}

} // namespace platform
