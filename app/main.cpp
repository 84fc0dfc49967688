// SPDX-License-Identifier: MIT
#include "app/Application.h"
#include "app/WindowSet.h"
#include "toolkit/base/FontConfigAhead.h"

int main(int argc, char *argv[])
{
    FontConfigAhead fonts;
    Application app(argc, argv);
    fonts.wait();
    // Declared after `app`, so its widgets are created and destroyed while the application object
    // exists.
    WindowSet windows;
    windows.showMainWindow();
    return app.exec();
}
