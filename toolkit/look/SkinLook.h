// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QRect>
#include <QRegion>
#include <QString>

#include <memory>
#include <optional>

class QPainter;

// An unpacked look: the colours, fonts and pictures every skinned control
// draws with. Immutable once built, so windows can share one. A
// default-constructed SkinLook is the plain fallback used when no look is set.
class SkinLook
{
public:
    enum class PanelBorder { Frame, Lowered, Raised };

    enum StateFlag {
        Normal = 0x0,
        Hot = 0x1,       // pointer over it
        Pressed = 0x2,
        Focused = 0x4,
        Disabled = 0x8,
        Active = 0x10,   // window frame: the window is active
    };
    Q_DECLARE_FLAGS(State, StateFlag)

    // Roll-up and maximise share a place: a frame shows one of the two.
    enum class CaptionButton { SystemMenu, RollUp, Minimize, Close, Maximize };

    SkinLook();
    ~SkinLook();
    SkinLook(const SkinLook &) = delete;
    SkinLook &operator=(const SkinLook &) = delete;

    // Builds a look from an unpacked skin folder mapped at `root` (a Qt
    // resource path such as ":/skin-1"). Returns nullptr when the folder does
    // not hold a usable look.
    static std::unique_ptr<SkinLook> fromFolder(const QString &root);

    // Colours.
    QColor faceColor() const;        // window and panel face
    QColor windowTextColor() const;
    QColor highlightColor() const;   // selected list row

    // The caption's font, drawn light on the look's dark caption bar; empty
    // when the look gives none (the frame then draws a plain title). The
    // other controls keep their own fonts.
    std::optional<QFont> captionFont() const;

    // Panels (the three borders look alike in our look).
    void drawPanel(QPainter &painter, const QRect &rect, PanelBorder border) const;

    // Push buttons.
    void drawButton(QPainter &painter, const QRect &rect, State state, const QString &caption,
                    const QFont &font) const;
    int buttonHeight() const;   // the height the look's button picture has

    // Drop-down selector: the closed box and the rows of its open list.
    void drawComboBox(QPainter &painter, const QRect &rect, State state, const QString &text,
                      const QFont &font) const;
    int comboBoxHeight() const;
    void drawListFrame(QPainter &painter, const QRect &rect) const;
    QMargins listFrameMargins() const;
    void drawListItem(QPainter &painter, const QRect &rect, bool selected, const QString &text,
                      const QFont &font) const;
    int itemHeight() const;

    // Hints.
    void drawHint(QPainter &painter, const QRect &rect, const QString &text,
                  const QFont &font) const;
    QMargins hintMargins() const;
    QColor hintTextColor() const;

    // Window frame.
    int captionHeight() const;     // whole caption bar, from the window's top
    QMargins frameMargins() const; // left, caption+top, right, bottom
    void drawFrame(QPainter &painter, const QRect &windowRect, State state,
                   const QString &caption, const QFont &captionFont) const;
    // Pressed and Hot win; otherwise a button without Active (or Disabled)
    // draws in the inactive window's colours, like drawFrame.
    void drawCaptionButton(QPainter &painter, const QRect &rect, CaptionButton button,
                           State state) const;
    QSize captionButtonSize() const;
    QRegion frameMask(const QSize &windowSize) const; // shape of the window
    // Where the look puts each caption button and the caption text in a
    // window of `windowSize` (window coordinates): the frame places, draws
    // and hit-tests them there.
    QRect captionButtonRect(const QSize &windowSize, CaptionButton button) const;
    QRect captionTextRect(const QSize &windowSize) const;

    // Menus (the skinned system menu).
    void drawMenuFrame(QPainter &painter, const QRect &rect) const;
    // A disabled item is drawn in the disabled text colour, never highlighted.
    void drawMenuItem(QPainter &painter, const QRect &rect, bool highlighted, const QString &text,
                      const QString &shortcut, const QFont &font, bool enabled = true) const;
    void drawMenuSeparator(QPainter &painter, const QRect &rect) const;
    QMargins menuFrameMargins() const; // the items sit this far inside the frame

private:
    struct Data;
    std::unique_ptr<Data> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SkinLook::State)
