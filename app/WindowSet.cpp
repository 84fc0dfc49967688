// SPDX-License-Identifier: MIT
#include "app/WindowSet.h"

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/abt.h"
#include "ui/WindowShow.h"

WindowSet::WindowSet()
{
    Form1 = new TForm1;
    // The other two belong to the main window's task-bar entry: as its
    // secondary windows they get none of their own, and closing the main
    // window alone ends the program.
    Form2 = new TForm2(Form1);
    Form2->setAttribute(Qt::WA_QuitOnClose, false);
    about = new Tabout(Form1);
    about->setAttribute(Qt::WA_QuitOnClose, false);
}

WindowSet::~WindowSet()
{
    delete about;
    delete Form2;
    delete Form1;
}

void WindowSet::showMainWindow()
{
    showWindow(Form1);
}
