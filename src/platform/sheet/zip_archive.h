#pragma once

#include <QFile>
#include <QHash>
#include <QIODevice>
#include <QString>
#include <memory>

namespace ormo::sheet {

// The members of a zip archive, each read as a stream (stored or deflated), never whole: what a
// workbook of the Office Open XML kind is. Our own reader over zlib; the zip library that writes
// workbooks in the same process keeps its own.
class ZipArchive {
public:
    explicit ZipArchive(const QString& path);
    ~ZipArchive();
    // False when the file is no zip archive this reader knows (a damaged or split one).
    bool open();
    bool contains(const QString& name) const { return entries_.contains(name); }
    // The member as a device open for reading; null when it is not there or cannot be read.
    std::unique_ptr<QIODevice> member(const QString& name);

    struct Entry {
        qint64 localHeader = 0;
        qint64 compressedSize = 0;
        qint64 size = 0;
        int method = 0;
    };

private:
    QString path_;
    QFile file_;
    QHash<QString, Entry> entries_;
};

} // namespace ormo::sheet
