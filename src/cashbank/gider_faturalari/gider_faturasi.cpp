/*
 * Saves and deletes an expense invoice across four tables: the header (Giderbas), its lines
 * (Genelgid), the supplier's movement (Carihar) and the closing row (Heskapat). The header is
 * written first, because its Sirano ties the rest to it: it becomes Fisbasno in the lines,
 * Karsievrno in the movement and Belgesira in the closing row. The movement's own key then goes
 * back into the header's Crharno. The steps share QK_Temp, so each one must be done with it before
 * the next begins.
 */
#include "cashbank/gider_faturalari/gider_faturasi.h"

#include "accounts/carihar_record.h"
#include "accounts/closing_meeting_transfer_records.h"
#include "accounts/posting_service.h"
#include "cashbank/genelgid_record.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/dialect.h"
#include "platform/db/number_guard.h"
#include "platform/db/save_retry.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/deger_denetimi.h"

#include <QtMath>

namespace {

constexpr int kGiderFaturasiKapatmasi = 9; // Heskapat.Tip
constexpr int kGiderFaturasiHareketi = 91; // Carihar.Tur
// The one Giderbas.Tip whose invoice gives the supplier a current-account movement.
constexpr int kCariliFatura = 11;

// What the stored header holds of the links other writers keep, read under the save's lock.
struct SakliBaslik {
    int Crharno = 0;
    int Crsirano = 0;
    QString Keyvalue;
    QString Fisno;
};

// One document number for one expense invoice.
const ormo::db::NumberColumn kBelgeNo{QStringLiteral("Giderbas"), QStringLiteral("Giderbas"),
                                      QStringLiteral("Fisno"), 10, QStringLiteral("Sirano")};

// The dialect's forUpdate() suffix asks for a lock on the row, so the links read here stay true
// until the transaction ends. Empty when the header no longer exists. The query is closed at both
// ends because QK_Temp is reused by the later steps.
std::optional<SakliBaslik> sakliBaslik(ormo::db::Query& q, int Sirano) {
    q.close();
    q.setSql(QStringLiteral("SELECT Crharno, Crsirano, Keyvalue, Fisno FROM Giderbas WHERE "
                            "Sirano = :Sirano") +
             q.connection().dialect().forUpdate());
    q.bind(QStringLiteral("Sirano"), Sirano);
    q.open();
    std::optional<SakliBaslik> s;
    if (!q.eof())
        s = SakliBaslik{q.asInt(QStringLiteral("Crharno")), q.asInt(QStringLiteral("Crsirano")),
                        q.asText(QStringLiteral("Keyvalue")), q.asText(QStringLiteral("Fisno"))};
    q.close();
    return s;
}

} // namespace

QString GiderBelgeNoMevcutMesaji() {
    return QStringLiteral("Bu Belge No ile Daha Önceden Bir Kayıt Yapılmış.");
}

// Members are initialised in the order of their declaration, and baglanti_ is declared after the
// queries. They therefore take the parameter Baglanti; the member would not be set yet.
GiderFaturaServisi::GiderFaturaServisi(ormo::db::Connection& Baglanti)
    : QK_Temp(Baglanti), Q_Gidfatkaydet(Baglanti, GiderbasEkleSql()),
      Q_Gidfatduzelt(Baglanti, GiderbasDuzeltSql()), QK_Gengekle(Baglanti, GenelgidEkleSql()),
      QK_Gengduzelt(Baglanti, GenelgidDuzeltSql()), QK_Heskapekle(Baglanti, HeskapatEkleSql()),
      QK_Heskapduz(Baglanti, HeskapatDuzeltSql()), baglanti_(Baglanti),
      cari_(std::make_unique<CariHareketServisi>(Baglanti)) {}

// Defined here, where CariHareketServisi is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
GiderFaturaServisi::~GiderFaturaServisi() = default;

// Calling an empty std::function throws, so the hook is tested first.
void GiderFaturaServisi::araya() {
    if (ArayaGir)
        ArayaGir();
}

// The body works on g and not on Kayit because it may run again after a lock: a retry must not
// start from keys that a failed try has set. The date and amounts are checked before the first
// write. The check covers every line passed in, also those that are later skipped or deleted.
void GiderFaturaServisi::GiderFaturasiKaydet(GiderBas& Kayit,
                                             const std::vector<GiderSatiri>& Satirlar) {
    ormo::db::saveOnCopy(baglanti_, Kayit, [&](GiderBas& g) {
        TarihDenetle(g.Tarih.date());
        TutarDenetle(g.Tutar, false);
        for (const GiderSatiri& s : Satirlar)
            TutarDenetle(s.Dftutar, false);
        GiderFaturaKaydet(g, Satirlar);
        araya();
        GiderFaturaKapatmaYaz(g);
    });
}

// Kayitmodu 2 edits; any other value writes a new invoice. An edit writes the movement before the
// lines, a new invoice after them. Both need the header first. Must run inside a transaction,
// since a refusal is thrown after some rows may have been written.
void GiderFaturaServisi::GiderFaturaKaydet(GiderBas& g, const std::vector<GiderSatiri>& Satirlar) {
    if (g.Kayitmodu == 2) {
        // The movement the stored header points at is the one to rewrite, whatever the dialog
        // read before.
        const std::optional<SakliBaslik> s = sakliBaslik(QK_Temp, g.Sirano);
        if (!s)
            throw ormo::db::DbError(QStringLiteral("Gider Faturasına Ait Bilgiler Bulunamadı !.."));
        g.Crharno = s->Crharno;
        // The old number comes from the stored header, not from the dialog, since that is the one
        // this invoice really holds.
        if (!ormo::db::moveNumber(baglanti_, kBelgeNo, s->Fisno, g.Fisno, g.Sirano))
            throw ormo::db::DbError(GiderBelgeNoMevcutMesaji());
        GiderbasYaz(Q_Gidfatduzelt, g);
        araya();
        GiderFaturaCariHareketiYaz(g);
        araya();
        GiderFaturaSatirlariYaz(g, Satirlar);
        return;
    }
    // A copied invoice arrives with the links of its source. With Crharno left in place, the
    // header would point at the source's movement.
    g.Crharno = 0;
    g.Kasasira = g.Kasaharno = 0;
    if (g.Keyvalue.isEmpty())
        g.Keyvalue = KeyvalueUret();
    if (!ormo::db::takeNumber(baglanti_, kBelgeNo, g.Fisno))
        throw ormo::db::DbError(GiderBelgeNoMevcutMesaji());
    GiderbasYaz(Q_Gidfatkaydet, g);
    // The database gives the header its key on insert, so the key is read back through Keyvalue.
    // This is why an empty Keyvalue is filled before the insert.
    QK_Temp.close();
    QK_Temp.setSql(QStringLiteral("SELECT Giderbas.Sirano FROM Giderbas WHERE Keyvalue = "
                                  ":Keyvalue"));
    QK_Temp.bind(QStringLiteral("Keyvalue"), g.Keyvalue);
    QK_Temp.open();
    g.Sirano = QK_Temp.eof() ? 0 : QK_Temp.asInt(QStringLiteral("Sirano"));
    QK_Temp.close();
    // Lines under key 0 would belong to no invoice: a header the engine did not number is
    // refused with all that was written.
    if (g.Sirano == 0)
        throw ormo::db::DbError(QStringLiteral("Gider Faturası Kaydedilemedi !.."));
    araya();
    GiderFaturaSatirlariYaz(g, Satirlar);
    araya();
    GiderFaturaCariHareketiYaz(g);
}

// Writes new and kept lines first, then deletes the removed ones. One record k serves all the
// lines: a member the loop does not set, such as Kasasira, keeps its cleared value, and the others
// are set anew for each line. The header must already have its Sirano.
void GiderFaturaServisi::GiderFaturaSatirlariYaz(const GiderBas& g,
                                                 const std::vector<GiderSatiri>& Satirlar) {
    GenelGider k;
    GenelgidTemizle(k);
    for (const GiderSatiri& s : Satirlar) {
        if (s.Dfstsirano == 0 || s.Dfdegismis == 9)
            continue;
        const bool kayitli = s.Dfdegismis == 2;
        k.Sirano = kayitli
                       ? s.Dfsirano
                       : YeniSiraNo(QK_Temp, QStringLiteral("Sirano"), QStringLiteral("Genelgid"));
        k.Gidsirano = s.Dfstsirano;
        k.Tarih = g.Tarih;
        k.Saat = g.Saat;
        k.Fisno = g.Fisno;
        k.Ozkod.clear();
        k.Fistip = g.Tip;
        k.Fisbasno = g.Sirano;
        k.Satirno = s.Dfsatirno;
        // Cut to the 40 characters the Aciklama column is declared with.
        k.Aciklama = s.Dfaciklama.left(40);
        k.Crsirano = g.Crsirano;
        k.Persirano = g.Persirano;
        k.Aracsira = g.Aracsira;
        k.Iskodu = 0;
        k.Miktar = s.Dftutar;
        k.Bruttutar = s.Dfaratutar;
        // The rate is a double in the dialog and a whole number in the table. Rounding stores
        // 17.9999 as 18, where a plain conversion would cut it to 17.
        k.Kdvorani = qRound(s.Dfkdvoran);
        k.Kdvtutari = s.Dfkdvtutar;
        k.Iskoran = s.Dfiskoran;
        k.Isktutar = s.Dfisktutar;
        k.Dovsirano = g.Dovsirano;
        k.Dovkur = g.Dovkur;
        // The line total in the invoice's currency: 1500 at a rate of 30 gives 50. Without a rate
        // it is 0, which avoids a division by zero.
        k.Doviz = g.Dovkur != 0 ? s.Dftutar / g.Dovkur : 0;
        k.Kaynak = g.Kaynak;
        k.Kaynaksira = g.Kaynaksira;
        k.Duzelt = 2;
        k.Referans = g.Keyvalue;
        k.Acan = g.Acan;
        k.Actarih = g.Actarih;
        k.Acsaat = g.Acsaat;
        k.Degistiren = g.Degistiren;
        k.Degtarih = g.Degtarih;
        k.Degsaat = g.Degsaat;
        GiderKaydet(kayitli ? QK_Gengduzelt : QK_Gengekle, k);
    }
    // The expense type is not looked at here, so a removed line goes even when its type is empty.
    for (const GiderSatiri& s : Satirlar) {
        if (s.Dfdegismis != 9)
            continue;
        // Only a line of this invoice goes.
        baglanti_.exec(
            QStringLiteral("DELETE FROM Genelgid WHERE Sirano = :Sirano AND Fisbasno = :Fis"),
            {{QStringLiteral("Sirano"), s.Dfsirano}, {QStringLiteral("Fis"), g.Sirano}});
    }
}

// Writes the supplier's movement and leaves its key in Crharno. An edit of an invoice that has no
// movement yet (Crharno 0) inserts one, because there is nothing to rewrite.
void GiderFaturaServisi::GiderFaturaCariHareketiYaz(GiderBas& g) {
    if (g.Tip != kCariliFatura)
        return;
    CariHareket c;
    CariharTemizle(c);
    c.Cariharkod = g.Crharno;
    c.Crsirano = g.Crsirano;
    c.Tarih = g.Tarih;
    c.Saat = g.Saat;
    c.Miktar = g.Tutar;
    c.Aciklama = g.Aciklama;
    c.Islem = 1;
    c.Tur = kGiderFaturasiHareketi;
    c.Keyvalue = g.Keyvalue;
    c.Valor = g.Vade;
    c.Ozelkod = g.Ozkod;
    c.Karsievrak = g.Fisno;
    c.Karsievrno = g.Sirano;
    c.Dovsira = g.Dovsirano;
    c.Dovkur = g.Dovkur;
    c.Dovtutar = g.Dovtutar;
    c.Acan = g.Acan;
    c.Actarih = g.Actarih;
    c.Acsaat = g.Acsaat;
    c.Degistiren = g.Degistiren;
    c.Degtarih = g.Degtarih;
    c.Degsaat = g.Degsaat;
    // The writer takes an edit against the stored movement (its account and amounts), so a
    // changed supplier loses the credit and the new one gains it.
    cari_->CariHareketKaydet(c, g.Kayitmodu == 2 && g.Crharno != 0 ? 2 : 1);
    // The header was written before a new movement had a key, so the link is added now: Crharno 0
    // and a new movement 57 store 57. A rewrite that keeps its key needs no update.
    if (c.Cariharkod != g.Crharno) {
        g.Crharno = c.Cariharkod;
        baglanti_.exec(QStringLiteral("UPDATE Giderbas SET Crharno = :Crharno WHERE Keyvalue = "
                                      ":Keyvalue AND Sirano = :Sirano"),
                       {{QStringLiteral("Crharno"), g.Crharno},
                        {QStringLiteral("Keyvalue"), g.Keyvalue},
                        {QStringLiteral("Sirano"), g.Sirano}});
    }
}

// Yazmodu starts as 1, an insert. For an edit, the read may find the stored row and change it, and
// the statement is chosen by the result, so an edit whose closing row is absent still gets one.
// The members are set after the read so that the invoice's present values replace the stored ones.
void GiderFaturaServisi::GiderFaturaKapatmaYaz(const GiderBas& g) {
    HesKapat k;
    HeskapatTemizle(k);
    k.Yazmodu = 1;
    if (g.Kayitmodu == 2)
        HeskapatBelgeOku(QK_Temp, kGiderFaturasiKapatmasi, g.Sirano, k);
    k.Tip = kGiderFaturasiKapatmasi;
    k.Calisma = 1;
    k.Tipprompt = QStringLiteral("Gider Faturası");
    k.Crsirano = g.Crsirano;
    k.Belgesira = g.Sirano;
    k.Belgeno = g.Fisno;
    k.Tarih = g.Tarih;
    k.Miktar = g.Tutar;
    k.Islemtarih = g.Vade;
    ormo::db::Query& deyim = k.Yazmodu == 2 ? QK_Heskapduz : QK_Heskapekle;
    HeskapatYaz(deyim, k);
    deyim.close();
}

void GiderFaturaServisi::GiderFaturaKapatmaSil(int Sirano) {
    HeskapatBelgeSil(QK_Temp, kGiderFaturasiKapatmasi, Sirano);
}

// Crharno and Fisno are read before anything is deleted, since they are lost with the header. A
// missing header returns false with nothing written.
bool GiderFaturaServisi::GiderFaturasiSil(int Sirano) {
    return ormo::db::inSave(baglanti_, [&] {
        const std::optional<SakliBaslik> s = sakliBaslik(QK_Temp, Sirano);
        if (!s)
            return false;
        if (s->Crharno != 0) {
            // The writer takes off what the stored movement gave the supplier, in both
            // currencies.
            CariHareket c;
            CariharTemizle(c);
            cari_->CariHareketSil(s->Crharno, c);
        }
        araya();
        // Expenses outside an invoice have Fisbasno 0, so this statement run with key 0 would
        // delete all of them. The header check above has to stay in front of it.
        baglanti_.exec(QStringLiteral("DELETE FROM Genelgid WHERE Fisbasno = :Sirano"),
                       {{QStringLiteral("Sirano"), Sirano}});
        baglanti_.exec(QStringLiteral("DELETE FROM Giderbas WHERE Sirano = :Sirano"),
                       {{QStringLiteral("Sirano"), Sirano}});
        // Gives the number back in the same transaction, so that it can be used again only if the
        // delete holds.
        ormo::db::releaseNumber(baglanti_, kBelgeNo, s->Fisno);
        araya();
        GiderFaturaKapatmaSil(Sirano);
        return true;
    });
}
