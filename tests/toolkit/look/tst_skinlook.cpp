// SPDX-License-Identifier: MIT
#include "ui/look/StoredLook.h"
#include "toolkit/frame/FrameWidget.h"
#include "toolkit/look/SkinBundle.h"
#include "toolkit/look/SkinDescription.h"
#include "toolkit/look/SkinKeys.h"
#include "toolkit/look/SkinLook.h"
#include "toolkit/look/TbsCompressedStoredSkin.h"
#include "toolkit/look/TbsSkinData.h"
#include "toolkit/pictures/BmpDecoder.h"

#include <QFile>
#include <QScopeGuard>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {


// Follows the skin look from its stored bundle to painted pixels. The bundle is loaded once into
// m_stored, with a copy of its bytes in m_bundle. Most tests hand m_stored to fresh skin data and
// judge the look it gives by drawing through this helper into an off-screen image, then comparing
// pixels or whole images. Others register m_bundle as a Qt resource and read the description and
// pictures straight from it. The tests on sharing and on damaged bytes use stored skins of their
// own, so the shared one stays as loaded.
QImage paintedImage(QSize size, const std::function<void(QPainter &)> &paint)
{
    // The image starts fully transparent, so an alpha of 0 afterwards means that nothing was
    // painted there. The tests for rounded corners and for a missing highlight rely on this.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(painter);
    // Painting must be finished before the image is returned, so that no active painter still
    // refers to it.
    painter.end();
    return image;
}

// Blue means opaque, more than 60 above red and at least 1 above green. For example (40, 110, 200)
// passes, while the pale (180, 190, 220) fails because 220 is not above 240.
bool isBlue(const QColor &c)
{
    return c.alpha() == 255 && c.blue() > c.red() + 60 && c.blue() > c.green();
}

} // namespace

// Lets a caption button be a test data column and be read back from the arguments of a recorded
// signal.
Q_DECLARE_METATYPE(SkinLook::CaptionButton)

class TestSkinLook : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void storedLookShouldBeUnpackedOnceForEverySkinData();
    void newStoredBytesShouldBeUnpackedAfresh();
    void everyPictureTheDescriptionNamesShouldBePresent();
    void controlHeightsShouldBeThoseOfTheirPictures_data();
    void controlHeightsShouldBeThoseOfTheirPictures();
    void captionButtonShouldAnswerAClickWhereTheLookPlacesIt_data();
    void captionButtonShouldAnswerAClickWhereTheLookPlacesIt();
    void invalidBundleShouldFallBackWithoutCrashing_data();
    void invalidBundleShouldFallBackWithoutCrashing();
    void frameShouldPaintCaptionBarAndMaskShouldClearTopCorners();
    void inactiveFrameShouldBeDimmerThanActive();
    void panelBordersShouldLookAlike();
    void buttonStatesShouldEachLookDifferent();
    void stretchedPicturesShouldStayCrispUnderSmoothScaling();
    void selectedListRowShouldShowHighlightWithLightText();
    void disabledMenuItemShouldBePaleAndNeverHighlighted();
    void lookShouldGiveOnlyACaptionFont();

private:
    // Filled in initTestCase and only read afterwards; a test that needs other bytes must make its
    // own stored skin, or it would change the look for the tests after it.
    TbsCompressedStoredSkin m_stored;
    // Registered with QResource by raw pointer, so it must not be changed or freed while a test
    // has it registered.
    QByteArray m_bundle;
};

void TestSkinLook::initTestCase()
{
    // QtTest runs this function first and skips the tests if it fails, so they can take a loaded
    // skin for granted.
    QVERIFY(m_stored.setStoredSkinFromResource(StoredLook::Resource));
    QCOMPARE(m_stored.fileName(), StoredLook::FileName);
    m_bundle = m_stored.packedData().toByteArray();
    QVERIFY(SkinBundle::isWellFormed(m_bundle));
}

void TestSkinLook::storedLookShouldBeUnpackedOnceForEverySkinData()
{
    auto stored = std::make_unique<TbsCompressedStoredSkin>();
    QVERIFY(stored->setStoredSkinFromResource(StoredLook::Resource));
    auto mainData = std::make_unique<TbsSkinData>();
    TbsSkinData aboutData;
    QSignalSpy mainChanged(mainData.get(), &TbsSkinData::lookChanged);
    QSignalSpy aboutChanged(&aboutData, &TbsSkinData::lookChanged);
    // The counter belongs to the class and also counts unpacking done by earlier tests, so only
    // its growth from here is compared.
    const int unpacks = TbsCompressedStoredSkin::unpackCount();
    mainData->setCompressedStoredSkin(stored.get());
    aboutData.setCompressedStoredSkin(stored.get());
    // Two assignments, one unpacking: the second skin data takes the look made for the first.
    QCOMPARE(TbsCompressedStoredSkin::unpackCount(), unpacks + 1);
    QCOMPARE(mainChanged.count(), 1);
    QCOMPARE(aboutChanged.count(), 1);
    QVERIFY(!mainData->isEmpty());
    QVERIFY(!aboutData.isEmpty());
    // Addresses are compared, not contents: both must refer to one and the same look.
    QCOMPARE(&mainData->look(), &aboutData.look());

    // The about window's look keeps drawing after the main window's skin data
    // and the stored skin are gone.
    const QImage before = paintedImage(QSize(60, 30), [&](QPainter &p) {
        aboutData.look().drawButton(p, QRect(0, 0, 60, 21), SkinLook::Normal, {}, QFont());
    });
    // The skin data that caused the unpacking goes first, then the stored bytes; the look must
    // live on through the one skin data left.
    mainData.reset();
    stored.reset();
    // The pointer to the stored skin must read as null once that skin is destroyed, not dangle.
    QVERIFY(!aboutData.compressedStoredSkin());
    const QImage after = paintedImage(QSize(60, 30), [&](QPainter &p) {
        aboutData.look().drawButton(p, QRect(0, 0, 60, 21), SkinLook::Normal, {}, QFont());
    });
    QCOMPARE(after, before);
    // Without this, a look that had turned into the plain fallback on both sides would go
    // unnoticed.
    QVERIFY(after != paintedImage(QSize(60, 30), [](QPainter &p) {
        TbsSkinData::fallbackLook().drawButton(p, QRect(0, 0, 60, 21), SkinLook::Normal, {},
                                               QFont());
    }));
}

// Skin data keeps the look it took; skin data assigned after the bytes change
// gets the new bytes' look (or the fallback), never the old one.
void TestSkinLook::newStoredBytesShouldBeUnpackedAfresh()
{
    TbsCompressedStoredSkin stored;
    QVERIFY(stored.setStoredSkinFromResource(StoredLook::Resource));
    TbsSkinData first;
    first.setCompressedStoredSkin(&stored);
    QVERIFY(!first.isEmpty());

    // Replaces the bytes while the first skin data still holds the look made from the old ones.
    stored.setStoredSkin(QStringLiteral("broken.skn"), QByteArrayView("not a bundle"));
    TbsSkinData broken;
    broken.setCompressedStoredSkin(&stored);
    QVERIFY(broken.isEmpty());
    QVERIFY(!first.isEmpty());

    QVERIFY(stored.setStoredSkinFromResource(StoredLook::Resource));
    // Read after the broken bytes were tried, so the one extra unpacking below can only come from
    // setting the good bytes again.
    const int unpacks = TbsCompressedStoredSkin::unpackCount();
    TbsSkinData again;
    again.setCompressedStoredSkin(&stored);
    QCOMPARE(TbsCompressedStoredSkin::unpackCount(), unpacks + 1);
    QVERIFY(!again.isEmpty());
    // The first look is still alive in its skin data, so a different address proves a newly made
    // look even though the bytes are the same.
    QVERIFY(&again.look() != &first.look());
}

void TestSkinLook::everyPictureTheDescriptionNamesShouldBePresent()
{
    // QResource uses these bytes in place without copying them, so they have to outlive the
    // registration.
    const auto *bytes = reinterpret_cast<const uchar *>(m_bundle.constData());
    const QString root = QStringLiteral("/tst-skinlook");
    QVERIFY(QResource::registerResource(bytes, root));
    // A failing QVERIFY returns from the function at once; the guard still unregisters, with the
    // same pointer and root as the registration.
    auto unregister = qScopeGuard([&] { QResource::unregisterResource(bytes, root); });

    // Gives a path of the form :/tst-skinlook/ followed by the file name; the root set at
    // registration keeps the bundle's files apart from other resources.
    QFile file(u':' + root + u'/' + SkinKeys::DescriptionFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const SkinDescription description = SkinDescription::parse(file.readAll());
    for (const SkinKeys::PictureSection &section : SkinKeys::Pictures) {
        const QString control = section.name;
        const auto picture = description.value(control, SkinKeys::PictureKey);
        QVERIFY2(picture, qPrintable(control));
        QFile sheet(u':' + root + u'/' + *picture);
        QVERIFY2(sheet.open(QIODevice::ReadOnly), qPrintable(*picture));
        // Read as the program reads it: by our own decoder, alpha kept.
        const QImage image = BmpDecoder::decode(sheet.readAll());
        QVERIFY2(!image.isNull() && image.hasAlphaChannel(), qPrintable(*picture));
        for (QLatin1StringView state : section.states) {
            // An empty state name has no rectangle to look up.
            if (state.isEmpty())
                continue;
            const auto area = description.rect(control, state);
            // The rectangle must exist and lie wholly inside the sheet. The first test guards the
            // second, which would otherwise read an empty optional.
            QVERIFY2(area && image.rect().contains(*area), qPrintable(control + u'.' + state));
        }
    }
}

// A control as tall as its picture draws it unscaled; a mismatch would
// stretch the picture's middle rows.
void TestSkinLook::controlHeightsShouldBeThoseOfTheirPictures_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("height");
    TbsSkinData data;
    data.setCompressedStoredSkin(&m_stored);
    // The look's heights are copied into the rows as plain numbers, so the rows do not need this
    // skin data once the function has returned.
    const SkinLook &look = data.look();
    QTest::newRow("button") << "button" << "normal" << look.buttonHeight();
    QTest::newRow("selector") << "comboBox" << "normal" << look.comboBoxHeight();
    // List rows and menu rows share one item height, so the pictures of both must be equally tall.
    QTest::newRow("list row") << "listItem" << "selected" << look.itemHeight();
    QTest::newRow("menu row") << "menuItem" << "highlighted" << look.itemHeight();
    QTest::newRow("caption button") << "captionButton.close" << "normal"
                                    << look.captionButtonSize().height();
}

void TestSkinLook::controlHeightsShouldBeThoseOfTheirPictures()
{
    QFETCH(QString, section);
    QFETCH(QString, state);
    QFETCH(int, height);
    const auto *bytes = reinterpret_cast<const uchar *>(m_bundle.constData());
    // A root of its own, distinct from the one used by the picture test.
    const QString root = QStringLiteral("/tst-skinlook-heights");
    QVERIFY(QResource::registerResource(bytes, root));
    auto unregister = qScopeGuard([&] { QResource::unregisterResource(bytes, root); });
    QFile file(u':' + root + u'/' + SkinKeys::DescriptionFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto area = SkinDescription::parse(file.readAll()).rect(section, state);
    // Checked before the height is read: a misspelt section or state gives no rectangle.
    QVERIFY(area);
    QCOMPARE(area->height(), height);
}

// Each caption button answers a click where the look places it, and only there.
void TestSkinLook::captionButtonShouldAnswerAClickWhereTheLookPlacesIt_data()
{
    QTest::addColumn<SkinLook::CaptionButton>("button");
    QTest::newRow("system menu") << SkinLook::CaptionButton::SystemMenu;
    QTest::newRow("roll-up") << SkinLook::CaptionButton::RollUp;
    QTest::newRow("minimise") << SkinLook::CaptionButton::Minimize;
    QTest::newRow("close") << SkinLook::CaptionButton::Close;
}

void TestSkinLook::captionButtonShouldAnswerAClickWhereTheLookPlacesIt()
{
    QFETCH(SkinLook::CaptionButton, button);
    TbsSkinData data;
    data.setCompressedStoredSkin(&m_stored);
    QWidget form;
    form.resize(300, 200);
    // The frame is a child of the form yet lives on the stack. Being declared later it is
    // destroyed first and leaves its parent, so the form does not try to delete it.
    FrameWidget frame(&form);
    frame.setSkinData(&data);
    frame.setGeometry(form.rect());
    QSignalSpy clicked(&frame, &FrameWidget::buttonClicked);

    const QRect place = data.look().captionButtonRect(form.size(), button);
    // The whole button must lie in the caption strip, and the title's area must keep clear of it.
    QVERIFY(QRect(0, 0, form.width(), data.look().captionHeight()).contains(place));
    QVERIFY(!data.look().captionTextRect(form.size()).intersects(place));
    // QRect's right edge is its last column inside, so one step further is the first one outside.
    // A button at x 270 and 20 wide ends at 289, and the clicks go to 269 and 290.
    for (const QPoint outside : {place.topLeft() - QPoint(1, 0), place.topRight() + QPoint(1, 0)}) {
        QTest::mouseClick(&frame, Qt::LeftButton, {}, outside);
        QCOMPARE(clicked.count(), 0);
    }
    // Both extreme corners belong to the button, so with the centre there are exactly three
    // signals.
    for (const QPoint inside : {place.topLeft(), place.center(), place.bottomRight()})
        QTest::mouseClick(&frame, Qt::LeftButton, {}, inside);
    QCOMPARE(clicked.count(), 3);
    for (const QList<QVariant> &signal : clicked)
        QCOMPARE(signal.at(0).value<SkinLook::CaptionButton>(), button);
}

void TestSkinLook::invalidBundleShouldFallBackWithoutCrashing_data()
{
    QTest::addColumn<QByteArray>("bundle");
    QTest::addColumn<bool>("wellFormed");
    const QByteArray real = m_stored.packedData().toByteArray();
    // The copy detaches when it is written to, so the real bundle stays intact for the rows below.
    QByteArray badTree = real;
    badTree[11] = char(0x7F);   // tree offset far past the end
    // Resource names are stored as big-endian UTF-16; renaming the description
    // leaves a well-formed bundle that is not a look.
    auto utf16 = [](const char *name) {
        // Puts a zero byte before each character, so 's' becomes 00 73. This holds for plain ASCII
        // names only.
        QByteArray bytes;
        for (const char *c = name; *c; ++c)
            bytes.append('\0').append(*c);
        return bytes;
    };
    QByteArray noDescription = real;
    // Both names have eight characters, so the replacement keeps the length and every offset in
    // the bundle stays valid.
    noDescription.replace(utf16("skin.ini"), utf16("skin.xxx"));
    // Had the name not been found, the row would hold the unchanged, working look.
    QVERIFY(noDescription != real);
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("garbage") << QByteArray(4096, 'x') << false;
    // The length is given because the text contains zero bytes; without it the array would stop
    // after the first four characters.
    QTest::newRow("header only") << QByteArray("qres\0\0\0\3", 8) << false;
    QTest::newRow("half a bundle") << real.left(real.size() / 2) << false;
    QTest::newRow("tree offset out of range") << badTree << false;
    // The only row that passes the format check, so it reaches the later fallback for a bundle
    // without a look in it.
    QTest::newRow("not a look (no description)") << noDescription << true;
}

void TestSkinLook::invalidBundleShouldFallBackWithoutCrashing()
{
    QFETCH(QByteArray, bundle);
    QFETCH(bool, wellFormed);
    // Damaged bundles must be caught before QResource trusts their offsets.
    QCOMPARE(SkinBundle::isWellFormed(bundle), wellFormed);
    TbsCompressedStoredSkin stored;
    stored.setStoredSkin(QStringLiteral("broken.skn"), bundle);
    TbsSkinData data;
    TbsSkinData other;
    QSignalSpy changed(&data, &TbsSkinData::lookChanged);
    const int unpacks = TbsCompressedStoredSkin::unpackCount();
    data.setCompressedStoredSkin(&stored);
    other.setCompressedStoredSkin(&stored);
    // The change is announced even though the skin data ends up with the fallback look.
    QCOMPARE(changed.count(), 1);
    QVERIFY(data.isEmpty());
    QVERIFY(other.isEmpty());
    // The shared fallback object itself is expected, not a look that merely resembles it.
    QCOMPARE(&data.look(), &TbsSkinData::fallbackLook());
    // The failure is remembered, not tried again for the next skin data.
    QCOMPARE(TbsCompressedStoredSkin::unpackCount(), unpacks + 1);
    const QImage image = paintedImage(QSize(120, 80), [&](QPainter &p) {
        data.look().drawFrame(p, QRect(0, 0, 120, 80), SkinLook::Active, "x", QFont());
        data.look().drawButton(p, QRect(10, 30, 60, 21), SkinLook::Hot, "OK", QFont());
    });
    // The button covers rows 30 to 50, so row 60 shows the frame's inside, which must be filled
    // with the face colour.
    QCOMPARE(image.pixelColor(60, 60), data.look().faceColor());
}

void TestSkinLook::frameShouldPaintCaptionBarAndMaskShouldClearTopCorners()
{
    TbsSkinData data;
    data.setCompressedStoredSkin(&m_stored);
    const SkinLook &look = data.look();
    const QSize window(240, 160);
    const QImage image = paintedImage(window, [&](QPainter &p) {
        // The title is empty so that no text can cover the caption pixels sampled below.
        look.drawFrame(p, QRect(QPoint(), window), SkinLook::Active, QString(), QFont());
    });
    // Samples the caption near its top, in its middle and near its bottom, at half the window's
    // width.
    for (int y : {4, look.captionHeight() / 2, look.captionHeight() - 4})
        QVERIFY2(isBlue(image.pixelColor(window.width() / 2, y)), qPrintable(QString::number(y)));
    // The centre of what is left inside the frame's margins, where only the face colour may show.
    const QPoint client = QRect(QPoint(), window).marginsRemoved(look.frameMargins()).center();
    QCOMPARE(image.pixelColor(client), look.faceColor());
    QVERIFY(isBlue(image.pixelColor(1, window.height() / 2)));

    // Only the top corners are cut away; the middle of the top edge and both bottom corners must
    // stay in the window's shape.
    const QRegion mask = look.frameMask(window);
    QVERIFY(!mask.contains(QPoint(0, 0)));
    QVERIFY(!mask.contains(QPoint(window.width() - 1, 0)));
    QVERIFY(mask.contains(QPoint(window.width() / 2, 0)));
    QVERIFY(mask.contains(QPoint(0, window.height() - 1)));
    QVERIFY(mask.contains(QPoint(window.width() - 1, window.height() - 1)));
    // The picture leaves the masked corners empty too.
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
}

void TestSkinLook::inactiveFrameShouldBeDimmerThanActive()
{
    TbsSkinData data;
    data.setCompressedStoredSkin(&m_stored);
    const QSize window(200, 100);
    // Paints a whole frame in the given state and picks one pixel halfway along its caption.
    auto captionColor = [&](SkinLook::State state) {
        return paintedImage(window, [&](QPainter &p) {
                   data.look().drawFrame(p, QRect(QPoint(), window), state, QString(), QFont());
               })
            .pixelColor(100, 12);
    };
    // Normal is the state of an inactive window's frame here. Dimmer is measured as less
    // saturated, not as darker.
    QVERIFY(captionColor(SkinLook::Normal).hsvSaturation()
            < captionColor(SkinLook::Active).hsvSaturation());
}

void TestSkinLook::panelBordersShouldLookAlike()
{
    TbsSkinData data;
    data.setCompressedStoredSkin(&m_stored);
    const SkinLook &look = data.look();
    auto panel = [&](SkinLook::PanelBorder border) {
        return paintedImage(QSize(80, 50), [&](QPainter &p) {
            look.drawPanel(p, QRect(0, 0, 80, 50), border);
        });
    };
    const QImage frame = panel(SkinLook::PanelBorder::Frame);
    QCOMPARE(panel(SkinLook::PanelBorder::Lowered), frame);
    QCOMPARE(panel(SkinLook::PanelBorder::Raised), frame);
    QCOMPARE(frame.pixelColor(40, 25), look.faceColor());
    // The border must be clearly darker than the face; otherwise three panels without any border
    // would also count as alike.
    QVERIFY(frame.pixelColor(0, 25).lightness() < look.faceColor().lightness() - 40);
}

void TestSkinLook::buttonStatesShouldEachLookDifferent()
{
    TbsSkinData data;
    data.setCompressedStoredSkin(&m_stored);
    const QRect rect(0, 0, 75, data.look().buttonHeight());
    QList<QImage> seen;
    for (SkinLook::State state : {SkinLook::State(SkinLook::Normal), SkinLook::State(SkinLook::Hot),
                                  SkinLook::State(SkinLook::Pressed),
                                  SkinLook::State(SkinLook::Focused),
                                  SkinLook::State(SkinLook::Disabled)}) {
        // Text, font and size are the same for each state, so a difference between the images can
        // only come from the state.
        const QImage image = paintedImage(rect.size(), [&](QPainter &p) {
            data.look().drawButton(p, rect, state, QStringLiteral("OK"), QFont());
        });
        // Compared with all earlier images, not just the last one, so no two of the five states
        // may look the same.
        QVERIFY2(!seen.contains(image), qPrintable(QString::number(int(state))));
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);   // rounded corner
        seen.append(image);
    }
}

void TestSkinLook::stretchedPicturesShouldStayCrispUnderSmoothScaling()
{
    TbsSkinData data;
    data.setCompressedStoredSkin(&m_stored);
    auto draw = [&](bool smooth) {
        return paintedImage(QSize(300, 240), [&](QPainter &p) {
            p.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
            // The frame ends at row 199 and the button starts at row 205, so both are stretched in
            // one image without overlapping.
            data.look().drawFrame(p, QRect(0, 0, 300, 200), SkinLook::Active, {}, QFont());
            data.look().drawButton(p, QRect(10, 205, 130, 33), SkinLook::Hot, {}, QFont());
        });
    };
    // The caller's smoothing hint must make no difference. If it reached the scaling, blended
    // colours would appear between the picture's pixels and the images would differ.
    QCOMPARE(draw(true), draw(false));
}

void TestSkinLook::selectedListRowShouldShowHighlightWithLightText()
{
    TbsSkinData data;
    data.setCompressedStoredSkin(&m_stored);
    const SkinLook &look = data.look();
    const QRect row(0, 0, 160, look.itemHeight());
    const QImage image = paintedImage(row.size(), [&](QPainter &p) {
        look.drawListItem(p, row, true, QStringLiteral("MMMMMMMM"), QFont());
    });
    // Sampled four pixels from the right end, away from where the text begins, so that the
    // highlight itself is seen.
    QVERIFY(isBlue(image.pixelColor(row.width() - 4, row.height() / 2)));
    int light = 0;
    // Counts the light pixels on the middle line of the row's left half. The upright strokes of
    // the letters M cross that line, so one line is enough to find the text.
    for (int x = 0; x < row.width() / 2; ++x)
        light += image.pixelColor(x, row.height() / 2).lightness() > 220;
    QVERIFY2(light > 3, "the row's text should be drawn in the light highlight text colour");
}

// A command that does not apply shows in the menu, greyed.
void TestSkinLook::disabledMenuItemShouldBePaleAndNeverHighlighted()
{
    TbsSkinData data;
    data.setCompressedStoredSkin(&m_stored);
    const SkinLook &look = data.look();
    const QRect row(0, 0, 200, look.itemHeight());
    // Draws one menu row and returns the lightness of its darkest opaque pixel, which is the text
    // when nothing is highlighted, and whether a highlight was painted.
    const auto darkest = [&](bool highlighted, bool enabled) {
        const QImage image = paintedImage(row.size(), [&](QPainter &p) {
            look.drawMenuItem(p, row, highlighted, QStringLiteral("MMMMMMMM"), QStringLiteral("T"), QFont(),
                              enabled);
        });
        int lightness = 255;
        for (int y = 0; y < row.height(); ++y) {
            for (int x = 0; x < row.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Half-transparent pixels at the edges of letters and the empty background are
                // left out. If nothing opaque is painted the result stays 255.
                if (c.alpha() == 255)
                    lightness = std::min(lightness, c.lightness());
            }
        }
        // Between the text and the key only a highlight paints.
        return std::pair(lightness, image.pixelColor(row.width() * 3 / 4, row.height() / 2).alpha() > 0);
    };
    const auto [enabledText, enabledHighlight] = darkest(false, true);
    const auto [disabledText, disabledHighlight] = darkest(false, false);
    // The disabled text must be lighter by more than 40 of 255 steps. This also fails if the
    // enabled text is not painted, as its 255 cannot be exceeded.
    QVERIFY2(disabledText > enabledText + 40,
             qPrintable(QStringLiteral("%1 against %2").arg(disabledText).arg(enabledText)));
    QVERIFY(darkest(true, true).second);
    // A disabled row must ignore the highlight it is asked for; the line before shows that an
    // enabled row does paint it at the same spot.
    QVERIFY(!darkest(true, false).second);
    QVERIFY(!enabledHighlight && !disabledHighlight);
}

void TestSkinLook::lookShouldGiveOnlyACaptionFont()
{
    TbsSkinData data;
    data.setCompressedStoredSkin(&m_stored);
    const std::optional<QFont> caption = data.look().captionFont();
    QVERIFY(caption);
    QVERIFY(caption->bold());
    // The height is ascent plus descent as measured by Qt, not the point size the font was made
    // with.
    QCOMPARE(QFontMetrics(*caption).height(), 14);
    // The fallback look has no caption font, so users of a look must be ready for an empty result.
    QVERIFY(!TbsSkinData::fallbackLook().captionFont());
}

QTEST_MAIN(TestSkinLook)
#include "tst_skinlook.moc"
