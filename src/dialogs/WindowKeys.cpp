#include "WindowKeys.h"

#include "DialogFactory.h"
#include "DialogText.h"
#include "Reach.h"
#include "StringIds.h"
#include "TemplateDialog.h"

#include <map>
#include <vector>

namespace windowkeys {

// The commands many windows share: a key that measures in one window never
// adds or removes in the next.
constexpr int kCommands[] = {IDS_DLG_MEASURE,
                             IDS_TLB_ADD,
                             IDS_TLB_REMOVE,
                             IDS_TLB_LOW_ADD,
                             IDS_TLB_LOW_REMOVE,
                             IDS_DLG_ADD,
                             IDS_DLG_REMOVE};

// The text of every entry's label of the parameter windows, with the
// windows it stands in (by their place in the keyword table). The same in
// every language: the packs differ only in the texts.
const std::map<int, std::set<size_t>> &entryLabels()
{
    static const std::map<int, std::set<size_t>> labels = [] {
        std::map<int, std::set<size_t>> out;
        const auto table = CDialogFactory::Table();
        for (size_t window = 0; window < table.size(); ++window) {
            const DialogTemplate rows = table[window].table();
            std::map<int, int> textOf;
            for (const ControlSpec &row : rows)
                textOf[row.id] = row.textId;
            for (const auto &[label, entry] : CTemplateDialog::Buddies(rows)) {
                if (textOf[label])
                    out[textOf[label]].insert(window);
            }
        }
        return out;
    }();
    return labels;
}

QString shown(int textId)
{
    return reach::PlainText(dialogtext::packText(textId)).trimmed();
}

bool typeable(QChar c)
{
    return c.unicode() < 128 && c.isLetterOrNumber();
}

} // namespace windowkeys

std::set<QString> CWindowKeys::SharedEntryLabels()
{
    // Two texts that show alike are one label to the user.
    std::map<QString, std::set<size_t>> windows;
    for (const auto &[textId, in] : windowkeys::entryLabels())
        windows[windowkeys::shown(textId)].insert(in.begin(), in.end());
    std::set<QString> shared;
    for (const auto &[label, in] : windows) {
        if (in.size() > 1 && !label.isEmpty())
            shared.insert(label);
    }
    return shared;
}

QString CWindowKeys::EntryLetters()
{
    const std::set<QString> shared = SharedEntryLabels();
    QString letters;
    const auto add = [&letters](QChar c) {
        c = c.toLower();
        if (windowkeys::typeable(c) && !letters.contains(c))
            letters += c;
    };
    for (const auto &[textId, in] : windowkeys::entryLabels()) {
        const QString label = windowkeys::shown(textId);
        if (label.isEmpty())
            continue;
        add(label.front());
        if (shared.count(label))
            add(reach::AccessKey(dialogtext::packText(textId)));
    }
    return letters;
}

QString CWindowKeys::CommandKeys()
{
    QString keys;
    for (const int id : windowkeys::kCommands) {
        const QChar key = reach::AccessKey(dialogtext::packText(id));
        if (!key.isNull() && !keys.contains(key))
            keys += key;
    }
    return keys;
}
