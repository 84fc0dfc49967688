#include "toolkit/TbsSkinComboBox.h"

TbsSkinComboBox::TbsSkinComboBox(QWidget *parent) : QComboBox(parent)
{
    connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            m_text = itemText(index);
        emit changed();
    });
}

TbsSkinComboBox::~TbsSkinComboBox() = default;
void TbsSkinComboBox::setSkinData(TbsSkinData *) {}

void TbsSkinComboBox::setItems(const QStringList &items)
{
    const QSignalBlocker blocker(this);
    clear();
    addItems(items);
    setCurrentIndex(-1);
}

QString TbsSkinComboBox::text() const { return m_text; }
void TbsSkinComboBox::setText(const QString &text) { m_text = text; }
void TbsSkinComboBox::setSearchClock(Clock) {}
void TbsSkinComboBox::showPopup() { QComboBox::showPopup(); }
