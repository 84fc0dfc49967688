/*
 * Stores the hint switch on each widget as a dynamic property, so the setting lives and goes with
 * the widget.
 */
#include "toolkit/TbsSkinHint.h"

#include <QWidget>

TbsSkinHint::TbsSkinHint(QObject *parent) : QObject(parent) {}
TbsSkinHint::~TbsSkinHint() = default;
void TbsSkinHint::setSkinData(TbsSkinData *) {}
void TbsSkinHint::setActive(bool active) { m_active = active; }
void TbsSkinHint::setShowHint(QWidget *widget, bool on) { widget->setProperty("showHint", on); }
// A widget never switched has no such property; the invalid QVariant then reads as false.
bool TbsSkinHint::showHint(const QWidget *widget) { return widget->property("showHint").toBool(); }
void TbsSkinHint::setCursorHeight(int) {}
void TbsSkinHint::setClock(Clock) {}
void TbsSkinHint::poll() {}
bool TbsSkinHint::isHintVisible() const { return false; }
QString TbsSkinHint::hintText() const { return {}; }
QWidget *TbsSkinHint::hintWindow() const { return nullptr; }
