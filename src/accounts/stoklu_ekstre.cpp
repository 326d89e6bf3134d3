#include "accounts/stoklu_ekstre.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "shell/util/numbers_text_dates.h"

using ormo::db::Connection;
using ormo::db::Query;

namespace {

const QString kTablo = QStringLiteral("Dcariekst");
const QString kSutunlar = QStringLiteral(
    " (Siralama, Tarih, Vade, Fisno, Fistip, Stokkod, Stokadi, DovKur, DovGiren, DovCikan, "
    "DovFiyat, Fiyat, BrutMiktar, FireMiktar, Miktar, Kdv, Iskonto, Tutar, Giren, Cikan, "
    "Aciklama) ");

// The foreign-currency amount on its side, then the amount and the amount on its side:
// "DovGiren, DovCikan" and "Tutar, Giren, Cikan".
QStringList taraflar(bool Alacak, const QString& dov, const QString& tutar) {
    const QString sifir = QStringLiteral("0");
    return {(Alacak ? dov : sifir) + QStringLiteral(", ") + (Alacak ? sifir : dov),
            tutar + QStringLiteral(", ") + (Alacak ? tutar : sifir) + QStringLiteral(", ") +
                (Alacak ? sifir : tutar)};
}

// The movements outside the invoice postings, one side at a time.
QString hareketler(bool Alacak) {
    const QStringList t = taraflar(Alacak, QStringLiteral("COALESCE(Carihar.Dovtutar, 0)"),
                                   QStringLiteral("COALESCE(Carihar.Miktar, 0)"));
    return QStringLiteral("SELECT %1, Carihar.Tarih, Carihar.Valor, Carihar.Carifisno, "
                          "SUBSTR(Chartip.Tipprompt, 1, 15), '', '', COALESCE(Carihar.Dovkur, 0), "
                          "%2, 0, 0, 0, 0, 0, 0, 0, %3, Carihar.Aciklama FROM Carihar "
                          "LEFT JOIN Chartip ON Carihar.Tur = Chartip.Carhartip WHERE "
                          "Carihar.Crsirano = :Crsirano AND Carihar.Tarih >= :Bastar AND "
                          "Carihar.Tarih < :Bitis AND ")
               .arg(Alacak ? QStringLiteral("11") : QStringLiteral("12"), t[0], t[1]) +
           (Alacak ? QStringLiteral("Carihar.Islem = 1 AND Carihar.Tur <> 13 AND NOT "
                                    "(Carihar.Tur = 38 AND COALESCE(Carihar.Ozelkod, '') = "
                                    "'Fason')")
                   : QStringLiteral("Carihar.Islem = 2 AND Carihar.Tur <> 14 AND Carihar.Tur <> "
                                    "16"));
}

// Stock lines of one side; `kaynak` names Stokhar and its conditions.
QString stokSatirlari(bool Alacak, const QString& kaynak) {
    const QStringList t = taraflar(
        Alacak, QStringLiteral("COALESCE(Stokhar.Stdovfiy, 0) * COALESCE(Stokhar.Stasilmik, 0)"),
        QStringLiteral("COALESCE(Stokhar.Stasilmik, 0) * COALESCE(Stokhar.Stfiyat, 0)"));
    return QStringLiteral("SELECT %1, Stokhar.Sttarih, NULL, Stokhar.Stfisno, "
                          "SUBSTR(Shartip.Tipprompt, 1, 15), Stokkart.Stokkod, Stokkart.Stokadi, "
                          "COALESCE(Stokhar.Stdovkur, 0), %2, COALESCE(Stokhar.Stdovfiy, 0), "
                          "COALESCE(Stokhar.Stfiyat, 0), COALESCE(Stokhar.Brutmiktar, 0), "
                          "COALESCE(Stokhar.Firemiktar, 0), COALESCE(Stokhar.Stasilmik, 0), 0, 0, "
                          "%3, Stokhar.Staciklama ")
               .arg(Alacak ? QStringLiteral("5") : QStringLiteral("6"), t[0], t[1]) +
           kaynak;
}

QString faturaSatirlari(bool Alacak) {
    return stokSatirlari(
        Alacak,
        QStringLiteral("FROM Stokhar LEFT JOIN Shartip ON Stokhar.Sttur = Shartip.Sthartip LEFT "
                       "JOIN Stokkart ON Stokhar.Stsirano = Stokkart.Stsirano WHERE "
                       "Stokhar.Sttarih >= :Bastar AND Stokhar.Sttarih < :Bitis AND "
                       "Stokhar.Crsirano = :Crsirano AND ") +
            (Alacak ? QStringLiteral("Stokhar.Stislem = 1 AND Stokhar.Sttur = 13")
                    : QStringLiteral("Stokhar.Stislem = 2 AND (Stokhar.Sttur = 14 OR "
                                     "Stokhar.Sttur = 16)")));
}

// Lines of the account's invoiced delivery notes, reached from the notes by their indexes.
QString irsaliyeSatirlari(bool Alacak) {
    return stokSatirlari(
        Alacak,
        QStringLiteral("FROM Irsaliye INNER JOIN Irssatir ON Irssatir.Irsaliyeno = "
                       "Irsaliye.Sirano INNER JOIN Stokhar ON Stokhar.Stharkod = "
                       "Irssatir.Irssthar LEFT JOIN Shartip ON Stokhar.Sttur = Shartip.Sthartip "
                       "LEFT JOIN Stokkart ON Stokhar.Stsirano = Stokkart.Stsirano WHERE "
                       "Irsaliye.Crsirano = :Crsirano AND COALESCE(Irsaliye.Ifatno, 0) <> 0 AND "
                       "Stokhar.Crsirano = :Crsirano AND Stokhar.Sttarih >= :Bastar AND "
                       "Stokhar.Sttarih < :Bitis AND ") +
            (Alacak ? QStringLiteral("Stokhar.Stislem = 1 AND Stokhar.Sttur = 30")
                    : QStringLiteral("Stokhar.Stislem = 2 AND Stokhar.Sttur = 31")));
}

// Contract-manufacturing rows of the account's invoices; their description carries the start
// date as text, written here rather than in each engine's date functions. They are few.
void fasonSatirlari(Connection& c, const QString& hedef, const QVariantMap& p) {
    Query q(c, QStringLiteral("SELECT Fatura.Ftarih, Fasonfatfis.* FROM Fasonfatfis INNER JOIN "
                              "Fatura ON Fasonfatfis.Fasonfatno = Fatura.Sirano WHERE "
                              "Fatura.Crsirano = :Crsirano AND Fatura.Ftarih >= :Bastar AND "
                              "Fatura.Ftarih < :Bitis ORDER BY Fasonfatfis.BasTarih, "
                              "Fasonfatfis.Fisno"));
    for (auto it = p.begin(); it != p.end(); ++it)
        q.bind(it.key(), it.value());
    Query ekle(c, hedef + QStringLiteral("VALUES (7, :Tarih, NULL, :Fisno, 'Fason', :Kod, :Ad, 0, "
                                         "0, 0, 0, :Fiyat, 0, 0, :Miktar, 0, 0, :Tutar, :Tutar2, "
                                         "0, :Aciklama)"));
    for (q.open(); !q.eof(); q.next()) {
        const QString kod = q.asText(QStringLiteral("ModelKod"));
        const QString bas =
            q.asDate(QStringLiteral("BasTarih")).toString(QStringLiteral("dd.MM.yyyy"));
        ekle.bind(QStringLiteral("Tarih"), q.asSerial(QStringLiteral("Ftarih")))
            .bind(QStringLiteral("Fisno"), q.asText(QStringLiteral("Fisno")).left(10))
            .bind(QStringLiteral("Kod"), kod.left(20))
            .bind(QStringLiteral("Ad"), q.asText(QStringLiteral("Modeladi")).left(50))
            .bind(QStringLiteral("Fiyat"), q.asDouble(QStringLiteral("Fiyat")))
            .bind(QStringLiteral("Miktar"), q.asDouble(QStringLiteral("Miktar")))
            .bind(QStringLiteral("Tutar"), q.asDouble(QStringLiteral("Tutar")))
            .bind(QStringLiteral("Tutar2"), q.asDouble(QStringLiteral("Tutar")))
            .bind(QStringLiteral("Aciklama"),
                  QString(kod + QStringLiteral(" - (") + bas + QStringLiteral(")")).left(50));
        ekle.execSql();
    }
}

double toplam(Connection& c, int Crsirano, int Islem, double Bastar) {
    return c
        .scalar(QStringLiteral("SELECT COALESCE(SUM(Miktar), 0) FROM Carihar WHERE Crsirano = "
                               ":Crsirano AND Islem = :Islem AND Tarih < :Bastar"),
                {{QStringLiteral("Crsirano"), Crsirano},
                 {QStringLiteral("Islem"), Islem},
                 {QStringLiteral("Bastar"), Bastar}})
        .toDouble();
}

} // namespace

void StokluEkstreDoldur(Connection& Baglanti, int Crsirano, const QDate& Bastar,
                        const QDate& Bittar) {
    const QString hedef = QStringLiteral("INSERT INTO ") + Baglanti.work(kTablo) + kSutunlar;
    const double bas = ormo::db::toSerial(Bastar);
    const QVariantMap p{{QStringLiteral("Crsirano"), Crsirano},
                        {QStringLiteral("Bastar"), bas},
                        {QStringLiteral("Bitis"), ormo::db::toSerial(Bittar.addDays(1))}};
    ormo::db::Transaction t(Baglanti);
    Baglanti.exec(QStringLiteral("DELETE FROM ") + Baglanti.work(kTablo));
    const double devir =
        Yuvarla(2, toplam(Baglanti, Crsirano, 1, bas) - toplam(Baglanti, Crsirano, 2, bas));
    if (devir != 0)
        Baglanti.exec(hedef + QStringLiteral("VALUES (1, :Tarih, NULL, '', 'Devir', '', '', 0, 0, "
                                             "0, 0, 0, 0, 0, 0, 0, 0, :Tutar, :Giren, :Cikan, "
                                             "'Devir')"),
                      {{QStringLiteral("Tarih"), bas},
                       {QStringLiteral("Tutar"), devir > 0 ? devir : -devir},
                       {QStringLiteral("Giren"), devir > 0 ? devir : 0.0},
                       {QStringLiteral("Cikan"), devir < 0 ? -devir : 0.0}});
    for (const QString& secim :
         {hareketler(true), hareketler(false), faturaSatirlari(true), irsaliyeSatirlari(true),
          faturaSatirlari(false), irsaliyeSatirlari(false)})
        Baglanti.exec(hedef + secim, p);
    if (Baglanti.tableExists(QStringLiteral("Fasonfatfis")))
        fasonSatirlari(Baglanti, hedef, p);
    t.commit();
}

const QStringList& StokluEkstreAlanlari() {
    static const QStringList alanlar{
        QStringLiteral("Tarih"),    QStringLiteral("Fisno"),      QStringLiteral("Fistip"),
        QStringLiteral("Stokadi"),  QStringLiteral("Fiyat"),      QStringLiteral("Miktar"),
        QStringLiteral("Giren"),    QStringLiteral("Cikan"),      QStringLiteral("Aciklama"),
        QStringLiteral("Siralama"), QStringLiteral("Vade"),       QStringLiteral("Stokkod"),
        QStringLiteral("DovKur"),   QStringLiteral("DovGiren"),   QStringLiteral("DovCikan"),
        QStringLiteral("DovFiyat"), QStringLiteral("BrutMiktar"), QStringLiteral("FireMiktar"),
        QStringLiteral("Tutar")};
    return alanlar;
}

QString StokluEkstreSirasi() {
    return QStringLiteral("ORDER BY Tarih, Siralama, Fisno, Sirano");
}

void StokluEkstreBakiyesi(StokluEkstreToplamlari& t) {
    t.Bakiye = 0;
    t.BakiyeAck = QStringLiteral("(Bakiye Yok)");
    const double giren = Yuvarla(2, t.Giren), cikan = Yuvarla(2, t.Cikan);
    if (giren > cikan) {
        t.Bakiye = giren - cikan;
        t.BakiyeAck = QStringLiteral("(Cari Hesap Bizden Alacaklı)");
    } else if (cikan > giren) {
        t.Bakiye = cikan - giren;
        t.BakiyeAck = QStringLiteral("(Cari Hesap Bize Borçlu)");
    }
}

void FasonfatfisTablosuTanimla(ormo::db::Schema& schema) {
    schema.table(QStringLiteral("Fasonfatfis"))
        .integer(QStringLiteral("Fasonfatno"))
        .text(QStringLiteral("Fisno"), 10)
        .text(QStringLiteral("ModelKod"), 20)
        .text(QStringLiteral("Modeladi"), 50)
        .date(QStringLiteral("BasTarih"))
        .real(QStringLiteral("Fiyat"))
        .real(QStringLiteral("Miktar"))
        .real(QStringLiteral("Tutar"))
        .index(QStringLiteral("Fasonfatno"), {QStringLiteral("Fasonfatno")});
}
