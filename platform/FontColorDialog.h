#pragma once
// The font dialog of the desktop seam: Qt's font chooser with a colour row
// below it, since a font here includes its colour. It opens on the font as the
// desktop renders it (a family that is not installed shows as its substitute),
// and OK without a change gives back the very font it was opened with.
#include <QColor>
#include <QDialog>
#include <QFont>

class QComboBox;
class QFontDialog;

namespace platform {

class FontColorDialog : public QDialog {
    Q_OBJECT
  public:
    FontColorDialog(const QFont& initial, const QColor& color, QWidget* parent = nullptr);

    // The chosen font: the initial font itself while the choice is unchanged.
    QFont selectedFont() const;
    QColor selectedColor() const;

  private:
    void fillColors(const QColor& current);

    QFont initialFont;
    QFont shownFont; // the initial font as the chooser shows it
    QFontDialog* chooser = nullptr;
    QComboBox* cmbColor = nullptr;
};

} // namespace platform
