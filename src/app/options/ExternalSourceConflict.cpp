/*
 * Shows the conflict question and carries out its two answers on the document's stored external
 * sources. Keeping the loaded values uses a CExternalSources window that is never shown, only for
 * its conversion and Store; picking runs that window modally as a new entry prefilled with the
 * loaded values. m_nIndex links both answers: the pick path renumbers it after deletions, so a
 * later keep still writes to the same stored record.
 */
#include "ExternalSourceConflict.h"

#include "DialogText.h"
#include "ExternalSources.h"
#include "HelpContext.h"
#include "KM4100TestProgramDocument.h"
#include "LanguagePack.h"
#include "SafeFormat.h"
#include "StringIds.h"

#include <QLabel>
#include <QPushButton>

namespace externalsourceconflict {
using K = ControlKind;
using D = CExternalSourceConflict;

constexpr ControlSpec kTemplate[] = {
    {.id = D::kText, .kind = K::Label, .row = 0, .column = 0, .columnSpan = 2},
    {.id = D::kKeepLoaded,
     .kind = K::Button,
     .textId = IDS_CONFLICT_KEEP_LOADED,
     .row = 1,
     .column = 0},
    {.id = D::kPickStored,
     .kind = K::Button,
     .textId = IDS_CONFLICT_PICK_STORED,
     .row = 1,
     .column = 1},
};
} // namespace externalsourceconflict

CExternalSourceConflict::CExternalSourceConflict(ExternalSource &loaded,
                                                 int index,
                                                 CKM4100TestProgramDocument &doc,
                                                 QWidget *parent)
    : CTemplateDialog(externalsourceconflict::kTemplate, IDS_TITLE_SOURCE_CONFLICT, parent)
    , m_loaded(loaded)
    , m_nIndex(index)
    , m_doc(doc)
{
    CHelpContext::Set(this, kTemplateId);
    auto *label = control<QLabel>(kText);
    label->setWordWrap(true);
    label->setText(
        dialogtext::fromAnsi(SafeFormat(LoadString(IDS_CONFLICT_TEXT), {Arg(loaded.m_strName)})));
    label->setMinimumWidth(420);
    // Only the buttons end the dialog; no title-bar close either.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    connect(
        control<QPushButton>(kKeepLoaded), &QPushButton::clicked, this, [this] { onKeepLoaded(); });
    connect(
        control<QPushButton>(kPickStored), &QPushButton::clicked, this, [this] { onPickStored(); });
}

void CExternalSourceConflict::onKeepLoaded()
{
    // The stored source may have been deleted from the list meanwhile.
    if (m_nIndex > 0) {
        // Built only to reuse TakeValues and Store; the record goes under the stored source's
        // index with the loaded record's type.
        CExternalSources sources(m_doc, this);
        sources.TakeValues(m_loaded);
        sources.Store(m_loaded.m_nType, m_nIndex);
    }
    done(kKeepLoaded);
}

void CExternalSourceConflict::onPickStored()
{
    const int before = m_doc.m_nSelectedSource;
    // With -1 the list opens on a new entry, which PrefillNewEntry fills with the loaded values.
    m_doc.m_nSelectedSource = -1;
    CExternalSources sources(m_doc, this);
    sources.PrefillNewEntry(m_loaded);
    if (m_beforePick)
        m_beforePick(sources);
    const bool picked = sources.exec() == QDialog::Accepted;
    const int chosen = m_doc.m_nSelectedSource;
    if (!picked || chosen <= 0 || chosen >= int(m_doc.m_arExternalSources.size())) {
        // Nothing to take over: the question stands.
        m_nIndex = sources.IndexAfterDeletions(m_nIndex);
        m_doc.m_nSelectedSource = picked ? chosen : sources.IndexAfterDeletions(before);
        if (m_doc.m_nSelectedSource < 0)
            m_doc.m_nSelectedSource = 0;
        return;
    }
    const ExternalSource &source = *m_doc.m_arExternalSources[size_t(chosen)];
    // The loaded record takes every stored value but keeps its own enabled flag.
    const bool enabled = m_loaded.m_bEnabled;
    m_loaded = source;
    m_loaded.m_bEnabled = enabled;
    done(kPickStored);
    m_doc.SetModifiedIfNotEmpty();
}
