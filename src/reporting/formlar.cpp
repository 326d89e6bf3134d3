/*
 * Keeps the document forms in the general database and ties each one to a report document on disk.
 * A form record is cleared, read, written and deleted through its key in Forms, and the same
 * record carries its write mode and read result. Saving works in two stages: the database part is
 * committed first, then the document is looked for and, when absent, copied from the template of
 * the form's type. Choosing a form runs the clearing and the reading in that order, since a failed
 * read changes nothing but the result code.
 */
#include "reporting/formlar.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "reporting/rapor_katalogu.h"
#include "reporting/sunulan_sablonlar.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/lookups_rates.h"

#include <QFile>

void FormTablolariTanimla(ormo::db::Schema& schema) {
    // The text widths here are repeated as the lengths FormOku reads with and the cuts FormYaz
    // makes; changing one means changing all three places.
    schema.table(QStringLiteral("Forms"))
        .integer(QStringLiteral("Sirano"))
        .text(QStringLiteral("Formkod"), 10)
        .text(QStringLiteral("Formadi"), 30)
        .integer(QStringLiteral("Formtip"))
        .integer(QStringLiteral("Satirsay"))
        .integer(QStringLiteral("Kolonsay"))
        .integer(QStringLiteral("Kolonfarki"))
        .integer(QStringLiteral("Harbassat"))
        .integer(QStringLiteral("Harsatadet"))
        .integer(QStringLiteral("Devameden"))
        .integer(QStringLiteral("Eject"))
        .text(QStringLiteral("Aciklama"), 30)
        .text(QStringLiteral("Tamyazi"), 15)
        .text(QStringLiteral("Krsyazi"), 15)
        .date(QStringLiteral("Tantarih"))
        .integer(QStringLiteral("Yazici"))
        .text(QStringLiteral("Yaziylason"), 10)
        .integer(QStringLiteral("Sifirlar"))
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(QStringLiteral("Formtip"), {QStringLiteral("Formtip")});
    schema.table(QStringLiteral("Formtip"))
        .integer(QStringLiteral("Formcins"))
        .text(QStringLiteral("Tipprompt"), 30)
        .text(QStringLiteral("Kisaadi"), 15);
    // Formsirano holds the key of the form a field row belongs to and Alan the key of its Formalan
    // row; FormKaydet relies on both links.
    schema.table(QStringLiteral("Formsats"))
        .integer(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Formsirano"))
        .integer(QStringLiteral("Alan"))
        .integer(QStringLiteral("Alsatir"))
        .integer(QStringLiteral("Alsutun"))
        .integer(QStringLiteral("Alyazitipi"))
        .integer(QStringLiteral("Alantip"))
        .integer(QStringLiteral("Alanuzun"))
        .integer(QStringLiteral("Alanbasuz"))
        .integer(QStringLiteral("Alanvirson"))
        .index(QStringLiteral("Formsirano"), {QStringLiteral("Formsirano")});
    schema.table(QStringLiteral("Formalan"))
        .integer(QStringLiteral("Sirano"))
        .text(QStringLiteral("Alankod"), 20)
        .text(QStringLiteral("Alanacik"), 40)
        .integer(QStringLiteral("Alantur"))
        .integer(QStringLiteral("Satir"))
        .integer(QStringLiteral("Alantip"))
        .integer(QStringLiteral("Uzunluk"));
}

// Assigning a fresh record also drops the old key and sets Mod and Durum back to 0, so a caller
// adding a form has to set Mod to 1 after this call, not before it.
void FormTemizle(FormKaydi& Kayit) {
    Kayit = FormKaydi();
    Kayit.Satirsay = 66;
    Kayit.Kolonsay = 120;
    // The definition stamp: the day and the time the form is defined.
    Kayit.Tantarih = QDateTime(QDate::currentDate(), QTime::currentTime());
}

// Mod is not touched: the caller decides whether the record read is later written as a change.
// When no row has the key, only Durum changes and the other fields keep their former values, which
// is why FormSec clears the record first.
void FormOku(int Sirano, ormo::db::Query& Sorgu, FormKaydi& Kayit) {
    if (!ormo::db::openKeyedRow(Sorgu, QStringLiteral("Forms"), QStringLiteral("Sirano"), Sirano)) {
        Kayit.Durum = 255;
        return;
    }
    Kayit.Sirano = Sorgu.asInt(QStringLiteral("Sirano"));
    Kayit.Formkod = Sorgu.asText(QStringLiteral("Formkod"), 10);
    Kayit.Formadi = Sorgu.asText(QStringLiteral("Formadi"), 30);
    Kayit.Formtip = Sorgu.asInt(QStringLiteral("Formtip"));
    Kayit.Satirsay = Sorgu.asInt(QStringLiteral("Satirsay"));
    Kayit.Kolonsay = Sorgu.asInt(QStringLiteral("Kolonsay"));
    Kayit.Kolonfarki = Sorgu.asInt(QStringLiteral("Kolonfarki"));
    Kayit.Harbassat = Sorgu.asInt(QStringLiteral("Harbassat"));
    Kayit.Harsatadet = Sorgu.asInt(QStringLiteral("Harsatadet"));
    Kayit.Devameden = Sorgu.asInt(QStringLiteral("Devameden"));
    Kayit.Eject = Sorgu.asInt(QStringLiteral("Eject"));
    Kayit.Aciklama = Sorgu.asText(QStringLiteral("Aciklama"), 30);
    Kayit.Tamyazi = Sorgu.asText(QStringLiteral("Tamyazi"), 15);
    Kayit.Krsyazi = Sorgu.asText(QStringLiteral("Krsyazi"), 15);
    Kayit.Tantarih = Sorgu.asDateTime(QStringLiteral("Tantarih"));
    Kayit.Yazici = Sorgu.asInt(QStringLiteral("Yazici"));
    Kayit.Yaziylason = Sorgu.asText(QStringLiteral("Yaziylason"), 10);
    Kayit.Sifirlar = Sorgu.asInt(QStringLiteral("Sifirlar"));
    Kayit.Durum = 1;
    Sorgu.close();
}

// The new key is put back into Kayit, where FormKaydet needs it for the field rows. Mod stays as
// it was: writing the same record again with Mod still 1 takes another key and inserts a second
// row. Any other value of Mod, 0 included, goes the way of an update.
void FormYaz(ormo::db::Connection& Genel, FormKaydi& Kayit) {
    ormo::db::Transaction t(Genel);
    if (Kayit.Mod == 1) {
        ormo::db::Query numara(Genel);
        // Taken inside the transaction, so that the number is looked up and used in the same unit
        // of work.
        Kayit.Sirano = YeniSiraNo(numara, QStringLiteral("Sirano"), QStringLiteral("Forms"));
    }
    // Texts are cut to their column widths, so a Formadi of 34 characters is stored as its first
    // 30. The key is not among the values, as it is handed over separately.
    const ormo::db::RowValues values{{QStringLiteral("Formkod"), Kayit.Formkod.left(10)},
                                     {QStringLiteral("Formadi"), Kayit.Formadi.left(30)},
                                     {QStringLiteral("Formtip"), Kayit.Formtip},
                                     {QStringLiteral("Satirsay"), Kayit.Satirsay},
                                     {QStringLiteral("Kolonsay"), Kayit.Kolonsay},
                                     {QStringLiteral("Kolonfarki"), Kayit.Kolonfarki},
                                     {QStringLiteral("Harbassat"), Kayit.Harbassat},
                                     {QStringLiteral("Harsatadet"), Kayit.Harsatadet},
                                     {QStringLiteral("Devameden"), Kayit.Devameden},
                                     {QStringLiteral("Eject"), Kayit.Eject},
                                     {QStringLiteral("Aciklama"), Kayit.Aciklama.left(30)},
                                     {QStringLiteral("Tamyazi"), Kayit.Tamyazi.left(15)},
                                     {QStringLiteral("Krsyazi"), Kayit.Krsyazi.left(15)},
                                     {QStringLiteral("Tantarih"), Kayit.Tantarih},
                                     {QStringLiteral("Yazici"), Kayit.Yazici},
                                     {QStringLiteral("Yaziylason"), Kayit.Yaziylason.left(10)},
                                     {QStringLiteral("Sifirlar"), Kayit.Sifirlar}};
    ormo::db::writeKeyedRow(Genel, QStringLiteral("Forms"), QStringLiteral("Sirano"), Kayit.Sirano,
                            values, Kayit.Mod == 1);
    t.commit();
}

// Removes the Forms row alone; field rows in Formsats and the document on disk are left as they
// are. FormSatirlariVar tells a caller beforehand whether field rows exist.
void FormSil(ormo::db::Connection& Genel, int Sirano) {
    ormo::db::deleteRows(Genel, QStringLiteral("Forms"), QStringLiteral("Sirano"), Sirano);
}

bool FormKaydet(ormo::db::Connection& Genel, FormKaydi& Kayit) {
    {
        ormo::db::Transaction t(Genel);
        FormYaz(Genel, Kayit);
        // Must follow FormYaz, which sets Kayit.Sirano for a new form. With Harbassat 20, each of
        // the form's rows whose field has Satir 2 gets Alsatir 20, whatever line it had before;
        // rows of other fields keep theirs.
        Genel.exec(
            QStringLiteral("UPDATE Formsats SET Alsatir = :Satir WHERE Formsirano = :Form AND "
                           "Alan IN (SELECT Sirano FROM Formalan WHERE Satir = 2)"),
            {{QStringLiteral("Satir"), Kayit.Harbassat}, {QStringLiteral("Form"), Kayit.Sirano}});
        t.commit();
    }
    // Runs after the commit, so false here means only that the document is missing: the form
    // itself is already saved.
    return FormDosyasiYarat(Kayit.Formkod, Kayit.Formtip);
}

bool FormSatirlariVar(ormo::db::Connection& Genel, int Sirano) {
    return Genel
               .scalar(QStringLiteral("SELECT COUNT(*) FROM Formsats WHERE Formsirano = :Form"),
                       {{QStringLiteral("Form"), Sirano}})
               .toInt() > 0;
}

void FormTipleriniHazirla(ormo::db::Connection& Genel) {
    // The numbers are the ones FormSablonu chooses a template by, so a type added here needs a
    // case there as well to get a document.
    const struct {
        int cins;
        const char* ad;
        const char* kisa;
    } tipler[] = {{1, "Fatura Formu", "Fatura"},      {2, "Acente Fatura Formu", "AcenteFat"},
                  {3, "Barkod Etiketi", "Baretiket"}, {6, "İrsaliye Formu", "İrsaliye"},
                  {7, "Banka Fişi", "Bankafişi"},     {8, "Sipariş Fişi", "Sipariş"}};
    ormo::db::Transaction t(Genel);
    for (const auto& tip : tipler) {
        // A type is recognised by its number alone: an existing row keeps its texts even where
        // they differ from these, and a repeated call adds nothing.
        if (Genel
                .scalar(QStringLiteral("SELECT COUNT(*) FROM Formtip WHERE Formcins = :Cins"),
                        {{QStringLiteral("Cins"), tip.cins}})
                .toInt() > 0)
            continue;
        Genel.exec(QStringLiteral(
                       "INSERT INTO Formtip (Formcins, Tipprompt, Kisaadi) VALUES (:C, :T, :K)"),
                   {{QStringLiteral("C"), tip.cins},
                    {QStringLiteral("T"), QString::fromUtf8(tip.ad)},
                    {QStringLiteral("K"), QString::fromUtf8(tip.kisa)}});
    }
    t.commit();
}

// The path returned need not exist: when no template could be put in the folder, the result is
// still the ".rep" path. Callers have to test for the file, as FormDosyasiYarat does.
QString FormSablonu(int Formtip) {
    const char* name = nullptr;
    switch (Formtip) {
    case 1:
        name = "OrmoFatura";
        break;
    case 2:
        name = "Acenfat";
        break;
    case 3:
        name = "Barkod";
        break;
    case 6:
        name = "Ormoirs";
        break;
    case 7:
        name = "Banfis";
        break;
    case 8:
        name = "Siparis";
        break;
    default:
        return {};
    }
    const QString ad = QString::fromLatin1(name);
    const QString tep = RaporDosyaYolu(ad, QStringLiteral(".tep"));
    const QString rep = RaporDosyaYolu(ad, QStringLiteral(".rep"));
    // Neither in the folder: the program's own template of the type, written there once.
    if (!QFile::exists(tep) && !QFile::exists(rep))
        SunulanSablonuKur(ad + QStringLiteral(".tep"));
    // Checked afresh because the step above may just have written the ".tep". For type 1,
    // OrmoFatura.tep wins when both files exist.
    return QFile::exists(tep) ? tep : rep;
}

bool FormDosyasiYarat(const QString& Kod, int Formtip) {
    const QString target = RaporDosyaYolu(Kod, QStringLiteral(".rep"));
    // A document already there is kept as it is, so changing a form's type later does not replace
    // its layout.
    if (!target.isEmpty() && !QFile::exists(target)) {
        const QString sablon = FormSablonu(Formtip);
        if (!sablon.isEmpty() && QFile::exists(sablon))
            QFile::copy(sablon, target); // never over an existing file
    }
    // Success is judged by the file being there, not by the copy's result, so an empty path, a
    // type without a template and a failed copy all end in the same message.
    if (target.isEmpty() || !QFile::exists(target)) {
        UyariMesaj(QStringLiteral("Form oluşturulamadı !.."), 10001);
        return false;
    }
    return true;
}

bool FormSec(ormo::db::Connection& Genel, int Sirano, int Formtip, FormKaydi& Kayit) {
    ormo::db::Query q(Genel);
    // The type is part of the condition: a key that exists under another Formtip counts as not
    // found.
    q.setSql(QStringLiteral("SELECT Sirano FROM Forms WHERE Sirano = :Sira AND Formtip = :Tip"));
    q.bind(QStringLiteral("Sira"), Sirano).bind(QStringLiteral("Tip"), Formtip);
    q.open();
    const bool found = !q.eof();
    // Closed before FormOku uses the same query object for its own statement.
    q.close();
    if (found) {
        FormTemizle(Kayit);
        FormOku(Sirano, q, Kayit);
    }
    // Durum is tested as well because the row is read a second time by key and may be gone by
    // then. In that case Kayit has already been cleared, whereas a form not found at first leaves
    // it untouched.
    if (!found || Kayit.Durum != 1) {
        BilgiKutusu(QStringLiteral("Tanımlı Form Bulunamadı !.."));
        return false;
    }
    return true;
}
