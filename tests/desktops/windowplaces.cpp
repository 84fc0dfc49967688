// SPDX-License-Identifier: MIT
// Prints where the desktop checks must point in the main window, in the
// window's own coordinates, one "name x y" a line. The places come from the
// real window and its frame, so the checks follow the look and the design
// instead of keeping copies of their numbers.
#include "catalogue/Catalogue.h"
#include "toolkit/controls/TbsSkinButton.h"
#include "toolkit/controls/TImage.h"
#include "toolkit/frame/TbsBusinessSkinForm.h"
#include "toolkit/frame/WindowFrame.h"
#include "toolkit/look/SkinLook.h"
#include "toolkit/selector/TbsSkinComboBox.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/abt.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QTextStream>

#include <algorithm>

namespace {

void print(QTextStream &out, const char *name, QPoint point)
{
    out << name << ' ' << point.x() << ' ' << point.y() << '\n';
}

QPoint centreOf(const QWidget *widget, const QWidget *window)
{
    return widget->mapTo(window, widget->rect().center());
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TForm1 form;
    form.show(); // the frame lays itself out when the window is shown
    QApplication::processEvents();
    QTextStream out(stdout);
    const QRect frame = form.rect();
    const QRect closeButton =
        form.bsBusinessSkinForm1->captionButtonRect(SkinLook::CaptionButton::Close);
    const QRect rollUpButton =
        form.bsBusinessSkinForm1->captionButtonRect(SkinLook::CaptionButton::RollUp);
    print(out, "size", QPoint(frame.width(), frame.height()));
    // The middle of the free caption, between the menu button and the roll-up button.
    print(out, "caption", QPoint(rollUpButton.left() / 2, closeButton.center().y()));
    print(out, "minimize",
          form.bsBusinessSkinForm1->captionButtonRect(SkinLook::CaptionButton::Minimize).center());
    print(out, "corner", frame.bottomRight() - QPoint(1, 1));
    print(out, "picture", centreOf(form.Image1, &form));
    print(out, "about", centreOf(form.bsSkinButton1, &form));
    print(out, "selector", centreOf(form.model1, &form));
    // The selector's box, whose focus look goes when another window is activated.
    const QRect selectorBox(form.model1->mapTo(&form, QPoint()), form.model1->size());
    print(out, "selector_box", selectorBox.topLeft());
    print(out, "selector_size", QPoint(selectorBox.width(), selectorBox.height()));
    // Every entry in list order: its place in the open selector list, for
    // choosing with a pointer alone (a headless Wayland seat has no
    // keyboard), and its test-point picture's natural size, which the
    // preview shows.
    form.model1->showPopup();
    QApplication::processEvents();
    const QAbstractItemView *list = form.model1->view();
    for (const ModelEntry &entry : Catalogue::entries()) {
        const QString text = QString::fromLatin1(entry.text);
        const QModelIndex index = list->model()->index(form.model1->findText(text), 0);
        const QPoint global = list->viewport()->mapToGlobal(list->visualRect(index).center());
        print(out, QByteArray("entry_").append(entry.text).constData(),
              global - form.mapToGlobal(QPoint()));
        const QSize picture = entry.testPoint.naturalSize;
        print(out, QByteArray("picture_").append(entry.text).constData(),
              QPoint(picture.width(), picture.height()));
    }
    form.model1->hidePopup();
    // The about window's OK button, in the about window's coordinates.
    Tabout aboutWindow(form.bsCompressedStoredSkin1, &form);
    print(out, "about_ok", centreOf(aboutWindow.bsSkinButton1, &aboutWindow));
    // What the preview's window adds around a picture that fits, inside any
    // frame: shown for the smallest picture.
    const auto smallest = std::min_element(
        Catalogue::entries().begin(), Catalogue::entries().end(),
        [](const ModelEntry &a, const ModelEntry &b) {
            const QSize sa = a.testPoint.naturalSize, sb = b.testPoint.naturalSize;
            return sa.width() * sa.height() < sb.width() * sb.height();
        });
    form.model1->setCurrentIndex(form.model1->findText(QString::fromLatin1(smallest->text)));
    WindowFrame::setSystemDrawsFramesForTesting(true);
    TForm2 preview(form.bsSkinData1, [&form] { return form.shownEntry(); }, &form);
    preview.show();
    QApplication::processEvents();
    const QSize previewPanel = preview.size() - smallest->testPoint.naturalSize;
    print(out, "preview_panel", QPoint(previewPanel.width(), previewPanel.height()));
    preview.hide();
    form.bsBusinessSkinForm1->rollUp();
    print(out, "rolledup", QPoint(form.width(), form.height()));
    return 0;
}
