#ifndef OPENINGWINDOW_H
#define OPENINGWINDOW_H

#include "logic/settingsfile.h"

#include <QMainWindow>

#include <optional>

class Ui_openingWindow;

// The start window: the first window the player meets after the splash screen.
// The main window wires its buttons through `ui`; it has no slot of its own for
// them.
class openingWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit openingWindow(QWidget *parent = nullptr);
    ~openingWindow() override;

    Ui_openingWindow *ui = nullptr;

    // What "./default settings.txt" named when the window was made, or
    // nothing when it did not open: the program's start reads the file
    // once, here, and the main window built behind takes it from here.
    const std::optional<settingsfile::DefaultSettings> &defaultSettingsAtStart() const
    {
        return startSettings;
    }

private:
    // Reads "./default settings.txt" and shows its first line in the
    // default-layout line, or "Not Found" in italics when the file cannot
    // be read.
    void findDefaultSettings();
    void centerWindow();

    std::optional<settingsfile::DefaultSettings> startSettings;
};

#endif
