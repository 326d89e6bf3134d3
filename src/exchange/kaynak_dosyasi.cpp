/*
 * Finds source files by name in any letter case, reads them as lines or fixed-length records, and
 * turns field texts into numbers and dates. The readers pass each line or record with its number
 * to a callback while the file is open. DosyaAdimi wraps a definition made of functions as an
 * import step, whose Oku hands the definition's path to the definition's reader. SatirSatirOku
 * builds such a reader from a function that converts one line.
 */
#include "exchange/kaynak_dosyasi.h"

#include "exchange/dos_metni.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString DosyaBul(const QString& Klasor, const QString& Yol) {
    QString yer = Klasor;
    // Each part is looked up in the folder found for the part before it, so "Vegatext/TMus.txt"
    // can match "VEGATEXT/tmus.TXT". A ".." part matches nothing, because the listing leaves out
    // the dot entries.
    for (const QString& parca : Yol.split(u'/', Qt::SkipEmptyParts)) {
        const QDir dizin(yer);
        QString bulunan;
        for (const QString& ad : dizin.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            if (ad.compare(parca, Qt::CaseInsensitive) == 0) {
                bulunan = dizin.filePath(ad);
                // An exact match ends the search; without one, the last name that differs only in
                // case is kept.
                if (ad == parca)
                    break;
            }
        if (bulunan.isEmpty())
            return {};
        yer = bulunan;
    }
    // The last part may have matched a folder, which does not count as found.
    return QFileInfo(yer).isFile() ? yer : QString();
}

QString DosyaYolu(const QString& Klasor, const QString& Yol) {
    const QString bulunan = DosyaBul(Klasor, Yol);
    return bulunan.isEmpty() ? QDir(Klasor).filePath(Yol) : bulunan;
}

bool SatirlariOku(const QString& Dosya, const std::function<void(int No, const QByteArray&)>& Al) {
    QFile f(Dosya);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    int no = 0;
    while (!f.atEnd()) {
        QByteArray satir = f.readLine();
        // Takes off "\r\n" as well as a lone "\n"; an empty line still reaches Al and uses up a
        // number.
        while (satir.endsWith('\n') || satir.endsWith('\r'))
            satir.chop(1);
        Al(++no, satir);
    }
    return true;
}

bool KayitlariOku(const QString& Dosya, int Boy,
                  const std::function<void(int No, const QByteArray&)>& Al) {
    QFile f(Dosya);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    int no = 0;
    for (QByteArray kayit = f.read(Boy); !kayit.isEmpty(); kayit = f.read(Boy))
        Al(++no, kayit);
    return true;
}

QString SatirAlani(const QByteArray& Satir, int Konum, int Uzunluk, bool Cevir) {
    // Konum counts from 1 and DosAlani from 0, so column 1 becomes offset 0.
    return DosAlani(Satir, Konum - 1, Uzunluk, Cevir);
}

bool TamSayi(const QString& Metin, int& Sayi) {
    bool tamam = false;
    // On a text that is empty, not a number or too large for an int, Sayi becomes 0 and the result
    // is false.
    Sayi = Metin.trimmed().toInt(&tamam);
    return tamam;
}

QDate GunAyYil(const QString& Gun, const QString& Ay, const QString& Yil) {
    int g = 0, a = 0, y = 0;
    if (!TamSayi(Gun, g) || !TamSayi(Ay, a) || !TamSayi(Yil, y))
        return {};
    // Three good numbers can still give an invalid date, as 31, 2, 2026 does.
    return QDate(y, a, g);
}

DosyaOkuyucu SatirSatirOku(std::function<KaynakSatiri(int No, const QByteArray&)> Satir) {
    return [Satir = std::move(Satir)](const QString& Dosya, const SatirAlici& Al) {
        return SatirlariOku(Dosya, [&](int No, const QByteArray& l) {
            KaynakSatiri s = Satir(No, l);
            Al(s);
        });
    };
}

namespace {

class DosyaAdimiUygulamasi : public AktarimAdimi {
public:
    explicit DosyaAdimiUygulamasi(DosyaAdimiTanimi Tanim) : t_(std::move(Tanim)) {}
    AktarimAdimTuru Tur() const override { return t_.Tur; }
    QString Baslik() const override { return t_.Baslik; }
    QString Dosya() const override { return t_.Dosya; }
    QString AcilamadiMesaji() const override { return t_.AcilamadiMesaji; }
    QString IsaretOneki() const override { return t_.IsaretOneki; }
    // The count, warnings, start and finish functions are optional; an unset count reads as -1.
    // Oku has no such check, so the definition must carry a reader.
    qint64 KayitSayisi() const override { return t_.KayitSayisi ? t_.KayitSayisi() : -1; }
    QStringList Uyarilar() const override { return t_.Uyarilar ? t_.Uyarilar() : QStringList(); }
    bool Oku(const std::function<void(KaynakSatiri&)>& Al) override { return t_.Oku(t_.Dosya, Al); }
    void Basla(AktarimYazici& Yazici) override {
        if (t_.Basla)
            t_.Basla(Yazici);
    }
    int Bitir(AktarimYazici& Yazici) override { return t_.Bitir ? t_.Bitir(Yazici) : 0; }

private:
    DosyaAdimiTanimi t_;
};

} // namespace

std::unique_ptr<AktarimAdimi> DosyaAdimi(DosyaAdimiTanimi Tanim) {
    return std::make_unique<DosyaAdimiUygulamasi>(std::move(Tanim));
}
