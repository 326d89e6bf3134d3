#include "accounts/carihar_record.h"

#include "accounts/change_log_row.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/posted_mark.h"
#include "platform/db/query.h"
#include "platform/db/record_table.h"
#include "platform/db/save_retry.h"
#include "shell/util/counters_keys_barcodes.h"

#include <QDate>

using ormo::db::Fields;
using H = CariHareket;

const Fields<H>& CariHareketAlanlari() {
    static const Fields<H> f = {
        {"Cariharkod", &H::Cariharkod},
        {"Carifisno", &H::Carifisno, 10},
        {"Crsirano", &H::Crsirano},
        {"Tarih", &H::Tarih},
        {"Saat", &H::Saat, 5},
        {"Miktar", &H::Miktar},
        {"Islem", &H::Islem},
        {"Tur", &H::Tur},
        {"Ozelkod", &H::Ozelkod, 10},
        {"Aciklama", &H::Aciklama, 50},
        {"Valor", &H::Valor},
        {"Karsievrak", &H::Karsievrak, 10},
        {"Karsievrno", &H::Karsievrno},
        {"Kasakod", &H::Kasakod, 10},
        {"Kasasira", &H::Kasasira},
        {"Kasaharno", &H::Kasaharno},
        {"Digerhesap", &H::Digerhesap, 15},
        {"Dovsira", &H::Dovsira},
        {"Dovkur", &H::Dovkur},
        {"Dovtutar", &H::Dovtutar},
        {"Kkbanka", &H::Kkbanka},
        {"Karsicrhesap", &H::Karsicrhesap},
        {"Persirano", &H::Persirano},
        {"Iskodu", &H::Iskodu},
        {"Muhasebe", &H::Muhasebe, 1},
        {"Khesmuhsno", &H::Khesmuhsno},
        {"Degis", &H::Degis},
        {"Keyvalue", &H::Keyvalue, 20},
        {"Ozelkod2", &H::Ozelkod2, 10},
        {"Hartip", &H::Hartip, 10},
        {"Fistip", &H::Fistip, 10},
        {"Acan", &H::Acan, 8},
        {"Actarih", &H::Actarih},
        {"Acsaat", &H::Acsaat, 5},
        {"Degistiren", &H::Degistiren, 8},
        {"Degtarih", &H::Degtarih},
        {"Degsaat", &H::Degsaat, 5},
    };
    return f;
}

namespace {

const Fields<CariharOkunan>& okunanAlanlar() {
    using O = CariharOkunan;
    static const Fields<O> f = {
        {"Crsirano", &O::Crsirano}, {"Islem", &O::Islem},
        {"Miktar", &O::Miktar},     {"Dovtutar", &O::Dovtutar},
        {"Kkbanka", &O::Kkbanka},   {"Kasasira", &O::Kasasira},
        {"Acan", &O::Acan, 8},      {"Actarih", &O::Actarih},
        {"Acsaat", &O::Acsaat, 5},  {"Degistiren", &O::Degistiren, 8},
        {"Degtarih", &O::Degtarih}, {"Degsaat", &O::Degsaat, 5},
    };
    return f;
}

// Every read of a movement also fills its read-back values.
void okunanlariOku(const ormo::db::Query& Sorgu, CariHareket& Kayit) {
    ormo::db::readFields(Sorgu, okunanAlanlar(), Kayit.Okunan);
}

const ormo::db::RecordTable<H>& tablo() {
    static const ormo::db::RecordTable<H> t({
        .table = QStringLiteral("Carihar"),
        .key = QStringLiteral("Cariharkod"),
        .fields = CariHareketAlanlari(),
        .uniqueKey = true,
        .onInsert = {{QStringLiteral("Durum"), QStringLiteral("1")}},
        .onUpdate = {{QStringLiteral("Durum"), QStringLiteral("2")}},
        .afterRead = okunanlariOku,
        .nextKey = YeniSiraNo,
    });
    return t;
}

} // namespace

void CariharTemizle(CariHareket& Kayit) {
    tablo().clear(Kayit);
    const QDateTime bugun(QDate::currentDate(), QTime(0, 0));
    Kayit.Tarih = bugun;
    Kayit.Valor = bugun;
    Kayit.Saat = SimdikiSaat();
}

void CariharOku(int Cariharkod, ormo::db::Query& Sorgu, CariHareket& Kayit) {
    tablo().read(Cariharkod, Sorgu, Kayit);
}

void CariharAlanlariOku(const ormo::db::Query& Sorgu, CariHareket& Kayit) {
    tablo().readRow(Sorgu, Kayit);
}

QString CariharEkleSql() {
    return tablo().insertSql();
}

QString CariharDuzeltSql() {
    return tablo().updateSql();
}

void CariBakiyeGuncelle(ormo::db::Query& Sorgu, int Crsirano, int Islem, double Miktar,
                        double Dovbak) {
    // A card written without totals holds NULL there; it counts as 0.
    Sorgu.setSql(Islem == 2
                     ? QStringLiteral("UPDATE Carikart SET Borc = COALESCE(Borc, 0) + "
                                      ":Miktar, Dovbakiye = COALESCE(Dovbakiye, 0) - :Dovbak")
                     : QStringLiteral("UPDATE Carikart SET Alacak = COALESCE(Alacak, 0) + "
                                      ":Miktar, Dovbakiye = COALESCE(Dovbakiye, 0) + "
                                      ":Dovbak"));
    Sorgu.add(QStringLiteral("WHERE Crsirano = :Crsirano"));
    Sorgu.bind(QStringLiteral("Miktar"), Miktar)
        .bind(QStringLiteral("Dovbak"), Dovbak)
        .bind(QStringLiteral("Crsirano"), Crsirano);
    Sorgu.execSql();
    Sorgu.close();
}

int CariharYeniSiraNo(ormo::db::Query& Sorgu) {
    return tablo().newKey(Sorgu);
}

void CariharYaz(ormo::db::Query& Deyim, ormo::db::Query& Sorgu, CariHareket& Girilen, int Mod,
                bool AnahtarAlindi) {
    ormo::db::Connection& c = Deyim.connection();
    ormo::db::saveOnCopy(c, Girilen, [&](CariHareket& Kayit) {
        const bool yeni = Mod == 1;
        // The stored values, read under the write lock: what is taken off the card is what it got.
        if (!yeni && !tablo().readLocked(Sorgu, Kayit.Cariharkod, okunanAlanlar(), Kayit.Okunan))
            throw ormo::db::DbError(QStringLiteral("Düzeltilecek cari hareket bulunamadı: ") +
                                    QString::number(Kayit.Cariharkod));
        if (yeni && !AnahtarAlindi)
            Kayit.Cariharkod = tablo().newKey(Sorgu);
        tablo().write(Deyim, Kayit);

        const CariharOkunan& o = Kayit.Okunan;
        if (yeni) {
            CariBakiyeGuncelle(Sorgu, Kayit.Crsirano, Kayit.Islem, Kayit.Miktar, Kayit.Dovtutar);
        } else if (o.Crsirano == Kayit.Crsirano && o.Islem == Kayit.Islem) {
            CariBakiyeGuncelle(Sorgu, Kayit.Crsirano, Kayit.Islem, Kayit.Miktar - o.Miktar,
                               Kayit.Dovtutar - o.Dovtutar);
        } else {
            // Another account or another side: the old amount leaves where it was booked.
            CariBakiyeGuncelle(Sorgu, o.Crsirano, o.Islem, -o.Miktar, -o.Dovtutar);
            CariBakiyeGuncelle(Sorgu, Kayit.Crsirano, Kayit.Islem, Kayit.Miktar, Kayit.Dovtutar);
        }
        if (!yeni && Kayit.Tur <= 10) {
            ormo::db::Query duzhekle(c, DuzharEkleSql());
            CariharDuzharYaz(duzhekle, Kayit, 1);
        }
    });
}

bool CariharSil(int Cariharkod, ormo::db::Query& Sorgu, CariHareket& Kayit) {
    ormo::db::Connection& c = Sorgu.connection();
    return ormo::db::inSave(c, [&] {
        if (!tablo().readLocked(Sorgu, Cariharkod, okunanAlanlar(), Kayit.Okunan)) {
            return false;
        }
        tablo().remove(Cariharkod, Sorgu);
        const CariharOkunan& o = Kayit.Okunan;
        CariBakiyeGuncelle(Sorgu, o.Crsirano, o.Islem, -o.Miktar, -o.Dovtutar);
        Kayit.Cariharkod = Cariharkod;
        ormo::db::Query duzhekle(c, DuzharEkleSql());
        CariharDuzharYaz(duzhekle, Kayit, 2);
        return true;
    });
}

const ormo::db::PostedMark& CariharMuhasebeIsareti() {
    static const ormo::db::PostedMark m{QStringLiteral("Carihar"), QStringLiteral("Cariharkod")};
    return m;
}

bool CariharMuhasebeIsaretle(ormo::db::Connection& Baglanti, int Cariharkod, int Muhfisno) {
    return ormo::db::markPosted(Baglanti, CariharMuhasebeIsareti(), Cariharkod, Muhfisno);
}

int CariharlarMuhasebeIsaretle(ormo::db::Connection& Baglanti, const QString& Kodlar,
                               const QVariantMap& p, int Muhfisno) {
    return ormo::db::markPostedAll(Baglanti, CariharMuhasebeIsareti(), Kodlar, p, Muhfisno);
}

void CariharDuzharYaz(ormo::db::Query& Duzhekle, const CariHareket& Kayit, int Islem) {
    const CariharOkunan& o = Kayit.Okunan;
    DuzharKayit d = DamgaliDegisiklikKaydi(BaglantiOturumu(Duzhekle.connection()), 1, Islem,
                                           QStringLiteral("CariHareket"), Kayit.Cariharkod, o);
    d.Orkultutar = o.Miktar;
    d.Sontutar = Kayit.Miktar;
    d.Oncari = o.Crsirano;
    d.Soncari = Kayit.Crsirano;
    d.Oldkasa = o.Kasasira;
    d.Sonkasa = Kayit.Kasasira;
    DuzharYaz(Duzhekle, d);
}

void CariharFiltreTemizle(CariharFiltre& Filtre) {
    Filtre = CariharFiltre{};
    Filtre.Secili.fill(1);
}

void CariharTablosuTanimla(ormo::db::Schema& schema) {
    ormo::db::TableDef& t = tablo()
                                .declare(schema)
                                .integer(QStringLiteral("Muhfisno"))
                                .integer(QStringLiteral("Durum"))
                                .index(QStringLiteral("Crsirano"), {QStringLiteral("Crsirano")});
    // The orders of the movement list, each closed by the key the list breaks ties with; the
    // date's holds side, type, account and amount besides, so that the sums of a period per
    // account (the turnover, the detailed movements' directory) are read from it alone.
    t.index(QStringLiteral("TarihSira"),
            {QStringLiteral("Tarih"), QStringLiteral("Cariharkod"), QStringLiteral("Islem"),
             QStringLiteral("Tur"), QStringLiteral("Crsirano"), QStringLiteral("Miktar")});
    for (const char* alan : {"Carifisno", "Aciklama", "Miktar", "Muhasebe"})
        t.index(QString::fromLatin1(alan) + QStringLiteral("Sira"),
                {QString::fromLatin1(alan), QStringLiteral("Cariharkod")});
    // Orders led by a joined table's column (the account's code or title, the type's name, the
    // voucher's number) run joined row by joined row: the movements of one, in the rest of the
    // order.
    t.index(QStringLiteral("CrsiranoSira"),
            {QStringLiteral("Crsirano"), QStringLiteral("Tarih"), QStringLiteral("Cariharkod")});
    for (const char* alan : {"Tur", "Muhfisno"})
        t.index(QString::fromLatin1(alan) + QStringLiteral("Sira"),
                {QString::fromLatin1(alan), QStringLiteral("Cariharkod")});
    // The movement report's orders by a movement's own column hold the date besides: a period
    // is then kept to within the index as the order reads it, and its first rows come at once
    // (a read of the period's range would sort all of it).
    for (const char* alan : {"Karsievrak", "Valor"})
        t.index(QString::fromLatin1(alan) + QStringLiteral("Sira"),
                {QString::fromLatin1(alan), QStringLiteral("Cariharkod"), QStringLiteral("Tarih")});
    t.index(QStringLiteral("KodTarih"), {QStringLiteral("Cariharkod"), QStringLiteral("Tarih")});
    // An account's movements in entry order (the movement report by account), and its last
    // movement of a type (the card report's last sale and collection).
    t.index(QStringLiteral("CrsiranoKod"),
            {QStringLiteral("Crsirano"), QStringLiteral("Cariharkod")});
    t.index(QStringLiteral("CrsiranoTur"),
            {QStringLiteral("Crsirano"), QStringLiteral("Tur"), QStringLiteral("Cariharkod")});
    // The statement of one account: each side's movements in order, and the sums of a period
    // read from the index alone.
    // A type's movements of a period, summed over the index alone (the general status).
    t.index(QStringLiteral("TurTarih"),
            {QStringLiteral("Tur"), QStringLiteral("Tarih"), QStringLiteral("Miktar")});
    t.index(QStringLiteral("EkstreSira"),
            {QStringLiteral("Crsirano"), QStringLiteral("Islem"), QStringLiteral("Tarih"),
             QStringLiteral("Cariharkod"), QStringLiteral("Miktar"), QStringLiteral("Dovtutar")});
    // A movement by the mark it came with (a linked row, an imported line not taken twice).
    t.index(QStringLiteral("Keyvalue"), {QStringLiteral("Keyvalue")});
}
