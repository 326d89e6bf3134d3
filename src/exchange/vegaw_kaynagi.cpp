/*
 * Reads the tables of a Vega database through an open source connection and turns them into
 * account cards, account movements, stock cards and stock movements. VegawFirmalari and
 * VegawDonemleri list the firms and periods to choose from, and VegawAdimlari then builds a step
 * for each chosen kind, with table names from VegawTabloAdi. A card row gives one record through
 * SorguAdimi. A movement row goes through VegawHareketAdimi and ikiYan, which can split it in two.
 * The steps hold references to the connections, which must outlive them.
 */
#include "exchange/vegaw_kaynagi.h"

#include "exchange/aktarim_yazici.h"
#include "exchange/veritabani_kaynagi.h"
#include "platform/db/kaynak_baglantisi.h"
#include "shell/util/numbers_text_dates.h"

namespace {

using ormo::db::KaynakBaglantisi;

// A Vega row with both sides set is two movements, one per side, each marked with its side;
// a row with neither is none.
template <typename Kayit, typename Doldur>
void ikiYan(KaynakSatiri& s, double Giren, double Cikan, const QString& Isaret, Doldur doldur,
            const std::function<void(KaynakSatiri&)>& Al) {
    // Stays true until a side has been handed on. For Giren 100 and Cikan 40 two rows go out, with
    // keys ending in G and C; for 0 and 40 only the second does. A negative amount is not zero and
    // is handed on too.
    bool ilk = true;
    for (const auto& [miktar, yan] : {std::pair{Giren, 1}, std::pair{Cikan, 2}}) {
        if (miktar == 0)
            continue;
        // Each side gets its own copy of the row, so both records keep the source row's number.
        KaynakSatiri y = s;
        Kayit k;
        doldur(k, miktar, yan);
        // Set after doldur, which starts by resetting the record and could clear a key given
        // earlier. The side letter keeps the two keys of one source row apart.
        k.Keyvalue = Isaret + (yan == 1 ? u'G' : u'C');
        y.Kayit = std::move(k);
        y.Alinir = true;
        // The labels go out once for a source row, with its first record.
        if (!ilk)
            y.Etiketler.clear();
        ilk = false;
        Al(y);
    }
    if (ilk)
        Al(s); // nothing to write: counted as read
}

// A movement step of Vega: each source row gives up to two records.
class VegawHareketAdimi : public AktarimAdimi {
public:
    using Cevir = std::function<void(int No, const KaynakKaydi&, const SatirAlici&)>;
    // Keeps a reference to Kaynak but its own copies of the texts and of the row converter.
    VegawHareketAdimi(KaynakBaglantisi& Kaynak, AktarimAdimTuru Tur, QString Baslik, QString Tablo,
                      QString Acilamadi, Cevir Satir)
        : kaynak_(Kaynak), tur_(Tur), baslik_(std::move(Baslik)), tablo_(std::move(Tablo)),
          acilamadi_(std::move(Acilamadi)), satir_(std::move(Satir)) {}
    AktarimAdimTuru Tur() const override { return tur_; }
    QString Baslik() const override { return baslik_; }
    QString Dosya() const override { return tablo_; }
    QString AcilamadiMesaji() const override { return acilamadi_; }
    // Gives -1 when the count cannot be read, which keeps that case apart from an empty table with
    // 0.
    qint64 KayitSayisi() const override {
        const QVariant n = kaynak_.Deger(KaynakSayimi(kaynak_, tablo_));
        return n.isValid() ? n.toLongLong() : -1;
    }
    bool Oku(const std::function<void(KaynakSatiri&)>& Al) override {
        // Numbers source rows from 1, not records: a row that splits in two uses one number. The
        // result is false when the connection is not open, and no query is tried then.
        int no = 0;
        return kaynak_.Acik() &&
               kaynak_.Oku(QStringLiteral("SELECT * FROM ") + kaynak_.Ad(tablo_), {},
                           [&](const QSqlRecord& r) { satir_(++no, KaynakKaydi(r), Al); });
    }

private:
    KaynakBaglantisi& kaynak_;
    AktarimAdimTuru tur_;
    QString baslik_, tablo_, acilamadi_;
    Cevir satir_;
};

} // namespace

QString VegawTabloAdi(int Firma, int Donem, const QString& Ad) {
    // A negative Donem leaves the period out, as for tables that belong to the firm as a whole.
    // Firm 1 with -1 and "TBLCARI" gives "F0001TBLCARI"; with period 2 and "TBLCARIHAREKETLERI" it
    // gives "F0001D0002TBLCARIHAREKETLERI".
    QString t = u'F' + SifirDoldur(Firma, 4);
    if (Donem >= 0)
        t += u'D' + SifirDoldur(Donem, 4);
    return t + Ad;
}

bool VegawFirmalari(KaynakBaglantisi& Kaynak, QStringList& Ogeler) {
    // Cleared before reading, so a failed query does not leave the firms of an earlier one in the
    // list.
    Ogeler.clear();
    return Kaynak.Oku(QStringLiteral("SELECT IND, KOD FROM %1 ORDER BY IND")
                          .arg(Kaynak.Ad(QStringLiteral("TBLFIRMA"))),
                      {}, [&](const QSqlRecord& r) {
                          const KaynakKaydi k(r);
                          // The number in brackets is the firm's key and the rest its code, as in
                          // "(1)-ABC". The text goes in last, so a percent sign in it is not taken
                          // for a placeholder.
                          Ogeler << QStringLiteral("(%1)-%2").arg(k.Tam("IND")).arg(k.Metin("KOD"));
                      });
}

QStringList VegawDonemleri(KaynakBaglantisi& Kaynak, int Firma) {
    QStringList ogeler;
    // The result of the read is not passed on: a failed query and a firm without periods both give
    // an empty list.
    Kaynak.Oku(QStringLiteral("SELECT IND, DONEM FROM %1 WHERE FIND = ?")
                   .arg(Kaynak.Ad(QStringLiteral("TBLDONEM"))),
               {Firma}, [&](const QSqlRecord& r) {
                   const KaynakKaydi k(r);
                   ogeler << QStringLiteral("(%1)-%2").arg(k.Tam("IND")).arg(k.Metin("DONEM"));
               });
    return ogeler;
}

void VegawAdresleri(const QString& Adres, QString& Adres1, QString& Adres2, QString& Adres3) {
    // Each part is 30 characters wide and starts 31 after the one before, so positions 30 and 61,
    // counted from 0, go into no part, nor does anything from 92 on. A short address leaves the
    // later parts empty.
    Adres1 = Adres.mid(0, 30);
    Adres2 = Adres.mid(31, 30);
    Adres3 = Adres.mid(62, 30);
}

std::vector<std::unique_ptr<AktarimAdimi>>
VegawAdimlari(KaynakBaglantisi& Kaynak, ormo::db::Connection& Sirket, const VegawSecimi& Secim) {
    std::vector<std::unique_ptr<AktarimAdimi>> adimlar;
    // Cards are kept by firm and movements by firm and period, hence the two name makers. They
    // refer to Secim and are used only while the steps are being built; the steps themselves
    // receive finished names.
    const auto firma = [&](const char* Ad) {
        return VegawTabloAdi(Secim.Firma, -1, QString::fromLatin1(Ad));
    };
    const auto donem = [&](const char* Ad) {
        return VegawTabloAdi(Secim.Firma, Secim.Donem, QString::fromLatin1(Ad));
    };
    // Firm and period go into each movement's key, because IND is read from a table that exists
    // once for each period. Firm 1, period 2 and IND 57 give "VC0001000257" for an account
    // movement, before the side letter.
    const QString isaret = SifirDoldur(Secim.Firma, 4) + SifirDoldur(Secim.Donem, 4);
    if (Secim.CariKart) {
        const QString tablo = firma("TBLCARI");
        SorguAdimiTanimi t{AktarimAdimTuru::CariKart, QStringLiteral("Cari Kartlar Alınıyor ..."),
                           tablo, QStringLiteral("Cari Kart Dosyası Açılamadı !..")};
        t.Sql = QStringLiteral("SELECT * FROM ") + Kaynak.Ad(tablo);
        t.SayimSql = KaynakSayimi(Kaynak, tablo);
        // Sirket is held by reference and used when the rows are read, long after this function
        // has returned.
        t.Satir = [&Sirket, tablo](int No, const KaynakKaydi& r) {
            CariKart k;
            CariKartTemizle(k);
            // The source key is taken over as it is; the movements refer to it through FIRMANO.
            k.Crsirano = r.Tam("IND");
            k.Carikod = r.Metin("FIRMAKODU", 20);
            k.Unvan = r.Metin("FIRMAADI", 50);
            VegawAdresleri(r.Metin("ADRESFATURA"), k.Adres1, k.Adres2, k.Adres3);
            k.Telefon1 = r.Metin("TELEFON1", 15);
            k.Telefon2 = r.Metin("TELEFON2", 15);
            k.Faxno = r.Metin("FAKS", 15);
            k.Vergi_da = r.Metin("VERGIDAIRESI", 20);
            k.Vergi_no = r.Metin("VERGINO", 20);
            k.Yetkili = r.Metin("YETKILI", 30);
            return KaynakKartSatiri(Sirket, tablo, No, std::move(k));
        };
        adimlar.push_back(SorguAdimi(Kaynak, std::move(t)));
    }
    if (Secim.CariHareket)
        adimlar.push_back(std::make_unique<VegawHareketAdimi>(
            Kaynak, AktarimAdimTuru::CariHareket, QStringLiteral("Cari Hareketler Alınıyor ..."),
            donem("TBLCARIHAREKETLERI"), QStringLiteral("Cari Hareket Dosyası Açılamadı !.."),
            [isaret](int No, const KaynakKaydi& r, const SatirAlici& Al) {
                KaynakSatiri s;
                s.Satirno = No;
                // Read once for the row, as both sides share the date and the label.
                const QDate tarih = r.Tarih("TARIH");
                s.Etiketler = {r.Metin("EVRAKNO"), ormo::shortDateText(tarih)};
                // The credit side comes first as side 1 and the debit side as side 2. A row with
                // ALACAK 0 and BORC 250 gives one record with Islem 2, Tur 6 and a key ending in
                // C.
                ikiYan<CariHareket>(
                    s, r.Sayi("ALACAK"), r.Sayi("BORC"),
                    QStringLiteral("VC") + isaret + QString::number(r.Tam("IND")),
                    [&](CariHareket& h, double Miktar, int Yan) {
                        CariharTemizle(h);
                        h.Carifisno = r.Metin("EVRAKNO", 10);
                        h.Crsirano = r.Tam("FIRMANO");
                        h.Tarih = QDateTime(tarih, QTime(0, 0));
                        h.Miktar = Miktar;
                        h.Islem = Yan == 1 ? 1 : 2; // credit, debit
                        h.Tur = Yan == 1 ? 5 : 6;
                    },
                    Al);
            }));
    if (Secim.StokKart) {
        const QString tablo = firma("TBLSTOKLAR");
        SorguAdimiTanimi t{AktarimAdimTuru::StokKart, QStringLiteral("Stok Kartlar Alınıyor ..."),
                           tablo, QStringLiteral("Stok Kart Dosyası Açılamadı !..")};
        // The outer join keeps cards whose tax group is missing. The count below reads the card
        // table alone, which matches as long as IND is unique among the groups.
        t.Sql = QStringLiteral("SELECT %1.*, %2.KDV AS Kdvor FROM %1 LEFT OUTER JOIN %2 ON "
                               "%1.KDVGRUBU = %2.IND")
                    .arg(Kaynak.Ad(tablo), Kaynak.Ad(firma("TBLKDVGRUPLARI")));
        t.SayimSql = KaynakSayimi(Kaynak, tablo);
        t.Satir = [&Sirket, tablo](int No, const KaynakKaydi& r) {
            StokKartBilgi k;
            StokkartTemizle(k);
            k.Stsirano = r.Tam("IND");
            k.Stokkod = r.Metin("STOKKODU", 20);
            k.Stokadi = r.Metin("MALINCINSI", 50);
            // The purchase price fills both Fiyat1 and Fiyat4.
            k.Fiyat1 = k.Fiyat4 = r.Sayi("ALISFIYATI");
            // Kdvor is null when the join found no group; the card then keeps the value
            // StokkartTemizle gave it, instead of having the null read as a rate.
            if (!r.Kayit().isNull(QStringLiteral("Kdvor")))
                k.Kdvorani = KdvOraninGrubu(Sirket, r.Tam("Kdvor")).left(2);
            return KaynakKartSatiri(Sirket, tablo, No, std::move(k));
        };
        adimlar.push_back(SorguAdimi(Kaynak, std::move(t)));
    }
    if (Secim.StokHareket)
        adimlar.push_back(std::make_unique<VegawHareketAdimi>(
            Kaynak, AktarimAdimTuru::StokHareket, QStringLiteral("Stok Hareketler Alınıyor ..."),
            donem("TBLSTOKHAREKETLERI"), QStringLiteral("Stok Hareket Dosyası Açılamadı !.."),
            [isaret](int No, const KaynakKaydi& r, const SatirAlici& Al) {
                KaynakSatiri s;
                s.Satirno = No;
                const QDate tarih = r.Tarih("TARIH");
                s.Etiketler = {r.Metin("EVRAKNO"), ormo::shortDateText(tarih)};
                // GIREN is side 1 and CIKAN side 2, and the side number itself becomes Stislem and
                // Sttur. A row with GIREN 5 and CIKAN 0 gives one record with quantity 5 and both
                // fields 1. The "VS" prefix keeps these keys apart from those of account movements
                // with the same IND.
                ikiYan<StokHarBilgi>(
                    s, r.Sayi("GIREN"), r.Sayi("CIKAN"),
                    QStringLiteral("VS") + isaret + QString::number(r.Tam("IND")),
                    [&](StokHarBilgi& h, double Miktar, int Yan) {
                        StokharTemizle(h);
                        h.Stfisno = r.Metin("EVRAKNO", 10);
                        h.Stsirano = r.Tam("STOKNO");
                        h.Crsirano = r.Tam("FIRMANO");
                        h.Sttarih = tarih;
                        h.Stfiyat = r.Sayi("BIRIMFIYAT");
                        h.Stkdvor = r.Tam("KDV");
                        h.Stadet = h.Stasilmik = Miktar;
                        h.Stislem = h.Sttur = Yan;
                    },
                    Al);
            }));
    return adimlar;
}
