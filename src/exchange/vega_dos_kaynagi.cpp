/*
 * Turns three printed text reports with fixed columns into customers, instalments and stock cards
 * for the import steps. VegaAdimlari builds a step for each chosen report, and each step passes
 * its lines through one of the line parsers. A parser answers in one of three ways: a bare row for
 * a line to skip, a row with Hata for a bad one, or a row with Alinir and Kayit set. Instalments
 * take a further stage: sozlesmeleriKur is set as the closing action of their step and builds one
 * contract a customer from the work table Dtahsil.
 */
#include "exchange/vega_dos_kaynagi.h"

#include "exchange/aktarim_yazici.h"
#include "exchange/dos_metni.h"
#include "exchange/kaynak_dosyasi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "shell/util/numbers_text_dates.h"

#include <QSet>

namespace {

// Relative to the company folder; DosyaYolu joins them to VegaSecimi::Klasor.
const QString kVegaMusteriDosyasi = QStringLiteral("Vegatext/TMus.txt");
const QString kVegaTaksitDosyasi = QStringLiteral("Vegatext/TTAK.txt");
const QString kVegaStokDosyasi = QStringLiteral("Vegatext/TSTOK.TXT");

// The digits of a field as old lira, in today's unit; false when there is no digit.
bool eskiLira(const QString& Metin, double& Tutar) {
    // Separators are dropped with the other characters: "1.500.000" is read as 1500000 and gives
    // 1.5. A field without digits sets Tutar to 0 as well as returning false, so a caller may
    // ignore the result and keep the zero.
    bool tamam = false;
    const qlonglong lira = RakamlariAl(Metin).toLongLong(&tamam);
    Tutar = tamam ? static_cast<double>(lira) / 1000000.0 : 0;
    return tamam;
}

bool bos(const QByteArray& Satir) {
    return Satir.trimmed().isEmpty();
}

QString okunamadi(const QString& Ne) {
    return Ne + QStringLiteral(" dosyası açılamadı. Lütfen aktarımda yapılacak işlemleri "
                               "dikkatlice yeniden uygulayın.");
}

// The customers' contracts from the work table: one instalment sale a customer, its
// instalments in due-date order.
int sozlesmeleriKur(AktarimYazici& Yazici) {
    ormo::db::Connection& c = Yazici.Baglanti();
    const QString tablo = c.work(QStringLiteral("Dtahsil"));
    // The numbers are collected first so that this query is finished before the loop reads and
    // writes through the same connection.
    std::vector<int> musteriler;
    {
        ormo::db::Query q(c, QStringLiteral("SELECT Satirno FROM ") + tablo +
                                 QStringLiteral(" GROUP BY Satirno ORDER BY Satirno"));
        q.setForwardOnly(true);
        for (q.open(); !q.eof(); q.next())
            musteriler.push_back(q.asInt(QStringLiteral("Satirno")));
    }
    int yazilan = 0;
    for (int no : musteriler) {
        // Satirno in the work table is the customer's number in the source; the contract needs the
        // key on our side. Customers with no key are passed over.
        const int anahtar = Yazici.MusteriAnahtari(no);
        if (anahtar == 0)
            continue;
        // The description is the only mark of an earlier import. A customer who has such a
        // contract is skipped whole, even if the work table now holds different instalments.
        if (c.scalar(QStringLiteral("SELECT Sirano FROM Sozlesme WHERE Musteri = :Musteri AND "
                                    "Aciklama = :Aciklama"),
                     {{QStringLiteral("Musteri"), anahtar},
                      {QStringLiteral("Aciklama"), VegaSozlesmeAciklamasi()}})
                .isValid())
            continue;
        std::vector<PlanSatiri> plan;
        double toplam = 0;
        ormo::db::Query q(c,
                          QStringLiteral("SELECT Tarih, Miktar FROM ") + tablo +
                              QStringLiteral(" WHERE Satirno = :Satirno ORDER BY Tarih, Indsira"));
        q.bind(QStringLiteral("Satirno"), no);
        for (q.open(); !q.eof(); q.next()) {
            PlanSatiri p;
            // Numbered from 1 in due-date order, with Indsira deciding between equal dates.
            p.Satirno = static_cast<int>(plan.size()) + 1;
            p.Tarih = q.asDate(QStringLiteral("Tarih"));
            p.Miktar = Yuvarla(2, q.asDouble(QStringLiteral("Miktar")));
            // The rounded amounts are summed, so the contract's total agrees with its plan.
            toplam += p.Miktar;
            plan.push_back(p);
        }
        q.close();
        SozlesmeKaydi s;
        SozlesmeTemizle(s);
        s.Musteri = anahtar;
        // The earliest due date serves as contract date, start of the instalments and down payment
        // date. The plan has at least one row, because the number came from this same table.
        s.Tarih = s.Takbastar = s.Pestarih = plan.front().Tarih;
        s.Saat = QStringLiteral("00:00");
        s.Tur = TaksitliSatis;
        s.Aciklama = VegaSozlesmeAciklamasi();
        s.Toplam = s.Tutar = Yuvarla(2, toplam);
        s.Taksitsay = static_cast<int>(plan.size());
        s.Pesmiktar = 0;
        Yazici.SozlesmeAktarYaz(s, plan);
        // The result counts instalments, not contracts: two customers with three and five give 8.
        yazilan += s.Taksitsay;
    }
    return yazilan;
}

} // namespace

QString VegaSozlesmeAciklamasi() {
    return QStringLiteral("Vega Aktarım");
}

// Returns the message to show, or an empty text when the choice can go ahead. The folder is tested
// only when customers are chosen.
QString VegaSecimiDenetle(const VegaSecimi& Secim) {
    if (!Secim.Musteri && !Secim.Taksit && !Secim.StokKart)
        return QStringLiteral("Aktarım İçin En Az Bir Seçeneği İşaretlemelisiniz !..");
    if (Secim.Musteri && DosyaBul(Secim.Klasor, QStringLiteral("Kre.007")).isEmpty())
        return QStringLiteral("Müşteri Dosyası Bulunamadı. Vega Şirket Dizinini Doğru Seçin.");
    return {};
}

void VegaAdiniAyir(const QString& Metin, QString& Soyad, QString& Ad) {
    Soyad = Metin.left(30);
    Ad.clear();
    // A comma wins over a space, so a surname of two words survives when the comma is there: "KARA
    // KAYA,ALI" gives "KARA KAYA" and "ALI". Without a comma the first space divides, and "KAYA
    // ALI CAN" gives "KAYA" and "ALI CAN".
    const qsizetype virgul = Metin.indexOf(u',');
    const qsizetype bosluk = Metin.indexOf(u' ');
    if (virgul >= 0) {
        Soyad = Metin.left(virgul);
        Ad = Metin.mid(virgul + 1).left(20);
    } else if (bosluk >= 0) {
        Soyad = Metin.left(bosluk);
        Ad = Metin.mid(bosluk + 1);
    }
    // Nothing usable after the divider: the whole text goes back into the surname, so "KAYA,"
    // stays "KAYA," with an empty first name.
    if (Ad.trimmed().isEmpty()) {
        Ad.clear();
        Soyad = Metin.left(30);
    }
}

KaynakSatiri VegaMusteriSatiriAl(int No, const QByteArray& Satir) {
    KaynakSatiri s;
    s.Satirno = No;
    // The first line and blank lines carry no record. They go back without Hata, so they are not
    // reported as errors.
    if (No == 1 || bos(Satir))
        return s;
    MusteriKaydi m;
    if (!TamSayi(SatirAlani(Satir, 1, 5), m.Referansno)) {
        s.Hata = QStringLiteral("Müşteri Numarası Hatalı !..");
        return s;
    }
    m.Kod = SatirAlani(Satir, 7, 10);
    VegaAdiniAyir(SatirAlani(Satir, 23, 20).trimmed(), m.Soyad, m.Ad);
    m.Telefon1 = SatirAlani(Satir, 49, 11);
    m.Telefon2 = SatirAlani(Satir, 62, 7);
    // The address and note positions count from the first character that is not blank, unlike the
    // fields above. On a line with three leading blanks, position 67 here is position 70 of Satir,
    // so the two sets must not be mixed.
    const QByteArray kirpik = Satir.trimmed();
    m.Adres1 = SatirAlani(kirpik, 67, 40);
    m.Adres2 = SatirAlani(kirpik, 107, 20);
    m.Not1 = SatirAlani(kirpik, 127, 40);
    m.Not2 = SatirAlani(kirpik, 167, 20);
    // The labels are copied before the record is moved into Kayit; after the move its texts can no
    // longer be relied on.
    s.Etiketler = {m.Kod, m.Soyad, m.Ad, m.Adres1};
    s.Alinir = true;
    s.Kayit = std::move(m);
    return s;
}

KaynakSatiri VegaTaksitSatiriAl(int No, const QByteArray& Satir) {
    KaynakSatiri s;
    s.Satirno = No;
    if (No == 1 || bos(Satir))
        return s;
    DisTaksit t;
    if (!TamSayi(SatirAlani(Satir, 1, 5), t.Musteri)) {
        s.Hata = QStringLiteral("Müşteri Numarası Hatalı !..");
        return s;
    }
    // Day, month and year are taken as separate fields, so whatever character stands between them
    // does not matter.
    t.Vade = GunAyYil(SatirAlani(Satir, 7, 2), SatirAlani(Satir, 10, 2), SatirAlani(Satir, 13, 4));
    if (!t.Vade.isValid()) {
        s.Hata = QStringLiteral("Taksit Vadesi Hatalı !..");
        return s;
    }
    if (!eskiLira(SatirAlani(Satir, 17, 14).trimmed(), t.Miktar)) {
        s.Hata = QStringLiteral("Taksit Tutarı Hatalı !..");
        return s;
    }
    // The label shown is the whole line, converted from the DOS code page. Whether the customer
    // exists is not checked here but in the step that VegaAdimlari builds.
    s.Etiketler = {Cp1254Metni(DosCpTurkceCevir(Satir))};
    s.Alinir = true;
    s.Kayit = t;
    return s;
}

KaynakSatiri VegaStokSatiriAl(int No, const QByteArray& Satir, const KdvGrubuBul& Kdv) {
    KaynakSatiri s;
    s.Satirno = No;
    // Besides the first line and blank ones, the report's dashed rules are passed over.
    if (No == 1 || bos(Satir) || Satir.startsWith("----"))
        return s;
    StokKartBilgi k;
    StokkartTemizle(k);
    if (!TamSayi(SatirAlani(Satir, 1, 6), k.Stsirano)) {
        s.Hata = QStringLiteral("Stok Numarası Hatalı !..");
        return s;
    }
    k.Stokkod = SatirAlani(Satir, 9, 16);
    k.Barkod = SatirAlani(Satir, 26, 13);
    k.Stokadi = SatirAlani(Satir, 40, 30);
    k.Birim = SatirAlani(Satir, 95, 5);
    // The results are ignored on purpose of the card: a price without digits becomes 0 and the
    // card is still taken.
    eskiLira(SatirAlani(Satir, 101, 11), k.Fiyat1);
    eskiLira(SatirAlani(Satir, 113, 14), k.Fiyat4);
    eskiLira(SatirAlani(Satir, 128, 14), k.Fiyat5);
    eskiLira(SatirAlani(Satir, 143, 14), k.Fiyat6);
    const QString kdv = SatirAlani(Satir, 158, 2).trimmed();
    // A blank rate leaves Kdvorani as StokkartTemizle set it, while a rate that is not a number
    // rejects the card. Otherwise Kdv turns the rate into its group, cut to two characters.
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

std::vector<std::unique_ptr<AktarimAdimi>> VegaAdimlari(const VegaSecimi& Secim, KdvGrubuBul Kdv,
                                                        MusteriVarmi Musteri) {
    std::vector<std::unique_ptr<AktarimAdimi>> adimlar;
    const QString musteriDosyasi = DosyaYolu(Secim.Klasor, kVegaMusteriDosyasi);
    if (Secim.Musteri)
        adimlar.push_back(DosyaAdimi(
            {AktarimAdimTuru::CariKart, QStringLiteral("Müşteriler Alınıyor ..."), musteriDosyasi,
             okunamadi(QStringLiteral("Müşteriler")), SatirSatirOku(VegaMusteriSatiriAl)}));
    if (Secim.Taksit) {
        // An instalment is taken only for a customer that is there, or comes in this run.
        const bool musterilerGelir = Secim.Musteri;
        // Everything is captured by value, because the step runs after this function has returned.
        auto oku = [musteriDosyasi, musterilerGelir, Musteri](const QString& d,
                                                              const SatirAlici& Ver) {
            QSet<int> gelenler;
            // Reads the customer report ahead to learn which numbers it brings. If it cannot be
            // read the set stays empty, and Musteri alone decides.
            if (musterilerGelir)
                SatirlariOku(musteriDosyasi, [&](int No, const QByteArray& l) {
                    const KaynakSatiri m = VegaMusteriSatiriAl(No, l);
                    if (const auto* k = std::get_if<MusteriKaydi>(&m.Kayit))
                        gelenler.insert(k->Referansno);
                });
            // Remembers accepted customers, so Musteri is asked once for a customer with many
            // instalments. Refused numbers are not kept and are asked again on their next line.
            QSet<int> bilinen;
            return SatirlariOku(d, [&](int No, const QByteArray& l) {
                KaynakSatiri s = VegaTaksitSatiriAl(No, l);
                if (const auto* t = std::get_if<DisTaksit>(&s.Kayit);
                    t && !bilinen.contains(t->Musteri)) {
                    if (gelenler.contains(t->Musteri) || Musteri(t->Musteri))
                        bilinen.insert(t->Musteri);
                    else
                        s.Hata = QStringLiteral("Taksitin Müşterisi Bulunamadı !..");
                }
                Ver(s);
            });
        };
        DosyaAdimiTanimi t(AktarimAdimTuru::CariHareket, QStringLiteral("Taksitler Alınıyor ..."),
                           DosyaYolu(Secim.Klasor, kVegaTaksitDosyasi),
                           okunamadi(QStringLiteral("Taksitler")), std::move(oku));
        // Begins with emptied instalments, since sozlesmeleriKur builds contracts from everything
        // it finds in the work table.
        t.Basla = [](AktarimYazici& Y) { Y.DisTaksitleriBosalt(); };
        t.Bitir = sozlesmeleriKur;
        adimlar.push_back(DosyaAdimi(std::move(t)));
    }
    if (Secim.StokKart)
        adimlar.push_back(DosyaAdimi(
            {AktarimAdimTuru::StokKart, QStringLiteral("Stoklar Alınıyor ..."),
             DosyaYolu(Secim.Klasor, kVegaStokDosyasi), okunamadi(QStringLiteral("Stokkart")),
             SatirSatirOku(
                 [Kdv](int No, const QByteArray& l) { return VegaStokSatiriAl(No, l, Kdv); })}));
    return adimlar;
}
