#pragma once

#include <QTranslator>

// The few texts the toolkit draws on its own - the key names of menu
// shortcuts - taken from the language pack in use, so that a German or
// Italian menu does not show "Ins" or "Ctrl". Installed for as long as it
// lives.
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
