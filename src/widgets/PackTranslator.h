#pragma once

#include <QTranslator>

// The few texts the toolkit draws on its own that the program takes from
// the language pack in use: the key names of menu shortcuts, so that a
// German or Italian menu does not show "Ins" or "Ctrl", and the texts of
// Qt's print and file windows that Qt's own translations lack. Installed
// for as long as it lives, after Qt's translations, so that it is asked
// first.
class CPackTranslator : public QTranslator
{
    Q_OBJECT

public:
    explicit CPackTranslator(QObject *parent = nullptr);
    ~CPackTranslator() override;

    QString translate(const char *context,
                      const char *sourceText,
                      const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }
};
