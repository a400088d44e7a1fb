// qhCalcS, the lite edition: the main window, the about and donation windows,
// then the message loop. No splash window, no arguments.
#include "AppInfo.h"
#include "DesktopSetup.h"
#include "U_About.h"
#include "U_Donate.h"
#include "U_MainS.h"

#include <QApplication>
#include <cstdio>

namespace {

// Without a display Qt would abort with a page of plugin errors; say it in one line.
bool displayAvailable() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

} // namespace

int main(int argc, char** argv) {
    if (!displayAvailable()) {
        std::fprintf(stderr, "qhCalcS: no display found (DISPLAY and WAYLAND_DISPLAY are empty); "
                             "start it from a desktop session or under xvfb-run.\n");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(kAppTitle);
    platform::SetUpDesktop(app);

    TfrmMain frmMain(TLiteContext::ForRunningProgram());
    TfrmAbout frmAbout;
    TfrmDonate frmDonate;
    for (QWidget* window : {static_cast<QWidget*>(&frmAbout), static_cast<QWidget*>(&frmDonate)})
        window->setAttribute(Qt::WA_QuitOnClose, false); // closing the main window ends the program
    frmMain.SetCompanionWindows({&frmAbout, &frmDonate});
    frmMain.show();
    return app.exec();
}
