/*
 * Stores and reads cash counts by denomination and works out their value. The list of
 * denominations drives everything: its order gives the meaning of each position in Adet, and its
 * column names build the table, the insert and the reads. Sums are made in whole kuruş and turned
 * into lira only at the end. A count is written once inside a save and read back by its key.
 */
#include "cashbank/para_hesabi.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "platform/db/table_def.h"

#include <QTime>

const std::array<ParaBirimi, kParaBirimiSayisi>& ParaBirimleri() {
    // A position here is the index used in Adet and passed as Birim, so the order must agree with
    // whoever fills the counts. The 1 TL note and coin share a value but keep separate columns. A
    // new denomination also needs kParaBirimiSayisi raised.
    static const std::array<ParaBirimi, kParaBirimiSayisi> b = {{
        {"Ikiyuz", "200 TL", 20000},
        {"Yuz", "100 TL", 10000},
        {"Elli", "50 TL", 5000},
        {"Yirmi", "20 TL", 2000},
        {"Onytl", "10 TL", 1000},
        {"Bes", "5 TL", 500},
        {"Bir", "1 TL", 100},
        {"Birmadeni", "1 TL (Madeni)", 100},
        {"Elliykr", "0,50 Kr", 50},
        {"Ybesykr", "0,25 Kr", 25},
        {"Onykr", "0,10 Kr", 10},
        {"Besykr", "0,05 Kr", 5},
        {"Birykr", "0,01 Kr", 1},
    }};
    return b;
}

double ParaSatiriDegeri(int Birim, int Adet) {
    // Birim must lie between 0 and 12, as the index is not checked. The count is widened before
    // the multiplication: 200,000 notes of 20,000 kuruş make 4,000,000,000, more than a 32-bit int
    // holds.
    return static_cast<double>(static_cast<qint64>(Adet) * ParaBirimleri()[Birim].Kurus) / 100.0;
}

double ParaHesabiToplami(const std::array<int, kParaBirimiSayisi>& Adet) {
    qint64 kurus = 0;
    for (int i = 0; i < kParaBirimiSayisi; ++i)
        kurus += static_cast<qint64>(Adet[i]) * ParaBirimleri()[i].Kurus;
    // Dividing once, after the sum, keeps rounding from piling up. Three 200 TL notes, one each of
    // 5 TL, 1 TL, 0,50 and 0,25, and three of 0,01 make 60678 kuruş, hence 606.78.
    return static_cast<double>(kurus) / 100.0;
}

void ParaHesabiTablosuTanimla(ormo::db::Schema& schema) {
    ormo::db::TableDef& t = schema.table(QStringLiteral("Parahesabi"))
                                .counter(QStringLiteral("Sirano"))
                                .date(QStringLiteral("Tarih"))
                                .text(QStringLiteral("Saat"), 5);
    // The count columns come from the denomination list, so the table cannot drift from the insert
    // and the read.
    for (const ParaBirimi& b : ParaBirimleri())
        t.integer(QString::fromLatin1(b.Alan));
    t.real(QStringLiteral("Toplam"))
        .text(QStringLiteral("Kurum"), 50)
        .text(QStringLiteral("Aciklama"), 50)
        .text(QStringLiteral("Teslimeden"), 50)
        .text(QStringLiteral("Teslimalan"), 50)
        .text(QStringLiteral("Acan"), 8)
        .date(QStringLiteral("Actarih"))
        .text(QStringLiteral("Acsaat"), 8)
        .text(QStringLiteral("Degistiren"), 8)
        .date(QStringLiteral("Degtarih"))
        .text(QStringLiteral("Degsaat"), 8)
        .index(QStringLiteral("Tarih"), {QStringLiteral("Tarih"), QStringLiteral("Sirano")});
}

int ParaHesabiEkle(ormo::db::Connection& Baglanti, const ParaHesabi& k, const QString& Kullanici) {
    // One list yields both the columns and the parameters, so they stay in step. Each name added
    // here needs a bind below.
    QStringList alanlar = {QStringLiteral("Tarih"), QStringLiteral("Saat")};
    for (const ParaBirimi& b : ParaBirimleri())
        alanlar << QString::fromLatin1(b.Alan);
    alanlar << QStringLiteral("Toplam") << QStringLiteral("Kurum") << QStringLiteral("Aciklama")
            << QStringLiteral("Teslimeden") << QStringLiteral("Teslimalan")
            << QStringLiteral("Acan") << QStringLiteral("Actarih") << QStringLiteral("Acsaat");
    // For the first two names alone this would give (Tarih, Saat) VALUES (:Tarih, :Saat).
    const QString sql = QStringLiteral("INSERT INTO Parahesabi (") +
                        alanlar.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (:") +
                        alanlar.join(QStringLiteral(", :")) + u')';
    return ormo::db::inSave(Baglanti, [&] {
        ormo::db::Query q(Baglanti, sql);
        q.bindDate(QStringLiteral("Tarih"), k.Tarih).bind(QStringLiteral("Saat"), k.Saat);
        for (int i = 0; i < kParaBirimiSayisi; ++i)
            q.bind(QString::fromLatin1(ParaBirimleri()[i].Alan), k.Adet[i]);
        // Toplam is stored as the caller gives it and is not added up again from Adet. The texts
        // are cut to the widths of their columns.
        q.bind(QStringLiteral("Toplam"), k.Toplam)
            .bind(QStringLiteral("Kurum"), k.Kurum.left(50))
            .bind(QStringLiteral("Aciklama"), k.Aciklama.left(50))
            .bind(QStringLiteral("Teslimeden"), k.Teslimeden.left(50))
            .bind(QStringLiteral("Teslimalan"), k.Teslimalan.left(50))
            .bind(QStringLiteral("Acan"), Kullanici.left(8))
            .bindDate(QStringLiteral("Actarih"), QDate::currentDate())
            .bind(QStringLiteral("Acsaat"), QTime::currentTime().toString(QStringLiteral("hh:mm")));
        q.execSql();
        // Taken from the query that ran the insert, while still inside the save.
        return q.lastInsertId().toInt();
    });
}

bool ParaHesabiOku(ormo::db::Connection& Baglanti, int Sirano, ParaHesabi& k) {
    ormo::db::Query q(Baglanti,
                      QStringLiteral("SELECT Parahesabi.* FROM Parahesabi WHERE Sirano = :Sirano"));
    q.bind(QStringLiteral("Sirano"), Sirano);
    q.open();
    // Leaves before the first assignment, so k keeps its former contents when the key is unknown.
    if (q.eof())
        return false;
    k.Sirano = q.asInt(QStringLiteral("Sirano"));
    k.Tarih = q.asDate(QStringLiteral("Tarih"));
    k.Saat = q.asText(QStringLiteral("Saat"), 5);
    // Reads by column name, so the order of columns in the table does not matter, only that of the
    // list.
    for (int i = 0; i < kParaBirimiSayisi; ++i)
        k.Adet[i] = q.asInt(QString::fromLatin1(ParaBirimleri()[i].Alan));
    k.Toplam = q.asDouble(QStringLiteral("Toplam"));
    k.Kurum = q.asText(QStringLiteral("Kurum"), 50);
    k.Aciklama = q.asText(QStringLiteral("Aciklama"), 50);
    k.Teslimeden = q.asText(QStringLiteral("Teslimeden"), 50);
    k.Teslimalan = q.asText(QStringLiteral("Teslimalan"), 50);
    return true;
}
