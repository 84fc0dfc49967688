#include "app/WindowSet.h"

#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/abt.h"
#include "ui/WindowShow.h"
#include "toolkit/TbsBusinessSkinForm.h"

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

    QObject::connect(Form1->bsBusinessSkinForm1, &TbsBusinessSkinForm::windowStateChanged, Form1,
                     [this](Qt::WindowStates oldState, Qt::WindowStates newState) {
                         followMainWindowState(oldState, newState);
                     });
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

// The program minimises as a whole: the open secondary windows go with the
// main window and come back with it; hidden ones stay hidden.
void WindowSet::followMainWindowState(Qt::WindowStates oldState, Qt::WindowStates newState)
{
    const bool wasMinimised = oldState & Qt::WindowMinimized;
    const bool isMinimised = newState & Qt::WindowMinimized;
    if (isMinimised && !wasMinimised) {
        m_minimisedWithMain.clear();
        for (QWidget *window : {static_cast<QWidget *>(Form2), static_cast<QWidget *>(about)}) {
            if (window && window->isVisible() && !window->isMinimized()) {
                window->showMinimized();
                m_minimisedWithMain.emplace_back(window);
            }
        }
    } else if (wasMinimised && !isMinimised) {
        for (const QPointer<QWidget> &window : m_minimisedWithMain) {
            if (window && window->isMinimized())
                window->showNormal();
        }
        m_minimisedWithMain.clear();
    }
}
