// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

// Every built-in picture, named once: which file in catalogue/assets/ is which
// entry's test-point and identification picture, and which file is each
// decoration. The catalogue, the asset generator and the tests all read this
// table. What a picture's size is comes from the file itself, decoded by the
// build (catalogue/picturecheck); what encoding it has is found
// from its first bytes when it is decoded. So a file replaced by another
// picture needs no change here, but for where its test point lies.
namespace CatalogueTable {

// A pixel of a test-point picture: its column from the picture's left edge
// and its row from the top, both counted from 0, as an image editor shows
// the pointer's position over the picture the way the program shows it.
// The build refuses a place outside its picture.
struct Place
{
    int x;
    int y;
};

// What the test-point picture shows, so the generator knows what to draw.
enum class TestPoint { BoardPhotograph, ConnectorCableSchematic, UsbCableSchematic };
// What the identification picture shows.
enum class Identification { Handset, CablePlug };

struct Row
{
    const char *text; // what the selector lists, and the key an entry is found by
    const char *testPointFile;
    TestPoint testPoint;
    const char *identificationFile;
    Identification identification;
    // The pixel in the middle of the test point's pad, and the one where its
    // jumper goes to ground; a cable's schematic has neither.
    std::optional<Place> testPointPlace = {};
    std::optional<Place> groundPlace = {};
};

// In list order, which is the selector's order: not alphabetical, the cables last.
inline constexpr Row Rows[] = {
    {"A60", "a60.jpg", TestPoint::BoardPhotograph, "ida60.bmp", Identification::Handset,
     Place{280, 273}, Place{263, 232}},
    {"A65", "a65.jpg", TestPoint::BoardPhotograph, "ida65.bmp", Identification::Handset,
     Place{286, 173}, Place{218, 152}},
    {"A70", "a70.jpg", TestPoint::BoardPhotograph, "ida70.bmp", Identification::Handset,
     Place{326, 372}, Place{336, 274}},
    {"C65", "c65.jpg", TestPoint::BoardPhotograph, "idc65.bmp", Identification::Handset,
     Place{379, 688}, Place{399, 592}},
    {"CF62", "cf62.jpg", TestPoint::BoardPhotograph, "idcf62.bmp", Identification::Handset,
     Place{430, 239}, Place{409, 151}},
    {"CX65", "cx65.jpg", TestPoint::BoardPhotograph, "idcx65.bmp", Identification::Handset,
     Place{728, 476}, Place{756, 395}},
    {"CX75", "cx75.jpg", TestPoint::BoardPhotograph, "idcx75.bmp", Identification::Handset,
     Place{327, 406}, Place{347, 351}},
    {"SL65", "sl65.jpg", TestPoint::BoardPhotograph, "idsl65.bmp", Identification::Handset,
     Place{130, 186}, Place{115, 148}},
    {"CFX65-Cable", "cfx65cable.bmp", TestPoint::ConnectorCableSchematic, "idcfx65.bmp",
     Identification::Handset},
    {"X65-Cable", "x65cable.bmp", TestPoint::UsbCableSchematic, "idx65usb.jpg",
     Identification::CablePlug},
};

enum class Decoration {
    Banner,           // the program's title, lower right of the main window
    TitleTexture,     // fills the lettering of the main window's title label
    FirstMessenger,   // icon beside the ICQ line of the about window
    SecondMessenger,  // icon beside the messenger line of the about window
};

// By Decoration, in its order.
inline constexpr const char *DecorationFiles[] = {
    "banner.jpg",
    "texture.bmp",
    "messenger1.ico",
    "messenger2.ico",
};

} // namespace CatalogueTable
