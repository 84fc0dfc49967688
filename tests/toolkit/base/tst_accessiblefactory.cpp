// SPDX-License-Identifier: MIT
// The two ways a widget gets what assistive tools read: an interface for its
// class, reaching its subclasses, and a role for one widget alone.
#include "toolkit/base/AccessibleFactory.h"

#include <QAccessibleWidget>
#include <QTest>
#include <QWidget>

#include <memory>

// Asks QAccessible for a widget's interface, as an assistive tool would, and checks what comes
// back. Gauge registers its nested interface class in its own constructor and RoundGauge adds
// nothing, so a right answer for RoundGauge has to come by way of its base class. The role test
// uses plain widgets instead, one given a role and one left alone.
class Gauge : public QWidget
{
    Q_OBJECT
public:
    Gauge() { installAccessibleFor<Gauge, GaugeAccessible>(); }

    class GaugeAccessible : public QAccessibleWidget
    {
    public:
        explicit GaugeAccessible(Gauge *gauge) : QAccessibleWidget(gauge, QAccessible::Indicator) {}
    };
};

class RoundGauge : public Gauge
{
    Q_OBJECT
};

class TestAccessibleFactory : public QObject
{
    Q_OBJECT

private slots:
    void classInterfaceReachesSubclasses_data()
    {
        QTest::addColumn<bool>("subclass");
        QTest::newRow("the class") << false;
        QTest::newRow("a subclass") << true;
    }

    void classInterfaceReachesSubclasses()
    {
        QFETCH(bool, subclass);
        const std::unique_ptr<Gauge> gauge = subclass ? std::make_unique<RoundGauge>()
                                                      : std::make_unique<Gauge>();
        // Qt keeps the interface in its own cache and owns it, so the test must not delete it.
        QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(gauge.get());
        QVERIFY(dynamic_cast<Gauge::GaugeAccessible *>(interface));
        QCOMPARE(interface->role(), QAccessible::Indicator);
    }

    void givenRoleIsReadForThatWidgetAlone_data()
    {
        QTest::addColumn<QAccessible::Role>("role");
        QTest::newRow("window") << QAccessible::Window;
        QTest::newRow("dialog") << QAccessible::Dialog;
        QTest::newRow("tool tip") << QAccessible::ToolTip;
    }

    void givenRoleIsReadForThatWidgetAlone()
    {
        QFETCH(QAccessible::Role, role);
        QWidget given;
        // Nobody gives this widget a role, so it must still read as Client, the role of a plain
        // QWidget.
        QWidget other;
        setAccessibleRole(&given, role);
        QCOMPARE(QAccessible::queryAccessibleInterface(&given)->role(), role);
        QCOMPARE(QAccessible::queryAccessibleInterface(&other)->role(), QAccessible::Client);
    }
};

QTEST_MAIN(TestAccessibleFactory)
#include "tst_accessiblefactory.moc"
