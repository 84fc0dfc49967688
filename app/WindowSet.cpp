// SPDX-License-Identifier: MIT
#include "app/WindowSet.h"

#include "toolkit/frame/TbsBusinessSkinForm.h"
#include "toolkit/frame/WindowPlacement.h"
#include "ui/abt.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/WindowShow.h"

#include <QEvent>
#include <QTimer>

#include <functional>
#include <utility>

namespace {

// Runs `work` once, when the event loop comes round after `window` was first
// painted as the active window: in its first frame when its activation came
// with its exposure, else in the repaint the activation brings. By then that
// frame has gone to the screen, and nothing waits for `work`.
// (Run after the first paint alone, it came before the activation's repaint
// and held it back.) A window never made active never runs it.
class AfterActivePaint : public QObject
{
public:
    AfterActivePaint(QWidget *window, std::function<void()> work) : QObject(window), m_work(std::move(work))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && static_cast<QWidget *>(watched)->isActiveWindow()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                m_work();
                deleteLater();
            });
        }
        return false;
    }

private:
    std::function<void()> m_work;
};

} // namespace

WindowSet::WindowSet()
{
    // The global references are set here and nowhere else; each window is
    // given what it reads of another.
    Form1 = new TForm1;
    // The other two belong to the main window's task-bar entry: as its
    // secondary windows they get none of their own, and closing the main
    // window alone ends the program.
    TForm1 *main = Form1;
    Form2 = new TForm2(main->bsSkinData1, [main] { return main->shownEntry(); }, main);
    Form2->setAttribute(Qt::WA_QuitOnClose, false);
    about = new Tabout(main->bsCompressedStoredSkin1, main);
    about->setAttribute(Qt::WA_QuitOnClose, false);

    QObject::connect(Form1->bsBusinessSkinForm1, &TbsBusinessSkinForm::windowStateChanged, Form1,
                     [this](Qt::WindowStates oldState, Qt::WindowStates newState) {
                         followMainWindowState(oldState, newState);
                     });
}

WindowSet::~WindowSet()
{
    delete std::exchange(about, nullptr);
    delete std::exchange(Form2, nullptr);
    delete std::exchange(Form1, nullptr);
}

void WindowSet::showMainWindow()
{
    new AfterActivePaint(Form1, [] {
        if (Form2)
            Form2->prepare();
    });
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
            // Some window managers minimise a window's transients along with
            // it, and may have done so already; they come back with it all the same.
            if (window && window->isVisible()) {
                if (!window->isMinimized())
                    window->showMinimized();
                m_minimisedWithMain.emplace_back(window);
            }
        }
    } else if (wasMinimised && !isMinimised) {
        for (const QPointer<QWidget> &window : m_minimisedWithMain) {
            // Mapped again, mutter still shows a window minimised until it is
            // activated, and when it iconified the window itself, as the main
            // window's transient, Qt's state may still read normal: activating
            // each one is what brings it back. They come up above the main
            // window, as they were.
            if (!window)
                continue;
            if (window->isMinimized())
                window->showNormal();
            window->activateWindow();
        }
        m_minimisedWithMain.clear();
    }
}
