// Program start: the application's title and look, and the creation of its two forms.
#pragma once

#include <thread>

class TfrmMain;
class TAboutBox;

struct Forms {
    TfrmMain *frmMain;
    TAboutBox *AboutBox;
};

// Settings the windowing system must have before the application connects to the display.
void PrepareDisplayConnection();
// Reads the system's font configuration on a thread of its own while the application connects to the
// display, so that the window's first texts find it read. The thread is joined when the result goes.
std::jthread ReadFontConfigurationAhead();
// Once the application exists: sets the display name "Corvane Hydraulics", the widget style the layout is
// drawn for, and the language of the texts.
void InitializeApplication();
// Creates the main window first and the About box second; the caller owns both.
Forms CreateForms();
// True where a graphical display can be reached (X11, Wayland, or a Qt platform named explicitly).
bool HasGraphicalDisplay();
