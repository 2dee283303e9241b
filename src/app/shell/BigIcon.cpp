/*
 * Paints a pixmap over a button in place of its face by filtering the button's paint events;
 * SizeToContent must run first, as it sets the button, the icon and the filter.
 */
#include "BigIcon.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QStyle>

CBigIcon::CBigIcon(QObject *parent)
    : QObject(parent)
{}

void CBigIcon::SizeToContent(QAbstractButton *button, const QPixmap &icon)
{
    m_pButton = button;
    m_icon = icon;
    const int small = QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize);
    // Three small icons plus 8 pixels square; a 16-pixel small icon gives 56 pixels.
    button->setFixedSize(3 * small + 8, 3 * small + 8);
    button->setFocusPolicy(Qt::NoFocus);
    button->installEventFilter(this);
}

bool CBigIcon::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_pButton || event->type() != QEvent::Paint)
        return QObject::eventFilter(watched, event);
    // No icon, nothing drawn; the button's own face never shows.
    if (!m_icon.isNull()) {
        QPainter painter(m_pButton);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QRect area(2, 2, m_pButton->width() - 8, m_pButton->height() - 8);
        painter.drawPixmap(area, m_icon);
    }
    return true;
}
