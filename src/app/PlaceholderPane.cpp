#include "PlaceholderPane.h"

#include "TemplateDialog.h"

#include <QLabel>

CPlaceholderPane::CPlaceholderPane(int noteId, QWidget *parent)
    : m_pNote(new QLabel(CTemplateDialog::text(noteId), parent))
{
    m_pNote->setAlignment(Qt::AlignCenter);
    m_pNote->setWordWrap(true);
    m_pNote->setEnabled(false);
}

// The label is a child of the view's pane stack, which deletes it.
CPlaceholderPane::~CPlaceholderPane() = default;

QWidget *CPlaceholderPane::widget()
{
    return m_pNote;
}
