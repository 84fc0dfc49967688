// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPageLayout>
#include <QRect>
#include <QString>

class QPainter;
class QPrinter;
class QWidget;

// A picture on paper: one page, the title centred above, the picture below
// it as large as the page allows with its shape kept. The page is turned to
// suit the picture (landscape for a wide one) as the print dialog opens,
// and whatever page the user then picks is filled the same way.
class PicturePrinter
{
public:
    PicturePrinter(QString title, QImage picture);

    // Where the title and the picture go on a page whose printable part is
    // `page`, with a title `titleHeight` high.
    struct Layout
    {
        QRect title;
        QRect picture;
    };
    static Layout layOut(const QRect &page, QSize picture, int titleHeight);

    static QPageLayout::Orientation orientationFor(QSize picture);

    // Names the job after the title and turns the page to suit the picture.
    void setUp(QPrinter &printer) const;
    // Prints the page; false when the printer could not start.
    bool print(QPrinter &printer) const;
    // The page on any device, its printable part being `page`.
    void paintPage(QPainter &painter, const QRect &page) const;

    // The system's print dialog over `parent`; the page prints once the user
    // accepts it. Its own "print to file" writes a PDF where the user says.
    // False when the user accepted and the page did not print.
    bool printWithDialog(QWidget *parent) const;

private:
    QString m_title;
    QImage m_picture;
};
