/*
 * Defines the tables for notes, their history, bordereaux and the kind and status names, and seeds
 * the name tables. CekTablolariTanimla is the entry point; it hands the two cheque tables to their
 * own definitions and builds the rest through the helpers above it. Constant arrays hold the seed
 * rows, and two generic helpers turn them into tables for cheques, notes and bordereaux alike.
 * Seed rows are positional lists, so the order in which a helper declares columns and the order in
 * which it fills a row must change together.
 */
#include "cheques/cheque_tables.h"

#include "cheques/cek_record.h"
#include "platform/db/table_def.h"

namespace {

// A seed row of a kind table. The length limits count characters, not bytes: "Verilen Devir
// Senedi" is exactly 20, though its column is 50 wide. The closing row cuts its title to 20, so a
// kind's title within the limit reaches it whole.
struct Tur {
    int Kod;
    const char* Tipprompt; // at most 20
    const char* Kisaadi;   // at most 10
    int Calistipi;         // 1 received, 2 given
    int Crhartip;          // the movement type posted at entry, 0 none
};

// Kinds 1 and 3 are given, 2 and 4 received; the carried-over kinds post nothing.
const Tur kCekTurleri[] = {
    {1, "Verilen Çek", "Ver.Çek", 2, 18},
    {2, "Alınan Çek", "Al.Çek", 1, 17},
    {3, "Verilen Devir Çeki", "Ver.Devir", 2, 0},
    {4, "Alınan Devir Çeki", "Al.Devir", 1, 0},
};
// Kinds and sides run as for cheques, with 1 and 3 given and 2 and 4 received, but the movement
// types are the notes' own: 21 for a given note and 20 for a received one.
const Tur kSenetTurleri[] = {
    {1, "Verilen Senet", "Ver.Senet", 2, 21},
    {2, "Alınan Senet", "Al.Senet", 1, 20},
    {3, "Verilen Devir Senedi", "Ver.Devir", 2, 0},
    {4, "Alınan Devir Senedi", "Al.Devir", 1, 0},
};
// The bordereau kinds post their own movement types; Crhartip is not read for them.
const Tur kBordroTurleri[] = {
    {1, "Verilen Çek Bordrosu", "Ver.Bordro", 2, 0},
    {2, "Alınan Çek Bordrosu", "Al.Bordro", 1, 0},
    {3, "Bankaya Tahsile Çek", "Tahs.Bordr", 0, 0},
    {4, "Çek İade Bordrosu", "İade Bordr", 2, 0},
};

// A seed row of a status table. It names no kind, because durumTablosu repeats the same list for
// both kinds of a side.
struct Durum {
    int Kod;
    const char* Tipprompt;
    const char* Kisaadi; // at most 10
};

// Status -1 stands before the first status: a history row of a reset.
const Durum kAlinanDurumlar[] = {
    {-1, "Kayıt Öncesi", "Kyt.Önc."},
    {0, "Beklemede (Portföyde)", "Portföyde"},
    {1, "Tahsil Edildi", "Tahsil"},
    {2, "Ciro Edildi", "Ciro"},
    {3, "Bankaya Tahsile Verildi", "Bnk.Tahsil"},
    {4, "Tahsil (Banka Hesabına)", "Bnk.Hesap"},
    {5, "İade Edildi", "İade"},
    {6, "Cironun Alınıp Geri İadesi", "Ciro İade"},
    {7, "Bankaya Teminata Verildi", "Teminat"},
    {8, "Karşılıksız", "Karşılıks."},
};
// A status number has a meaning only together with the side: 2 is an endorsement on a received
// cheque and a take-back on a given one. Statuses 3 to 8 do not exist on this side, so a lookup of
// them for kind 1 or 3 finds no name.
const Durum kVerilenDurumlar[] = {
    {-1, "Kayıt Öncesi", "Kyt.Önc."},
    {0, "Beklemede (Portföyde)", "Portföyde"},
    {1, "Ödendi", "Ödendi"},
    {2, "Geri Alındı", "Geri Alın."},
};

// The kinds of cheques, notes and bordereaux, in key order: a list that opens on its second row
// opens on kind 2.
template <size_t N>
void turTablosu(ormo::db::Schema& schema, const QString& tablo, const QString& anahtar,
                const Tur (&turler)[N], bool hareketli) {
    // t refers to the schema's own definition, so the columns added below go into the same table.
    // Crhartip has to come between Calistipi and Kisaadi, the place where the row loop puts its
    // value.
    ormo::db::TableDef& t = schema.table(tablo)
                                .integer(anahtar)
                                .text(QStringLiteral("Tipprompt"), 50)
                                .integer(QStringLiteral("Calistipi"));
    if (hareketli)
        t.integer(QStringLiteral("Crhartip"));
    // A company that had the table before it held its kinds gets them with the upgrade.
    t.text(QStringLiteral("Kisaadi"), 10).index(anahtar, {anahtar}, true).seedIfEmpty();
    // With movements, kind 1 of the cheques becomes 1, "Verilen Çek", 2, 18, "Ver.Çek". Without
    // them, kind 1 of the bordereaux becomes 1, "Verilen Çek Bordrosu", 2, "Ver.Bordro": one value
    // fewer, as the table has one column fewer.
    for (const Tur& r : turler) {
        QVariantList satir = {r.Kod, QString::fromUtf8(r.Tipprompt), r.Calistipi};
        // Must follow the same flag as the column above; otherwise Kisaadi would shift into the
        // wrong column.
        if (hareketli)
            satir << r.Crhartip;
        satir << QString::fromUtf8(r.Kisaadi);
        t.row(satir);
    }
}

// A status name per kind and status; the lists join on both.
void durumTablosu(ormo::db::Schema& schema, const QString& tablo, const QString& tur,
                  const QString& durum) {
    // tur and durum are column names, not values. The index name is the two joined: for cheques
    // "Cektip" and "Cekdurtip" give "CektipCekdurtip". Both columns are needed to identify a row,
    // since each status number recurs under several kinds.
    ormo::db::TableDef& t = schema.table(tablo)
                                .integer(tur)
                                .integer(durum)
                                .text(QStringLiteral("Tipprompt"), 50)
                                .text(QStringLiteral("Kisaadi"), 10)
                                .integer(QStringLiteral("Renk"))
                                .integer(QStringLiteral("Dmrenk"))
                                .index(tur + durum, {tur, durum}, true)
                                .seedIfEmpty();
    // Kinds 2 and 4 get the ten received statuses and kinds 1 and 3 the four given ones, 28 rows
    // in a table. A fifth kind would need this bound raised as well as a row in the kind array, or
    // its statuses would have no names.
    for (int kind = 1; kind <= 4; ++kind) {
        const bool alinan = kind == 2 || kind == 4;
        const auto ekle = [&](const Durum& d) {
            // The two zeros fill Renk and Dmrenk, so the seeded statuses start without a colour
            // value of their own.
            t.row(
                {kind, d.Kod, QString::fromUtf8(d.Tipprompt), QString::fromUtf8(d.Kisaadi), 0, 0});
        };
        if (alinan)
            for (const Durum& d : kAlinanDurumlar)
                ekle(d);
        else
            for (const Durum& d : kVerilenDurumlar)
                ekle(d);
    }
}

// The notes table, one row per note under the key Ssirano. Closing a sort with the key gives equal
// values a fixed order: two notes of 500 with keys 7 and 9 are read as 7, then 9, so a list read
// in portions neither repeats nor skips one. The last index starts with the columns compared for
// equality, kind and status, then the due date that is cut off at a day, and ends with the amount,
// so that a sum needs no visit to the row.
void senetTablosu(ormo::db::Schema& schema) {
    schema.table(QStringLiteral("Senet"))
        .integer(QStringLiteral("Ssirano"))
        .integer(QStringLiteral("Scrsirano"))
        .integer(QStringLiteral("Sbordrono"))
        .date(QStringLiteral("Salvertar"))
        .text(QStringLiteral("Salversaat"), 5)
        .date(QStringLiteral("Svade"))
        .integer(QStringLiteral("Stur"))
        .integer(QStringLiteral("Sdurum"))
        .text(QStringLiteral("Ssenetno"), 20)
        .text(QStringLiteral("Skefil1"), 40)
        .text(QStringLiteral("Skefil2"), 40)
        .text(QStringLiteral("Sozkod"), 5)
        .text(QStringLiteral("Sasilsahip"), 40)
        .real(QStringLiteral("Stutar"))
        .integer(QStringLiteral("Siskodu"))
        .integer(QStringLiteral("Spersirano"))
        .text(QStringLiteral("Ssenetacik"), 40)
        .integer(QStringLiteral("Sdovsira"))
        .real(QStringLiteral("Sdovkur"))
        .real(QStringLiteral("Sdoviz"))
        .real(QStringLiteral("Spulmiktari"))
        .text(QStringLiteral("Muhasebe"), 1)
        .text(QStringLiteral("Sbelgeno"), 10)
        .integer(QStringLiteral("Skasano"))
        .text(QStringLiteral("Skasakod"), 10)
        .integer(QStringLiteral("Skasahno"))
        .date(QStringLiteral("Skasatar"))
        .integer(QStringLiteral("Scirocari"))
        .date(QStringLiteral("Ssondurtar"))
        .integer(QStringLiteral("Stahhesap"))
        .integer(QStringLiteral("Sbnsirano"))
        .integer(QStringLiteral("Scrhar"))
        .integer(QStringLiteral("Sencrhiade"))
        .integer(QStringLiteral("Sencrhiade2"))
        .integer(QStringLiteral("Scirochar"))
        .integer(QStringLiteral("Sbanharno"))
        .real(QStringLiteral("Kapaniade"))
        .text(QStringLiteral("Acan"), 8)
        .date(QStringLiteral("Actarih"))
        .text(QStringLiteral("Acsaat"), 5)
        .text(QStringLiteral("Degistiren"), 8)
        .date(QStringLiteral("Degtarih"))
        .text(QStringLiteral("Degsaat"), 5)
        .integer(QStringLiteral("Muhfisno"))
        .index(QStringLiteral("Ssirano"), {QStringLiteral("Ssirano")}, true)
        // An account's notes by due date: the portfolio by the account's title reads account
        // by account.
        .index(QStringLiteral("Scrsirano"),
               {QStringLiteral("Scrsirano"), QStringLiteral("Svade"), QStringLiteral("Ssirano")})
        // The portfolio's sorts, each closed by the key.
        .index(QStringLiteral("SalvertarSsirano"),
               {QStringLiteral("Salvertar"), QStringLiteral("Ssirano")})
        .index(QStringLiteral("SvadeSsirano"), {QStringLiteral("Svade"), QStringLiteral("Ssirano")})
        .index(QStringLiteral("StutarSsirano"),
               {QStringLiteral("Stutar"), QStringLiteral("Ssirano")})
        .index(QStringLiteral("SsenetnoSsirano"),
               {QStringLiteral("Ssenetno"), QStringLiteral("Ssirano")})
        .index(QStringLiteral("SasilsahipSvade"),
               {QStringLiteral("Sasilsahip"), QStringLiteral("Svade"), QStringLiteral("Ssirano")})
        .index(QStringLiteral("SbelgenoSsirano"),
               {QStringLiteral("Sbelgeno"), QStringLiteral("Ssirano")})
        // The notes of some kinds in a state, summed over the index alone (the general status),
        // and those of them due by a day (the due list).
        .index(QStringLiteral("SturSdurum"), {QStringLiteral("Stur"), QStringLiteral("Sdurum"),
                                              QStringLiteral("Svade"), QStringLiteral("Stutar")});
}

// The history of the notes: each row takes a note from Eskidurum to Yenidurum and keeps the banks,
// the account and the bordereau involved. The second index groups the rows of a note in key order,
// so its latest change is the last entry of its group. That serves the kind of lookup the cheque
// status repair makes with MAX(Sirano).
void sendurumTablosu(ormo::db::Schema& schema) {
    schema.table(QStringLiteral("Sendurum"))
        .integer(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Sensirano"))
        .integer(QStringLiteral("Crsirano"))
        .integer(QStringLiteral("Bordrono"))
        .integer(QStringLiteral("Cirocari"))
        .date(QStringLiteral("Tarih"))
        .text(QStringLiteral("Saat"), 5)
        .text(QStringLiteral("Aciklama"), 30)
        .text(QStringLiteral("Acan"), 8)
        .date(QStringLiteral("Actarih"))
        .text(QStringLiteral("Acsaat"), 5)
        .text(QStringLiteral("Degistiren"), 8)
        .date(QStringLiteral("Degtarih"))
        .text(QStringLiteral("Degsaat"), 5)
        .integer(QStringLiteral("Tahbanka"))
        .integer(QStringLiteral("Takbanka"))
        .integer(QStringLiteral("Eskidurum"))
        .integer(QStringLiteral("Yenidurum"))
        .integer(QStringLiteral("Muhfisno"))
        .integer(QStringLiteral("Sentur"))
        .text(QStringLiteral("Muhasebe"), 1)
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(QStringLiteral("SensiranoSirano"),
               {QStringLiteral("Sensirano"), QStringLiteral("Sirano")});
}

// Borbas keeps a bordereau's heading with its total, cheque count and average due date; Borsatir
// keeps the cheques on it, read by Bordrosira. Bordrono is text of 10 characters in Borbas but an
// integer in the note history, so the shared name does not make the two columns comparable. Totals
// and lines are separate columns in separate tables, and nothing in these definitions keeps them
// equal; the code that writes them has to.
void bordroTablolari(ormo::db::Schema& schema) {
    schema.table(QStringLiteral("Borbas"))
        .integer(QStringLiteral("Sirano"))
        .text(QStringLiteral("Bordrono"), 10)
        .date(QStringLiteral("Tarih"))
        .text(QStringLiteral("Saat"), 5)
        .integer(QStringLiteral("Btur"))
        .integer(QStringLiteral("Calistipi"))
        .text(QStringLiteral("Ozelkod"), 5)
        .integer(QStringLiteral("Crsirano"))
        .integer(QStringLiteral("Bansirano"))
        .text(QStringLiteral("Belgeno"), 10)
        .text(QStringLiteral("Aciklama"), 40)
        .real(QStringLiteral("Tutar"))
        .integer(QStringLiteral("Ceksayisi"))
        .integer(QStringLiteral("Cdovsira"))
        .real(QStringLiteral("Cdovkur"))
        .real(QStringLiteral("Cdovtutar"))
        .date(QStringLiteral("Ortvade"))
        .integer(QStringLiteral("Crharno"))
        .text(QStringLiteral("Muhasebe"), 1)
        .integer(QStringLiteral("Muhfisno"))
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(QStringLiteral("Crsirano"), {QStringLiteral("Crsirano")})
        // The list's sorts, each closed by the key.
        .index(QStringLiteral("TarihSirano"), {QStringLiteral("Tarih"), QStringLiteral("Sirano")})
        .index(QStringLiteral("BordronoSirano"),
               {QStringLiteral("Bordrono"), QStringLiteral("Sirano")})
        .index(QStringLiteral("BelgenoSirano"),
               {QStringLiteral("Belgeno"), QStringLiteral("Sirano")})
        .index(QStringLiteral("AciklamaSirano"),
               {QStringLiteral("Aciklama"), QStringLiteral("Sirano")})
        .index(QStringLiteral("TutarSirano"), {QStringLiteral("Tutar"), QStringLiteral("Sirano")})
        .index(QStringLiteral("OrtvadeSirano"),
               {QStringLiteral("Ortvade"), QStringLiteral("Sirano")});
    // Sirano is a plain key taken from the key counter: an engine counter cannot be added to
    // the table of an existing company.
    schema.table(QStringLiteral("Borsatir"))
        .integer(QStringLiteral("Sirano"))
        .integer(QStringLiteral("Satirno"))
        .integer(QStringLiteral("Bordrosira"))
        .date(QStringLiteral("Vade"))
        .integer(QStringLiteral("Bnsirano"))
        .integer(QStringLiteral("Crsirano"))
        .text(QStringLiteral("Bankakod"), 15)
        .text(QStringLiteral("Sube"), 20)
        .text(QStringLiteral("Hesapno"), 20)
        .text(QStringLiteral("Cekno"), 20)
        .text(QStringLiteral("Belgeno"), 10)
        .text(QStringLiteral("Asilsahibi"), 20)
        .text(QStringLiteral("Aciklama"), 40)
        .real(QStringLiteral("Tutar"))
        .integer(QStringLiteral("Cdovsira"))
        .real(QStringLiteral("Cdovkur"))
        .real(QStringLiteral("Cdoviz"))
        .integer(QStringLiteral("Iskodu"))
        .integer(QStringLiteral("Cektip"))
        .integer(QStringLiteral("Ceksirano"))
        .integer(QStringLiteral("Cekciro"))
        .index(QStringLiteral("Sirano"), {QStringLiteral("Sirano")}, true)
        .index(QStringLiteral("Bordrosira"), {QStringLiteral("Bordrosira")})
        // The bordereaux that carry a cheque.
        .index(QStringLiteral("Ceksirano"), {QStringLiteral("Ceksirano")});
}

} // namespace

// Seeding goes into tables that are still empty, so a changed title or movement type in the arrays
// reaches new companies but not those whose tables already hold rows.
void CekTablolariTanimla(ormo::db::Schema& schema) {
    CekTablosuTanimla(schema);
    CekdurumTablosuTanimla(schema);
    senetTablosu(schema);
    sendurumTablosu(schema);
    // CekTipYukle reads this table by its key column, which bears the table's own name. The seeded
    // Crhartip is what makes kinds 1 and 2 post a movement at entry and kinds 3 and 4 post none.
    turTablosu(schema, QStringLiteral("Cektip"), QStringLiteral("Cektip"), kCekTurleri, true);
    // The key column is Senettip, not Sentip as the table's name would suggest. The status table
    // of the notes calls its kind column Sentip, so a join between the two has to pair
    // Sentip.Senettip with Sendurtip.Sentip.
    turTablosu(schema, QStringLiteral("Sentip"), QStringLiteral("Senettip"), kSenetTurleri, true);
    // Passing false leaves out the Crhartip column altogether, so a query that expects it in each
    // kind table would fail on Bortip.
    turTablosu(schema, QStringLiteral("Bortip"), QStringLiteral("Bortip"), kBordroTurleri, false);
    // The status column has the same name as the table, Cekdurtip, so SQL that joins it should
    // qualify the column to stay readable.
    durumTablosu(schema, QStringLiteral("Cekdurtip"), QStringLiteral("Cektip"),
                 QStringLiteral("Cekdurtip"));
    // Notes take their status names from the same two lists as cheques. Rewording a status there
    // changes the seed of both tables.
    durumTablosu(schema, QStringLiteral("Sendurtip"), QStringLiteral("Sentip"),
                 QStringLiteral("Sendurtip"));
    bordroTablolari(schema);
}
