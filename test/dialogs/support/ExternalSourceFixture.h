#pragma once

#include "Document.h"
#include "ExternalSource.h"

#include <memory>
#include <string>

// The program's external source for the dialogs of the external-source steps.
namespace sourcefixture {

// Stores a source after the document's "None" entry and selects it.
inline ExternalSource &Select(Document &doc, int type, char drive, float value1 = 10.0f)
{
    auto source = std::make_unique<ExternalSource>();
    source->m_strName = "Source";
    source->m_nType = type;
    source->m_fValue1 = value1;
    source->m_fValue2 = 2.0f;
    source->m_fValue3 = 1.0f;
    source->m_fValue4 = 7.0f;
    source->m_cDrive = drive;
    source->m_fDivisor = 4.0f;
    source->m_fValueC = 2.0f;
    source->m_bEnabled = true;
    ExternalSource &stored = *source;
    doc.m_arExternalSources.push_back(std::move(source));
    doc.m_nSelectedSource = static_cast<int>(doc.m_arExternalSources.size()) - 1;
    return stored;
}

// Wires the fixture pins the fixture document leaves free (9 to 20).
inline void WireAllPins(Document &doc)
{
    for (int pin = 9; pin <= 20; ++pin)
        doc.m_Fixture.AddConnection(90, "X" + std::to_string(pin), 'L', pin, 0);
}

} // namespace sourcefixture
