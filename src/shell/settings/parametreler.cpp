/*
 * Moves the company settings between their single-row tables and the maps that the parameters
 * window edits. Reading first creates missing rows from the declared creation values, then loads
 * whole rows and overlays defaults and fixed values on the maps only. Saving walks fixed lists of
 * column names, so a column outside those lists is loaded but not written back. After a save,
 * GenelAyarlariGuncelle carries the values that other windows follow into the process-wide
 * variables, and YaziciKaydet stores the receipt printer in the general database.
 */
#include "shell/settings/parametreler.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "platform/db/table_def.h"
#include "shell/core/process_values.h"
#include "shell/settings/settings_tables.h"
#include "shell/util/counters_keys_barcodes.h"

#include <QStringList>
#include <cmath>

using ormo::db::Connection;
using ormo::db::Query;

namespace {

// Splits a list written as one literal; a doubled or trailing space adds no empty name.
QStringList alanlar(const char* liste) {
    return QString::fromLatin1(liste).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// Numbers run from 1 to adet inclusive: sirali("Fiy", 9, "adi") gives Fiy1adi to Fiy9adi, matching
// the columns declared in settings_tables.cpp.
QStringList sirali(const char* onek, int adet, const char* sonek) {
    QStringList l;
    for (int i = 1; i <= adet; ++i)
        l << QString::fromLatin1(onek) + QString::number(i) + QString::fromLatin1(sonek);
    return l;
}

// The fields of each UPDATE, in the order of the statements.
QStringList params1() {
    return alanlar("Otvvaryok Otvkgfiyati Otvyuzdesi Renkbeden Barkodbasi Barkodsira Barkod2basi "
                   "Barkod2sira StokVirgul Otomuhasebe Portcekhes Portsenhes Versenhes Fatirstar "
                   "Fatiskmuhhes Posfiyat Poskkfiyat Poskkfiyat2 Poskkfiyat3 Alfatfiyst "
                   "Satfatfiyst Pkotokay Pkkaysn Acalgun Gcalsaat Depo Defstyog Senpulorani "
                   "Senpulsabit Alfatasagi Satfatasagi Fatonizleme") +
           sirali("Stekal", 15, "") +
           alanlar("Irssattop Posbfis Posbbas Posbson Posyazici Poskasaduz Defkasa Fatmikfiy "
                   "Fatekbolen Fatekalan Dovcalisma Malfazlasi Kapatsoru Otomuhhes Muhmecbur "
                   "Risklisatis Barport Takstokdus Taksayisi Depokon Sipfatsil Carigrup Stokgrup "
                   "Tahekrrenk Odeekrrenk Aktedrenk Otvmuhhes Faturaper Kdvkon Stokrenk Carirenk "
                   "Tekkrs Turpakdrv Turpakmuhdrv AkOtomascrhes AkOtomasper Akotomassayfa "
                   "Muhurgiren Muhurcikan Lottakip Yazkasadizin Kdvtevmuhkod Akotomasokuma "
                   "Akotomassayac Fatnegstuayar Fataynistuayar Riskcekdahil Medkurumkod "
                   "Medkurumsifre Medcalismamod");
}

QStringList params2Guncelleme() {
    return alanlar("Ilkmiktar Sipsablon Sifirsaykaydet Muhalfatisk Cekgoster Fiyatuyari") +
           sirali("Fiy", 9, "adi") +
           alanlar("Fatfiregir Poscari Pasifcari PasifStok Defkdvoran Turpakxmlbolen HesplBakGos "
                   "Muhstokmecbur Carirefkaydet Carivernokaydet Caricalistipkay Carikodoto "
                   "Cariunvanayni Crvirmanfisayni Crvirmanhartip Fasonhizalst Gendururuntipi "
                   "Kantartip Kantardizin Kantarsifre Kantarotokdv Kantarkdvalan Pasifcrsec "
                   "Pasifstsec Defdepo Terorjdizin Tercevdizin Resimdizin Uretdepo Uretfisno "
                   "Uretfarkasama Fatgosterim Stfilicinde Ikincitakipadi Fatikincimiktar "
                   "Geniusver Degacikstok Ekalanyuvhane Fatsgun Sipsgun Cariharsgun Stokharsgun "
                   "Banharsgun Stokliste");
}

QStringList paracente() {
    return alanlar("Eyakucret Emcoucret Ealanver Eservisuc Eyabyakucret Eyabmcoucret "
                   "Eyabalanver Eyabservisuc Pesmussira");
}

QStringList params3() {
    return alanlar("Yemstok Yemekmek Fisirsbas Norirsbas Tabproje Yemekadet Ekmekadet Tabakadet "
                   "Cataladet");
}

QStringList params2Tablosu() {
    // Degkdvoran, the VAT rate of appraisal invoices, stands on the "Değerleme" page.
    return alanlar(
        "Degtapuharci Degkdvoran Irssatlimit Fatbelno Irsbelno Sipbelno Kkegiderlermuh Stopajmuh "
        "Cekeskidurum");
}

// Whole-number fields typed into number edits: cut, not rounded.
const QStringList& kesilenler() {
    static const QStringList l =
        alanlar("Gcalsaat Acalgun Pkkaysn Stokharsgun Cariharsgun Fatsgun Sipsgun Banharsgun "
                "Taksayisi Ekalanyuvhane StokVirgul Carirefkaydet Irssatlimit Yemekadet "
                "Ekmekadet Tabakadet Cataladet");
    return l;
}

// The schema is built at the first call and kept for the life of the process, so the returned
// reference stays valid. The name must be one that AyarTablolariTanimla declares, because the
// result of find is dereferenced directly.
const ormo::db::TableDef& tanim(const QString& tablo) {
    static const ormo::db::Schema schema = [] {
        ormo::db::Schema s;
        AyarTablolariTanimla(s);
        return s;
    }();
    return *schema.find(tablo);
}

// Counting first makes a repeated call harmless: a table that already has a row is not touched.
void satirYoksaEkle(Connection& c, const QString& tablo) {
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tablo).toInt() > 0)
        return;
    const ormo::db::TableDef& t = tanim(tablo);
    const QVariantList& ilk = t.rows.front();
    QStringList adlar;
    QStringList yerler;
    QVariantMap p;
    // The creation row and the columns run in parallel, so index i names the column of value i.
    // For Params2 the insert names the seven fields from Fatbelno to Irssatlimit and leaves out
    // Kkegiderlermuh and Stopajmuh, which have no creation value.
    for (int i = 0; i < ilk.size(); ++i) {
        if (!ilk.at(i).isValid())
            continue; // the creation statement leaves it NULL
        const QString ad = t.columns.at(static_cast<size_t>(i)).name;
        adlar << ad;
        yerler << QLatin1Char(':') + ad;
        p.insert(ad, ilk.at(i));
    }
    c.exec(QStringLiteral("INSERT INTO ") + tablo + QStringLiteral(" (") +
               adlar.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
               yerler.join(QStringLiteral(", ")) + QLatin1Char(')'),
           p);
}

// Reads the row that open() stands on without testing for its absence, so the row must exist
// beforehand. Keys are the column names as the query reports them, and the map lookup is
// case-sensitive.
QVariantMap satirOku(Connection& c, const QString& tablo) {
    Query q(c, QStringLiteral("SELECT * FROM ") + tablo);
    q.open();
    QVariantMap m;
    for (int i = 0; i < q.fieldCount(); ++i)
        m.insert(q.fieldName(i), q.value(i));
    return m;
}

// The value of a field as a statement binds it: a null stays null, as the row held it.
QVariant deger(const QVariantMap& m, const QString& alan) {
    QVariant v = m.value(alan);
    if (v.isValid() && !v.isNull() && kesilenler().contains(alan))
        v = static_cast<qint64>(std::trunc(v.toDouble()));
    return v;
}

// Writes each listed column, changed or not. A name absent from the map yields an invalid value
// that is bound in its place, so the map has to be a complete row from satirOku, not just the
// edited fields. Without a WHERE the statement relies on the table holding one row.
void guncelle(Connection& c, const QString& tablo, const QStringList& liste, const QVariantMap& m) {
    QStringList setler;
    QVariantMap p;
    for (const QString& alan : liste) {
        setler << alan + QStringLiteral(" = :") + alan;
        p.insert(alan, deger(m, alan));
    }
    c.exec(QStringLiteral("UPDATE ") + tablo + QStringLiteral(" SET ") +
               setler.join(QStringLiteral(", ")),
           p);
}

} // namespace

// The check and the insert of all three tables run inside one save, so a failure does not leave
// only some of the rows created.
void ParametreSatirlariniHazirla(Connection& Baglanti) {
    ormo::db::runSave(Baglanti, [&] {
        for (const char* t : {"Params", "Paracente", "Params2"})
            satirYoksaEkle(Baglanti, QString::fromLatin1(t));
    });
}

// The braces fill TParametreler in member order, which is Params, Params2, Paracente. The
// adjustments below change the returned map only; the stored row takes them when
// ParametreleriKaydet writes the map back.
TParametreler ParametreleriOku(Connection& Baglanti) {
    ParametreSatirlariniHazirla(Baglanti);
    TParametreler d{satirOku(Baglanti, QStringLiteral("Params")),
                    satirOku(Baglanti, QStringLiteral("Params2")),
                    satirOku(Baglanti, QStringLiteral("Paracente"))};
    QVariantMap& p = d.Params;
    if (p.value(QStringLiteral("HesplBakGos")).isNull())
        p.insert(QStringLiteral("HesplBakGos"), 1);
    // A null also converts to 0 here. Ilkmiktar is created without a value, so a new company reads
    // 1.
    if (p.value(QStringLiteral("Ilkmiktar")).toDouble() == 0)
        p.insert(QStringLiteral("Ilkmiktar"), 1);
    if (p.value(QStringLiteral("Turpakxmlbolen")).isNull())
        p.insert(QStringLiteral("Turpakxmlbolen"), 0);
    p.insert(QStringLiteral("Dovcalisma"), 1);
    for (const char* alan : {"Renkbeden", "Sipsablon", "Carikodoto", "Cariunvanayni",
                             "Carirefkaydet", "Gendururuntipi", "Fasonhizalst"})
        p.insert(QString::fromLatin1(alan), 0);
    return d;
}

// Params is copied because the two corrections below must reach the database without changing the
// caller's values.
void ParametreleriKaydet(Connection& Baglanti, const TParametreler& Degerler) {
    QVariantMap p = Degerler.Params;
    // Runs before the statements are built, so a Depokon of 1 beside Depo 0 is not stored; a null
    // Depo counts as 0 as well.
    if (p.value(QStringLiteral("Depo")).toInt() == 0)
        p.insert(QStringLiteral("Depokon"), 0);
    if (p.value(QStringLiteral("Carirefkaydet")).toInt() > 5)
        p.insert(QStringLiteral("Carirefkaydet"), 5);
    // Params is written by three statements with separate column lists, so their order does not
    // affect the result.
    ormo::db::runSave(Baglanti, [&] {
        guncelle(Baglanti, QStringLiteral("Params"), params1(), p);
        guncelle(Baglanti, QStringLiteral("Params"), params2Guncelleme(), p);
        guncelle(Baglanti, QStringLiteral("Paracente"), paracente(), Degerler.Paracente);
        guncelle(Baglanti, QStringLiteral("Params"), params3(), p);
        guncelle(Baglanti, QStringLiteral("Params2"), params2Tablosu(), Degerler.Params2);
    });
}

// The first printer is the one with the lowest Sirano: with rows 3 and 7, row 3 gets the new name
// and row 7 keeps its own.
void YaziciKaydet(Connection& Genel, const QString& Yazici) {
    ormo::db::runSave(Genel, [&] {
        Query q(Genel, QStringLiteral("SELECT Sirano FROM Printers ORDER BY Sirano"));
        q.open();
        if (q.eof()) {
            q.close();
            // A deleted printer's key is not given again, so the first row takes the next one.
            Query sayac(Genel);
            const int sira =
                YeniSiraNo(sayac, QStringLiteral("Sirano"), QStringLiteral("Printers"));
            Genel.exec(QStringLiteral("INSERT INTO Printers (Sirano, Yazicikod, YMarkasi, "
                                      "Yazasiladi) VALUES (:Sira, 'DEFAULT', 'DEFAULT', :Yazici)"),
                       {{QStringLiteral("Sira"), sira}, {QStringLiteral("Yazici"), Yazici}});
            // Leaves only the lambda; runSave still has to finish the save.
            return;
        }
        // The key is copied out before the query closes, as the UPDATE needs it afterwards.
        const QVariant ilk = q.value(0);
        q.close();
        Genel.exec(QStringLiteral("UPDATE Printers SET Yazasiladi = :Yazici WHERE Sirano = :Sira"),
                   {{QStringLiteral("Yazici"), Yazici}, {QStringLiteral("Sira"), ilk}});
    });
}

// Touches only memory, so it belongs after a successful save. Maps from ParametreleriOku carry
// Dovcalisma 1 and Renkbeden 0, which turn DovizliCalisma and RenkBeden off unless the window
// changed them.
void GenelAyarlariGuncelle(const TParametreler& Degerler) {
    const QVariantMap& p = Degerler.Params;
    auto tam = [&p](const char* alan) { return p.value(QString::fromLatin1(alan)).toInt(); };
    auto renk = [&p](const char* alan) {
        // The detour through a 64-bit integer keeps colours above 2147483647 intact, and a stored
        // -1 becomes 4294967295.
        const quint32 r = static_cast<quint32>(p.value(QString::fromLatin1(alan)).toLongLong());
        return r == 0 ? DugmeYuzuRengi : r;
    };
    // Reversed sense: 0 or null means that currency work is on.
    DovizliCalisma = tam("Dovcalisma") == 0;
    ProgramAyarlari.Depo = tam("Depo") == 1;
    ProgramAyarlari.RenkBeden = tam("Renkbeden") != 0;
    ProgramAyarlari.Otvvaryok = tam("Otvvaryok") != 0;
    ProgramAyarlari.Stokliste = tam("Stokliste") != 1;
    ProgramAyarlari.Defkasa = tam("Defkasa");
    EkranRenkleri.Tahekrrenk = renk("Tahekrrenk");
    EkranRenkleri.Odeekrrenk = renk("Odeekrrenk");
}
