#pragma once
// The about window, shared by both editions: the program's name and version and
// the maker's details and the licence.
#include <QDialog>
#include <QString>

#include "AppInfo.h"

class QPushButton;

// Caption "关于", fixed size, only a close box; created once, shown modally.
class TfrmAbout : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmAbout(QWidget* parent = nullptr);

  private:
    QPushButton* btnOK = nullptr;
};
