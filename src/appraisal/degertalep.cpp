/*
 * Reads, writes and numbers the appraisal requests of the table Degertalep. The columns are split
 * into field lists by the step that writes them, and each save builds its statement from its own
 * list, so a step leaves the columns of the others as stored. The lists joined together describe
 * the whole table for its definition, for the file list and for reading a record. Saves that touch
 * the report number reserve, move or release it in the same save as the row, so the number and the
 * row stay in step. The remaining functions answer the dialogs' questions: whether a number or
 * code is in use, which files share a parcel, and what number to offer next.
 */
#include "appraisal/degertalep.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/number_guard.h"
#include "platform/db/query.h"
#include "platform/db/record_fields.h"
#include "platform/db/save_retry.h"
#include "platform/db/table_def.h"
#include "shell/core/oturum.h"

#include <QTime>

using ormo::db::Field;
using ormo::db::Fields;
using T = DegerTalep;

namespace {

const QString kTablo = QStringLiteral("Degertalep");
const QString kAnahtar = QStringLiteral("Sirano");

// The columns the request dialog writes.
const Fields<T>& talepAlanlari() {
    // Durum is part of this list, so saving the request also writes the status the record carries.
    // The expert, appraisal and invoice columns are missing on purpose: an update with this list
    // cannot overwrite them.
    static const Fields<T> f = {
        {"Crsirano", &T::Crsirano},
        {"Sube", &T::Sube, 30},
        {"Musteri", &T::Musteri, 30},
        {"Tarih", &T::Tarih},
        {"Talebiveren", &T::Talebiveren, 30},
        {"Talebialan", &T::Talebialan},
        {"Raporno", &T::Raporno, 40},
        {"Gontarih", &T::Gontarih},
        {"Taahtarih", &T::Taahtarih},
        {"Giristarih", &T::Giristarih},
        {"Notlar", &T::Notlar},
        {"Durum", &T::Durum},
        {"Rapformat", &T::Rapformat},
        {"Gayil", &T::Gayil, 20},
        {"Gayilce", &T::Gayilce, 20},
        {"Gaypafta", &T::Gaypafta, 20},
        {"Gayada", &T::Gayada, 20},
        {"Gayparsel", &T::Gayparsel, 20},
        {"Gaymahalle", &T::Gaymahalle, 20},
        {"Gaytapunit", &T::Gaytapunit, 20},
    };
    return f;
}

// The assignment of an expert. A new request writes these columns as zero, DegerEksperKaydet fills
// them later.
const Fields<T>& eksperAlanlari() {
    static const Fields<T> f = {
        {"Eksper", &T::Eksper},
        {"Ekspercari", &T::Ekspercari},
        {"Ekspertarih", &T::Ekspertarih},
    };
    return f;
}

// The columns the appraisal dialog writes (with Durum).
const Fields<T>& ekspertizAlanlari() {
    // Durum must not be added here: it is already in talepAlanlari, and tumAlanlar would then hold
    // it twice. The save appends it to its own copy instead.
    static const Fields<T> f = {
        {"Eksenlem", &T::Eksenlem, 20},
        {"Eksboylam", &T::Eksboylam, 20},
        {"Eksnitelik", &T::Eksnitelik},
        {"Eksraptarih", &T::Eksraptarih},
        {"Eksbolumno", &T::Eksbolumno, 15},
        {"Eksmevki", &T::Eksmevki, 30},
        {"Eksmahalle", &T::Eksmahalle, 30},
        {"Eksbelediye", &T::Eksbelediye, 30},
        {"Eksarsabedeli", &T::Eksarsabedeli},
        {"Ekskiradegeri", &T::Ekskiradegeri},
        {"Eksemsaldegeri", &T::Eksemsaldegeri},
        {"Ekskapitaloran", &T::Ekskapitaloran},
        {"Ekstasdeger", &T::Ekstasdeger},
        {"Ekstasdegerusd", &T::Ekstasdegerusd},
        {"Eksnot", &T::Eksnot, 100},
        {"Ekshizbedel", &T::Ekshizbedel},
    };
    return f;
}

// The invoice link and the stamps of who opened and changed the file, and when. The inserts and
// updates append those they need one by one.
const Fields<T>& kalanAlanlar() {
    static const Fields<T> f = {
        {"Fatsirano", &T::Fatsirano},      {"Acan", &T::Acan, 8},
        {"Actarih", &T::Actarih},          {"Acsaat", &T::Acsaat, 8},
        {"Degistiren", &T::Degistiren, 8}, {"Degtarih", &T::Degtarih},
        {"Degsaat", &T::Degsaat, 8},
    };
    return f;
}

// The key followed by the four parts, joined once on first use. A column may stand in one part
// only, because this list gives both the table definition and the select list of the file list. A
// new column has to go into one of the parts to be read at all.
const Fields<T>& tumAlanlar() {
    static const Fields<T> f = [] {
        Fields<T> all = {{"Sirano", &T::Sirano}};
        for (const Fields<T>* part :
             {&talepAlanlari(), &eksperAlanlari(), &ekspertizAlanlari(), &kalanAlanlar()})
            all.insert(all.end(), part->begin(), part->end());
        return all;
    }();
    return f;
}

// Always 8 characters, the width of Acsaat and Degsaat.
QString saatMetni() {
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
}

} // namespace

const Fields<T>& DegerTalepAlanlari() {
    return tumAlanlar();
}

void DegertalepKolonlariTanimla(ormo::db::TableDef& table) {
    ormo::db::declareColumns(table, tumAlanlar(), kAnahtar);
}

QStringList DegertalepKolonlari() {
    return ormo::db::columnNames(tumAlanlar());
}

// Reads one file with the texts of its codes. The joined columns carry an X in front so that they
// cannot collide with those of Degertalep.*; the left joins let a file be read even when a
// looked-up row is gone.
DegerTalep DegerTalepOku(ormo::db::Connection& c, int Sirano) {
    ormo::db::Query q(
        c, QStringLiteral(
               "SELECT Degertalep.*, Carikart.Carikod AS Xcarikod, Carikart.Unvan AS Xunvan, "
               "Talepalan.Perkod AS Xtalepkod, Talepalan.Perissoy AS Xtalepadi, "
               "Degertip.Aciklama AS Xdurum, Degerrapor.Aciklama AS Xrapformat, "
               "Degernitelik.Aciklama AS Xnitelik, Eksperper.Perkod AS Xeksperkod, "
               "Eksperper.Perissoy AS Xeksperadi, Discari.Carikod AS Xdiskod, "
               "Discari.Unvan AS Xdisunvan FROM Degertalep "
               "LEFT JOIN Carikart ON Carikart.Crsirano = Degertalep.Crsirano "
               "LEFT JOIN Personel Talepalan ON Talepalan.Persirano = Degertalep.Talebialan "
               "LEFT JOIN Degertip ON Degertip.Degtipsira = Degertalep.Durum "
               "LEFT JOIN Degerrapor ON Degerrapor.Rapsira = Degertalep.Rapformat "
               "LEFT JOIN Degernitelik ON Degernitelik.Nitsira = Degertalep.Eksnitelik "
               "LEFT JOIN Personel Eksperper ON Eksperper.Persirano = Degertalep.Eksper "
               "LEFT JOIN Carikart Discari ON Discari.Crsirano = Degertalep.Ekspercari "
               "WHERE Degertalep.Sirano = :Sirano"));
    q.bind(QStringLiteral("Sirano"), Sirano);
    q.open();
    DegerTalep t;
    // Callers have to look at Bulundu first: -1 means there is no such file and the other fields
    // hold only their defaults.
    if (q.eof()) {
        t.Bulundu = -1;
        return t;
    }
    ormo::db::readFields(q, tumAlanlar(), t);
    t.Carikod = q.asText(QStringLiteral("Xcarikod"));
    t.Unvan = q.asText(QStringLiteral("Xunvan"));
    t.Talepalankod = q.asText(QStringLiteral("Xtalepkod"));
    t.Talepalanadi = q.asText(QStringLiteral("Xtalepadi"));
    t.Durumack = q.asText(QStringLiteral("Xdurum"));
    t.Rapformatack = q.asText(QStringLiteral("Xrapformat"));
    t.Nitelikack = q.asText(QStringLiteral("Xnitelik"));
    t.Eksperkod = q.asText(QStringLiteral("Xeksperkod"));
    t.Eksperadi = q.asText(QStringLiteral("Xeksperadi"));
    t.Ekspercarikod = q.asText(QStringLiteral("Xdiskod"));
    t.Ekspercariadi = q.asText(QStringLiteral("Xdisunvan"));
    t.Bulundu = 1;
    return t;
}

namespace {

// One request per report number; the number is reserved inside the save, so of two users saving
// one number at once one saves.
const ormo::db::NumberColumn kRaporNo{QStringLiteral("Degertalep"), QStringLiteral("Degertalep"),
                                      QStringLiteral("Raporno"), 40, QStringLiteral("Sirano")};

// The number as the table has it now. An update needs it because the caller's record may already
// carry the new number, and a delete is given only the key.
QString sakliRaporNo(ormo::db::Connection& c, int Sirano) {
    return c
        .scalar(QStringLiteral("SELECT Raporno FROM Degertalep WHERE Sirano = :Sirano"),
                {{QStringLiteral("Sirano"), Sirano}})
        .toString();
}

} // namespace

QString RaporNoMevcutMesaji() {
    return QStringLiteral("Bu rapor numaraya sahip bir kayıt mevcut !..");
}

// Works on a copy, clearing expert and invoice, so a request filled from an existing file does not
// take over its assignment or its billing. Returns the key of the new row.
int DegerTalepEkle(ormo::db::Connection& c, const DegerTalep& t) {
    DegerTalep yeni = t;
    yeni.Eksper = 0;
    yeni.Ekspercari = 0;
    yeni.Ekspertarih = {};
    yeni.Fatsirano = 0;
    yeni.Acan = BaglantiOturumu(c).Kullanici;
    yeni.Actarih = QDate::currentDate();
    yeni.Acsaat = saatMetni();
    // A copy of the shared static list; the columns appended below must not reach the original.
    Fields<T> alanlar = talepAlanlari();
    alanlar.insert(alanlar.end(), eksperAlanlari().begin(), eksperAlanlari().end());
    alanlar.push_back({"Fatsirano", &T::Fatsirano});
    alanlar.push_back({"Acan", &T::Acan, 8});
    alanlar.push_back({"Actarih", &T::Actarih});
    alanlar.push_back({"Acsaat", &T::Acsaat, 8});
    ormo::db::Query q(c, ormo::db::insertStatement(kTablo, ormo::db::columnNames(alanlar)));
    ormo::db::bindFields(q, alanlar, yeni);
    return ormo::db::inSave(c, [&] {
        // The number is taken before the insert, so a number already in use throws while no row
        // has been written.
        if (!ormo::db::takeNumber(c, kRaporNo, yeni.Raporno))
            throw ormo::db::DbError(RaporNoMevcutMesaji());
        q.execSql();
        // Has to follow the insert directly, on the same query, to give the key of this row.
        return q.lastInsertId().toInt();
    });
}

// Writes the request columns and the change stamp. Who opened the file, its expert, its appraisal
// and its invoice stay as they are.
void DegerTalepGuncelle(ormo::db::Connection& c, const DegerTalep& t) {
    DegerTalep d = t;
    d.Degistiren = BaglantiOturumu(c).Kullanici;
    d.Degtarih = QDate::currentDate();
    d.Degsaat = saatMetni();
    Fields<T> alanlar = talepAlanlari();
    alanlar.push_back({"Degistiren", &T::Degistiren, 8});
    alanlar.push_back({"Degtarih", &T::Degtarih});
    alanlar.push_back({"Degsaat", &T::Degsaat, 8});
    ormo::db::Query q(c,
                      ormo::db::updateStatement(kTablo, ormo::db::columnNames(alanlar), kAnahtar));
    ormo::db::bindFields(q, alanlar, d);
    q.bind(kAnahtar, d.Sirano);
    ormo::db::runSave(c, [&] {
        // The old number is read inside the save, so the move starts from what is stored at that
        // moment and not from what the dialog loaded earlier. A number held by another file throws
        // before the update runs.
        if (!ormo::db::moveNumber(c, kRaporNo, sakliRaporNo(c, d.Sirano), d.Raporno, d.Sirano))
            throw ormo::db::DbError(RaporNoMevcutMesaji());
        q.execSql();
    });
}

void DegerTalepSil(ormo::db::Connection& c, int Sirano) {
    ormo::db::Query q(c);
    ormo::db::runSave(c, [&] {
        // Must come before the delete: once the row is gone, its number can no longer be read and
        // would stay reserved.
        ormo::db::releaseNumber(c, kRaporNo, sakliRaporNo(c, Sirano));
        ormo::db::deleteByKey(q, kTablo, kAnahtar, Sirano);
    });
}

// A file has a staff expert or an external one, not both: Tip 1 with Kisi 42 writes Eksper 42 and
// Ekspercari 0, any other Tip writes the reverse. Changing the kind of expert therefore clears the
// former one.
void DegerEksperKaydet(ormo::db::Connection& c, int Sirano, int Tip, int Kisi, const QDate& Tarih,
                       int Durum) {
    DegerTalep t;
    t.Sirano = Sirano;
    t.Eksper = Tip == 1 ? Kisi : 0;
    t.Ekspercari = Tip == 1 ? 0 : Kisi;
    t.Ekspertarih = Tarih;
    t.Durum = Durum;
    // Only these columns and Durum are written, so the empty fields of the scratch record above
    // never reach the table.
    Fields<T> alanlar = eksperAlanlari();
    alanlar.push_back({"Durum", &T::Durum});
    ormo::db::Query q(c,
                      ormo::db::updateStatement(kTablo, ormo::db::columnNames(alanlar), kAnahtar));
    ormo::db::bindFields(q, alanlar, t);
    q.bind(kAnahtar, Sirano);
    ormo::db::runSave(c, [&] { q.execSql(); });
}

// Writes the appraisal columns and the status of the file t.Sirano names. The other fields of t
// are ignored, and the change stamp is not touched.
void DegerEkspertizKaydet(ormo::db::Connection& c, const DegerTalep& t) {
    Fields<T> alanlar = ekspertizAlanlari();
    alanlar.push_back({"Durum", &T::Durum});
    ormo::db::Query q(c,
                      ormo::db::updateStatement(kTablo, ormo::db::columnNames(alanlar), kAnahtar));
    ormo::db::bindFields(q, alanlar, t);
    q.bind(kAnahtar, t.Sirano);
    ormo::db::runSave(c, [&] { q.execSql(); });
}

// The result is a fraction, not a percentage: a Kira of 1000 and an Emsal of 200000 give 11000 /
// 200000 = 0.055. An Emsal of 0 gives 0 instead of a division by zero.
double KapitalizasyonOrani(double Kira, double Emsal) {
    return Emsal != 0 ? Kira * 11 / Emsal : 0;
}

// HaricSirano leaves the file itself out, so keeping its own number is no clash. The answer can be
// outdated by the time of the save; the reservation made there decides.
bool RaporNoKullaniliyor(ormo::db::Connection& c, const QString& Raporno, int HaricSirano) {
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Degertalep WHERE Raporno = :Raporno "
                                   "AND Sirano <> :Haric"),
                    {{QStringLiteral("Raporno"), Raporno}, {QStringLiteral("Haric"), HaricSirano}})
               .toInt() > 0;
}

// Leaves q open on the first match, oldest file first, for the caller to walk through. A file
// matches only when all four values are equal.
void AyniParselTalepleri(ormo::db::Query& q, const QString& Il, const QString& Ilce,
                         const QString& Ada, const QString& Parsel, int HaricSirano) {
    q.setSql(QStringLiteral(
        "SELECT Degertalep.Sirano, Degertalep.Tarih, Degertalep.Raporno, Carikart.Unvan, "
        "Degertalep.Sube FROM Degertalep LEFT JOIN Carikart ON Carikart.Crsirano = "
        "Degertalep.Crsirano WHERE Degertalep.Gayil = :Il AND Degertalep.Gayilce = :Ilce AND "
        "Degertalep.Gayada = :Ada AND Degertalep.Gayparsel = :Parsel AND Degertalep.Sirano <> "
        ":Haric ORDER BY Degertalep.Tarih"));
    q.bind(QStringLiteral("Il"), Il)
        .bind(QStringLiteral("Ilce"), Ilce)
        .bind(QStringLiteral("Ada"), Ada)
        .bind(QStringLiteral("Parsel"), Parsel)
        .bind(QStringLiteral("Haric"), HaricSirano);
    q.open();
}

QString CariKodu(ormo::db::Connection& c, int Crsirano) {
    ormo::db::Query q(c, QStringLiteral("SELECT Carikod FROM Carikart WHERE Crsirano = :Cr"));
    q.bind(QStringLiteral("Cr"), Crsirano);
    q.open();
    return q.eof() ? QString() : q.asText(QStringLiteral("Carikod"));
}

QString CariOtomasyonKodu(ormo::db::Connection& c, int Crsirano) {
    ormo::db::Query q(c, QStringLiteral("SELECT Otomasyon FROM Carikart WHERE Crsirano = :Cr"));
    q.bind(QStringLiteral("Cr"), Crsirano);
    q.open();
    // Trimmed because the code becomes the front part of report numbers, where a trailing blank
    // would end up in the middle.
    return q.eof() ? QString() : q.asText(QStringLiteral("Otomasyon"), 20).trimmed();
}

// Offers the next report number: code, year, month and a sequence that does not restart with the
// month. For code AB in March 2030 the prefix is AB2030; if AB203002007 is the highest number, the
// offer is AB203003008. Nothing is reserved here, so two users can be offered the same number
// until one of them saves.
QString RaporNoUret(ormo::db::Connection& c, const QString& Otomasyon, const QDate& Bugun) {
    const QString yil = Bugun.toString(QStringLiteral("yyyy"));
    const QString onek = Otomasyon + yil; // the sequence runs over the whole year
    // Comparing the leading characters, unlike LIKE, gives % and _ in a code no special meaning.
    ormo::db::Query q(c, QStringLiteral("SELECT Raporno FROM Degertalep WHERE "
                                        "SUBSTR(Raporno, 1, :Uzunluk) = :Onek"));
    q.bind(QStringLiteral("Uzunluk"), onek.size()).bind(QStringLiteral("Onek"), onek);
    int enBuyuk = 0;
    for (q.open(); !q.eof(); q.next()) {
        // code + year + two month digits + sequence; a number typed otherwise does not count
        const QString sira = q.asText(QStringLiteral("Raporno")).mid(onek.size() + 2).trimmed();
        bool sayi = false;
        const int n = sira.toInt(&sayi);
        // toInt would also accept a sign, so signed texts are refused separately. An empty rest,
        // one with letters or one too large for an int fails the conversion and does not count.
        if (sayi && !sira.startsWith(u'-') && !sira.startsWith(u'+'))
            enBuyuk = qMax(enBuyuk, n);
    }
    // Three digits are the least, not the limit: after 999 comes 1000, which the loop above reads
    // back in full.
    return onek + Bugun.toString(QStringLiteral("MM")) +
           QStringLiteral("%1").arg(enBuyuk + 1, 3, 10, QLatin1Char('0'));
}

// Tells whether a file still uses a code of the status, property kind or report format list,
// chosen by TipNo 15, 16 or 17.
bool DegerKoduKullaniliyor(ormo::db::Connection& c, int TipNo, int Kod) {
    const char* alan = TipNo == 15   ? "Durum"
                       : TipNo == 16 ? "Eksnitelik"
                       : TipNo == 17 ? "Rapformat"
                                     : nullptr;
    // Other types, code 0 and a database without the table answer "not used"; without the table
    // check the query below would fail there.
    if (!alan || Kod == 0 || !c.tableExists(kTablo))
        return false;
    // The column name can be joined into the text because it is one of the three constants above;
    // the code itself is bound.
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Degertalep WHERE ") +
                        QString::fromLatin1(alan) + QStringLiteral(" = :Kod"),
                    {{QStringLiteral("Kod"), Kod}})
               .toInt() > 0;
}
