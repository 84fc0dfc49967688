// SPDX-License-Identifier: MIT
#pragma once

// What a user would see that must hold after every event of the soak.
#include "catalogue/Catalogue.h"
#include "toolkit/controls/TbsSkinHint.h"
#include "toolkit/controls/TbsSkinPanel.h"
#include "toolkit/controls/TImage.h"
#include "toolkit/controls/TVrLabel.h"
#include "toolkit/frame/TbsBusinessSkinForm.h"
#include "toolkit/pictures/PictureDecoder.h"
#include "toolkit/selector/TbsSkinComboBox.h"
#include "ui/abt.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"

#include <QApplication>
#include <QHash>
#include <QSet>

#include <cmath>

class SoakChecks
{
public:
    // Empty when everything holds, else what broke.
    QString check()
    {
        count();
        if (QString broken = checkTitleAndPictures(); !broken.isEmpty())
            return broken;
        if (QString broken = checkPreview(); !broken.isEmpty())
            return broken;
        return checkHints();
    }

    // What the run went through, to show it reached every part.
    QString summary() const
    {
        return QStringLiteral("%1 model changes (%2 of %3 models), %4 previews, %5 about showings, "
                              "%6 roll-ups, %7 hints")
            .arg(m_modelChanges).arg(m_modelsSeen.size()).arg(Catalogue::entries().size())
            .arg(m_previews).arg(m_abouts).arg(m_rollUps).arg(m_hints);
    }

private:
    void count()
    {
        const int chosen = Form1->model1->itemIndex();
        if (chosen != m_lastChosen) {
            ++m_modelChanges;
            m_modelsSeen.insert(chosen);
            m_lastChosen = chosen;
        }
        m_previews += Form2->isVisible() && !m_previewWasVisible;
        const bool aboutVisible = about->isVisible();
        m_abouts += aboutVisible && !m_aboutWasVisible;
        m_aboutWasVisible = aboutVisible;
        const bool rolledUp = Form1->bsBusinessSkinForm1->isRolledUp();
        m_rollUps += rolledUp && !m_wasRolledUp;
        m_wasRolledUp = rolledUp;
        const bool hint = Form1->bsSkinHint1->isHintVisible();
        m_hints += hint && !m_hintWasVisible;
        m_hintWasVisible = hint;
    }

    QString checkTitleAndPictures()
    {
        const QString title = Form1->VrLabel1->text();
        const int chosen = Form1->model1->itemIndex();
        if (chosen < 0) {
            if (m_everChosen)
                return QStringLiteral("the choice was lost");
            if (title != TForm1::InitialTitleText)
                return QStringLiteral("title reads \"%1\" before any choice").arg(title);
            if (!Form1->Image1->picture().isNull() || !Form1->modelid->picture().isNull())
                return QStringLiteral("a picture shows before any choice");
            return {};
        }
        m_everChosen = true;
        const ModelEntry &entry = Catalogue::entries()[chosen];
        const QString expected = QStringLiteral("SIEMENS ") + QString::fromLatin1(entry.text);
        if (title != expected)
            return QStringLiteral("title reads \"%1\", chosen entry says \"%2\"").arg(title, expected);
        if (Form1->bsSkinPanel2->isHidden())
            return QStringLiteral("right panel hidden after a choice");
        if (QString broken = samePicture(Form1->Image1->picture(), entry.testPoint, "main picture");
            !broken.isEmpty())
            return broken;
        return samePicture(Form1->modelid->picture(), entry.identification, "identification");
    }

    // The preview's caption names the title it was shown with, and the
    // picture it shows is that entry's test point, at its natural size in a
    // window when shown and at the zoom the user chose since.
    QString checkPreview()
    {
        const bool visible = Form2->isVisible();
        const bool shownNow = visible && !m_previewWasVisible;
        if (shownNow)
            m_previewTitle = Form1->VrLabel1->text();
        m_previewWasVisible = visible;
        if (!visible)
            return {};
        const QString caption = Form2->windowTitle();
        if (caption != TForm2::CaptionPrefix + m_previewTitle + QStringLiteral(" ]"))
            return QStringLiteral("preview caption \"%1\", shown with title \"%2\"")
                .arg(caption, m_previewTitle);
        const QString model = m_previewTitle.mid(QStringLiteral("SIEMENS ").size());
        const ModelEntry *entry = Catalogue::findByText(model.toLatin1());
        if (!entry)
            return QStringLiteral("preview shown for no entry (\"%1\")").arg(m_previewTitle);
        const double zoom = Form2->Image1->zoom();
        if (shownNow && zoom != 1)
            return QStringLiteral("preview shown at %1 %, not at natural size").arg(zoom * 100);
        if (shownNow && Form2->isFullScreen())
            return QStringLiteral("preview shown full screen, not in a window");
        const QSize natural = entry->testPoint.naturalSize;
        const QSize zoomed(int(std::ceil(natural.width() * zoom - 1e-6)), int(std::ceil(natural.height() * zoom - 1e-6)));
        if (Form2->Image1->size() != zoomed)
            return QStringLiteral("preview picture area is not the picture at %1 %").arg(zoom * 100);
        return samePicture(Form2->Image1->picture(), entry->testPoint, "preview picture");
    }

    static QString checkHints()
    {
        int visibleHints = 0;
        for (const QWidget *window : QApplication::topLevelWidgets())
            visibleHints += window->isVisible() && window->windowType() == Qt::ToolTip;
        if (visibleHints > 1)
            return QStringLiteral("%1 hints visible at once").arg(visibleHints);
        return {};
    }

    // Sizes every time; the decoded pixels once per new picture object,
    // against the entry's own bytes decoded afresh.
    QString samePicture(const Picture &shown, const PictureAsset &asset, const char *what)
    {
        if (shown.isNull())
            return QStringLiteral("%1 is empty").arg(QLatin1String(what));
        if (shown.size() != asset.naturalSize)
            return QStringLiteral("%1 has the size of another picture").arg(QLatin1String(what));
        Picture &verified = m_verified[what];
        if (shown.sharesImageWith(verified) && m_verifiedAsset[what] == asset.bytes.data())
            return {};
        if (shown.image() != reference(asset))
            return QStringLiteral("%1 shows another entry's pixels").arg(QLatin1String(what));
        verified = shown;
        m_verifiedAsset[what] = asset.bytes.data();
        return {};
    }

    const QImage &reference(const PictureAsset &asset)
    {
        auto found = m_references.find(asset.bytes.data());
        if (found == m_references.end())
            found = m_references.insert(asset.bytes.data(), PictureDecoder::decode(asset.bytes));
        return *found;
    }

    int m_lastChosen = -1;
    int m_modelChanges = 0;
    QSet<int> m_modelsSeen;
    int m_previews = 0;
    int m_abouts = 0;
    bool m_aboutWasVisible = false;
    int m_rollUps = 0;
    bool m_wasRolledUp = false;
    int m_hints = 0;
    bool m_hintWasVisible = false;
    bool m_everChosen = false;
    bool m_previewWasVisible = false;
    QString m_previewTitle;
    QHash<QByteArray, Picture> m_verified;
    QHash<QByteArray, const char *> m_verifiedAsset;
    QHash<const char *, QImage> m_references;
};
