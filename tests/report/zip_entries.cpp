/*
 * Reads a whole zip file into memory and returns its entries unpacked, keyed by name. The end
 * record gives the place and size of the central directory, whose records lead to each entry's
 * local header and data. Stored data is copied and the rest goes through zlib's raw inflate,
 * loaded at run time.
 */
#include "zip_entries.h"

#include <QFile>
#include <QLibrary>
#include <QtEndian>
#include <cstring>

namespace {

// The few zlib calls needed for raw deflate, resolved at run time so the tests need no link
// option of their own.
struct ZStream {
    // zlib reads and writes this struct through a pointer, so the order and types of the fields
    // must match its z_stream.
    const unsigned char* next_in;
    unsigned avail_in;
    unsigned long total_in;
    unsigned char* next_out;
    unsigned avail_out;
    unsigned long total_out;
    const char* msg;
    void* state;
    void* zalloc;
    void* zfree;
    void* opaque;
    int data_type;
    unsigned long adler;
    unsigned long reserved;
};
using InflateInit2 = int (*)(ZStream*, int, const char*, int);
using Inflate = int (*)(ZStream*, int);
using InflateEnd = int (*)(ZStream*);

QByteArray inflateRaw(const QByteArray& data, int size) {
    static QLibrary z(QStringLiteral("z"), 1);
    auto init = reinterpret_cast<InflateInit2>(z.resolve("inflateInit2_"));
    auto inflate = reinterpret_cast<Inflate>(z.resolve("inflate"));
    auto end = reinterpret_cast<InflateEnd>(z.resolve("inflateEnd"));
    if (!init || !inflate || !end)
        return {};
    QByteArray out(size, '\0');
    ZStream s;
    std::memset(&s, 0, sizeof s);
    s.next_in = reinterpret_cast<const unsigned char*>(data.constData());
    s.avail_in = static_cast<unsigned>(data.size());
    s.next_out = reinterpret_cast<unsigned char*>(out.data());
    s.avail_out = static_cast<unsigned>(out.size());
    // Negative window bits mean raw deflate without a zlib header, which is how zip stores it.
    // zlib also checks the version's first character and the struct size.
    if (init(&s, -15, "1.2.13", static_cast<int>(sizeof(ZStream))) != 0)
        return {};
    // Input and output are complete, so one finishing call does it; an unfinished stream gives an
    // empty array.
    const int rc = inflate(&s, 4 /* Z_FINISH */);
    end(&s);
    return rc == 1 /* Z_STREAM_END */ ? out : QByteArray();
}

quint32 u32(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 u16(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}

} // namespace

QMap<QString, QByteArray> zipEntries(const QString& path) {
    QMap<QString, QByteArray> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return out;
    const QByteArray zip = f.readAll();
    // Walk the central directory from its end record.
    const qsizetype eocd = zip.lastIndexOf(QByteArray("PK\x05\x06", 4));
    if (eocd < 0)
        return out;
    const int count = u16(zip, eocd + 10);
    qsizetype at = u32(zip, eocd + 16);
    for (int i = 0; i < count && at + 46 <= zip.size(); ++i) {
        if (u32(zip, at) != 0x02014b50)
            return {};
        const int method = u16(zip, at + 10);
        const quint32 packed = u32(zip, at + 20);
        const quint32 size = u32(zip, at + 24);
        const int nameLen = u16(zip, at + 28), extraLen = u16(zip, at + 30),
                  commentLen = u16(zip, at + 32);
        const quint32 local = u32(zip, at + 42);
        const QString name = QString::fromUtf8(zip.mid(at + 46, nameLen));
        const int localName = u16(zip, local + 26), localExtra = u16(zip, local + 28);
        // The local header's own lengths are used because its extra field may differ from the
        // central one.
        const QByteArray data = zip.mid(local + 30 + localName + localExtra, packed);
        out.insert(name, method == 0 ? data : inflateRaw(data, static_cast<int>(size)));
        // A record is 46 fixed bytes plus three variable parts: an 11-byte name alone makes 57.
        at += 46 + nameLen + extraLen + commentLen;
    }
    return out;
}
