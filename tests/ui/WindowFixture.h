// SPDX-License-Identifier: MIT
#pragma once

// The program's window set as the tests drive it: created like at start-up,
// the main window shown and active, entries chosen through the selector.
#include "app/WindowSet.h"
#include "catalogue/Catalogue.h"
#include "toolkit/controls/TImage.h"
#include "toolkit/controls/TVrLabel.h"
#include "toolkit/pictures/PictureDecoder.h"
#include "toolkit/selector/TbsSkinComboBox.h"
#include "ui/abt.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/preview/PreviewView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>

#include <memory>

struct WindowFixture
{
    std::unique_ptr<WindowSet> windows = std::make_unique<WindowSet>();

    WindowFixture()
    {
        windows->showMainWindow();
        [[maybe_unused]] const bool exposed = QTest::qWaitForWindowExposed(Form1);
    }

    static int indexOf(const QString &text) { return Catalogue::texts().indexOf(text); }

    static void choose(const QString &text) { Form1->model1->setItemIndex(indexOf(text)); }

    // A left click in the middle of the main window's picture.
    static void clickMainPicture()
    {
        QTest::mouseClick(Form1->Image1, Qt::LeftButton, {}, Form1->Image1->rect().center());
    }

    // Opens the preview for the model `text` as a click on the main window's
    // picture does, its scroll bars settled; `activate` also makes it the
    // active window, for its keys.
    static void openPreview(const QString &text, bool activate = false)
    {
        choose(text);
        clickMainPicture();
        QVERIFY(QTest::qWaitForWindowExposed(Form2));
        QCoreApplication::processEvents(); // scroll bars settle after the show
        if (!activate)
            return;
        Form2->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form2));
    }

    static PreviewView *previewView() { return Form2->findChild<PreviewView *>(); }

    // A pointer movement over a widget, delivered straight to it (the pointer
    // itself may be over another window of the fake screen).
    static void moveOver(QWidget *widget, QPoint pos)
    {
        QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(widget, &move);
    }

    static QImage decoded(const PictureAsset &asset)
    {
        return PictureDecoder::decode(asset.bytes).convertToFormat(QImage::Format_RGB32);
    }

    static const ModelEntry &entry(const QString &text)
    {
        return *Catalogue::findByText(text.toLatin1());
    }
};
