#include "accounts/windows/ekstre_rapor.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "platform/report/render.h"
#include "platform/report/report.h"
#include "platform/report_data/export.h"
#include "platform/report_data/report_error.h"
#include "reporting/rapor_katalogu.h"
#include "shell/core/process_values.h"
#include "shell/util/amounts_in_words.h"
#include "shell/util/numbers_text_dates.h"
#include "workdb/work_tables.h"

#include <QTime>
#include <cmath>

using ormo::db::Connection;
using ormo::db::Query;

namespace {

const QString kParametreler = QStringLiteral("RaporParams");

const ormo::db::TableDef& parametreTablosu() {
    static const ormo::db::Schema s = [] {
        ormo::db::Schema schema;
        CariCalismaTablolariTanimla(schema);
        return schema;
    }();
    return *s.find(kParametreler);
}

int genislik(const QString& sutun) {
    const ormo::db::ColumnDef* c = parametreTablosu().column(sutun);
    return c ? c->width : 0;
}

QString tabloAdi(const Connection& c, const QString& tablo) {
    return c.hasWork() ? c.work(tablo) : tablo;
}

// Amounts in words are written together; a text too long for its column is cut where a word
// begins, so no word is left half.
QString sozcukteKes(const QString& metin, int en) {
    if (en <= 0 || metin.size() <= en)
        return metin;
    int kes = en;
    while (kes > 0 && !metin[kes].isUpper())
        --kes;
    return metin.left(kes > 0 ? kes : en);
}

const QStringList kTarihSutunlari = {
    QStringLiteral("Tarih"), QStringLiteral("Vade"), QStringLiteral("RaporTarihi"),
    QStringLiteral("BaslangicTarihi"), QStringLiteral("BitisTarihi")};

ormo::report::DataSet okuVeriKumesi(Connection& c, const QString& sql) {
    Query q(c, sql);
    q.open();
    return ormo::report::DataSet::fromQuery(q, kTarihSutunlari);
}

} // namespace

void RaporParamsYaz(Query& Sorgu) {
    const QString tablo = tabloAdi(Sorgu.connection(), kParametreler);
    Sorgu.setSql(QStringLiteral("SELECT FirmaUnvani FROM ") + tablo);
    Sorgu.open();
    const bool bos = Sorgu.eof();
    Sorgu.close();
    const QStringList sutunlar = parametreTablosu().columnNames();
    QStringList parcalar;
    for (const QString& s : sutunlar)
        parcalar << (bos ? QString(u':' + s) : QString(s + QStringLiteral(" = :") + s));
    if (bos) {
        Sorgu.setSql(QStringLiteral("INSERT INTO ") + tablo + QStringLiteral(" (") +
                     sutunlar.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                     parcalar.join(QStringLiteral(", ")) + u')');
    } else {
        Sorgu.setSql(QStringLiteral("UPDATE ") + tablo + QStringLiteral(" SET ") +
                     parcalar.join(QStringLiteral(", ")));
    }
    for (const ormo::db::ColumnDef& c : parametreTablosu().columns) {
        if (c.type == ormo::db::ColumnType::Text)
            Sorgu.bind(c.name, QString());
        else
            Sorgu.bind(c.name, 0.0);
    }
    Sorgu.bind(QStringLiteral("FirmaUnvani"),
               SirketAdi.left(genislik(QStringLiteral("FirmaUnvani"))));
    Sorgu.bind(QStringLiteral("RaporTarihi"), ormo::db::toSerial(QDate::currentDate()));
    Sorgu.bind(QStringLiteral("RaporSaati"),
               QTime::currentTime().toString(QStringLiteral("hh:mm")));
}

EkstreBakiyesi EkstreBakiyesiHesapla(double Girtop, double Ciktop) {
    EkstreBakiyesi b;
    b.Girtop = Girtop;
    b.Ciktop = Ciktop;
    const double giren = Yuvarla(2, Girtop), cikan = Yuvarla(2, Ciktop);
    if (cikan < giren) {
        b.Bakflag = QStringLiteral("Alacak Bakiyesi vermektedir");
        b.Bakiye = Yuvarla(2, giren - cikan);
    } else if (cikan > giren) {
        b.Bakflag = QStringLiteral("Borç Bakiyesi vermektedir");
        b.Bakiye = Yuvarla(2, cikan - giren);
    } else {
        b.Bakflag = QStringLiteral("Bakiyesiz");
        b.Bakiyeyazi = QStringLiteral("Sıfır");
        return b;
    }
    b.Bakiyeyazi = YaziyaCevir(QString(), QString(), b.Bakiye);
    return b;
}

bool EkstreParametreleriYaz(Connection& Sirket, const EkstreCarisi& Cari, const QDate& Bastar,
                            const QDate& Bittar, EkstreBakiyesi& Bakiye) {
    Query q(Sirket, QStringLiteral("SELECT SUM(Giren) AS Girtop, SUM(Cikan) AS Ciktop FROM ") +
                        Sirket.work(QStringLiteral("Dcariekst")));
    q.open();
    Bakiye = EkstreBakiyesiHesapla(q.asDouble(QStringLiteral("Girtop")),
                                   q.asDouble(QStringLiteral("Ciktop")));
    q.close();
    try {
        Query p(Sirket);
        RaporParamsYaz(p);
        p.bind(QStringLiteral("CariKodBas"),
               Cari.Carikod.left(genislik(QStringLiteral("CariKodBas"))));
        p.bind(QStringLiteral("CariUnvanBas"),
               Cari.Unvan.left(genislik(QStringLiteral("CariUnvanBas"))));
        p.bind(QStringLiteral("BaslangicTarihi"), ormo::db::toSerial(Bastar));
        p.bind(QStringLiteral("BitisTarihi"), ormo::db::toSerial(Bittar));
        p.bind(QStringLiteral("Bakiye"), Bakiye.Bakiye);
        p.bind(QStringLiteral("Bakiyeyazi"),
               sozcukteKes(Bakiye.Bakiyeyazi, genislik(QStringLiteral("Bakiyeyazi"))));
        p.bind(QStringLiteral("Bakflag"), Bakiye.Bakflag);
        p.execSql();
    } catch (const ormo::db::DbError&) {
        return false;
    }
    return true;
}

ormo::report::DataSet EkstreSatirlari(Connection& Sirket) {
    return okuVeriKumesi(Sirket, EkstreSatirSorgusu(Sirket));
}

void EkstreRaporVerileri(ormo::report::Report& Rapor, Connection& Sirket,
                         const EkstreBakiyesi& Bakiye) {
    Rapor.setDataSet(QStringLiteral("Raporveritabani"), EkstreSatirlari(Sirket));
    Rapor.setDataSet(
        QStringLiteral("ParametreVeritabani"),
        okuVeriKumesi(Sirket, QStringLiteral("SELECT * FROM ") + Sirket.work(kParametreler)));
    Rapor.setVariable(QStringLiteral("BakiyeYazisi"), Bakiye.Bakiyeyazi);
}

std::vector<EkstreSablonu> EkstreSablonlari(Connection& Genel) {
    Query q(Genel, QStringLiteral("SELECT Raporadi, Rapacik FROM Rapor2 WHERE Doviz = 0 ORDER BY "
                                  "Sirano"));
    q.open();
    std::vector<EkstreSablonu> out;
    for (; !q.eof(); q.next())
        out.push_back({q.asText(QStringLiteral("Raporadi")), q.asText(QStringLiteral("Rapacik"))});
    return out;
}

QString EkstreSablonYolu(const QString& Raporadi) {
    return RaporDosyaYolu(Raporadi);
}

QString EkstreAktarimUzantisi(int Tur) {
    switch (Tur) {
    case 1:
        return ormo::report::extensionFor(ormo::report::ExportFormat::Xlsx);
    case 2:
        return QStringLiteral(".pdf");
    case 3:
        return ormo::report::extensionFor(ormo::report::ExportFormat::Html);
    case 4:
        return ormo::report::extensionFor(ormo::report::ExportFormat::Rtf);
    default:
        return {};
    }
}

QString EkstreAktarimDosyaAdi(const QString& Unvan, int Tur) {
    QString ad = ormo::report::sanitizedFileName(QStringLiteral("Ekstre_") + Unvan.left(20));
    return ad + EkstreAktarimUzantisi(Tur);
}

void EkstreDisaAktar(int Tur, const QString& Yol, const ormo::report::PreparedReport& Rapor,
                     const ormo::report::DataSet& Satirlar, const EkstreCarisi& Cari,
                     const QDate& Bastar, const QDate& Bittar) {
    if (Tur == 2) {
        ormo::report::writePdf(Rapor, Yol);
        return;
    }
    if (Tur != 1 && Tur != 3 && Tur != 4)
        throw ormo::report::ReportError(QStringLiteral("Tanımsız aktarım türü."));
    ormo::report::DataSet d(
        {QStringLiteral("Tarih"), QStringLiteral("Tip"), QStringLiteral("Evrak No"),
         QStringLiteral("Açıklama"), QStringLiteral("Vade"), QStringLiteral("Borç"),
         QStringLiteral("Alacak"), QStringLiteral("Bakiye"), QStringLiteral("B/A")});
    for (const char* tarih : {"Tarih", "Vade"})
        d.setKind(QString::fromLatin1(tarih), ormo::report::ColumnKind::Date);
    for (const char* sayi : {"Borç", "Alacak", "Bakiye"})
        d.setKind(QString::fromUtf8(sayi), ormo::report::ColumnKind::Number);
    double bakiye = 0;
    for (int r = 0; r < Satirlar.rowCount(); ++r) {
        const double giren = Satirlar.value(r, QStringLiteral("Giren")).toDouble();
        const double cikan = Satirlar.value(r, QStringLiteral("Cikan")).toDouble();
        bakiye = Yuvarla(2, bakiye + giren - cikan);
        d.addRow({Satirlar.rawValue(r, Satirlar.columnIndex(QStringLiteral("Tarih"))),
                  Satirlar.value(r, QStringLiteral("Fistip")),
                  Satirlar.value(r, QStringLiteral("Fisno")),
                  Satirlar.value(r, QStringLiteral("Aciklama")),
                  Satirlar.rawValue(r, Satirlar.columnIndex(QStringLiteral("Vade"))), cikan, giren,
                  std::abs(bakiye),
                  bakiye > 0   ? QStringLiteral("A")
                  : bakiye < 0 ? QStringLiteral("B")
                               : QString()});
    }
    ormo::report::ExportOptions o;
    o.title = QStringLiteral("Cari Hesap Ekstresi - %1 %2 (%3 - %4)")
                  .arg(Cari.Carikod, Cari.Unvan, ormo::shortDateText(Bastar),
                       ormo::shortDateText(Bittar));
    o.sheetName = QStringLiteral("Ekstre");
    const ormo::report::ExportFormat f = Tur == 1   ? ormo::report::ExportFormat::Xlsx
                                         : Tur == 3 ? ormo::report::ExportFormat::Html
                                                    : ormo::report::ExportFormat::Rtf;
    ormo::report::exportDataSet(d, f, Yol, o);
}
