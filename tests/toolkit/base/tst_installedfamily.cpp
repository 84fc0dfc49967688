// SPDX-License-Identifier: MIT
// A family asked for by its installed name must be drawn with the very face
// Qt's own matching picks for the name it stands for, and a name whose faces
// are missing must be left to Qt's fallback, which then chooses as usual.
#include "toolkit/base/DesignFonts.h"
#include "toolkit/base/Fonts.h"
#include "toolkit/base/InstalledFamily.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QTest>

namespace {

// Names no font carries: a design name whose substitute is missing, and one
// whose substitute is installed under another spelling.
const QString MissingSubstitute = QStringLiteral("Quorvik Test Missing Face");
const QString SpelledSubstitute = QStringLiteral("Quorvik Test Serif Face");

} // namespace

class TestInstalledFamily : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installFontSubstitutions();
        QFont::insertSubstitution(MissingSubstitute, QStringLiteral("No Such Face"));
        QFont::insertSubstitution(SpelledSubstitute, QStringLiteral("dejavu SERIF"));
    }

    void drawsTheFaceQtPicks_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        // The design's names, installed names, fontconfig's metric aliases
        // to installed faces (Helvetica, Times New Roman) and to missing ones
        // (Cambria, Calibri), generic names and names nothing matches.
        const QStringList families{DesignFonts::DialogFamily, DesignFonts::LineFamily,
                                   QStringLiteral("Liberation Sans"), QStringLiteral("dejavu sans"),
                                   QStringLiteral("Helvetica"), QStringLiteral("Times New Roman"),
                                   QStringLiteral("Cambria"), QStringLiteral("Calibri"),
                                   QStringLiteral("Sans Serif"), QStringLiteral("monospace"),
                                   QStringLiteral("No Such Family"), MissingSubstitute,
                                   SpelledSubstitute};
        for (const QString &family : families) {
            for (const bool bold : {false, true}) {
                const QByteArray name = (family + (bold ? QStringLiteral(", bold") : QString())).toUtf8();
                QTest::newRow(name.constData()) << family << bold;
            }
        }
    }

    void drawsTheFaceQtPicks()
    {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFont asked(family, DesignFonts::DialogPoints);
        asked.setBold(bold);
        QFont installed(installedFamily(family), DesignFonts::DialogPoints);
        installed.setBold(bold);
        const QFontInfo picked(asked);
        const QFontInfo drawn(installed);
        QCOMPARE(drawn.family(), picked.family());
        QCOMPARE(drawn.styleName(), picked.styleName());
        QCOMPARE(drawn.weight(), picked.weight());
        QCOMPARE(drawn.pixelSize(), picked.pixelSize());
    }

    // Either a family of Qt's database, spelt as there, or the name itself.
    void answersAnInstalledFamilyOrTheName_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("answer");
        QTest::newRow("dialog face, by its substitute") << DesignFonts::DialogFamily
                                                        << DesignFonts::DialogSubstitute;
        QTest::newRow("line face, by fontconfig's alias")
            << DesignFonts::LineFamily << QFontInfo(QFont(DesignFonts::LineFamily)).family();
        QTest::newRow("installed") << QStringLiteral("DejaVu Sans") << QStringLiteral("DejaVu Sans");
        QTest::newRow("substitute spelt otherwise") << SpelledSubstitute << QStringLiteral("DejaVu Serif");
        QTest::newRow("substitute missing") << MissingSubstitute << MissingSubstitute;
        QTest::newRow("nothing matches") << QStringLiteral("No Such Family") << QStringLiteral("No Such Family");
    }

    void answersAnInstalledFamilyOrTheName()
    {
        QFETCH(QString, family);
        QFETCH(QString, answer);
        QCOMPARE(installedFamily(family), answer);
    }
};

QTEST_MAIN(TestInstalledFamily)
#include "tst_installedfamily.moc"
