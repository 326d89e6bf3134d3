/*
 * Turns the tables of a Fet database into an ordered list of import steps, one or more for each
 * part chosen in FetSecimi. A step is a definition holding a SELECT, a matching COUNT and a Satir
 * function that maps one source row to a record of ours. Some steps also have Hazirla, which
 * resets or loads state before the rows, and Bitir, which writes what is left after them. Such
 * state lives in shared pointers, because the functions of a step run long after FetAdimlari has
 * returned. Fet's own reference numbers are carried over as keys, and that is how records of
 * different steps find each other.
 */
#include "exchange/fet_kaynagi.h"

#include "exchange/aktarim_yazici.h"
#include "exchange/veritabani_kaynagi.h"
#include "platform/db/kaynak_baglantisi.h"
#include "shell/util/numbers_text_dates.h"

#include <QHash>

namespace {

using ormo::db::KaynakBaglantisi;

// The choice hangs on Metin alone: "Ali" and "Kaya" give "Ali Kaya", while an empty Metin gives
// the Unvan. The length is not limited here; the callers cut the result to 50 characters.
QString ad(const QString& Metin, const QString& Soyad, const QString& Unvan) {
    return Metin.isEmpty() ? Unvan : Metin + u' ' + Soyad;
}

// A step of Fet over one statement, counted for the bar by the same FROM and WHERE.
SorguAdimiTanimi adim(KaynakBaglantisi& Kaynak, AktarimAdimTuru Tur, const char* Baslik,
                      const char* Tablo, const char* Acilamadi, const QString& Secim,
                      const QString& Kosul, const QString& Sira = {}) {
    SorguAdimiTanimi t{Tur, QString::fromUtf8(Baslik), QString::fromLatin1(Tablo),
                       QString::fromUtf8(Acilamadi)};
    // Kosul has to bring its own WHERE, whereas Sira is given without ORDER BY. Both statements
    // are built from this one string, so the count cannot drift from the rows read.
    const QString kaynak = Kaynak.Ad(t.Tablo) + (Kosul.isEmpty() ? QString() : u' ' + Kosul);
    // Both arguments go in with one call, so a percent sign inside the condition would not be
    // taken for a placeholder. For tbl_Taksit the text ends in "WHERE Silindi = 0 ORDER BY
    // Referans".
    t.Sql = QStringLiteral("SELECT %1 FROM %2").arg(Secim, kaynak) +
            (Sira.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + Sira);
    // The order is left out of the count: SQL Server rejects an ORDER BY on a plain column beside
    // COUNT(*).
    t.SayimSql = QStringLiteral("SELECT COUNT(*) FROM ") + kaynak;
    return t;
}

// A stock movement of Fet: the card by its Fet reference, marked by its table and key.
StokHarBilgi stokHareketi(const KaynakKaydi& r, const QString& Isaret) {
    // Fills what the three kinds of movement have in common. Direction and type (Stislem, Sttur)
    // are left to the caller, which must set them for a row that is taken.
    StokHarBilgi h;
    StokharTemizle(h);
    h.Stsirano = r.Tam("Stok_Referans");
    h.Sttarih = r.Tarih("Tarih");
    h.Stadet = h.Stasilmik = r.Sayi("Miktar");
    h.Stfiyat = r.Sayi("Fiyat");
    // The prefix keeps the tables apart, since each numbers its rows on its own: reference 15
    // becomes FA15 as a purchase line, FH15 as a stock document and FK15 as a sale line.
    h.Keyvalue = Isaret + QString::number(r.Tam("Referans"));
    return h;
}

// Wraps a finished record as a row to be taken. The record is moved in, so a caller must not read
// its labels from the same variable within the call; the order in which arguments are evaluated is
// not fixed.
KaynakSatiri alinan(int No, AktarimKaydi Kayit, QStringList Etiketler) {
    KaynakSatiri s;
    s.Satirno = No;
    s.Alinir = true;
    s.Kayit = std::move(Kayit);
    s.Etiketler = std::move(Etiketler);
    return s;
}

// Numbers the instalments of one sale 1, 2, ... in reference order.
struct TaksitSirasi {
    // The sale of the row before; -1 stands for no row yet.
    int Satis = -1;
    int No = 0;
};

} // namespace

// An empty part drops its suffix too, so two empty parts give an empty line and not a bare "Mah.".
// The cut at 50 comes last and may fall inside a suffix.
QString FetAdres1(const QString& Mahalle, const QString& Cadde) {
    QString a;
    if (!Mahalle.isEmpty())
        a += Mahalle + QStringLiteral(" Mah.");
    if (!Cadde.isEmpty())
        a += Cadde + QStringLiteral(" Cd.");
    return a.left(50);
}

// Each part brings its own label only when it is filled: "Gül" with number "5" and no flat gives
// "Gül Sok. No:5".
QString FetAdres2(const QString& Sokak, const QString& No, const QString& DaireNo) {
    QString a;
    if (!Sokak.isEmpty())
        a += Sokak + QStringLiteral(" Sok.");
    if (!No.isEmpty())
        a += QStringLiteral(" No:") + No;
    if (!DaireNo.isEmpty())
        a += QStringLiteral(" D:") + DaireNo;
    return a.left(50);
}

// The steps keep references to Kaynak and Sirket, so both must outlive the returned vector. Secim
// may go earlier, as its one value needed later, the cash box, is copied. The vector holds the
// steps in the order they are added here.
std::vector<std::unique_ptr<AktarimAdimi>>
FetAdimlari(KaynakBaglantisi& Kaynak, ormo::db::Connection& Sirket, const FetSecimi& Secim) {
    std::vector<std::unique_ptr<AktarimAdimi>> adimlar;
    const auto ekle = [&](SorguAdimiTanimi t) {
        adimlar.push_back(SorguAdimi(Kaynak, std::move(t)));
    };
    // Leaves out rows that Fet has flagged as deleted. The customer, supplier and stock card steps
    // pass no condition and read their tables whole.
    const QString silinmemis = QStringLiteral("WHERE Silindi = 0");
    if (Secim.Musteri) {
        auto t =
            adim(Kaynak, AktarimAdimTuru::CariKart, "Müşteri Kartları Alınıyor ...",
                 "tbl_MusteriKart", "Müşteri Kart Dosyası Açılamadı !..", QStringLiteral("*"), {});
        t.Satir = [](int No, const KaynakKaydi& r) {
            MusteriKaydi m;
            // Fet's reference is kept as it is: instalments, collections, opening balances and
            // sales below name their customer by this same number.
            m.Referansno = r.Tam("Referans");
            m.Kod = r.Metin("Kod", 20);
            const QString adi = r.Metin("Ad");
            const QString soyadi = r.Metin("SoyAd");
            // The Unvan steps in only when first name and surname are both empty, as for a firm.
            // It is then cut to 30 characters like a first name.
            m.Ad = (adi.isEmpty() && soyadi.isEmpty() ? r.Metin("Unvan") : adi).left(30);
            m.Soyad = soyadi.left(30);
            m.Vergid = r.Metin("Vergidairesi", 20);
            m.Vergino = r.Metin("Vergino", 20);
            m.Adres1 = FetAdres1(r.Metin("FatAd_Mahalle"), r.Metin("FatAd_Cadde"));
            m.Adres2 =
                FetAdres2(r.Metin("FatAd_Sokak"), r.Metin("FatAd_No"), r.Metin("FatAd_DaireNo"));
            m.Adres3 = r.Metin("FatAd_Ilce", 50);
            // District and province share 20 characters, so the end of the province may be lost:
            // "Bahçelievler" with "İstanbul" makes 23 and is stored as "Bahçelievler - İstan".
            m.Sehir = QString(r.Metin("FatAd_Semt") + QStringLiteral(" - ") + r.Metin("FatAd_IL"))
                          .left(20);
            m.Telefon1 = r.Metin("Telefon1", 15);
            m.Telefon2 = r.Metin("Telefon2", 15);
            // The labels are taken before the move below, which may leave m.Kod empty. The other
            // steps build their labels first for the same reason.
            const QStringList etiket{m.Kod, r.Metin("Unvan", 50)};
            return alinan(No, std::move(m), etiket);
        };
        ekle(std::move(t));
        auto s = adim(Kaynak, AktarimAdimTuru::CariKart, "Satıcı Kartları Alınıyor ...",
                      "tbl_SaticiKart", "Satıcı Kartları Dosyası Açılamadı !..",
                      QStringLiteral("*"), {});
        s.Satir = [&Sirket](int No, const KaynakKaydi& r) {
            CariKart k;
            CariKartTemizle(k);
            // The card takes Fet's reference as its own key, so that the purchase lines can point
            // to it by Satici_Referans.
            k.Crsirano = r.Tam("Referans");
            k.Carikod = r.Metin("Kod", 20);
            k.Unvan = r.Metin("Unvan", 50);
            k.Yetkili = r.Metin("Y1AdiSoyAdi", 30);
            k.Yetkili2 = r.Metin("Y2AdiSoyAdi", 30);
            k.Vergi_da = r.Metin("Vergidairesi", 20);
            k.Vergi_no = r.Metin("Vergino", 20);
            k.Adres1 = r.Metin("Adres", 50);
            // An empty card holds the place for now, because the check below still needs the key
            // and code in k. The real record is moved in after it.
            KaynakSatiri satir = alinan(No, CariKart(), {k.Carikod, k.Unvan});
            // Fet's keys and codes may already be in use in the company, so both are checked
            // before the card is handed on, and the result goes into Hata.
            satir.Hata = AnahtarCakismasi(Sirket, QStringLiteral("tbl_SaticiKart"), k.Crsirano,
                                          k.Carikod, false);
            satir.Kayit = std::move(k);
            return satir;
        };
        ekle(std::move(s));
    }
    if (Secim.Taksit) {
        auto t = adim(Kaynak, AktarimAdimTuru::CariHareket, "Taksitler Alınıyor ...", "tbl_Taksit",
                      "Taksit Dosyası Açılamadı !..", QStringLiteral("*"), silinmemis,
                      QStringLiteral("Referans"));
        // Hazirla and Satir share this one counter, and the pointer keeps it alive for as long as
        // either function exists.
        auto sira = std::make_shared<TaksitSirasi>();
        // Starts the numbering afresh, so that a repeated run does not go on from the last sale of
        // the run before.
        t.Hazirla = [sira] {
            *sira = {};
            return true;
        };
        t.Satir = [sira](int No, const KaynakKaydi& r) {
            TaksitKaydi k;
            TaksitTemizle(k);
            const int satis = r.Tam("Satis_Referans");
            // A change of sale restarts the count, so the instalments of a sale must follow one
            // another in the reference order of the statement. Rows of sales 5, 5, 6 get the
            // numbers 1, 2, 1.
            sira->No = satis == sira->Satis ? sira->No + 1 : 1;
            sira->Satis = satis;
            k.Musteri = r.Tam("Musteri_Referans");
            // Until the sale's contract is written the instalment waits under the sale's
            // negated key, which no contract of ours has.
            k.Sozlesme = -satis;
            k.Takno = sira->No;
            k.Vade = r.Tarih("Vade");
            k.Miktar = r.Sayi("Tutar");
            // Holds Fet's reference of the instalment, the number its collections carry as
            // Taksit_Referans.
            k.Sensira = r.Tam("Referans");
            k.Mustip = 1;
            const QStringList etiket{ormo::shortDateText(k.Vade)};
            return alinan(No, std::move(k), etiket);
        };
        ekle(std::move(t));
        // The collections of an instalment come one after the other and are summed into one
        // record, which the row after the last one hands on.
        SorguAdimiTanimi c{AktarimAdimTuru::CariHareket, QStringLiteral("Tahsilatlar Alınıyor ..."),
                           QStringLiteral("tbl_TaksitTahsilat"),
                           QStringLiteral("Tahsilat Dosyası Açılamadı !..")};
        // The inner joins drop a collection whose instalment or payment row is missing. Only the
        // collection's own Silindi is tested.
        const QString kaynak =
            QStringLiteral("%1 c INNER JOIN %2 t ON c.Taksit_Referans = t.Referans INNER JOIN %3 "
                           "p ON c.Odeme_Referans = p.Referans WHERE c.Silindi = 0")
                .arg(Kaynak.Ad(QStringLiteral("tbl_TaksitTahsilat")),
                     Kaynak.Ad(QStringLiteral("tbl_Taksit")),
                     Kaynak.Ad(QStringLiteral("tbl_Tahsilat")));
        // Sorting by instalment first is what makes the summing work: if its rows were scattered,
        // one instalment would be handed on several times with partial sums.
        c.Sql = QStringLiteral("SELECT c.Taksit_Referans, c.Tutar AS TahTutar, c.Tarih, "
                               "p.KrediKart_Referans, t.Musteri_Referans FROM ") +
                kaynak + QStringLiteral(" ORDER BY c.Taksit_Referans, c.Referans");
        c.SayimSql = QStringLiteral("SELECT COUNT(*) FROM ") + kaynak;
        // The sum in progress; a Taksit of 0 means that none has been started.
        auto toplam = std::make_shared<KaynakTahsilat>();
        c.Hazirla = [toplam] {
            *toplam = {};
            return true;
        };
        c.Satir = [toplam](int No, const KaynakKaydi& r) {
            KaynakSatiri s;
            s.Satirno = No;
            const int taksit = r.Tam("Taksit_Referans");
            // With the rows 7: 100, 7: 50 and 8: 30, the first two only add up. The third hands on
            // instalment 7 with 150 and starts 8 with 30, which Bitir writes. The very first row
            // finds Taksit 0 and hands on nothing.
            if (taksit != toplam->Taksit && toplam->Taksit != 0) {
                s.Alinir = true;
                s.Kayit = *toplam;
                *toplam = {};
            }
            toplam->Taksit = taksit;
            toplam->Musteri = r.Tam("Musteri_Referans");
            toplam->Toplam += r.Sayi("TahTutar");
            // Type and date are overwritten by each row, so the summed record carries those of the
            // instalment's last collection. A credit card reference gives type 2, its absence type
            // 1.
            toplam->Tahtip = r.Tam("KrediKart_Referans") != 0 ? 2 : 1;
            toplam->Tarih = r.Tarih("Tarih");
            s.Etiketler = {ormo::shortDateText(toplam->Tarih)};
            return s;
        };
        // The last instalment has no row after it to hand it on, so it is written here. The sum is
        // cleared before the write so that it cannot be written twice. With no rows at all there
        // is nothing to write and the count is 0.
        c.Bitir = [toplam](AktarimYazici& Yazici) {
            if (toplam->Taksit == 0)
                return 0;
            KaynakTahsilat son = *toplam;
            *toplam = {};
            return Yazici.TahsilatAktarYaz(son) ? 1 : 0;
        };
        ekle(std::move(c));
    }
    if (Secim.StokKart) {
        auto t = adim(Kaynak, AktarimAdimTuru::StokKart, "Stok Kartlar Alınıyor ...",
                      "tbl_Stokkart", "Stok Kart Dosyası Açılamadı !..", QStringLiteral("*"), {},
                      QStringLiteral("Referans"));
        t.Satir = [&Sirket](int No, const KaynakKaydi& r) {
            StokKartBilgi k;
            StokkartTemizle(k);
            k.Stsirano = r.Tam("Referans");
            k.Stokkod = r.Metin("Kod", 20);
            k.Stokadi = r.Metin("Cins", 50);
            k.Birim = r.Metin("Birim1", 10);
            // The prices change places: Fet's second price becomes Fiyat1 and its first becomes
            // Fiyat4.
            k.Fiyat1 = r.Sayi("Fiyat2");
            k.Fiyat4 = r.Sayi("Fiyat1");
            // The card stores the company's VAT group and not the rate itself, so Fet's rate is
            // looked up in Sirket and the group cut to two characters.
            k.Kdvorani = KdvOraninGrubu(Sirket, r.Tam("Kdv_Orani")).left(2);
            KaynakSatiri s = alinan(No, StokKartBilgi(), {k.Stokkod, k.Stokadi});
            s.Hata = AnahtarCakismasi(Sirket, QStringLiteral("tbl_Stokkart"), k.Stsirano, k.Stokkod,
                                      true);
            s.Kayit = std::move(k);
            return s;
        };
        ekle(std::move(t));
    }
    if (Secim.Fatura) {
        auto a = adim(
            Kaynak, AktarimAdimTuru::Fatura, "Fatura Satırları Alınıyor ...", "tbl_FaturaKalem",
            "Fatura Satırları Dosyası Açılamadı !..", QStringLiteral("*"),
            QStringLiteral("WHERE Silindi = 0 AND MusteriSatici <> 0"), QStringLiteral("Referans"));
        a.Satir = [](int No, const KaynakKaydi& r) {
            StokHarBilgi h = stokHareketi(r, QStringLiteral("FA"));
            // Matches the key given to the supplier cards above, so the movement belongs to the
            // right account.
            h.Crsirano = r.Tam("Satici_Referans");
            h.Stislem = 1;
            h.Sttur = 1;
            const QStringList etiket{ormo::shortDateText(h.Sttarih)};
            return alinan(No, std::move(h), etiket);
        };
        ekle(std::move(a));
        auto b = adim(Kaynak, AktarimAdimTuru::Fatura, "Stok Hareketler Alınıyor ...",
                      "tbl_Stokhareket", "Stok Hareketler Dosyası Açılamadı !..",
                      QStringLiteral("*"), silinmemis, QStringLiteral("Referans"));
        b.Satir = [](int No, const KaynakKaydi& r) {
            StokHarBilgi h = stokHareketi(r, QStringLiteral("FH"));
            // Fet's other documents (neither opening stock nor in or out) are read and left.
            bool alinir = true;
            // Opening stock is tested first, so for document type 9 the value of Islemturu plays
            // no part. After it, 0 is booked as incoming and 1 as outgoing.
            if (r.Tam("Fisturu") == 9) {
                h.Stislem = 1;
                h.Sttur = 12;
                h.Staciklama = QStringLiteral("Devir");
            } else if (r.Tam("Islemturu") == 0) {
                h.Stislem = 1;
                h.Sttur = 1;
            } else if (r.Tam("Islemturu") == 1) {
                h.Stislem = 2;
                h.Sttur = 3;
            } else {
                alinir = false;
            }
            // The date is read from the source row again, because h is moved away in the same
            // call.
            KaynakSatiri s = alinan(No, std::move(h), {ormo::shortDateText(r.Tarih("Tarih"))});
            s.Alinir = alinir;
            return s;
        };
        b.Tipler = std::make_shared<TipSayaci>();
        // Wraps the mapping set above with a count of the rows left out. The old function is
        // copied into the capture before the assignment, so the new one calls it and not itself.
        // Each pair of Fisturu and Islemturu makes a text of its own and is counted separately.
        b.Satir = [tipler = b.Tipler, satir = b.Satir](int No, const KaynakKaydi& r) {
            KaynakSatiri s = satir(No, r);
            if (!s.Alinir)
                tipler->Say(QStringLiteral("Aktarılmayan stok fişi türü: Fisturu %1, Islemturu %2")
                                .arg(r.Tam("Fisturu"))
                                .arg(r.Tam("Islemturu")));
            return s;
        };
        ekle(std::move(b));
        const QString musteri = Kaynak.Ad(QStringLiteral("tbl_MusteriKart"));
        SorguAdimiTanimi k{AktarimAdimTuru::Fatura, QStringLiteral("Satış Satırları Alınıyor ..."),
                           QStringLiteral("tbl_SatisKalem"),
                           QStringLiteral("Satış Satırları Dosyası Açılamadı !..")};
        // The outer join keeps a sale line whose customer card is missing; only its name then
        // stays empty.
        const QString satirlar = QStringLiteral("%1 k LEFT OUTER JOIN %2 m ON k.Musteri_Referans "
                                                "= m.Referans WHERE k.Silindi = 0")
                                     .arg(Kaynak.Ad(k.Tablo), musteri);
        k.Sql = QStringLiteral("SELECT k.*, m.Ad AS Musad, m.SoyAd AS MusSoyad, m.Unvan AS "
                               "MusUnvan FROM ") +
                satirlar + QStringLiteral(" ORDER BY k.Referans");
        k.SayimSql = QStringLiteral("SELECT COUNT(*) FROM ") + satirlar;
        k.Satir = [](int No, const KaynakKaydi& r) {
            StokHarBilgi h = stokHareketi(r, QStringLiteral("FK"));
            h.Stislem = 2;
            h.Sttur = 3;
            const QString adi = r.Metin("Musad");
            const QString soyadi = r.Metin("MusSoyad");
            // The customer goes into the description alone; Crsirano stays as StokharTemizle left
            // it, since these customers become instalment customers and not account cards.
            h.Staciklama =
                (adi.isEmpty() && soyadi.isEmpty() ? r.Metin("MusUnvan") : adi + u' ' + soyadi)
                    .left(40);
            const QStringList etiket{h.Staciklama};
            return alinan(No, std::move(h), etiket);
        };
        ekle(std::move(k));
        // Reads the customer table a second time, now for balances. A customer whose debit and
        // credit are equal is skipped, as is one with either amount NULL, because the comparison
        // is then not true.
        auto d = adim(Kaynak, AktarimAdimTuru::Fatura, "Devirler Alınıyor ...", "tbl_MusteriKart",
                      "Devirler Okunamadı !..", QStringLiteral("*"),
                      QStringLiteral("WHERE Silindi = 0 AND DevirBorc - DevirAlacak <> 0"),
                      QStringLiteral("Referans"));
        d.Satir = [](int No, const KaynakKaydi& r) {
            KaynakSozlesme z;
            SozlesmeKaydi& s = z.Kayit;
            SozlesmeTemizle(s);
            s.Musteri = r.Tam("Referans");
            s.MusteriAdi = ad(r.Metin("Ad"), r.Metin("SoyAd"), r.Metin("Unvan")).left(50);
            s.Tur = 2;
            s.Tarih = s.Takbastar = s.Pestarih = s.Testarih = r.Tarih("DevirTarihi");
            // Negative when the credit is larger: a debit of 100 and a credit of 250 give -150.
            s.Toplam = s.Tutar = r.Sayi("DevirBorc") - r.Sayi("DevirAlacak");
            s.Aciklama = QStringLiteral("Devir Bakiye");
            const QStringList etiket{ormo::shortDateText(s.Tarih)};
            return alinan(No, std::move(z), etiket);
        };
        ekle(std::move(d));
        // The lines of every sale, read before the sales (one statement at a time: a SQL
        // Server connection runs no second one while the first still reads).
        auto hatlar = std::make_shared<QHash<int, std::vector<SozsatirKaydi>>>();
        SorguAdimiTanimi z{AktarimAdimTuru::Fatura, QStringLiteral("Satışlar Alınıyor ..."),
                           QStringLiteral("tbl_SatisBaslik"),
                           QStringLiteral("Satış Dosyası Açılamadı !..")};
        const QString satislar = QStringLiteral("%1 b INNER JOIN %2 m ON b.Musteri_Referans = "
                                                "m.Referans WHERE b.Silindi = 0")
                                     .arg(Kaynak.Ad(z.Tablo), musteri);
        z.Sql = QStringLiteral("SELECT b.*, m.Ad AS MusAd, m.SoyAd AS MusSoyad, m.Unvan AS "
                               "MusUnvan FROM ") +
                satislar + QStringLiteral(" ORDER BY b.Referans");
        z.SayimSql = QStringLiteral("SELECT COUNT(*) FROM ") + satislar;
        // Clearing first keeps a repeated run from adding every line twice. The result of the read
        // is passed on as the result of the preparation.
        z.Hazirla = [&Kaynak, hatlar] {
            hatlar->clear();
            return Kaynak.Oku(
                QStringLiteral("SELECT Baslik_Referans, Stok_Referans, Miktar, Fiyat, Tutar FROM "
                               "%1 WHERE Silindi = 0 ORDER BY Baslik_Referans, Referans")
                    .arg(Kaynak.Ad(QStringLiteral("tbl_SatisKalem"))),
                {}, [&](const QSqlRecord& r) {
                    const KaynakKaydi kayit(r);
                    SozsatirKaydi s;
                    SozsatirTemizle(s);
                    s.Stsirano = kayit.Tam("Stok_Referans");
                    s.Miktar = kayit.Sayi("Miktar");
                    s.Fiyat = kayit.Sayi("Fiyat");
                    s.Aratutar = s.Tutar = kayit.Sayi("Tutar");
                    (*hatlar)[kayit.Tam("Baslik_Referans")].push_back(s);
                });
        };
        z.Satir = [hatlar, kasa = Secim.Kasa](int No, const KaynakKaydi& r) {
            KaynakSozlesme sozlesme;
            SozlesmeKaydi& s = sozlesme.Kayit;
            SozlesmeTemizle(s);
            // The instalments of this sale carry the same number negated as their Sozlesme, so
            // this is what links them to the contract.
            sozlesme.KaynakSatis = r.Tam("Referans");
            // A sale without lines gets an empty vector, as value() adds nothing to the hash.
            sozlesme.Satirlar = hatlar->value(sozlesme.KaynakSatis);
            s.Musteri = r.Tam("Musteri_Referans");
            s.MusteriAdi = ad(r.Metin("MusAd"), r.Metin("MusSoyad"), r.Metin("MusUnvan")).left(50);
            s.Tur = 4;
            s.Tarih = s.Takbastar = s.Pestarih = s.Testarih = r.Tarih("Tarih");
            s.Toplam = s.Tutar = r.Sayi("GenelToplam");
            s.Aciklama =
                QString(r.Metin("Fisno") + QStringLiteral(" Nolu Fatura, Aktarım")).left(50);
            s.Pesmiktar = r.Sayi("Pesinat");
            // The cash box is named only when there is a down payment to book; otherwise it stays
            // 0.
            s.Kasasira = s.Pesmiktar != 0 ? kasa : 0;
            KaynakSatiri satir = alinan(No, KaynakSozlesme(), {ormo::shortDateText(s.Tarih)});
            // A missing cash box stops only the sales that need one: with kasa 0, a sale with a
            // down payment of 200 gets the error and one without a down payment passes.
            if (s.Pesmiktar != 0 && kasa == 0)
                satir.Hata = QStringLiteral("Peşinatın yazılacağı kasa seçilmemiş (Parametreler, "
                                            "Varsayılan Kasa) !..");
            satir.Kayit = std::move(sozlesme);
            return satir;
        };
        ekle(std::move(z));
    }
    if (Secim.Cek) {
        auto t = adim(Kaynak, AktarimAdimTuru::Cek, "Çekler Alınıyor ...", "tbl_Ceksenet",
                      "Çek Dosyası Açılamadı !..", QStringLiteral("*"), silinmemis,
                      QStringLiteral("Referans"));
        t.Satir = [](int No, const KaynakKaydi& r) {
            CekKaydi c;
            CekTemizle(c);
            c.Csirano = r.Tam("Referans");
            c.Ccrsirano = r.Tam("Musteri_Referans");
            c.Calvertar = r.Tarih("TanzimTarihi");
            c.Cvade = r.Tarih("VadeTarihi");
            c.Ccekno = r.Metin("Cekno", 20);
            c.Chesapno = r.Metin("Hesapno", 20);
            c.CBanka = r.Metin("Banka", 15);
            c.Csube = r.Metin("Sube", 20);
            c.Ctutar = r.Sayi("Tutar");
            // For a customer's cheque the state counts from 0 where Fet's position counts from 1,
            // so position 1 becomes state 0. Other cheques keep the type and state set by
            // CekTemizle, and their reference stays as the account.
            if (r.Tam("MusteriSatici") == 1) {
                c.Ctur = 3;
                c.Cdurum = r.Tam("Sonpozisyon") - 1;
                // A customer's reference names an instalment customer, never a card of ours.
                c.Ccrsirano = 0;
            }
            const QStringList etiket{ormo::shortDateText(c.Cvade)};
            return alinan(No, std::move(c), etiket);
        };
        ekle(std::move(t));
    }
    return adimlar;
}
