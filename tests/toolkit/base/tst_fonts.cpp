// SPDX-License-Identifier: MIT
// Sizing a font for a line height with a few measurements must give what
// measuring every size gives.
#include "toolkit/base/Fonts.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QTest>

#include <climits>

namespace {

// Holds pixelSizeForLineHeight to the answers of everySize, a plain search that measures sizes one
// after another in rising order. Both get the same font, wanted height, range and rule, for many
// line heights and families, and must agree on the pixel size. The measuring helper takes its font
// by value, so setting a size on it leaves the caller's font as it was.
int lineHeight(QFont font, int pixelSize)
{
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).height();
}

// Every size from the smallest up, as the rules read.
int everySize(const QFont &font, int wanted, int smallest, int largest, LineHeightFit fit)
{
    if (fit == LineHeightFit::Closest) {
        int best = smallest;
        int bestDistance = INT_MAX;
        for (int size = smallest; size <= largest; ++size) {
            const int distance = qAbs(lineHeight(font, size) - wanted);
            // Strictly nearer, so of two sizes equally far off the smaller stays: for a wanted
            // height of 14, heights of 13 and 15 are both 1 away, and the size met first is kept.
            if (distance < bestDistance) {
                bestDistance = distance;
                best = size;
            }
        }
        return best;
    }
    // Also the answer when even the smallest size gives a line taller than wanted.
    int chosen = smallest;
    for (int size = smallest; size <= largest; ++size) {
        const int height = lineHeight(font, size);
        if (height > wanted)
            break;
        chosen = size;
        // The first size with the exact height is kept, even if the next one up has the same
        // height.
        if (height == wanted)
            break;
    }
    return chosen;
}

} // namespace

class TestFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installFontSubstitutions(); }

    void sameAsMeasuringEverySize_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("smallest");
        QTest::addColumn<int>("largest");
        // The rule travels through the table as an int and is cast back in the test.
        QTest::addColumn<int>("fit");
        const QStringList families{QStringLiteral("Arial"), QStringLiteral("MS Sans Serif"),
                                   QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Serif"),
                                   QStringLiteral("No Such Family")};
        for (const QString &family : families) {
            for (const bool bold : {false, true}) {
                const QByteArray name = (family + (bold ? QStringLiteral(" bold") : QString())).toUtf8();
                QTest::newRow((name + ", closest in half to full").constData())
                    << family << bold << 0 << 0 << int(LineHeightFit::Closest);
                QTest::newRow((name + ", exact else shorter in 6..30").constData())
                    << family << bold << 6 << 30 << int(LineHeightFit::ExactElseShorter);
                QTest::newRow((name + ", closest in 3..9").constData())
                    << family << bold << 3 << 9 << int(LineHeightFit::Closest);
            }
        }
    }

    // Line heights from 4 to 40 pixels; a range of 0..0 means the look's
    // rule: half the line height up to the line height.
    void sameAsMeasuringEverySize()
    {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(int, smallest);
        QFETCH(int, largest);
        QFETCH(int, fit);
        QFont font(family);
        font.setBold(bold);
        for (int wanted = 4; wanted <= 40; ++wanted) {
            // With 0..0 a wanted height of 5 searches 2..5 and one of 40 searches 20..40. A fixed
            // range stays put, so 3..9 is also asked for a 40-pixel line.
            const int low = smallest ? smallest : wanted / 2;
            const int high = largest ? largest : wanted;
            const auto rule = LineHeightFit(fit);
            QCOMPARE(pixelSizeForLineHeight(font, wanted, low, high, rule),
                     everySize(font, wanted, low, high, rule));
        }
    }

    // The answer is remembered, and depends on everything asked.
    void answersAreKeptApart()
    {
        QFont arial(QStringLiteral("Arial"));
        const int regular = pixelSizeForLineHeight(arial, 14, 7, 14, LineHeightFit::Closest);
        QCOMPARE(pixelSizeForLineHeight(arial, 14, 7, 14, LineHeightFit::Closest), regular);
        QCOMPARE(pixelSizeForLineHeight(arial, 30, 15, 30, LineHeightFit::Closest),
                 everySize(arial, 30, 15, 30, LineHeightFit::Closest));
        // Same font and height as the first question, but another range. The first answer lies in
        // 7..14 and would be wrong here; with lines already taller than 14 pixels at size 20, the
        // smallest size is the closest.
        QCOMPARE(pixelSizeForLineHeight(arial, 14, 20, 30, LineHeightFit::Closest), 20);
    }
};

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
