/*
 * Finds the members of a zip archive and streams them. open() locates the end record, walks the
 * central directory and keeps an Entry for each name; until then member() finds nothing. member()
 * reads the local header to learn where the data starts and returns a MemberDevice there. Each
 * device has its own file handle and copy of the entry, so several can be read side by side and
 * outlive the archive object.
 */
#include "platform/sheet/zip_archive.h"

#include <QtEndian>
#include <zlib.h>

namespace ormo::sheet {

namespace {

quint16 u16(const char* p) {
    return qFromLittleEndian<quint16>(p);
}
quint32 u32(const char* p) {
    return qFromLittleEndian<quint32>(p);
}

// One member read from its own handle on the file, inflated as it is read.
class MemberDevice final : public QIODevice {
public:
    MemberDevice(const QString& path, const ZipArchive::Entry& entry, qint64 data)
        : file_(path), entry_(entry), data_(data) {}
    ~MemberDevice() override {
        if (inflating_)
            inflateEnd(&z_);
    }

    // Leaves file_ at the member's first data byte, which readData relies on, and refuses methods
    // other than stored (0) and deflated (8).
    bool start() {
        if (!file_.open(QIODevice::ReadOnly) || !file_.seek(data_))
            return false;
        if (entry_.method == 8) {
            z_ = z_stream{};
            // Negative window bits tell zlib to expect raw deflate data without its own header,
            // the form zip members have.
            if (inflateInit2(&z_, -MAX_WBITS) != Z_OK)
                return false;
            // Set only once zlib is initialised, so the destructor never ends a stream that was
            // not begun.
            inflating_ = true;
        } else if (entry_.method != 0) {
            return false;
        }
        return QIODevice::open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* out, qint64 max) override {
        if (entry_.method == 0) {
            // Keeps the read inside this member: with 100 bytes left and 4096 asked for, 100 are
            // read.
            const qint64 n = std::min(max, entry_.compressedSize - read_);
            if (n <= 0)
                return ended_ = true, -1;
            const qint64 got = file_.read(out, n);
            read_ += std::max<qint64>(got, 0);
            return got;
        }
        if (ended_)
            return -1;
        z_.next_out = reinterpret_cast<Bytef*>(out);
        z_.avail_out = static_cast<uInt>(std::min<qint64>(max, 1 << 30));
        // Runs until some output appears, as inflate can use up input without giving any. It may
        // return fewer bytes than asked for.
        while (z_.avail_out == static_cast<uInt>(std::min<qint64>(max, 1 << 30))) {
            if (z_.avail_in == 0) {
                const qint64 n = std::min<qint64>(sizeof(buffer_), entry_.compressedSize - read_);
                const qint64 got = n > 0 ? file_.read(buffer_, n) : 0;
                // No output has been produced yet at this point, so returning -1 drops none.
                if (got <= 0)
                    return ended_ = true, -1;
                read_ += got;
                z_.next_in = reinterpret_cast<Bytef*>(buffer_);
                z_.avail_in = static_cast<uInt>(got);
            }
            const int r = inflate(&z_, Z_NO_FLUSH);
            if (r == Z_STREAM_END) {
                // Bytes that came with the end of the stream are still returned; the next call
                // gives -1.
                ended_ = true;
                break;
            }
            if (r != Z_OK)
                return -1;
        }
        const qint64 produced = std::min<qint64>(max, 1 << 30) - z_.avail_out;
        return produced > 0 ? produced : (ended_ ? -1 : 0);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QFile file_;
    ZipArchive::Entry entry_;
    qint64 data_;
    z_stream z_{};
    bool inflating_ = false;
    bool ended_ = false;
    qint64 read_ = 0;
    char buffer_[64 * 1024];
};

} // namespace

ZipArchive::ZipArchive(const QString& path) : path_(path), file_(path) {}

ZipArchive::~ZipArchive() = default;

bool ZipArchive::open() {
    if (!file_.open(QIODevice::ReadOnly))
        return false;
    // The end record sits in the last 64 KiB and 22 bytes.
    const qint64 size = file_.size();
    // The record's comment has a 16-bit length, at most 65535, and the record itself takes 22
    // bytes.
    const qint64 tail = std::min<qint64>(size, 65557);
    if (!file_.seek(size - tail))
        return false;
    const QByteArray end = file_.read(tail);
    qsizetype at = -1;
    // The search runs backwards from the last place where a whole record fits. A file under 22
    // bytes starts below zero and finds nothing.
    for (qsizetype i = end.size() - 22; i >= 0; --i)
        if (u32(end.constData() + i) == 0x06054b50) {
            at = i;
            break;
        }
    if (at < 0)
        return false;
    const char* e = end.constData() + at;
    const int count = u16(e + 10);
    const qint64 dirSize = u32(e + 12);
    const qint64 dirOffset = u32(e + 16);
    if (!file_.seek(dirOffset))
        return false;
    const QByteArray dir = file_.read(dirSize);
    qsizetype p = 0;
    for (int i = 0; i < count; ++i) {
        // The fixed part of a directory entry is 46 bytes, which must be present before its fields
        // are read.
        if (p + 46 > dir.size() || u32(dir.constData() + p) != 0x02014b50)
            return false;
        const char* h = dir.constData() + p;
        Entry entry;
        entry.method = u16(h + 10);
        entry.compressedSize = u32(h + 20);
        entry.size = u32(h + 24);
        const int nameLength = u16(h + 28);
        const int extraLength = u16(h + 30);
        const int commentLength = u16(h + 32);
        entry.localHeader = u32(h + 42);
        if (p + 46 + nameLength > dir.size())
            return false;
        entries_.insert(QString::fromUtf8(h + 46, nameLength), entry);
        // The three variable parts follow the fixed one. If they lead past the end, the check for
        // the next entry fails.
        p += 46 + nameLength + extraLength + commentLength;
    }
    file_.close();
    return true;
}

std::unique_ptr<QIODevice> ZipArchive::member(const QString& name) {
    const auto it = entries_.constFind(name);
    if (it == entries_.cend())
        return nullptr;
    QFile f(path_);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(it->localHeader))
        return nullptr;
    const QByteArray local = f.read(30);
    if (local.size() < 30 || u32(local.constData()) != 0x04034b50)
        return nullptr;
    // The lengths come from the local header because its extra field may differ from the
    // directory's. A header at 1000 with a name of 19 and no extra field puts the data at 1049.
    const qint64 data =
        it->localHeader + 30 + u16(local.constData() + 26) + u16(local.constData() + 28);
    auto device = std::make_unique<MemberDevice>(path_, *it, data);
    if (!device->start())
        return nullptr;
    return device;
}

} // namespace ormo::sheet
