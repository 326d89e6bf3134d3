/*
 * Sends raw bytes to a CUPS queue or into a named file, one job at a time. The job lives in a
 * single static AcikIs: YaziciAc fills it, HamYaz writes to the target it holds, and YaziciKapat
 * or YaziciIptal resets it. Once a queue job exists, a failed start, write or finish goes through
 * iptalEtVeAt, which cancels the job before throwing, so the next YaziciAc does not find it still
 * open.
 */
#include "platform/printing/raw_printer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cups/cups.h>
#include <memory>

namespace ormo::printing {

namespace {

// The one open job: on a queue (Is > 0) or into a file.
struct AcikIs {
    bool Acik = false;
    QByteArray Yazici;
    int Is = 0;
    std::unique_ptr<QFile> Dosya;
};

AcikIs& acikIs() {
    static AcikIs is;
    return is;
}

QString servisMesaji() {
    // The service may have no text for its last error, so a general message stands in and the user
    // does not get an empty one.
    const char* m = cupsLastErrorString();
    return m && *m ? QString::fromUtf8(m) : QStringLiteral("Yazdırma servisi hatası");
}

// Cancels the queue's job (or drops the file) and forgets it; the message is taken first, as
// cancelling replaces the service's last error.
[[noreturn]] void iptalEtVeAt(const QString& mesaj) {
    YaziciIptal();
    throw YaziciHatasi(mesaj);
}

} // namespace

QStringList YaziciListesiAl(int& Varsayilan) {
    Varsayilan = 0;
    cups_dest_t* hedefler = nullptr;
    const int sayi = cupsGetDests2(CUPS_HTTP_DEFAULT, &hedefler);
    QStringList adlar;
    for (int i = 0; i < sayi; ++i) {
        if (hedefler[i].instance)
            continue;
        // Taken before the name is appended, so the size is the position the name is about to get.
        // The loop index would be wrong after a skipped instance.
        if (hedefler[i].is_default)
            Varsayilan = static_cast<int>(adlar.size());
        adlar << QString::fromUtf8(hedefler[i].name);
    }
    cupsFreeDests(sayi, hedefler);
    return adlar;
}

bool YaziciAdiGecerli(const QString& Ad) {
    // The limit counts UTF-8 bytes, not characters: 64 letters "ş" take 128 bytes and are refused.
    if (Ad.isEmpty() || Ad.toUtf8().size() > 127)
        return false;
    for (const QChar c : Ad)
        if (!c.isPrint() || c.isSpace() || QStringLiteral("/\\#?'\"").contains(c))
            return false;
    return true;
}

void YaziciAc(const QString& Yazici, const QString& BelgeAdi, const QString& CiktiDosyasi,
              int Kopya) {
    if (Kopya < 1 || Kopya > 32767)
        throw YaziciHatasi(QStringLiteral("Kopya sayısı 1 ile 32767 arasında olmalıdır : ") +
                           QString::number(Kopya));
    AcikIs& is = acikIs();
    if (is.Acik)
        throw YaziciHatasi(QStringLiteral("Yazıcıda açık bir iş var !.."));
    if (!CiktiDosyasi.isEmpty()) {
        if (!QFileInfo(CiktiDosyasi).isAbsolute() || CiktiDosyasi.contains(QChar(0)) ||
            QFileInfo(CiktiDosyasi).isDir())
            throw YaziciHatasi(QStringLiteral("Geçersiz çıktı dosyası : ") + CiktiDosyasi);
        auto dosya = std::make_unique<QFile>(CiktiDosyasi);
        if (!dosya->open(QIODevice::WriteOnly))
            throw YaziciHatasi(dosya->errorString() + QStringLiteral(" : ") + CiktiDosyasi);
        // The job is marked open only after the file has opened, so a refused path leaves the
        // state empty and a new attempt is possible.
        is.Dosya = std::move(dosya);
        is.Acik = true;
        return;
    }
    if (!YaziciAdiGecerli(Yazici))
        throw YaziciHatasi(QStringLiteral("Geçersiz yazıcı adı : ") + Yazici);
    const QByteArray ad = Yazici.toUtf8();
    const QByteArray belge = BelgeAdi.toUtf8();
    const QByteArray kopya = QByteArray::number(Kopya);
    cups_option_t* secenekler = nullptr;
    const int secenekSayisi = cupsAddOption("copies", kopya.constData(), 0, &secenekler);
    const int isNo = cupsCreateJob(CUPS_HTTP_DEFAULT, ad.constData(), belge.constData(),
                                   secenekSayisi, secenekler);
    // Freed before the job number is checked, so a refused job releases the options too.
    cupsFreeOptions(secenekSayisi, secenekler);
    if (isNo <= 0)
        throw YaziciHatasi(servisMesaji());
    // The job now exists at the service. It is recorded before the document starts because
    // iptalEtVeAt finds the queue and the number here when the start fails.
    is.Acik = true;
    is.Yazici = ad;
    is.Is = isNo;
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, ad.constData(), isNo, belge.constData(),
                          CUPS_FORMAT_RAW, 1) != HTTP_STATUS_CONTINUE)
        iptalEtVeAt(servisMesaji());
}

bool HamYaz(const QByteArray& Metin) {
    AcikIs& is = acikIs();
    if (!is.Acik)
        throw YaziciHatasi(QStringLiteral("Yazıcı açılmamış !.."));
    if (Metin.isEmpty())
        return true;
    if (is.Dosya) {
        // A short write counts as a failure. The error text is taken before the cancel closes the
        // file and deletes its object.
        if (is.Dosya->write(Metin) != Metin.size())
            iptalEtVeAt(is.Dosya->errorString());
        return true;
    }
    if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, Metin.constData(),
                             static_cast<size_t>(Metin.size())) != HTTP_STATUS_CONTINUE)
        iptalEtVeAt(servisMesaji());
    return true;
}

void YaziciKapat(bool FormFeed) {
    AcikIs& is = acikIs();
    if (!is.Acik)
        throw YaziciHatasi(QStringLiteral("Yazıcı açılmamış !.."));
    // Sent through HamYaz while the job is still open, so a failure here cancels the job and
    // throws before closing begins.
    if (FormFeed)
        HamYaz(QByteArray(1, '\f'));
    if (is.Dosya) {
        // Bytes still in the buffer can fail only now. The result and its text are read before the
        // file object goes, and the job is reset before throwing, so it counts as closed either
        // way.
        const bool tamam = is.Dosya->flush();
        const QString hata = is.Dosya->errorString();
        is.Dosya->close();
        is = AcikIs();
        if (!tamam)
            throw YaziciHatasi(hata);
        return;
    }
    if (cupsFinishDocument(CUPS_HTTP_DEFAULT, is.Yazici.constData()) != IPP_STATUS_OK)
        iptalEtVeAt(servisMesaji());
    is = AcikIs();
}

void YaziciIptal() {
    AcikIs& is = acikIs();
    // Without an open job this does nothing, so a caller's cleanup may call it in any state.
    if (!is.Acik)
        return;
    if (is.Is > 0)
        cupsCancelJob2(CUPS_HTTP_DEFAULT, is.Yazici.constData(), is.Is, 0);
    if (is.Dosya)
        is.Dosya->close();
    is = AcikIs();
}

bool YaziciAcik() {
    return acikIs().Acik;
}

} // namespace ormo::printing
