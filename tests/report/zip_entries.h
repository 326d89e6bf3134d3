#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The entries of a zip file (an Excel workbook) by name, inflated through the system's zlib.
// Empty when the file is not a zip this reader understands.
QMap<QString, QByteArray> zipEntries(const QString& path);
