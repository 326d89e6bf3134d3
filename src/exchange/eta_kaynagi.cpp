/*
 * Turns the Eta card file and the two printed lists into rows the transfer can write.
 * EtaSecimiDenetle checks the choice and the files, then EtaAdimlari builds one step for each
 * chosen kind, in the order cards, movements, stock. Each step reads its file and passes every
 * record or line to the matching function here, which returns a KaynakSatiri. Such a row is either
 * left untaken, carries an error text in Hata, or has Alinir set and the filled record in Kayit.
 */
#include "exchange/eta_kaynagi.h"

#include "exchange/dos_metni.h"
#include "exchange/kaynak_dosyasi.h"
#include "shell/util/numbers_text_dates.h"

#include <QFileInfo>

namespace {

const QString kEtaKartDosyasi = QStringLiteral("Cari.Dat");
const QString kEtaHareketDosyasi = QStringLiteral("Carihar.Txt");
const QString kEtaStokDosyasi = QStringLiteral("Stokkart.Txt");

// Takes the parts by position, so "05/03/2004" gives "05", "03" and "2004"; the separators
// themselves are not looked at here.
QDate etaTarihi(const QString& Metin) {
    return GunAyYil(Metin.mid(0, 2), Metin.mid(3, 2), Metin.mid(6, 4));
}

} // namespace

QString EtaSecimiDenetle(const EtaSecimi& Secim) {
    if (!Secim.CariKart && !Secim.CariHareket && !Secim.StokKart)
        return QStringLiteral("Aktarım İçin En Az Bir Seçeneği İşaretlemelisiniz !..");
    if (Secim.CariKart && DosyaBul(Secim.Klasor, kEtaKartDosyasi).isEmpty())
        return QStringLiteral("Cari Dosyası Bulunamadı. Eta Şirket Dizinini Doğru Seçin.");
    if (Secim.CariHareket && DosyaBul(Secim.Klasor, kEtaHareketDosyasi).isEmpty())
        return QStringLiteral("Cari Hareket Dosyası Bulunamadı. Eta carihareket dosyasını doğru "
                              "attığınıza emin olun.");
    if (Secim.StokKart && DosyaBul(Secim.Klasor, kEtaStokDosyasi).isEmpty())
        return QStringLiteral("Stok Kart Dosyası Bulunamadı. Eta stokkart dosyasını doğru "
                              "attığınıza emin olun.");
    return {};
}

KaynakSatiri EtaCariKartiAl(int No, const QByteArray& Kayit) {
    KaynakSatiri s;
    s.Satirno = No;
    if (No == 1)
        return s; // the header
    // The fields read below end at byte 275, but a record of 1900 bytes or less is still reported
    // as cut off. A last record somewhat short of the full 2000 passes.
    if (Kayit.size() <= 1900) {
        s.Hata = QStringLiteral("Kayıt Boyu Hatalı !..");
        return s;
    }
    CariKart k;
    CariKartTemizle(k);
    k.Carikod = DosAlani(Kayit, 2, 20);
    k.Unvan = DosAlani(Kayit, 40, 30);
    k.Yetkili = DosAlani(Kayit, 70, 20);
    k.Adres1 = DosAlani(Kayit, 90, 30);
    k.Adres2 = DosAlani(Kayit, 120, 30);
    k.Adres3 = DosAlani(Kayit, 150, 30);
    k.Telefon1 = DosAlani(Kayit, 195, 20).left(15);
    k.Not1 = DosAlani(Kayit, 215, 15);
    k.Not2 = DosAlani(Kayit, 230, 15);
    k.Vergi_da = DosAlani(Kayit, 245, 15);
    k.Vergi_no = DosAlani(Kayit, 260, 15);
    s.Etiketler = {k.Carikod, k.Unvan, k.Yetkili, k.Adres1, k.Adres2};
    s.Alinir = Kayit.at(0) == '1'; // any other first byte: a card no longer in use
    s.Kayit = std::move(k);
    return s;
}

// Looks the kind up by its exact text: "NAKİT" gives 2 with Islem 2 and 1 with any other Islem. A
// kind that is not in the table gives 0.
int EtaHareketTuru(const QString& Cins, int Islem) {
    struct Tur {
        const char16_t* Cins;
        int Borc;
        int Alacak;
    };
    static constexpr Tur kTurler[] = {
        {u"DEKONT", 6, 5}, {u"NAKİT", 2, 1}, {u"FATURA", 14, 13}, {u"ÇEK", 18, 17}};
    for (const Tur& t : kTurler)
        if (Cins == QStringView(t.Cins))
            return Islem == 2 ? t.Borc : t.Alacak;
    return 0;
}

KaynakSatiri EtaCariHareketSatiriAl(int No, const QByteArray& Satir) {
    KaynakSatiri s;
    s.Satirno = No;
    s.Icerik = Satir;
    // The length is tested before the two at() calls, which may not go past the end of the line.
    // The slashes at 2 and 5 are what tells a movement from other printed text.
    if (No == 1 || Satir.startsWith("----") || Satir.size() < 6 || Satir.at(2) != '/' ||
        Satir.at(5) != '/')
        return s; // the heading, a ruler or a line that is no movement
    CariHareket h;
    CariharTemizle(h);
    h.Carikod = SatirAlani(Satir, 12, 20).trimmed();
    const QDate tarih = etaTarihi(SatirAlani(Satir, 1, 10).trimmed());
    if (!tarih.isValid()) {
        s.Hata = QStringLiteral("Hareket Tarihi Hatalı !..");
        return s;
    }
    h.Tarih = QDateTime(tarih, QTime(0, 0));
    const QString vade = SatirAlani(Satir, 93, 10).trimmed();
    // An empty due date is allowed and leaves Valor as CariharTemizle set it; one that is filled
    // in but unreadable refuses the line.
    if (!vade.isEmpty()) {
        const QDate v = etaTarihi(vade);
        if (!v.isValid()) {
            s.Hata = QStringLiteral("Hareket Tarihi Hatalı !..");
            return s;
        }
        h.Valor = QDateTime(v, QTime(0, 0));
    }
    h.Ozelkod = SatirAlani(Satir, 104, 5).trimmed().left(10);
    // The outer trim takes away the joining blank when one of the two parts is empty.
    h.Aciklama =
        QString(SatirAlani(Satir, 71, 10).trimmed() + u' ' + SatirAlani(Satir, 140, 30).trimmed())
            .trimmed()
            .left(50);
    h.Carifisno = SatirAlani(Satir, 82, 10, false).trimmed().left(10);
    const QString cins = SatirAlani(Satir, 64, 6).trimmed();
    const QString borc = SatirAlani(Satir, 110, 14).trimmed();
    // The side follows from the debit column alone: any text there makes the movement a debit (2),
    // otherwise it is a credit (1) and the amount is read from the credit column.
    h.Islem = borc.isEmpty() ? 1 : 2;
    const QString tutar = RakamlariAl(h.Islem == 2 ? borc : SatirAlani(Satir, 125, 14).trimmed());
    bool tamam = false;
    const qlonglong kurus = tutar.toLongLong(&tamam);
    if (!tamam) {
        s.Hata = QStringLiteral("Borç / Alacak Tutarı Hatalı !..");
        return s;
    }
    // The amount is read as a whole number of hundredths, so 125050 becomes 1250.50. The list
    // therefore has to print its amounts with two decimals.
    h.Miktar = static_cast<double>(kurus) / 100.0;
    h.Tur = EtaHareketTuru(cins, h.Islem);
    s.Etiketler = {h.Carikod, SatirAlani(Satir, 33, 30)};
    s.Alinir = true;
    s.Kayit = std::move(h);
    return s;
}

KaynakSatiri EtaStokSatiriAl(int No, const QByteArray& Satir, const KdvGrubuBul& Kdv) {
    KaynakSatiri s;
    s.Satirno = No;
    const QByteArray bas = Satir.left(3);
    // Rulers, blank lines and headings are left out without an error. The length test has to stand
    // before at(20), which needs a line at least that long.
    if (No == 1 || bas == "---" || bas == "   " || Satir.size() < 24 || Satir.mid(21, 3) == "   " ||
        Satir.at(20) != ' ')
        return s;
    StokKartBilgi k;
    StokkartTemizle(k);
    k.Stokkod = SatirAlani(Satir, 1, 20);
    k.Stokadi = SatirAlani(Satir, 22, 30);
    k.Birim = SatirAlani(Satir, 53, 5);
    const QString kdv = SatirAlani(Satir, 60, 2).trimmed();
    // A line without a rate keeps the group StokkartTemizle left; Kdv is asked only for a rate
    // that is a whole number.
    if (!kdv.isEmpty()) {
        int oran = 0;
        if (!TamSayi(kdv, oran)) {
            s.Hata = QStringLiteral("Kdv Oranı Hatalı !..");
            return s;
        }
        k.Kdvorani = Kdv(oran).left(2);
    }
    s.Etiketler = {k.Stokkod, k.Stokadi, k.Barkod, k.Birim};
    s.Alinir = true;
    s.Kayit = std::move(k);
    return s;
}

std::vector<std::unique_ptr<AktarimAdimi>> EtaAdimlari(const EtaSecimi& Secim, KdvGrubuBul Kdv) {
    std::vector<std::unique_ptr<AktarimAdimi>> adimlar;
    const QString okunamadi =
        QStringLiteral(" dosyası açılamadı. Lütfen aktarımda yapılacak işlemleri dikkatlice "
                       "yeniden uygulayın.");
    if (Secim.CariKart) {
        const QString dosya = DosyaYolu(Secim.Klasor, kEtaKartDosyasi);
        DosyaAdimiTanimi t(AktarimAdimTuru::CariKart, QStringLiteral("Cari Kartlar Alınıyor ..."),
                           dosya, QStringLiteral("Eta Cari Kart Dosyası Açılamadı !.."),
                           [](const QString& d, const SatirAlici& Al) {
                               return KayitlariOku(
                                   d, kEtaKartBoyu, [&](int No, const QByteArray& k) {
                                       if (No == 1 && k.size() < 1800)
                                           return; // no header: the file holds no card
                                       KaynakSatiri s = EtaCariKartiAl(No, k);
                                       Al(s);
                                   });
                           });
        // The header is not a card, so a file of 10000 bytes gives 10000 / 2000 - 1 = 4 cards; the
        // lower bound keeps an empty file at 0 instead of -1. The path is captured by value
        // because the step is used after this function has returned.
        t.KayitSayisi = [dosya] {
            return std::max<qint64>(0, QFileInfo(dosya).size() / kEtaKartBoyu - 1);
        };
        adimlar.push_back(DosyaAdimi(std::move(t)));
    }
    if (Secim.CariHareket) {
        DosyaAdimiTanimi t(
            AktarimAdimTuru::CariHareket, QStringLiteral("Cari hareketler Alınıyor ..."),
            DosyaYolu(Secim.Klasor, kEtaHareketDosyasi), QStringLiteral("Carihareket") + okunamadi,
            SatirSatirOku(EtaCariHareketSatiriAl));
        t.IsaretOneki = QStringLiteral("E2");
        adimlar.push_back(DosyaAdimi(std::move(t)));
    }
    // Kdv is copied into the line reader, since the steps outlive this call and its arguments.
    if (Secim.StokKart)
        adimlar.push_back(DosyaAdimi(
            {AktarimAdimTuru::StokKart, QStringLiteral("Stok kartlar Alınıyor ..."),
             DosyaYolu(Secim.Klasor, kEtaStokDosyasi), QStringLiteral("Stokkart") + okunamadi,
             SatirSatirOku(
                 [Kdv](int No, const QByteArray& l) { return EtaStokSatiriAl(No, l, Kdv); })}));
    return adimlar;
}
