#pragma once

#include <QComboBox>

#include <functional>

class TbsSkinData;

// The skinned drop-down selector: a fixed list, no free text. It keeps a text
// apart from the selected row, so it can start with a text and nothing chosen
// (the closed box is then blank). Keys, wheel and typed search follow the
// classic desktop list-box rules rather than Qt's defaults:
// - Up/Left previous, Down/Right next (Down/Right from nothing: the first row);
// - the wheel acts only while the closed box has the focus;
// - Alt+Down/Alt+Right open the list; Alt+Up/Alt+Left/Esc close it without a
//   pick; Enter picks the highlighted row;
// - typing searches case-insensitively by prefix; the search text starts
//   afresh after 500 ms without a key; one character searches from the row
//   after the selected one (wrapping), more from the top; no match: nothing.
// The open list lies below the box (above it when the work area has no room),
// as wide as the box, 8 rows of the look's item height.
class TbsSkinComboBox : public QComboBox
{
    Q_OBJECT
public:
    using Clock = std::function<qint64()>; // milliseconds, monotonic

    explicit TbsSkinComboBox(QWidget *parent = nullptr);
    ~TbsSkinComboBox() override;

    void setSkinData(TbsSkinData *skinData);
    void setItems(const QStringList &items);

    // The selector's text: the chosen row's text, or the text it was given
    // while nothing is chosen.
    QString text() const;
    void setText(const QString &text);

    // -1 while nothing is chosen.
    int itemIndex() const { return currentIndex(); }
    void setItemIndex(int index) { setCurrentIndex(index); }

    // Typed search timing; tests inject a fake clock.
    void setSearchClock(Clock clock);
    static constexpr int SearchResetMs = 500;
    static constexpr int VisibleRows = 8;

    void showPopup() override;

signals:
    // The chosen row changed (also from nothing to the first row).
    void changed();

private:
    QString m_text;
};
