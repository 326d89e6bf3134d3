/*
 * Keeps expense types and income types with one set of SQL, built from a TurTablosu that names the
 * table, its columns, the table that uses it and the refusal texts. Saving takes a new key if
 * needed, looks for a repeated code or name and then inserts or updates; deleting first looks for
 * a row that uses the type. Refusals come back as text and an empty text means success, so the
 * messages in TurTablosu must not be empty. The table definitions at the end use the same
 * TurTablosu names as the queries.
 */
#include "cashbank/gelir_gider_turleri.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "platform/db/table_def.h"
#include "shell/util/counters_keys_barcodes.h"

using ormo::db::Connection;
using ormo::db::Query;

namespace {

// Another row whose column holds the text, compared the Turkish way; Haric is the row itself.
bool baskasindaVar(Query& q, const TurTablosu& Tur, const QString& Alan, const QString& Metin,
                   int Haric) {
    // Table and column names cannot be bound as parameters, so they come from the TurTablosu
    // constants, while the searched text is bound. Both sides of the comparison get the same
    // collation.
    const ormo::db::Dialect& d = q.connection().dialect();
    q.setSql(QStringLiteral("SELECT Sirano FROM ") + Tur.Tablo + QStringLiteral(" WHERE ") +
             d.collateTurkish(Alan) + QStringLiteral(" = ") +
             d.collateTurkish(QStringLiteral(":Metin")) + QStringLiteral(" AND Sirano <> :Haric"));
    q.bind(QStringLiteral("Metin"), Metin).bind(QStringLiteral("Haric"), Haric);
    q.open();
    const bool var = !q.eof();
    q.close();
    return var;
}

void ekle(Query& q, const TurTablosu& Tur, const TurKaydi& Kayit) {
    q.setSql(QStringLiteral("INSERT INTO ") + Tur.Tablo + QStringLiteral(" (Sirano, ") +
             Tur.KodAlani + QStringLiteral(", Aciklama, ") + Tur.OranAlani +
             QStringLiteral(", Hesapkod) VALUES (:Sirano, :Kod, :Aciklama, :Oran, :Hesapkod)"));
    // The cuts to 15, 40 and 20 characters follow the column widths in turTablosuTanimla.
    q.bind(QStringLiteral("Sirano"), Kayit.Sirano)
        .bind(QStringLiteral("Kod"), Kayit.Kod.left(15))
        .bind(QStringLiteral("Aciklama"), Kayit.Aciklama.left(40))
        .bind(QStringLiteral("Oran"), Kayit.Kdvorani)
        .bind(QStringLiteral("Hesapkod"), Kayit.Hesapkod.left(20));
    q.execSql();
    q.close();
}

void duzelt(Query& q, const TurTablosu& Tur, const TurKaydi& Kayit) {
    q.setSql(QStringLiteral("UPDATE ") + Tur.Tablo + QStringLiteral(" SET ") + Tur.KodAlani +
             QStringLiteral(" = :Kod, Aciklama = :Aciklama, ") + Tur.OranAlani +
             QStringLiteral(" = :Oran, Hesapkod = :Hesapkod WHERE Sirano = :Sirano"));
    q.bind(QStringLiteral("Kod"), Kayit.Kod.left(15))
        .bind(QStringLiteral("Aciklama"), Kayit.Aciklama.left(40))
        .bind(QStringLiteral("Oran"), Kayit.Kdvorani)
        .bind(QStringLiteral("Hesapkod"), Kayit.Hesapkod.left(20))
        .bind(QStringLiteral("Sirano"), Kayit.Sirano);
    q.execSql();
    q.close();
}

struct VarsayilanGider {
    const char* Kod;
    const char* Aciklama;
};

const VarsayilanGider kVarsayilanlar[] = {
    {"Elektrik", "Elektrik Giderleri"},   {"Genel", "Genel İşletme Giderleri"},
    {"Kırtasiye", "Kırtasiye Giderleri"}, {"Su", "Su Giderleri"},
    {"Yemek", "Yemek Giderleri"},         {"Motorin", "Motorin Giderleri"},
    {"Benzin", "Benzin Giderleri"},       {"Kira", "Kira Giderleri"},
    {"Banka", "Banka Giderleri"},
};

// Codes and names that repeat are refused by TurKaydet's queries; of the three indexes only the
// one on Sirano passes true.
void turTablosuTanimla(ormo::db::Schema& schema, const TurTablosu& Tur) {
    schema.table(Tur.Tablo)
        .integer(QStringLiteral("Sirano"))
        .text(Tur.KodAlani, 15)
        .text(QStringLiteral("Aciklama"), 40)
        .integer(Tur.OranAlani)
        .text(QStringLiteral("Hesapkod"), 20)
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(Tur.KodAlani, {Tur.KodAlani})
        .index(QStringLiteral("Aciklama"), {QStringLiteral("Aciklama")});
}

// Sirano is the value stored in Genelgid.Fistip, so these keys must not be renumbered:
// genel_gider.cpp tests for 2 (Vadeli) to leave out the cash movement.
struct HareketTuru {
    int Sirano;
    const char* Aciklama;
    const char* Kisaadi;
    int Gidergir; // 1 offered for new expenses
};

// The expense list's filter takes exactly these rows in key order.
const HareketTuru kGiderTurleri[] = {
    {1, "Nakit Gider Fişi", "Nakit", 1},
    {2, "Vadeli Gider Fişi", "Vadeli", 1},
    {3, "Bankadan Ödenen Gider", "Banka", 0},
    {10, "Gider Faturası", "Gid.Fat.", 1},
    {11, "Cari Hesaplı Gider Faturası", "Cari Fat.", 1},
};

} // namespace

// Built on the first call and kept until the program ends, so the reference, and the pointer
// KodsuzTurleriSil takes from it, stay valid. The seven texts are matched to the fields by
// position; two swapped ones would still compile.
const TurTablosu& GiderTurleri() {
    static const TurTablosu t{
        QStringLiteral("Gidertur"),
        QStringLiteral("Gidkod"),
        QStringLiteral("Gikdvorani"),
        QStringLiteral("Genelgid"),
        QStringLiteral("Gidsirano"),
        QStringLiteral("Bu İsimde Bir Gider Önceden Tanımlanmış."),
        QStringLiteral("Bu Gider Türü İçin Gider Girilmiş. Silemezsiniz !..")};
    return t;
}

const TurTablosu& GelirTurleri() {
    static const TurTablosu t{
        QStringLiteral("Gelirtur"),
        QStringLiteral("Gelkod"),
        QStringLiteral("Gekdvorani"),
        QStringLiteral("Genelgel"),
        QStringLiteral("Gelsirano"),
        QStringLiteral("Bu İsimde Bir Gelir Önceden Tanımlanmış."),
        QStringLiteral("Bu Gelir Türü İçin Gelir Girilmiş. Silemezsiniz !..")};
    return t;
}

QString TurKoduVarMesaji() {
    return QStringLiteral("Bu Kod Önceden Tanımlanmış.");
}

QString TurKaydet(Connection& Baglanti, const TurTablosu& Tur, int Mod, TurKaydi& Kayit) {
    QString red;
    ormo::db::saveOnCopy(Baglanti, Kayit, [&](TurKaydi& k) {
        Query q(Baglanti);
        // red lives outside the lambda, which may run again after another user's lock, so each run
        // clears the refusal of the one before.
        red.clear();
        // The new key first: its counter row keeps a second user's new type waiting until
        // this one is committed, so both cannot pass the checks with the same code. A refused
        // type leaves its key unused, as any deleted one.
        if (Mod == 1)
            k.Sirano = YeniSiraNo(q, QStringLiteral("Sirano"), Tur.Tablo);
        // k.Sirano is the new key or the row's own, so a type rewritten with its code unchanged
        // does not collide with itself. The code is checked first, and a type that repeats both
        // gets only the code's message.
        if (baskasindaVar(q, Tur, Tur.KodAlani, k.Kod, k.Sirano))
            red = TurKoduVarMesaji();
        else if (baskasindaVar(q, Tur, QStringLiteral("Aciklama"), k.Aciklama, k.Sirano))
            red = Tur.AdVarMesaji;
        if (!red.isEmpty()) {
            // The caller must not be left with the key of a row that was not written.
            if (Mod == 1)
                k.Sirano = 0;
            return;
        }
        if (Mod == 1)
            ekle(q, Tur, k);
        else
            duzelt(q, Tur, k);
    });
    return red;
}

bool TurKullaniliyor(Connection& Baglanti, const TurTablosu& Tur, int Sirano) {
    Query q(Baglanti, QStringLiteral("SELECT Sirano FROM ") + Tur.KullananTablo +
                          QStringLiteral(" WHERE ") + Tur.KullananAlan +
                          QStringLiteral(" = :Sira"));
    q.bind(QStringLiteral("Sira"), Sirano);
    q.open();
    return !q.eof();
}

// Looks for use and deletes inside the same save, so the check and the deletion belong to one
// transaction.
QString TurSil(Connection& Baglanti, const TurTablosu& Tur, int Sirano) {
    return ormo::db::inSave(Baglanti, [&] {
        if (TurKullaniliyor(Baglanti, Tur, Sirano))
            return Tur.KullanimMesaji;
        Query q(Baglanti,
                QStringLiteral("DELETE FROM ") + Tur.Tablo + QStringLiteral(" WHERE Sirano = :S"));
        q.bind(QStringLiteral("S"), Sirano);
        q.execSql();
        // The lambda's return type is deduced, so this must be a QString like the message above.
        return QString();
    });
}

void KodsuzTurleriSil(Connection& Baglanti) {
    ormo::db::runSave(Baglanti, [&] {
        for (const TurTablosu* Tur : {&GiderTurleri(), &GelirTurleri()})
            Baglanti.exec(
                QStringLiteral("DELETE FROM %1 WHERE %2 IS NULL").arg(Tur->Tablo, Tur->KodAlani));
    });
}

// Running it again adds only what is absent: with Kira and Su already there it adds the other
// seven and returns 7.
int TanimliGiderKodlariniAc(Connection& Baglanti) {
    const TurTablosu& Tur = GiderTurleri();
    return ormo::db::inSave(Baglanti, [&] {
        Query q(Baglanti);
        // Counted inside the lambda, so a repeated run starts from 0.
        int eklenen = 0;
        for (const VarsayilanGider& v : kVarsayilanlar) {
            TurKaydi k;
            k.Kod = QString::fromUtf8(v.Kod);
            k.Aciklama = QString::fromUtf8(v.Aciklama);
            // No row is being rewritten here, so 0 is passed as the excluded key.
            if (baskasindaVar(q, Tur, Tur.KodAlani, k.Kod, 0))
                continue;
            // Taken after the check, so a code already there uses up no key. The rate stays 0 and
            // the account code empty.
            k.Sirano = YeniSiraNo(q, QStringLiteral("Sirano"), Tur.Tablo);
            ekle(q, Tur, k);
            ++eklenen;
        }
        return eklenen;
    });
}

void GelirGiderTurTablolariTanimla(ormo::db::Schema& schema) {
    turTablosuTanimla(schema, GiderTurleri());
    turTablosuTanimla(schema, GelirTurleri());
    ormo::db::TableDef& gid =
        schema.table(QStringLiteral("Gidhartip"))
            .integer(QStringLiteral("Sirano"))
            .text(QStringLiteral("Aciklama"), 40)
            .text(QStringLiteral("Kisaadi"), 10)
            .integer(QStringLiteral("Gidergir"))
            .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true);
    for (const HareketTuru& h : kGiderTurleri)
        gid.row(
            {h.Sirano, QString::fromUtf8(h.Aciklama), QString::fromUtf8(h.Kisaadi), h.Gidergir});
    schema.table(QStringLiteral("Gelhartip"))
        .integer(QStringLiteral("Sirano"))
        .text(QStringLiteral("Aciklama"), 40)
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .row({1, QStringLiteral("Genel Gelir")})
        .row({2, QStringLiteral("Banka Geliri")});
}
