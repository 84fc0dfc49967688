// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QWidget>

class SkinLook;
class TbsSkinData;

// The small window a hint is shown in: sized to its text plus the look's hint
// margins, drawn by the look. It is a tool tip that ignores the pointer and
// never takes the focus, so showing it disturbs nothing underneath.
class HintWindow : public QWidget
{
    Q_OBJECT
public:
    explicit HintWindow(QWidget *parent = nullptr);

    void setSkinData(TbsSkinData *skinData);
    void setText(const QString &text);
    QString text() const { return m_text; }

    // The dialog face (DesignFonts); the look gives no hint font.
    QFont hintFont() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const SkinLook &look() const;
    void drawHint(QPainter &painter) const;

    QPointer<TbsSkinData> m_skinData;
    QString m_text;
};
