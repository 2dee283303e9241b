#include "PinListModel.h"

#include <QStandardItem>

#include <algorithm>

void CPinListModel::AddPin(int pin, const QString &text)
{
    auto *item = new QStandardItem(text);
    item->setData(pin, Qt::UserRole);
    if (pin > 0)
        item->setData(QString::number(pin), kNumberRole);
    appendRow(item);
}

QModelIndexList CPinListModel::match(
    const QModelIndex &start, int role, const QVariant &value, int hits, Qt::MatchFlags flags) const
{
    // Keyboard search asks for the entries whose text begins with what was
    // typed; a number typed is the pin's whole number, or "1" would find
    // pin 10 from pin 2 on. A search of another kind (an exact text) keeps
    // to the words shown.
    const QString typed = value.toString();
    const bool number = role == Qt::DisplayRole
                        && (flags & Qt::MatchTypeMask) == Qt::MatchStartsWith && !typed.isEmpty()
                        && std::all_of(typed.begin(), typed.end(), [](QChar c) {
                               return c >= QLatin1Char('0') && c <= QLatin1Char('9');
                           });
    if (!number)
        return QStandardItemModel::match(start, role, value, hits, flags);
    return QStandardItemModel::match(
        start, kNumberRole, typed, hits, (flags & ~Qt::MatchTypeMask) | Qt::MatchFixedString);
}
