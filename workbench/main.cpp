// qhCalc, the full edition: application title, main window, splash window for
// the start-up pause, the other windows, then the message loop.
#include "AppInfo.h"
#include "DesktopSetup.h"
#include "U_About.h"
#include "U_Donate.h"
#include "U_Main.h"
#include "U_Preview.h"
#include "U_Startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QWindow>

namespace {

constexpr int kStartupPauseMs = 1000;

// Shows the splash window and lets it paint once; nothing is processed after.
void paintOnce(QWidget& splash) {
    splash.show();
    QElapsedTimer waited;
    waited.start();
    while (!(splash.windowHandle() && splash.windowHandle()->isExposed()) && waited.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    splash.repaint();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

int main(int argc, char** argv) {
    if (!platform::DisplayAvailable("qhCalc"))
        return 1;
    QApplication app(argc, argv);
    QApplication::setApplicationName(kAppTitle);
    platform::SetUpDesktop(app);

    workbench::TfrmMain frmMain(
        TProgramContext::ForRunningProgram(QStringLiteral("qhCalc.ini"), app.arguments().mid(1)));
    TfrmStartup frmStartup;
    paintOnce(frmStartup);

    TQHsoftPreviewForm QHsoftPreviewForm;
    TfrmAbout frmAbout;
    TfrmDonate frmDonate;
    for (QWidget* window :
         {static_cast<QWidget*>(&frmStartup), static_cast<QWidget*>(&QHsoftPreviewForm),
          static_cast<QWidget*>(&frmAbout), static_cast<QWidget*>(&frmDonate)})
        window->setAttribute(Qt::WA_QuitOnClose, false); // closing the main window ends the program
    frmMain.SetCompanionWindows({&frmStartup, &frmAbout, &frmDonate, &QHsoftPreviewForm});
    frmMain.CreateToolWindows();

    QThread::msleep(kStartupPauseMs);
    frmStartup.hide();
    frmMain.show();
    return app.exec();
}
