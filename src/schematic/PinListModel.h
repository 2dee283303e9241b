#pragma once

#include <QStandardItemModel>

// The entries of a fixture-pin list: not wired, then the pins 1 to 20, each
// read with the words of the language around its number ("Pin 17",
// "Adapterpin 17"). A user who types a number means the pin of that number:
// keyboard search finds the pin whose number is the one typed ("1" pin 1,
// never pin 10; "1" then "7" in quick succession pin 17), and any other
// text by the entry's words as it shows.
class CPinListModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;

    // Adds the entry of `pin` (0: not wired) with the text it shows.
    void AddPin(int pin, const QString &text);

    QModelIndexList match(const QModelIndex &start,
                          int role,
                          const QVariant &value,
                          int hits = 1,
                          Qt::MatchFlags flags
                          = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;

private:
    // The number a pin's entry answers, as text; not wired has none.
    static constexpr int kNumberRole = Qt::UserRole + 1;
};
