/*
 * Turns open sales delivery notes into invoices, one per customer. Olustur lists the customers the
 * filter finds and calls CariFaturasi for each, which reads that customer's notes again, sums
 * their lines per stock card, runs the invoice arithmetic over the sums and hands header, lines
 * and note keys to FaturaKayitServisi. The filter is split in two: TopluIrsaliyeKosulu writes the
 * SQL condition and TopluIrsaliyeDegerleri supplies the values for its placeholders.
 */
#include "invoicing/fatura_toplu.h"

#include "invoicing/fatura_belge_no.h"
#include "invoicing/fatura_kaydet.h"
#include "invoicing/fatura_record.h"
#include "invoicing/fatura_tipleri.h"
#include "invoicing/fatura_toplam_baslik.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "platform/db/serial_date.h"
#include "shell/util/belge_onek_sayaci.h"
#include "shell/util/counters_keys_barcodes.h"
#include "stock/belge_hesap.h"

#include <QTime>
#include <vector>

namespace {

constexpr int kSatisIrsaliyesi = 2;
constexpr int kSatis = 2; // Calistipi of a sales type

// A left join keeps notes whose customer has no card; they drop out only when a customer group is
// asked for.
const QString kTopluKaynak =
    QStringLiteral(" FROM Irsaliye LEFT JOIN Carikart ON Carikart.Crsirano = Irsaliye.Crsirano");

void bagla(ormo::db::Query& q, const QVariantMap& Degerler) {
    for (auto it = Degerler.begin(); it != Degerler.end(); ++it)
        q.bind(it.key(), it.value());
}

// One card's summed lines of a customer's chosen notes.
struct KartToplami {
    int Stsirano = 0;
    int Irsaliye = 0; // a note of the card's lines: the line comes from the notes
    double Miktar = 0, Aratutar = 0, Isktop = 0, Kdvoran = 0;
};

} // namespace

// Each optional part is added under the same test that TopluIrsaliyeDegerleri uses for its value.
// A new filter field must be added to both, or a placeholder and its value no longer pair up. The
// text needs Irsaliye and Carikart in the FROM clause.
QString TopluIrsaliyeKosulu(ormo::db::Connection& Baglanti, const TopluFaturaFiltresi& Filtre) {
    QString k = QStringLiteral(" WHERE Irsaliye.Ifatno = 0 AND Irsaliye.Itur = :Itur");
    if (Filtre.Bastar.isValid())
        k += QStringLiteral(" AND Irsaliye.Itarih >= :Bastar");
    if (Filtre.Bittar.isValid())
        k += QStringLiteral(" AND Irsaliye.Itarih < :Bittar");
    if (!Filtre.Ozelkod.isEmpty())
        k += QStringLiteral(" AND Irsaliye.IOzelkod = :Ozelkod");
    // The number's first characters, as many as Onek has, are compared for equality, so a % or _
    // in the prefix is no wildcard.
    if (!Filtre.Onek.isEmpty())
        k += QStringLiteral(" AND ") +
             Baglanti.dialect().leftText(QStringLiteral("Irsaliye.Ibelgeno"),
                                         static_cast<int>(Filtre.Onek.size())) +
             QStringLiteral(" = :Onek");
    if (Filtre.Carigrup != 0)
        k += QStringLiteral(" AND Carikart.Carigrup = :Carigrup");
    return k;
}

QVariantMap TopluIrsaliyeDegerleri(const TopluFaturaFiltresi& Filtre) {
    QVariantMap d{{QStringLiteral("Itur"), kSatisIrsaliyesi}};
    if (Filtre.Bastar.isValid())
        d.insert(QStringLiteral("Bastar"), ormo::db::toSerial(Filtre.Bastar));
    // The day after the end date is bound and the condition uses "<", so the whole last day
    // counts: an end of 31 January binds 1 February, and a note of 31 January with a time of day
    // is still found.
    if (Filtre.Bittar.isValid())
        d.insert(QStringLiteral("Bittar"), ormo::db::toSerial(Filtre.Bittar.addDays(1)));
    if (!Filtre.Ozelkod.isEmpty())
        d.insert(QStringLiteral("Ozelkod"), Filtre.Ozelkod);
    if (!Filtre.Onek.isEmpty())
        d.insert(QStringLiteral("Onek"), Filtre.Onek);
    if (Filtre.Carigrup != 0)
        d.insert(QStringLiteral("Carigrup"), Filtre.Carigrup);
    return d;
}

QString TopluIrsaliyeSecimi() {
    return QStringLiteral("SELECT Irsaliye.*, Carikart.Carikod, Carikart.Unvan") + kTopluKaynak;
}

QString TopluCariToplamSecimi() {
    return QStringLiteral("SELECT Irsaliye.Crsirano, MIN(Carikart.Carikod) AS Carikod, "
                          "MIN(Carikart.Unvan) AS Unvan, SUM(Irsaliye.Iaratoplam) AS "
                          "TopAratoplam, SUM(Irsaliye.Ikdvtop) AS TopKdv, "
                          "SUM(Irsaliye.Iirsgisktop) AS TopIskonto, SUM(Irsaliye.Itutar) AS "
                          "TopTutar") +
           kTopluKaynak;
}

TopluFaturaServisi::TopluFaturaServisi(ormo::db::Connection& Baglanti)
    : baglanti_(Baglanti), kayit_(std::make_unique<FaturaKayitServisi>(Baglanti)) {}

// Defined here because the header only declares FaturaKayitServisi, and the unique_ptr needs the
// full type to delete it.
TopluFaturaServisi::~TopluFaturaServisi() = default;

// A type that is not in Fattip gives an invalid value and so false.
bool TopluFaturaServisi::SatisTipi(int Tur) {
    const QVariant c =
        baglanti_.scalar(QStringLiteral("SELECT Calistipi FROM Fattip WHERE Fattip = :Tur"),
                         {{QStringLiteral("Tur"), Tur}});
    return c.isValid() && c.toInt() == kSatis;
}

int TopluFaturaServisi::CariFaturasi(int Crsirano, const TopluFaturaFiltresi& Filtre,
                                     const TopluFaturaAyarlari& Ayarlar) {
    // On another user's lock inSave runs the whole lambda again, so the note list, the text, the
    // header and the lines are local to it and each attempt starts with empty ones.
    return ormo::db::inSave(baglanti_, [&] {
        ormo::db::Connection& c = baglanti_;
        const QString kosul =
            TopluIrsaliyeKosulu(c, Filtre) + QStringLiteral(" AND Irsaliye.Crsirano = :Cari");
        QVariantMap degerler = TopluIrsaliyeDegerleri(Filtre);
        degerler.insert(QStringLiteral("Cari"), Crsirano);

        // The notes, locked where the engine locks rows: a second run waits and finds them
        // invoiced.
        std::vector<int> notlar;
        // Text for the invoice's delivery-note row: a note A17 of 5 March 2024 adds "A17
        // 05.03.2024, ".
        QString metin;
        {
            ormo::db::Query q(c, QStringLiteral("SELECT Irsaliye.Sirano, Irsaliye.Ibelgeno, "
                                                "Irsaliye.Itarih") +
                                     kTopluKaynak + kosul +
                                     QStringLiteral(" ORDER BY Irsaliye.Itarih, Irsaliye.Sirano") +
                                     c.dialect().forUpdate());
            bagla(q, degerler);
            for (q.open(); !q.eof(); q.next()) {
                notlar.push_back(q.asInt(QStringLiteral("Sirano")));
                metin += q.asText(QStringLiteral("Ibelgeno")) + u' ' +
                         ormo::db::dateFromSerial(q.asDouble(QStringLiteral("Itarih")))
                             .toString(QStringLiteral("dd.MM.yyyy")) +
                         QStringLiteral(", ");
            }
        }
        // The customer was listed earlier, and its notes may have been invoiced since; 0 tells
        // Olustur that no invoice was made.
        if (notlar.empty())
            return 0;

        // One row per stock card, the largest total first, which also fixes the order of the
        // invoice lines. Lines without a card (IrsStsirano 0) are left out. Of the notes that hold
        // the card, the one with the lowest key stands for them all. The same condition and values
        // are used as for the note list, so the sums cover the notes read above.
        std::vector<KartToplami> kartlar;
        {
            ormo::db::Query q(
                c, QStringLiteral("SELECT Irssatir.IrsStsirano AS Stsirano, MIN(Irsaliye.Sirano) "
                                  "AS Irsaliye, SUM(Irssatir.IrsAsilmik) AS Miktar, "
                                  "SUM(Irssatir.IrsAratutar) AS Aratutar, SUM(Irssatir.Irsisktop) "
                                  "AS Isktop, MIN(Irssatir.IrsKdvoran) AS Kdvoran, "
                                  "SUM(Irssatir.IrsTutar) AS Tutar FROM Irssatir INNER JOIN "
                                  "Irsaliye ON Irsaliye.Sirano = Irssatir.Irsaliyeno LEFT JOIN "
                                  "Carikart ON Carikart.Crsirano = Irsaliye.Crsirano") +
                       kosul +
                       QStringLiteral(" AND Irssatir.IrsStsirano <> 0 GROUP BY "
                                      "Irssatir.IrsStsirano ORDER BY SUM(Irssatir.IrsTutar) DESC, "
                                      "Irssatir.IrsStsirano"));
            bagla(q, degerler);
            for (q.open(); !q.eof(); q.next())
                kartlar.push_back(
                    {q.asInt(QStringLiteral("Stsirano")), q.asInt(QStringLiteral("Irsaliye")),
                     q.asDouble(QStringLiteral("Miktar")), q.asDouble(QStringLiteral("Aratutar")),
                     q.asDouble(QStringLiteral("Isktop")), q.asDouble(QStringLiteral("Kdvoran"))});
        }

        // The header is cleared first, then takes the type's fields from FaturaTipYukle, and only
        // then the customer, dates and user; clearing later would wipe them.
        FaturaBilgi f;
        FaturaTemizle(f);
        {
            ormo::db::Query t(c, QStringLiteral("SELECT * FROM Fattip WHERE Fattip = :Tur"));
            t.bind(QStringLiteral("Tur"), Ayarlar.Tur);
            t.open();
            FaturaTipYukle(t, f);
        }
        f.Crsirano = Crsirano;
        // An empty QTime gives midnight, so both dates carry no time of day; the time is kept
        // apart in Fsaat.
        f.Ftarih = f.Fvade = QDateTime(Ayarlar.Tarih, QTime());
        f.Fsaat = Ayarlar.Saat.left(5);
        f.Acan = Ayarlar.Kullanici.left(8);
        f.Actarih = QDate::currentDate();
        f.Acsaat = QTime::currentTime().toString(QStringLiteral("hh:mm"));
        f.Keyvalue = KeyvalueUret();

        // The lines and totals by the invoice arithmetic over every line.
        FaturaToplamlari t;
        {
            ormo::db::Query q(c, QStringLiteral("SELECT Kdvorani FROM Kdvorans GROUP BY Kdvorani "
                                                "ORDER BY Kdvorani DESC"));
            q.open();
            // The five rate slots take the distinct VAT rates from the highest down, before
            // ToplamHesapla gets the totals. With rates 20, 10 and 1 the first three slots are
            // filled and the other two keep their initial value; a sixth rate would find no slot.
            std::array<double*, 5> dilim{&t.Fkdvor1, &t.Fkdvor2, &t.Fkdvor3, &t.Fkdvor4,
                                         &t.Fkdvor5};
            for (int i = 0; i < 5 && !q.eof(); ++i, q.next())
                *dilim[i] = q.asDouble(QStringLiteral("Kdvorani"));
        }
        const FaturaHesapAyarlari hesap;
        std::vector<FaturaSatiri> hesaplar;
        FaturaKayit k;
        k.KayitTipi = 1;
        // Every card is built twice: as a FaturaSatiri for the arithmetic and as a DfatsatirSatiri
        // for the save. The second copies the calculated fields, so it can be filled only after
        // SatirHesapla.
        for (const KartToplami& kt : kartlar) {
            FaturaSatiri s;
            // Lines are numbered from 1, since the size is read before the line is added.
            s.Sirano = static_cast<int>(hesaplar.size()) + 1;
            s.Dfmiktar = kt.Miktar;
            // The price is worked back from the sums: 10 pieces for 250 in all give 25, whatever
            // the prices on the single notes were. A quantity of 0, as when notes cancel out,
            // gives price 0 instead of a division by zero.
            s.Dffiyat = kt.Miktar != 0 ? kt.Aratutar / kt.Miktar : 0;
            s.Dfisktutar = kt.Isktop;
            s.Dfkdvoran = kt.Kdvoran;
            s.Dfbir2mik = s.Dfbir3mik = 1;
            // The summed discount is an amount, not a rate, so that field is named as the one to
            // calculate from; Dfiskoran is read back below.
            SatirHesapla(s, QStringLiteral("Dfisktutar"), hesap);
            hesaplar.push_back(s);

            DfatsatirSatiri d;
            d.Dfsatirno = s.Sirano;
            d.Dfstsirano = kt.Stsirano;
            d.Dfmiktar = s.Dfmiktar;
            d.Dfasilmik = kt.Miktar;
            d.Dffiyat = s.Dffiyat;
            d.Dfaratutar = s.Dfaratutar;
            d.Dfiskoran = s.Dfiskoran;
            d.Dfisktutar = s.Dfisktutar;
            d.Dfkdvoran = s.Dfkdvoran;
            d.Dfkdvtutar = s.Dfkdvtutar;
            d.Dftutar = s.Dftutar;
            // A note key here marks the line as coming from delivery notes.
            d.Dfirsno = kt.Irsaliye;
            k.Satirlar.push_back(d);
        }
        // The totals need every line calculated, and the header needs the totals, so both steps
        // come after the loop.
        ToplamHesapla(hesaplar, t, hesap);
        ToplamlariFaturayaYaz(t, f);

        // The table is looked for first, because a company database without Params2 would fail on
        // the query. Only the value 1 chooses the numbers with prefix "S"; anything else takes the
        // number by invoice type.
        const bool onekli = c.tableExists(QStringLiteral("Params2")) &&
                            c.scalar(QStringLiteral("SELECT Fatbelno FROM Params2")).toInt() == 1;
        f.Fbelgeno = onekli ? FaturaOnekliNoVer(c, QStringLiteral("S"), false).BelgeNo
                            : FaturaBelgeNoVer(c, QString(), Ayarlar.Tur);
        f.BelgenoOnerildi = true;

        k.SecilenIrsaliyeler = notlar;
        k.Irsaliyeno = metin;
        kayit_->FaturaKaydet(f, k);
        // The prefix counter moves on only after the save and within the same transaction, so a
        // failed save uses up no number. It is given the document number as f holds it after the
        // save.
        if (onekli)
            FaturaOnekSayaciIlerlet(c, QStringLiteral("S"), f.Fbelgeno);
        // The key is read from f after FaturaKaydet, as the cleared header had none before.
        return f.Sirano;
    });
}

int TopluFaturaServisi::Olustur(const TopluFaturaFiltresi& Filtre,
                                const TopluFaturaAyarlari& Ayarlar,
                                const std::function<void(int, int)>& Ilerleme) {
    // The customers are collected before the first invoice is written, because each invoice
    // changes the very notes this query selects.
    std::vector<int> cariler;
    {
        ormo::db::Query q(baglanti_, TopluCariToplamSecimi() +
                                         TopluIrsaliyeKosulu(baglanti_, Filtre) +
                                         QStringLiteral(" GROUP BY Irsaliye.Crsirano ORDER BY "
                                                        "MIN(Carikart.Unvan), Irsaliye.Crsirano"));
        bagla(q, TopluIrsaliyeDegerleri(Filtre));
        for (q.open(); !q.eof(); q.next())
            cariler.push_back(q.asInt(QStringLiteral("Crsirano")));
    }
    int adet = 0;
    const int toplam = static_cast<int>(cariler.size());
    for (int i = 0; i < toplam; ++i) {
        // A customer without notes left is not counted but still reported: with three customers,
        // the second already invoiced elsewhere, Ilerleme gets (1, 3), (2, 3) and (3, 3), and the
        // result is 2.
        if (CariFaturasi(cariler[i], Filtre, Ayarlar) != 0)
            ++adet;
        if (Ilerleme)
            Ilerleme(i + 1, toplam);
    }
    return adet;
}
