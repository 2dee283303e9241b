#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QWidget>

// Saves a picture of `widget` as build/test/screenshots/<name>, for people to
// look at; the pictures are not compared.
inline void SaveScreenshot(QWidget &widget, const QString &name)
{
    QDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots"));
    dir.mkpath(QStringLiteral("."));
    widget.grab().save(dir.filePath(name));
}
