#pragma once

#include <QObject>
#include <QPixmap>

class QAbstractButton;

// The application icon, painted large over a button of the about box.
// Attached to the button, it sizes it to three times the small icon size and
// paints the icon in place of the button's face.
class CBigIcon : public QObject
{
    Q_OBJECT

public:
    explicit CBigIcon(QObject *parent = nullptr);

    // Attaches to `button` and sizes it.
    void SizeToContent(QAbstractButton *button, const QPixmap &icon);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAbstractButton *m_pButton = nullptr;
    QPixmap m_icon;
};
