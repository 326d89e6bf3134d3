/*
 * Maps the bordereau header (Borbas) and its lines (Borsatir) between database rows and plain
 * records. Two static tables describe the columns, and the free functions pass reads, writes,
 * deletes, new keys and SQL texts through them. A writer prepares a query with the insert or
 * update text from here and hands it to the matching write function, which binds the same field
 * list. The ledger mark of a header is the exception: it is read here but kept out of the written
 * columns.
 */
#include "cheques/bordro_record.h"

#include "cheques/belge_kaydi.h"
#include "platform/db/record_table.h"
#include "shell/util/counters_keys_barcodes.h"

#include <QStringList>

using ormo::db::Fields;
using B = BorbasKaydi;
using S = BorsatirKaydi;

namespace {

// Built on the first call and shared afterwards. Muhasebe and Muhfisno are missing from the list
// on purpose: a column named here enters both the insert and the update, so a plain save of the
// header would overwrite the mark. BorbasOku fetches the two itself.
const ormo::db::RecordTable<B>& basTablosu() {
    // The ledger mark goes with its voucher.
    static const ormo::db::RecordTable<B> t({
        .table = QStringLiteral("Borbas"),
        .key = QStringLiteral("Sirano"),
        .fields =
            {
                {"Sirano", &B::Sirano},
                {"Bordrono", &B::Bordrono, 10},
                {"Tarih", &B::Tarih},
                {"Saat", &B::Saat, 5},
                {"Btur", &B::Btur},
                {"Calistipi", &B::Calistipi},
                {"Ozelkod", &B::Ozelkod, 5},
                {"Crsirano", &B::Crsirano},
                {"Bansirano", &B::Bansirano},
                {"Belgeno", &B::Belgeno, 10},
                {"Aciklama", &B::Aciklama, 40},
                {"Tutar", &B::Tutar},
                {"Ceksayisi", &B::Ceksayisi},
                {"Cdovsira", &B::Cdovsira},
                {"Cdovkur", &B::Cdovkur},
                {"Cdovtutar", &B::Cdovtutar},
                {"Ortvade", &B::Ortvade},
                {"Crharno", &B::Crharno},
            },
        .nextKey = YeniSiraNo,
    });
    return t;
}

// The one list behind the line's insert, update, row reading and select columns. A column added
// here reaches all four together, so a select built with BorsatirSutunlari() keeps matching what
// BorsatirAlanlariOku() expects.
const Fields<S>& satirAlanlari() {
    static const Fields<S> f = {
        {"Sirano", &S::Sirano},         {"Satirno", &S::Satirno},
        {"Bordrosira", &S::Bordrosira}, {"Vade", &S::Vade},
        {"Bnsirano", &S::Bnsirano},     {"Crsirano", &S::Crsirano},
        {"Bankakod", &S::Bankakod, 15}, {"Sube", &S::Sube, 20},
        {"Hesapno", &S::Hesapno, 20},   {"Cekno", &S::Cekno, 20},
        {"Belgeno", &S::Belgeno, 10},   {"Asilsahibi", &S::Asilsahibi, 20},
        {"Aciklama", &S::Aciklama, 40}, {"Tutar", &S::Tutar},
        {"Cdovsira", &S::Cdovsira},     {"Cdovkur", &S::Cdovkur},
        {"Cdoviz", &S::Cdoviz},         {"Iskodu", &S::Iskodu},
        {"Cektip", &S::Cektip},         {"Ceksirano", &S::Ceksirano},
        {"Cekciro", &S::Cekciro},
    };
    return f;
}

const ormo::db::RecordTable<S>& satirTablosu() {
    static const ormo::db::RecordTable<S> t({
        .table = QStringLiteral("Borsatir"),
        .key = QStringLiteral("Sirano"),
        .fields = satirAlanlari(),
        .nextKey = YeniSiraNo,
    });
    return t;
}

} // namespace

void BorbasTemizle(BorbasKaydi& Kayit) {
    basTablosu().clear(Kayit);
    // Set after the clear, which would otherwise wipe the date and time again.
    Kayit.Tarih = QDate::currentDate();
    Kayit.Saat = BelgeSaati();
}

void BorbasOku(int Sirano, ormo::db::Query& Sorgu, BorbasKaydi& Kayit) {
    basTablosu().read(Sirano, Sorgu, Kayit);
    if (Kayit.Bulundu == 1) {
        // A query of its own on the same connection, so Sorgu stays as the table read left it. It
        // runs only for a header that was found.
        ormo::db::Query q(
            Sorgu.connection(),
            QStringLiteral("SELECT Muhasebe, Muhfisno FROM Borbas WHERE Sirano = :S"));
        q.bind(QStringLiteral("S"), Sirano);
        q.open();
        Kayit.Muhasebe = q.asText(QStringLiteral("Muhasebe"), 1);
        Kayit.Muhfisno = q.asInt(QStringLiteral("Muhfisno"));
    }
}

void BorbasYaz(ormo::db::Query& Deyim, const BorbasKaydi& Kayit) {
    basTablosu().write(Deyim, Kayit);
}

void BorbasSil(int Sirano, ormo::db::Query& Sorgu) {
    basTablosu().remove(Sirano, Sorgu);
}

int BorbasYeniSiraNo(ormo::db::Query& Sorgu) {
    return basTablosu().newKey(Sorgu);
}

QString BorbasEkleSql() {
    return basTablosu().insertSql();
}

QString BorbasDuzeltSql() {
    return basTablosu().updateSql();
}

// Reads the row Sorgu stands on and neither moves nor closes it; the caller drives the loop and
// may select further columns beside the line's.
void BorsatirAlanlariOku(const ormo::db::Query& Sorgu, BorsatirKaydi& Kayit) {
    satirTablosu().readRow(Sorgu, Kayit);
}

void BorsatirYaz(ormo::db::Query& Deyim, const BorsatirKaydi& Kayit) {
    satirTablosu().write(Deyim, Kayit);
}

void BorsatirSil(int Sirano, ormo::db::Query& Sorgu) {
    satirTablosu().remove(Sirano, Sorgu);
}

void BorsatirBordroSil(int Bordrosira, ormo::db::Query& Sorgu) {
    // Deletes by the owning bordereau instead of the line key, so the lines need not be loaded
    // first.
    BelgeGecmisiSil(Sorgu, QStringLiteral("Borsatir"), QStringLiteral("Bordrosira"), Bordrosira);
}

int BorsatirYeniSiraNo(ormo::db::Query& Sorgu) {
    return satirTablosu().newKey(Sorgu);
}

QString BorsatirEkleSql() {
    return satirTablosu().insertSql();
}

QString BorsatirDuzeltSql() {
    return satirTablosu().updateSql();
}

QString BorsatirSutunlari() {
    QStringList l;
    // The table name in front keeps the columns unambiguous when the lines are joined to Cek:
    // "Borsatir.Sirano, Borsatir.Satirno, ...".
    for (const QString& c : ormo::db::columnNames(satirAlanlari()))
        l << QStringLiteral("Borsatir.") + c;
    return l.join(QStringLiteral(", "));
}
