#pragma once

#include "ExternalSource.h"
#include "TemplateDialog.h"

#include <array>
#include <string>
#include <vector>

class CKM4100TestProgramDocument;

// The external-source list (template 316): adds, changes and deletes the
// stored sources, in the document's source array and in the settings file at
// once, and on OK makes the list's selection the program's source.
//
// List line i is source i of the document; line 0 is the fixed "None". No
// selection means a new entry that Apply appends.
class CExternalSources : public CTemplateDialog
{
    Q_OBJECT

public:
    static constexpr int kTemplateId = 316;
    static constexpr int kSourceList = 1487;
    static constexpr int kName = 1213;
    static constexpr int kType = 1492;
    static constexpr int kValue = 1211;
    static constexpr int kSecondValue = 1212;
    static constexpr int kSecondValueLabel = 1493;
    static constexpr int kValueLabel = 1494;
    static constexpr int kUnitLabel = 1495;
    static constexpr int kDrive = 1498;
    static constexpr int kDriveLabel = 1500;
    static constexpr int kDriveFirst = 1502;
    static constexpr int kDriveSecond = 1503;
    static constexpr int kDriveBetween = 1501;
    static constexpr int kDriveAmperes = 1504;
    static constexpr int kDriveVolts = 1505;
    static constexpr int kEnabled = 1545;
    static constexpr int kApply = 1489;
    static constexpr int kNew = 1490;
    static constexpr int kDelete = 5;
    static constexpr int kTypeLabel = 1491;
    static constexpr int kDriveComboLabel = 1499;
    static constexpr int kListLabel = 1486;
    static constexpr int kNameLabel = 1496;

    static constexpr size_t kMaxName = ExternalSource::kMaxName;

    CExternalSources(CKM4100TestProgramDocument &doc, QWidget *parent = nullptr);

    // Before the dialog runs on a document whose selected index is -1: the
    // new entry starts with this source's name, type, drive and values.
    void PrefillNewEntry(const ExternalSource &source);
    // Takes the record's values as the dialog's own, without showing them
    // (the conflict dialog's "keep the loaded values").
    void TakeValues(const ExternalSource &source);
    // Writes the dialog's values into the document's source `index` and its
    // settings key; false (after a message) when the settings file was not written.
    bool Store(int type, int index);

    // `index` of the document's sources as it was before the dialog deleted
    // any: the same source's index now, 0 when it was deleted.
    int IndexAfterDeletions(int index) const;

    // The rules of Apply as pure checks, for the messages they give.
    // Name: 0 when acceptable, else the message.
    static int CheckName(const std::string &name,
                         bool newEntry,
                         const std::vector<std::string> &listNames);
    // Type value(s): 0 or the message.
    static int CheckTypeValues(int type, float value, float secondValue);
    // Drive values (drive 'C' or 'V'): 0 or the message.
    static int CheckDriveValues(char drive, float first, float second);

protected:
    void OnOK() override;

private:
    void onSelectionChanged();
    void onTypeChanged();
    void onDriveChanged();
    void onTextEdited();
    void onNew();
    void onApply();
    void onDelete();

    void fillList();
    int selection() const;
    void select(int row);
    void loadSource(int index);
    void updateControls();
    void toControls();
    void fromControls();
    void setOkEnabled(bool enabled);
    void setDetailsVisible(bool visible);
    void showControl(int id, bool visible);

    CKM4100TestProgramDocument &m_doc;
    bool m_bLoading = false;

    // The exchanged values.
    std::string m_strName;
    float m_fValue = 0.0f;
    float m_fSecondValue = 0.0f;
    float m_fDriveFirst = 0.0f;
    float m_fDriveSecond = 0.0f;
    bool m_bEnabled = false;

    int m_nType = 0;
    int m_nDrive = 0; // combo index: 0 current ('C'), 1 voltage ('V')
    char m_cDrive = 'C';
    // One value per type; the drive values of both drives.
    std::array<float, 3> m_typeCache{};
    float m_fCurrentFirst = 0.0f;
    float m_fCurrentSecond = 0.0f;
    float m_fVoltage = 0.0f;

    std::vector<int> m_deleted; // indexes deleted, in order
};
