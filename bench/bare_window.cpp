// SPDX-License-Identifier: MIT
// The start-up and memory anchor: a bare Qt Widgets window of the main
// window's size and place with one label and one combo box.
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QWidget>

namespace {
const QRect Geometry(207, 152, 455, 345);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    auto *label = new QLabel(QStringLiteral("Select Model :"), &window);
    label->move(12, 40);
    auto *combo = new QComboBox(&window);
    combo->addItems({QStringLiteral("A60"), QStringLiteral("A65"), QStringLiteral("A70")});
    combo->setGeometry(9, 61, 129, 22);
    window.setGeometry(Geometry);
    window.show();
    return app.exec();
}
