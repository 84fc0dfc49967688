// SPDX-License-Identifier: MIT
// lookpreview: unpacks the built-in look the way a window does and draws
// every part of it on one sheet, to check the look by eye.
//   lookpreview /tmp/look-sheet.png
#include "toolkit/look/TbsCompressedStoredSkin.h"
#include "toolkit/look/TbsSkinData.h"
#include "ui/look/StoredLook.h"

#include <QApplication>
#include <QPainter>

#include <cstdio>

namespace {

// Loads the stored look from the program's resource, unpacks it and paints sample windows,
// controls and a menu onto one image that is saved to the path given. The three draw functions
// share one painter and take their sizes from the look where it defines them, so a change of
// metrics shows up on the sheet. main paints the controls after the active window because they lie
// inside it, and copies the enlarged corner only once that window is drawn.
constexpr QSize SheetSize(620, 420);
constexpr QSize ZoomSize(200, 60);
// Divides ZoomSize to get the source area: 200 by 60 at 4 is a 50 by 15 pixel corner.
constexpr int Zoom = 4;

void drawWindow(QPainter &p, const SkinLook &look, QPoint at, QSize size, bool active)
{
    using B = SkinLook::CaptionButton;
    const SkinLook::State frameState = active ? SkinLook::Active : SkinLook::Normal;
    p.save();
    p.translate(at);
    // The mask is computed for a window at the origin, so it must be set after the translate; it
    // keeps the frame from painting outside the window's outline.
    p.setClipRegion(look.frameMask(size));
    look.drawFrame(p, QRect(QPoint(), size), frameState, QStringLiteral("Quorvik - model viewer"),
                   QFont(QStringLiteral("DejaVu Sans"), 8, QFont::Bold));
    // In the active window Minimize and Close are also hot, so plain and hot buttons can be
    // compared side by side; the inactive window shows all four in the normal state.
    const QList<std::pair<B, SkinLook::State>> buttons = {
        {B::SystemMenu, frameState},
        {B::RollUp, frameState},
        {B::Minimize, active ? SkinLook::Active | SkinLook::Hot : frameState},
        {B::Close, active ? SkinLook::Active | SkinLook::Hot : frameState}};
    for (const auto &[button, state] : buttons)
        look.drawCaptionButton(p, look.captionButtonRect(size, button), button, state);
    // Drops the translation and the clip, without which the next part would be shifted and cut to
    // this window.
    p.restore();
}

void drawControls(QPainter &p, const SkinLook &look, QPoint at)
{
    const QFont font(QStringLiteral("DejaVu Sans"), 8);
    p.save();
    p.translate(at);
    look.drawPanel(p, QRect(0, 0, 280, 150), SkinLook::PanelBorder::Lowered);
    int x = 10;
    for (const auto &[state, text] :
         QList<std::pair<SkinLook::State, QString>>{{SkinLook::Normal, "Normal"},
                                                    {SkinLook::Hot, "Hot"},
                                                    {SkinLook::Pressed, "Pressed"},
                                                    {SkinLook::Focused, "Focus"},
                                                    {SkinLook::Disabled, "Off"}}) {
        look.drawButton(p, QRect(x, 10, 50, look.buttonHeight()), state, text, font);
        // Buttons 50 wide leave a 3 pixel gap; the five start at 10, 63, 116, 169 and 222, so the
        // last ends at 272, inside the 280 wide panel.
        x += 53;
    }
    look.drawComboBox(p, QRect(10, 42, 125, look.comboBoxHeight()), SkinLook::Normal,
                      QStringLiteral("CX65"), font);
    look.drawComboBox(p, QRect(145, 42, 125, look.comboBoxHeight()),
                      SkinLook::Focused | SkinLook::Hot, QStringLiteral("SL65"), font);
    // Three rows plus 2 pixels for the border; the rows themselves start where listFrameMargins
    // puts them, so top and bottom margins adding up to more than 2 would push the last row into
    // the border.
    const QRect list(10, 66, 125, 3 * look.itemHeight() + 2);
    look.drawListFrame(p, list);
    const QRect rows = list.marginsRemoved(look.listFrameMargins());
    const QStringList models = {"CX65", "CX75", "SL65"};
    for (int i = 0; i < models.size(); ++i)
        look.drawListItem(p, QRect(rows.left(), rows.top() + i * look.itemHeight(), rows.width(),
                                   look.itemHeight()),
                          i == 1, models[i], font);
    const QString hint = QStringLiteral("Pick a model");
    // The hint is sized from its text in the font it is drawn with, then grown by the look's
    // margins.
    const QRect hintRect(QPoint(150, 76),
                         QFontMetrics(font).size(0, hint).grownBy(look.hintMargins()));
    look.drawHint(p, hintRect, hint, font);
    look.drawComboBox(p, QRect(145, 110, 125, look.comboBoxHeight()),
                      SkinLook::Disabled, QStringLiteral("A60"), font);
    p.restore();
}

void drawMenu(QPainter &p, const SkinLook &look, QPoint at)
{
    const QFont font(QStringLiteral("DejaVu Sans"), 8);
    const int item = look.itemHeight();
    // Room for four items, an 8 pixel separator and the top margin counted twice, so the bottom
    // margin is taken to be the same. A further entry needs its height added here as well as to y
    // below.
    const QRect frame(at, QSize(170, 4 * item + 8 + look.menuFrameMargins().top() * 2));
    look.drawMenuFrame(p, frame);
    const QRect inner = frame.marginsRemoved(look.menuFrameMargins());
    int y = inner.top();
    look.drawMenuItem(p, QRect(inner.left(), y, inner.width(), item), false, "Roll up", {}, font);
    y += item;
    look.drawMenuItem(p, QRect(inner.left(), y, inner.width(), item), false, "Minimize", {}, font);
    y += item;
    look.drawMenuSeparator(p, QRect(inner.left(), y, inner.width(), 8));
    y += 8;
    look.drawMenuItem(p, QRect(inner.left(), y, inner.width(), item), true, "Close", "Alt+F4",
                      font);
    y += item;
    look.drawMenuItem(p, QRect(inner.left(), y, inner.width(), item), false, "About", {}, font);
}

} // namespace

int main(int argc, char **argv)
{
    // Fonts and QFontMetrics need a GUI application, so QCoreApplication would not be enough here.
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : "/tmp/look-sheet.png";
    // Declared before data, which is given a pointer to it, so it is destroyed after data.
    TbsCompressedStoredSkin stored;
    TbsSkinData data;
    if (!stored.setStoredSkinFromResource(StoredLook::Resource)) {
        std::fprintf(stderr, "no stored look\n");
        return 1;
    }
    data.setCompressedStoredSkin(&stored);
    if (data.isEmpty()) {
        std::fprintf(stderr, "the stored look did not unpack\n");
        return 1;
    }
    const SkinLook &look = data.look();
    QImage sheet(SheetSize, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the background is filled before anything is drawn.
    sheet.fill(QColor(250, 251, 253));
    QPainter p(&sheet);
    drawWindow(p, look, QPoint(10, 10), QSize(300, 200), true);
    // Shifted by the frame margins so that the panel starts at the top-left of the active window's
    // client area.
    drawControls(p, look, QPoint(10 + look.frameMargins().left(), 10 + look.frameMargins().top()));
    drawWindow(p, look, QPoint(320, 10), QSize(290, 120), false);
    drawMenu(p, look, QPoint(330, 145));
    // The active window's top-right corner, enlarged to judge edges pixel by pixel.
    const QSize cornerSize = ZoomSize / Zoom;
    // The window spans x 10 to 310, so the copy starts at x 260, y 10. copy makes an image of its
    // own, which can then be drawn back onto the sheet.
    const QImage corner = sheet.copy(QRect(QPoint(310 - cornerSize.width(), 10), cornerSize));
    p.drawImage(QPoint(10, 225), corner.scaled(ZoomSize));
    // The painter has to finish before the image is saved.
    p.end();
    return sheet.save(out) ? 0 : 1;
}
