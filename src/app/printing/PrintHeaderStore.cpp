/*
 * Keeps the print header in the settings profile named by the organisation and kApplication; each
 * call opens that profile and converts between 8-bit text and Qt strings.
 */
#include "PrintHeaderStore.h"

#include "AppContext.h"
#include "DialogText.h"

#include <QSettings>

std::string CPrintHeaderStore::Read() const
{
    // A stored value too long for the header is no header.
    const QSettings store(m_organisation, kApplication);
    const std::string header = dialogtext::toAnsi(store.value(kKey).toString());
    return header.size() <= CAppContext::kPrintHeaderLength ? header : std::string();
}

bool CPrintHeaderStore::Write(const std::string &header) const
{
    QSettings store(m_organisation, kApplication);
    store.setValue(kKey, dialogtext::fromAnsi(header));
    // Flushed at once, so the status checked next tells whether the profile took the value.
    store.sync();
    return store.status() == QSettings::NoError;
}
