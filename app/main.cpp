// SPDX-License-Identifier: MIT
#include "app/Application.h"
#include "app/WindowSet.h"

int main(int argc, char *argv[])
{
    Application app(argc, argv);
    WindowSet windows;
    windows.showMainWindow();
    return app.exec();
}
