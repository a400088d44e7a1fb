// qhCalcS, the lite edition: the main window, the about and donation windows,
// then the message loop. No splash window, no arguments.
#include "AppInfo.h"
#include "DesktopSetup.h"
#include "LiteSettings.h"
#include "U_About.h"
#include "U_Donate.h"
#include "U_MainS.h"

#include <QApplication>

int main(int argc, char** argv) {
    if (!platform::DisplayAvailable("qhCalcS"))
        return 1;
    QApplication app(argc, argv);
    QApplication::setApplicationName(kAppTitle);
    platform::SetUpDesktop(app);

    lite::TfrmMain frmMain(TProgramContext::ForRunningProgram(kLiteSettingsFileName));
    TfrmAbout frmAbout;
    TfrmDonate frmDonate;
    for (QWidget* window : {static_cast<QWidget*>(&frmAbout), static_cast<QWidget*>(&frmDonate)})
        window->setAttribute(Qt::WA_QuitOnClose, false); // closing the main window ends the program
    frmMain.SetCompanionWindows({&frmAbout, &frmDonate});
    frmMain.show();
    return app.exec();
}
