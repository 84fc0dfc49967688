// SPDX-License-Identifier: MIT
// assetgen: draws the program's built-in pictures and writes them, encoded
// as the catalogue embeds them, into the folder given on the command line.
//   assetgen catalogue/assets
#include "Boards.h"
#include "Decorations.h"
#include "Handsets.h"
#include "Icons.h"
#include "Quantize.h"
#include "Schematics.h"
#include "Writers.h"

#include "catalogue/CatalogueTable.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <functional>
#include <iterator>

namespace {

using CatalogueTable::Decoration;
using CatalogueTable::Identification;
using CatalogueTable::TestPoint;

// Pairs each output file name with a function that makes its bytes, then runs the pairs in order
// and writes one file at a time. Every catalogue row gives a test point picture and an
// identification picture, and the decorations follow; for each kind, one function picks the
// drawing and the encoder from an enum value. Nothing is drawn until its turn comes. An empty
// result means failure and ends the run with exit code 1, leaving files already written in place.
constexpr int PaletteSize = 256;

// `file` is a bare pointer, so the name it points to must outlive the list.
struct Output
{
    const char *file;
    std::function<QByteArray()> encode;
};

// The middle of a pixel the table names.
QPointF middleOf(const CatalogueTable::Place &place)
{
    // Pixel 12 covers 12 to 13, so its middle is 12.5.
    return QPointF(place.x + 0.5, place.y + 0.5);
}

QByteArray testPointPicture(const CatalogueTable::Row &row)
{
    // With no default label, compilers can warn about an unhandled enumerator. A value that
    // matches no case gets the empty result, which stops main.
    switch (row.testPoint) {
    case TestPoint::BoardPhotograph:
        // A board is drawn around the places the table gives it.
        if (!row.testPointPlace || !row.groundPlace) {
            std::fprintf(stderr, "assetgen: %s has no test point or ground place in CatalogueTable.h\n", row.text);
            return {};
        }
        return Writers::jpeg(Boards::testPoint(QLatin1String(row.text), middleOf(*row.testPointPlace),
                                               middleOf(*row.groundPlace)));
    case TestPoint::ConnectorCableSchematic:
        // bmp8 takes only an indexed image, so the drawing is reduced first.
        return Writers::bmp8(Quantize::toIndexed(Schematics::connectorCable(), PaletteSize));
    case TestPoint::UsbCableSchematic:
        return Writers::bmp8(Quantize::toIndexed(Schematics::usbCable(), PaletteSize));
    }
    return {};
}

QByteArray identificationPicture(const CatalogueTable::Row &row)
{
    switch (row.identification) {
    case Identification::Handset: {
        // A cable's entry shows the handset it plugs into: "CFX65-Cable" shows the CFX65.
        const QLatin1String text(row.text);
        // Cuts at the first dash; without one, indexOf gives -1 and the whole name is used.
        const qsizetype dash = text.indexOf(QLatin1Char('-'));
        return Writers::bmp24(Handsets::identification(dash < 0 ? text : text.left(dash)));
    }
    case Identification::CablePlug:
        return Writers::jpeg(Handsets::usbPlug());
    }
    return {};
}

QByteArray decorationPicture(Decoration role)
{
    switch (role) {
    case Decoration::Banner:
        return Writers::jpeg(Decorations::banner(), Writers::DefaultJpegQuality, true);
    case Decoration::TitleTexture:
        return Writers::bmp24(Decorations::titleTexture());
    case Decoration::FirstMessenger:
        return Writers::ico(Icons::firstMessenger(), Icons::FlattenOnto);
    case Decoration::SecondMessenger:
        return Writers::ico(Icons::secondMessenger(), Icons::FlattenOnto);
    }
    return {};
}

QList<Output> outputs()
{
    QList<Output> list;
    // The lambdas hold references to the table's rows, not copies, and run only after this
    // function has returned.
    for (const CatalogueTable::Row &row : CatalogueTable::Rows)
        list.append({row.testPointFile, [&row] { return testPointPicture(row); }});
    for (const CatalogueTable::Row &row : CatalogueTable::Rows)
        list.append({row.identificationFile, [&row] { return identificationPicture(row); }});
    // The index doubles as the Decoration value, so DecorationFiles must list its names in the
    // enum's order. `role` is captured by value because the loop goes on changing it.
    for (std::size_t role = 0; role < std::size(CatalogueTable::DecorationFiles); ++role) {
        list.append({CatalogueTable::DecorationFiles[role],
                     [role] { return decorationPicture(Decoration(role)); }});
    }
    return list;
}

} // namespace

int main(int argc, char *argv[])
{
    // Drawing text needs a platform; no display is wanted.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt picks its platform while this is constructed, so the variable has to be set before.
    QGuiApplication app(argc, argv);

    // Qt has already taken out options it handles itself, such as -platform, so these do not count
    // towards the two expected below.
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: assetgen <output folder>\n"
                             "Draws the built-in pictures and writes them into the folder.\n");
        // Wrong usage gives 2; failures while working give 1.
        return 2;
    }
    const QDir folder(args.at(1));
    if (!folder.exists()) {
        std::fprintf(stderr, "assetgen: no such folder: %s\n", qPrintable(args.at(1)));
        return 1;
    }
    for (const Output &output : outputs()) {
        const QString path = folder.filePath(QLatin1String(output.file));
        // Encoded before the file is opened, so a picture that fails leaves an existing file of
        // that name as it was.
        const QByteArray bytes = output.encode();
        if (bytes.isEmpty())
            return 1;
        QFile file(path);
        // Truncating keeps the tail of a longer earlier file from surviving, and a short write
        // counts as a failure.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "assetgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
        std::printf("%-16s %8lld bytes\n", output.file, static_cast<long long>(bytes.size()));
    }
    return 0;
}
