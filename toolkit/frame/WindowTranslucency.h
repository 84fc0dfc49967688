// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;
class TranslucentLayer;

// A whole top-level window drawn translucent: `alpha` of 255 (255 is
// opaque), applied each time the window is shown. The window system fades
// the window where it takes an opacity for one; where it does not (Wayland)
// the window draws itself translucent, which its buffer allows only if that
// is known before the native window exists: made before the first showing.
class WindowTranslucency : public QObject
{
    Q_OBJECT
public:
    static constexpr int Opaque = 255;

    WindowTranslucency(QWidget *window, int alpha);

    int alpha() const { return m_alpha; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply();
    void paintOpaqueBackground();

    QPointer<QWidget> m_window;
    int m_alpha;
    bool m_drawsItself = false;
    TranslucentLayer *m_fade = nullptr;
};
