#include "fonts.h"
#include "pelmora.h"
#include "picturedecoder.h"
#include "platformstyle.h"
#include "privatefiles.h"
#include "quitrule.h"
#include "quitsignals.h"
#include "resourcesinit.h"
#include "seams.h"

#include <QApplication>
#include <QPixmap>
#include <QSplashScreen>
#include <QTimer>

#include <memory>

int main(int argc, char *argv[])
{
    // The program draws no OpenGL; on X11 Qt's GLX integration alone costs
    // tens of megabytes and milliseconds at start. A user's own choice wins.
    if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION"))
        qputenv("QT_XCB_GL_INTEGRATION", "none");
    // The forms are drawn for 96 dpi; the platform reads this at its start.
    assumeFormFontDpi();
    QApplication app(argc, argv);
    // A logout, a kill or Ctrl+C ends the program as the main window's Close
    // does (its close handler runs; the event loop returns even while the
    // start window or a dialog is open), so the window and everything it
    // made go as on any quit. Answered from before the first file is read:
    // a request that comes while a start-up read waits for a disk that does
    // not answer gives that read up and ends the program as the loop starts.
    pelmora *running = nullptr;
    QuitSignals systemQuit([&running] {
        if (running)
            running->close();
        endProgram();
    });
    // The symbol fonts, the stand-ins for the Windows families and the
    // application font, then the platform's style with the forms' rules,
    // before any window is built.
    installPelmoraFonts();
    installPlatformStyle();
    // The splash picture is compiled in, like every picture of the program.
    initPelmoraResources();
    auto splash = std::make_unique<QSplashScreen>(
        QPixmap(QStringLiteral(":/new/prefix1/vandrixTypingKelomu.png")));
    splash->show();
    int code = 0;
    {
        // Never shown here: the start window, shown by the constructor, comes
        // first, and its "Start" shows the main window. The main window is built
        // behind the start window.
        pelmora window(nullptr, pelmora::StartUp::StartWindowFirst);
        running = &window;
        // Only the player's own ends end the program: no dialog's close does,
        // even while the start window is the only window up.
        installQuitRule(window);
        splash->finish(&window);
        // Never shown again: its picture and backing store go.
        splash.reset();
        // What runs that crashed or were killed left in the temporary folder,
        // once the start window is up, off the GUI thread: the folder may
        // hold hundreds of thousands of names.
        QTimer::singleShot(0, [] { PrivateFiles::removeLeftoversInBackground(); });
        code = app.exec();
        running = nullptr;
    }
    // The window is gone, and with it the program's private folders. The
    // program waits for nothing left: a picture decode still under way stops
    // at its next step, its result going nowhere; a sweep of leftovers
    // leaves the rest to the next start; Qt's sounds, their sample loader
    // and the audio server's connection (whose ends may wait, for good on a
    // sample that failed to load) go with the process.
    QtPictureDecoder::endIfDecoding(code);
    PrivateFiles::endIfSweeping(code);
    QtSoundPlayer::endIfSoundsLoaded(code);
    return code;
}
