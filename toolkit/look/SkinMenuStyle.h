// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QProxyStyle>

class SkinLook;
class TbsSkinData;

// Draws a menu's panel, items and separators with the look (the frame's
// system menu, a window's context menu); sizes and behaviour stay those of
// the application's style.
class SkinMenuStyle : public QProxyStyle
{
    Q_OBJECT
public:
    explicit SkinMenuStyle(QObject *parent);

    void setSkinData(TbsSkinData *skinData);

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override;

private:
    const SkinLook &look() const;

    QPointer<TbsSkinData> m_skinData;
};
