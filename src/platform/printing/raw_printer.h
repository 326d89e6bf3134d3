#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <stdexcept>

// Raw print jobs: bytes sent unchanged to a queue of the system's print service (CUPS), or to a
// file or device the user named in its place. One job is open at a time in the process:
// YaziciAc, any number of HamYaz, YaziciKapat. Queue and path names go to the print service and
// to the file system as they are, never through a shell.

namespace ormo::printing {

// A refusal or a failure of the print service or of the output file; the text is the print
// service's own (or the file system's) and is shown as it stands.
class YaziciHatasi : public std::runtime_error {
public:
    explicit YaziciHatasi(const QString& mesaj)
        : std::runtime_error(mesaj.toStdString()), mesaj_(mesaj) {}
    const QString& mesaj() const { return mesaj_; }

private:
    QString mesaj_;
};

// The print service's queues in its order, and in Varsayilan the index of the default queue (0
// when none is marked or the service cannot be reached, the list then empty).
QStringList YaziciListesiAl(int& Varsayilan);

// A queue name the print service can hold: 1 to 127 printable characters, none of them a
// space, "/", "\", "#", "?", a quote or a control character.
bool YaziciAdiGecerli(const QString& Ad);

// Opens a raw job named BelgeAdi on the queue Yazici with Kopya copies (1 to 32767, refused
// before anything is opened). With CiktiDosyasi (an absolute path of a file or a device) the
// bytes go there instead and the queue is not asked. Throws YaziciHatasi.
void YaziciAc(const QString& Yazici, const QString& BelgeAdi, const QString& CiktiDosyasi,
              int Kopya);
// Writes the bytes to the open job unchanged; an empty text sends nothing. A failure cancels
// the job and throws YaziciHatasi.
bool HamYaz(const QByteArray& Metin);
// Ends the job, after one form feed (byte 12) when asked. A failure cancels the job and
// throws YaziciHatasi.
void YaziciKapat(bool FormFeed);
// Drops the open job, if any, without printing it (a caller's own failure between opening
// and closing).
void YaziciIptal();
// Whether a job is open.
bool YaziciAcik();

} // namespace ormo::printing
