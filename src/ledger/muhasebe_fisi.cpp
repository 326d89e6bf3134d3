/*
 * Turns business documents into accounting vouchers and takes them back out. Doldur picks a
 * builder by document kind, which fills the shared draft and the header; TaslakKaydet then checks
 * the header, writes the voucher through MuhFisKaydet and marks the document in the same save.
 * MuhFisBaglantiKopar removes a voucher together with the document's mark, and FisSil removes one
 * after copying it to the archive tables. Refusals found inside a save are thrown, so that nothing
 * of it stays, and become messages only once the save is over.
 */
#include "ledger/muhasebe_fisi.h"

#include "ledger/belge_isaretleri.h"
#include "ledger/cek_fisleri.h"
#include "ledger/fatura_fisi.h"
#include "ledger/gelir_gider_fisleri.h"
#include "ledger/hareket_fisleri.h"
#include "ledger/hesplan_table.h"
#include "ledger/toplu_muhasebe.h"
#include "ledger/uretim_personel_fisleri.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/number_guard.h"
#include "platform/db/query.h"
#include "platform/db/row_writer.h"
#include "platform/db/save_retry.h"
#include "platform/db/serial_date.h"
#include "platform/db/table_def.h"
#include "platform/db/transaction.h"
#include "platform/messages/messages.h"
#include "shell/core/oturum.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/util/counters_keys_barcodes.h"
#include "shell/util/numbers_text_dates.h"

#include <QTime>
#include <algorithm>
#include <cmath>

using ormo::db::Query;

namespace {

constexpr int kYardim = 10001;

// Thrown inside the save to roll it back whole.
struct NumaraAlinmis : ormo::db::DbError {
    // As a DbError it has to be caught ahead of the general DbError handler, as TaslakKaydet does,
    // or the retry with a new number would never happen. A caller that knows only DbError still
    // gets a text it can show.
    NumaraAlinmis()
        : DbError(QStringLiteral("Bu Yevmiye Numarasıyla Bir Muhasebe Fişi Mevcuttur !..")) {}
};
// These carry no text and are not DbErrors, so a handler for DbError does not catch them;
// TaslakKaydet has a handler for each and words the message there.
struct HesapYok {};
struct Isaretli {};
// A bulk voucher's document that another user posted first: its number.
struct TopluIsaretli {
    QString Belgeno;
};

// Pads with zeros on the left: 42 at width 6 gives 000042. A number longer than the width is kept
// whole, and width 0 leaves it as it is.
QString doldur(int No, int Genislik) {
    return QString::number(No).rightJustified(Genislik, u'0');
}

// Compares amounts as whole hundredths, since sums of doubles rarely match exactly. The second
// rounding matters: 0.29 * 100 is a little under 29 in a double, and cutting it off would give 28.
bool kurusEsit(double a, double b) {
    return std::llround(Yuvarla(2, a) * 100) == std::llround(Yuvarla(2, b) * 100);
}

// One voucher per journal number; the number is reserved inside the save, so of two users saving
// one number at once one saves.
const ormo::db::NumberColumn kYevmiyeNo{QStringLiteral("Fishead"), QStringLiteral("Fishead"),
                                        QStringLiteral("Yevmiyeno"), 20, QStringLiteral("Sirano")};

struct FisYok {};

// The voucher's journal number given back, its lines and its header removed.
void fisiKaldir(ormo::db::Connection& c, int Sirano) {
    // Runs inside the caller's save. The number is read from the header, so it must be given back
    // before the header is deleted.
    const QVariantMap v{{QStringLiteral("V"), Sirano}};
    ormo::db::releaseNumber(
        c, kYevmiyeNo,
        c.scalar(QStringLiteral("SELECT Yevmiyeno FROM Fishead WHERE Sirano = :V"), v).toString());
    c.exec(QStringLiteral("DELETE FROM Fissat WHERE Fhsirano = :V"), v);
    c.exec(QStringLiteral("DELETE FROM Fishead WHERE Sirano = :V"), v);
}

// The archive copies: every declared column of the voucher tables, named one by one.
QString sutunlar(const QString& Tablo) {
    // The list comes from the table declaration itself, so a column added there joins the copy
    // without a change here; the archive table then needs a column of the same name. Tablo must be
    // one of the tables declared there, as the result of find is used directly.
    ormo::db::Schema s;
    MuhasebeFisTablolariTanimla(s);
    return s.find(Tablo)->columnNames().join(QStringLiteral(", "));
}

// The lines of a new voucher as a builder made them, in their order: a line with both amounts
// has its quantity on the credit side (as the draft's own lines in the save's statement).
void yeniSatirlariYaz(ormo::db::Connection& c, const std::vector<TaslakSatir>& Satirlar, int Sirano,
                      int Tur, const MuhFisBasligi& b) {
    // The order of these names is the order of the values pushed for each line below; a column
    // added to one list must go to the same place in the other.
    static const QStringList sutunlar{
        QStringLiteral("Fhsirano"), QStringLiteral("Fisno"),     QStringLiteral("Yevmiyeno"),
        QStringLiteral("Belgeno"),  QStringLiteral("Tur"),       QStringLiteral("Tarih"),
        QStringLiteral("Satirno"),  QStringLiteral("Hessirano"), QStringLiteral("Borc"),
        QStringLiteral("Alacak"),   QStringLiteral("Aciklama"),  QStringLiteral("Mikborc"),
        QStringLiteral("Mikalac")};
    const QVariant tarih = ormo::db::toSerial(b.Tarih);
    std::vector<QVariantList> satirlar;
    satirlar.reserve(Satirlar.size());
    for (const TaslakSatir& l : Satirlar) {
        // The quantity follows the side that has the amount: Borc 100, Alacak 0 and Miktar 5 give
        // Mikborc 5 and Mikalac 0. With no amount on either side both quantities are 0.
        const bool alacakta = l.Alacak != 0;
        const bool borcta = !alacakta && l.Borc != 0;
        satirlar.push_back({Sirano, b.Fisno.left(20), b.Yevmiyeno, b.Belgeno.left(20), Tur, tarih,
                            l.Satirno, l.Hesapfadr, l.Borc, l.Alacak, l.Aciklama,
                            borcta ? l.Miktar : 0.0, alacakta ? l.Miktar : 0.0});
    }
    ormo::db::insertRows(c, QStringLiteral("Fissat"), sutunlar, satirlar);
}

using Kesici = QString (*)(ormo::db::Connection&, MuhasebeTaslagi&, MuhFisIstegi&, MuhFisBasligi&);

// The bulk voucher: its lines are in the draft already, numbered as the page made them; the
// total of their debits is what it must come to.
QString TopluFisiDoldur(ormo::db::Connection& c, MuhasebeTaslagi&, MuhFisIstegi& i,
                        MuhFisBasligi& b) {
    // Replaces the number Doldur took from BelgeSirano, because this voucher stands for many
    // documents rather than one.
    b.Belgeno = QStringLiteral("0");
    b.Fistipi = QStringLiteral("Toplu Muhasebeleştirme");
    // Summed from the work table, so the page's lines have to be written there before Doldur is
    // called. COALESCE turns the null sum of an empty table into 0.
    i.OlmasiGerekenTutar = c.scalar(QStringLiteral("SELECT COALESCE(SUM(Borc), 0) FROM ") +
                                    c.work(QStringLiteral("DMuhfis")))
                               .toDouble();
    i.OlmasiGerekenEk = 0;
    return {};
}

// Maps a document kind to the function that builds its draft. Kinds not listed, such as 15, give
// null, which KesiciVar reports and Doldur tests before calling; a new kind needs its case here.
Kesici kesici(int IslemTipi) {
    switch (IslemTipi) {
    case 1:
        return FaturaFisiDoldur;
    case 2:
        return CariHareketFisiDoldur;
    case 3:
        return VirmanFisiDoldur;
    case 4:
        return BankaHareketFisiDoldur;
    case 5:
        return CekFisiDoldur;
    case 6:
        return CekDurumFisiDoldur;
    case 7:
        return BordroFisiDoldur;
    case 8:
        return SenetFisiDoldur;
    case 9:
        return SenetDurumFisiDoldur;
    case 10:
        return GiderFisiDoldur;
    case 11:
        return PersonelHareketFisiDoldur;
    case 12:
        return GiderFaturasiFisiDoldur;
    case 13:
        return UretimEmriFisiDoldur;
    case 14:
        return TopluFisiDoldur;
    case 16:
        return GelirFisiDoldur;
    default:
        return nullptr;
    }
}

// The list's refusal of a movement type the kind does not post; empty when it posts it.
QString tipReddi(ormo::db::Connection& c, const MuhFisIstegi& i) {
    // True when AltTip is missing from the list, that is, when the movement is to be refused:
    // AltTip 7 against {1, 2, 3, 4} gives true, AltTip 2 gives false.
    const auto yalniz = [&i](std::initializer_list<int> Tipler) {
        return std::find(Tipler.begin(), Tipler.end(), i.AltTip) == Tipler.end();
    };
    switch (i.IslemTipi) {
    case 2:
        if (yalniz({1, 2, 5, 6, 85}))
            return QStringLiteral("Dikkat !.. Buradan Yalnızca Tahsilat, Ödeme ve Dekont "
                                  "Hareketlerini Muhasebeleştirebilirsiniz !..");
        break;
    case 4:
        if (yalniz({1, 2, 4, 5, 6, 9, 17}))
            return QStringLiteral("Dikkat !.. Buradan Yalnızca Yatan, Çekilen, Virman, Havale, "
                                  "Gider ve Gelir Hareketlerini Muhasebeleştirebilirsiniz !..");
        break;
    case 5:
        if (yalniz({1, 2, 3, 4}))
            return QStringLiteral("Dikkat !.. Buradan Yalnızca Alınan ve Verilen Çek "
                                  "Hareketlerini Muhasebeleştirebilirsiniz !..");
        break;
    case 10:
    case 12:
        // The reverse of the other lists: one type is refused and the rest pass, because type 3 is
        // posted from the bank movements instead.
        if (i.AltTip == 3)
            return QStringLiteral("Bu kaydı banka hareketlerinden muhasebeleştirebilirsiniz !..");
        break;
    case 11:
        if (yalniz({1, 2, 3}))
            return QStringLiteral("Dikkat !.. Buradan Yalnızca Maaş, Ödeme ve Para Alış "
                                  "Hareketlerini Muhasebeleştirebilirsiniz !..");
        break;
    case 16:
        // This kind is judged by the stored record and not by AltTip. A record that no longer
        // exists reads as 0 and is refused as well.
        if (c.scalar(QStringLiteral("SELECT Gelirtur FROM Genelgel WHERE Sirano = :S"),
                     {{QStringLiteral("S"), i.BelgeSirano}})
                .toInt() != 1)
            return QStringLiteral("Bu hareketi buradan muhasebeleştiremezsiniz !..");
        break;
    default:
        // Kinds without a rule of their own are accepted with whatever AltTip they carry.
        break;
    }
    return {};
}

} // namespace

bool MuhFisServisi::KesiciVar(int IslemTipi) {
    return kesici(IslemTipi) != nullptr;
}

QString MuhFisServisi::MuhasebelestirmeReddi(const MuhFisIstegi& Istek) {
    // Asked first, so a document already posted gets that answer even if its type would be refused
    // too. This is an early answer without a lock; TaslakKaydet finds out again inside the save,
    // when it sets the mark. The text is returned and not shown, and an empty one means the
    // document may be posted.
    if (BelgeMuhasebelesmis(c_, Istek.IslemTipi, Istek.BelgeSirano))
        return MuhasebelestirilmisMesaji(Istek.IslemTipi);
    return tipReddi(c_, Istek);
}

QString MuhFisServisi::MuhasebelestirilmisMesaji(int IslemTipi) {
    // TaslakKaydet passes AltTip here for a bulk voucher, so in that case AltTip holds a document
    // kind numbered like IslemTipi.
    switch (IslemTipi) {
    case 1:
        return QStringLiteral("Bu Fatura Muhasebeleştirilmiş !..");
    case 5:
        return QStringLiteral("Bu Çek Muhasebeleştirilmiş !..");
    case 7:
        return QStringLiteral("Bu Bordro Muhasebeleştirilmiş !..");
    case 8:
        return QStringLiteral("Bu Senet Muhasebeleştirilmiş !..");
    default:
        return QStringLiteral("Bu Hareket Muhasebeleştirilmiş !..");
    }
}

bool MuhFisServisi::Doldur(MuhFisIstegi& Istek, MuhFisBasligi& Baslik) {
    // A bulk voucher comes with its lines, its date and its description.
    const bool toplu = Istek.IslemTipi == 14;
    // A starting value the builder may replace through the header it is given, as the bulk one
    // does.
    Baslik.Belgeno = QString::number(Istek.BelgeSirano);
    if (!toplu) {
        Baslik.Tarih = QDate::currentDate();
        Baslik.Aciklama.clear();
    }
    Baslik.Ozelkod.clear();
    Baslik.Fisno.clear();
    // An empty Yevmiyeno is what makes FisKayitKontrol draw numbers later, so none is used up for
    // a draft that is never saved.
    Baslik.Yevmiyeno.clear();
    QString uyari;
    const Kesici k = kesici(Istek.IslemTipi);
    if (toplu) {
        // The page's lines are totalled in one go; the warning waits until that is over.
        ormo::db::Transaction t(c_);
        if (k)
            uyari = k(c_, taslak_, Istek, Baslik);
        taslak_.TaslakFisYenile(false);
        t.commit();
    } else {
        // The builder only reads: its lines stay with the draft until it is shown or saved.
        taslak_.YeniTaslak();
        if (k)
            uyari = k(c_, taslak_, Istek, Baslik);
    }
    // A warning does not take the draft back: in the bulk case the transaction is committed by
    // now. False tells the caller that the user has already seen the reason.
    if (uyari.isEmpty())
        return true;
    UyariMesaj(uyari, kYardim);
    return false;
}

bool MuhFisServisi::MuhFisNumarasiVer(MuhFisBasligi& Baslik) {
    // A negative width means not read yet. The widths are read once and kept for the life of this
    // object; without a Params row they become 0, which leaves the numbers unpadded.
    if (fisGenislik_ < 0) {
        Query p(c_, QStringLiteral("SELECT Fnohane, Fyevhane FROM Params"));
        p.open();
        fisGenislik_ = p.eof() ? 0 : p.asInt(QStringLiteral("Fnohane"));
        yevGenislik_ = p.eof() ? 0 : p.asInt(QStringLiteral("Fyevhane"));
    }
    try {
        Query q(c_);
        // The results are used by position, so the order of the two counter names decides which
        // number becomes Fisno and which Yevmiyeno.
        const std::vector<int> no =
            MsiranumNolariAl(q, {QStringLiteral("Mfisfisno"), QStringLiteral("Mfisyevno")},
                             QStringLiteral("Msiranum"));
        Baslik.Fisno = doldur(no[0], fisGenislik_);
        Baslik.Yevmiyeno = doldur(no[1], yevGenislik_);
        return true;
    } catch (const ormo::db::DbError&) {
        // Both are blanked so that half a pair never stays in the header; the next FisKayitKontrol
        // sees the empty Yevmiyeno and tries again.
        Baslik.Fisno.clear();
        Baslik.Yevmiyeno.clear();
        UyariMesaj(QStringLiteral("Fiş Numarası Bulunamadı !.."), kYardim);
        return false;
    }
}

bool MuhFisServisi::FisKayitKontrol(MuhFisBasligi& Baslik) {
    if (!Baslik.Tarih.isValid()) {
        UyariMesaj(QStringLiteral("Fiş Tarihini Girmelisiniz !.."), kYardim);
        return false;
    }
    if (!TarihAraligiKontrol(true, Baslik.Tarih))
        return false;
    // Only Yevmiyeno is looked at. If it is empty both numbers are drawn, which also replaces a
    // Fisno the user had typed; if it is filled, Fisno is left as it stands.
    return !Baslik.Yevmiyeno.isEmpty() || MuhFisNumarasiVer(Baslik);
}

int MuhFisServisi::MuhFisSiraNoAl() {
    // The counter row stays locked until the caller's save ends, so the value read back is this
    // user's alone; a lock held too long is retried and then asked about by the save.
    Query q(c_);
    return MsiranumNoAl(q, QStringLiteral("Mfissira"), QStringLiteral("Msiranum"));
}

// Writes header and lines in one save and returns the voucher's key. Mod 1 inserts under a new key
// and ignores Sirano; another Mod updates voucher Sirano, and IslemTipi is then not used. The
// order inside is the counter lock, the caller's own check, the journal number, the header and
// last the lines, which carry the header's key.
int MuhFisServisi::MuhFisKaydet(int Cagiran, const MuhFisBasligi& b, double Borc, double Alacak,
                                int IslemTipi, int Sirano, int Mod, int Tur,
                                const std::function<void()>& KilitAltinda) {
    const QString d = c_.work(QStringLiteral("DMuhfis"));
    // A new voucher from lines a builder has just made takes them from here; otherwise the
    // draft's table holds them (written before the save, which may run again).
    const std::vector<TaslakSatir>* yeni = Mod == 1 ? taslak_.YazilmamisSatirlar() : nullptr;
    if (!yeni)
        taslak_.Yaz();
    // The body may run again from the start, so it leaves the draft object alone and changes only
    // the database, where a failed run is rolled back. A new voucher draws its key afresh in each
    // run.
    return ormo::db::inSave(c_, [&] {
        const int key = Mod == 1 ? MuhFisSiraNoAl() : Sirano;
        if (Mod != 1 && Cagiran == 99)
            MuhFisSiraNoAl(); // the lock the manual checks stand under; the number is not used
        // Called once the counter lock is held and before the voucher is touched, so a check that
        // throws here ends the save with no voucher row written.
        if (KilitAltinda)
            KilitAltinda();
        // The number the voucher holds now, which moveNumber exchanges for the one in the header.
        // A new voucher holds none, hence the empty text.
        const QString kayitli =
            Mod == 1 ? QString()
                     : c_.scalar(QStringLiteral("SELECT Yevmiyeno FROM Fishead WHERE Sirano = :S"),
                                 {{QStringLiteral("S"), key}})
                           .toString();
        if (!ormo::db::moveNumber(c_, kYevmiyeNo, kayitli, b.Yevmiyeno, key))
            throw NumaraAlinmis{};
        // Counts only lines with an account, in the same way for both sources. Lines without one
        // are still written, so of five lines with one lacking an account Satirsay is 4 while
        // Fissat gets five rows.
        const int satirsay =
            yeni ? static_cast<int>(
                       std::count_if(yeni->begin(), yeni->end(),
                                     [](const TaslakSatir& l) { return l.Hesapfadr != 0; }))
                 : c_.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + d +
                             QStringLiteral(" WHERE Hesapfadr IS NOT NULL AND Hesapfadr <> 0"))
                       .toInt();
        Query h(c_);
        if (Mod == 1) {
            // A typed special code is kept on a new voucher as on an update.
            h.setSql(QStringLiteral(
                "INSERT INTO Fishead (Sirano, Fisno, Yevmiyeno, Belgeno, Tur, Tarih, Kasahesap, "
                "Ozelkod, Aciklama, Borc, Alacak, Satirsay, Asilyevm, Acan, Actarih, Acsaat, "
                "Yaratan, Ytarih, Ysaat, Karsitip) VALUES (:Sirano, :Fisno, :Yevmiyeno, :Belgeno, "
                ":Tur, :Tarih, -1, :Ozelkod, :Aciklama, :Borc, :Alacak, :Satirsay, 0, :Acan, "
                ":Bugun, "
                ":Saat, :Acan2, :Bugun2, :Saat2, :Karsitip)"));
            // Read once, so the opening and the creation time of a voucher cannot differ by a
            // second.
            const QString saat = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
            h.bind(QStringLiteral("Acan"), BaglantiOturumu(c_).Kullanici.left(8));
            h.bind(QStringLiteral("Acan2"), BaglantiOturumu(c_).Kullanici.left(8));
            h.bindDate(QStringLiteral("Bugun"), QDate::currentDate());
            h.bindDate(QStringLiteral("Bugun2"), QDate::currentDate());
            h.bind(QStringLiteral("Saat"), saat);
            h.bind(QStringLiteral("Saat2"), saat);
            h.bind(QStringLiteral("Karsitip"), IslemTipi);
        } else {
            // Who opened and created the voucher, when, and its Karsitip are left out on purpose
            // of this list: they keep the values of the first save.
            h.setSql(QStringLiteral(
                "UPDATE Fishead SET Fisno = :Fisno, Yevmiyeno = :Yevmiyeno, Belgeno = :Belgeno, "
                "Tur = :Tur, Tarih = :Tarih, Ozelkod = :Ozelkod, Aciklama = :Aciklama, Borc = "
                ":Borc, Alacak = :Alacak, Satirsay = :Satirsay WHERE Sirano = :Sirano"));
        }
        // Both statements use the parameter names from here on, so a field added to one needs its
        // place in the other or a bind of its own branch.
        h.bind(QStringLiteral("Tur"), Tur);
        h.bind(QStringLiteral("Sirano"), key);
        h.bind(QStringLiteral("Fisno"), b.Fisno.left(20));
        // Bound uncut, unlike the texts around it, because it has to equal the number moveNumber
        // has just reserved.
        h.bind(QStringLiteral("Yevmiyeno"), b.Yevmiyeno);
        h.bind(QStringLiteral("Belgeno"), b.Belgeno.left(20));
        h.bindDate(QStringLiteral("Tarih"), b.Tarih);
        h.bind(QStringLiteral("Ozelkod"), b.Ozelkod.left(10));
        h.bind(QStringLiteral("Aciklama"), b.Aciklama.left(50));
        h.bind(QStringLiteral("Borc"), Borc);
        h.bind(QStringLiteral("Alacak"), Alacak);
        h.bind(QStringLiteral("Satirsay"), satirsay);
        h.execSql();

        // Lines straight from a builder were never written to the work table, so the statement
        // below would not find them.
        if (yeni) {
            yeniSatirlariYaz(c_, *yeni, key, Tur, b);
            return key;
        }
        // A line with both amounts has its quantity on the credit side, a line with neither
        // keeps the quantities it was loaded with.
        Query s(c_, QStringLiteral("INSERT INTO Fissat (Fhsirano, Fisno, Yevmiyeno, Belgeno, Tur, "
                                   "Tarih, Satirno, Hessirano, Borc, Alacak, Aciklama, Mikborc, "
                                   "Mikalac) SELECT :Sirano, :Fisno, :Yevmiyeno, :Belgeno, :Tur, "
                                   ":Tarih, Satirno, Hesapfadr, Borc, Alacak, Aciklama, CASE WHEN "
                                   "Alacak <> 0 THEN 0 WHEN Borc <> 0 THEN Miktar ELSE Oldmikborc "
                                   "END, CASE WHEN Alacak <> 0 THEN Miktar WHEN Borc <> 0 THEN 0 "
                                   "ELSE Oldmikalac END FROM ") +
                        d + QStringLiteral(" WHERE Durum = 0 ORDER BY Satirno, Dmsirano"));
        // Only lines with Durum 0 are inserted; those with Durum 2 are already in Fissat and are
        // handled further down. For the quantities, Alacak 50 with Miktar 3 gives Mikborc 0 and
        // Mikalac 3.
        s.bind(QStringLiteral("Sirano"), key);
        s.bind(QStringLiteral("Tur"), Tur);
        s.bind(QStringLiteral("Fisno"), b.Fisno.left(20));
        s.bind(QStringLiteral("Yevmiyeno"), b.Yevmiyeno);
        s.bind(QStringLiteral("Belgeno"), b.Belgeno.left(20));
        s.bindDate(QStringLiteral("Tarih"), b.Tarih);
        s.execSql();
        // A new voucher has no earlier lines to bring into step.
        if (Mod == 1)
            return key;

        // The lines kept carry the header's date, numbers and type as the new ones do: the
        // monthly state reads the line's date.
        Query ortak(c_, QStringLiteral("UPDATE Fissat SET Fisno = :Fisno, Yevmiyeno = :Yevmiyeno, "
                                       "Belgeno = :Belgeno, Tarih = :Tarih, Tur = :Tur WHERE "
                                       "Fhsirano = :Sirano"));
        ortak.bind(QStringLiteral("Fisno"), b.Fisno.left(20));
        ortak.bind(QStringLiteral("Yevmiyeno"), b.Yevmiyeno);
        ortak.bind(QStringLiteral("Belgeno"), b.Belgeno.left(20));
        ortak.bindDate(QStringLiteral("Tarih"), b.Tarih);
        ortak.bind(QStringLiteral("Tur"), Tur);
        ortak.bind(QStringLiteral("Sirano"), key);
        ortak.execSql();
        // A description that changed between empty and not empty is a change too.
        c_.exec(QStringLiteral("UPDATE ") + d +
                QStringLiteral(" SET Oldaciklama = '*-*' WHERE (COALESCE(Aciklama, '') <> '' AND "
                               "COALESCE(Oldaciklama, '') = '') OR (COALESCE(Oldaciklama, '') <> "
                               "'' AND COALESCE(Aciklama, '') = '')"));
        // In SQL a comparison with null is never true, so a description going from null to 'Kira'
        // would slip past Aciklama <> Oldaciklama. The '*-*' set just before makes such a line
        // qualify. Lines that did not change are skipped, and so are those without an account.
        Query degisen(
            c_, QStringLiteral("SELECT Sirano, Hesapfadr, Satirno, Borc, Alacak, "
                               "Aciklama FROM ") +
                    d +
                    QStringLiteral(" WHERE Durum = 2 AND Hesapfadr <> 0 AND (Hesapfadr <> "
                                   "Oldheskod OR Borc <> Oldborc OR Alacak <> Oldalacak OR "
                                   "Aciklama <> Oldaciklama OR Oldaciklama = '*-*' OR Satirno <> "
                                   "Oldsatirno)"));
        degisen.open();
        Query u(c_, QStringLiteral("UPDATE Fissat SET Hessirano = :Hesap, Satirno = :Satirno, "
                                   "Borc = :Borc, Alacak = :Alacak, Aciklama = :Aciklama WHERE "
                                   "Sirano = :Sirano"));
        // The loop reads the work table and writes Fissat, so the updates do not disturb the rows
        // being read. The draft's Sirano is the key of the line in Fissat; one prepared statement
        // is bound anew for each line.
        for (; !degisen.eof(); degisen.next()) {
            u.bind(QStringLiteral("Hesap"), degisen.asInt(QStringLiteral("Hesapfadr")));
            u.bind(QStringLiteral("Satirno"), degisen.asInt(QStringLiteral("Satirno")));
            u.bind(QStringLiteral("Borc"), degisen.asDouble(QStringLiteral("Borc")));
            u.bind(QStringLiteral("Alacak"), degisen.asDouble(QStringLiteral("Alacak")));
            u.bind(QStringLiteral("Aciklama"), degisen.asText(QStringLiteral("Aciklama")));
            u.bind(QStringLiteral("Sirano"), degisen.asInt(QStringLiteral("Sirano")));
            u.execSql();
        }
        return key;
    });
}

// Saves the draft as a new voucher and returns its key, or 0 when it was not saved; the shown
// handlers have by then told the user why.
int MuhFisServisi::TaslakKaydet(const MuhFisIstegi& Istek, MuhFisBasligi& Baslik) {
    if (!FisKayitKontrol(Baslik))
        return 0;
    // Only a journal number already taken leads to another round; success and the other handlers
    // leave the loop. If two numbers in a row are taken, the third round saves. The limit of ten
    // keeps a counter that lags far behind from holding the user here.
    for (int deneme = 0; deneme < 10; ++deneme) {
        try {
            return ormo::db::inSave(
                c_,
                [&] {
                    // Called inside this outer save so that the voucher, the account check and the
                    // document marks stand or fall together. Mod 1 makes it an insert, which is
                    // why Sirano is 0.
                    const int key = MuhFisKaydet(1, Baslik, taslak_.BorcToplam(),
                                                 taslak_.AlacakToplam(), Istek.IslemTipi, 0, 1);
                    // A line's account deleted by another user since the line was built.
                    if (c_.scalar(QStringLiteral("SELECT 1 FROM Fissat WHERE Fhsirano = :V AND "
                                                 "Hessirano <> 0 AND NOT EXISTS (SELECT 1 FROM "
                                                 "Hesplan WHERE Hesplan.Sirano = "
                                                 "Fissat.Hessirano)"),
                                  {{QStringLiteral("V"), key}})
                            .isValid())
                        throw HesapYok{};
                    if (Istek.IslemTipi == 14) {
                        // The page's ticked documents, each by one statement per table.
                        QString belgeno;
                        // On false, belgeno names the document that was marked in the meantime.
                        // Throwing undoes the voucher and the marks set so far, so no document is
                        // left pointing at a voucher that was not kept.
                        if (!TopluBelgeleriIsaretle(c_, Istek.AltTip, key, belgeno))
                            throw TopluIsaretli{belgeno};
                    } else if (!BelgeMuhasebeIsaretiKoy(c_, Istek.IslemTipi, Istek.BelgeSirano,
                                                        key))
                        throw Isaretli{};
                    return key;
                },
                ormo::db::anotherUserSavingMessage());
        } catch (const NumaraAlinmis&) {
            // Draws a new pair for the next round, so the header may end up with numbers other
            // than those the user saw or typed. If none can be drawn, the message has been shown
            // there.
            if (!MuhFisNumarasiVer(Baslik))
                return 0;
        } catch (const HesapYok&) {
            UyariMesaj(QStringLiteral("Fişteki Bir Hesap Hesap Planında Bulunamadı !.. Satırın "
                                      "Hesabını Değiştiriniz."),
                       kYardim);
            return 0;
        } catch (const Isaretli&) {
            UyariMesaj(MuhasebelestirilmisMesaji(Istek.IslemTipi), kYardim);
            return 0;
        } catch (const TopluIsaretli& i) {
            UyariMesaj(MuhasebelestirilmisMesaji(Istek.AltTip) + QStringLiteral(" Belge No : ") +
                           i.Belgeno,
                       kYardim);
            return 0;
        } catch (const ormo::db::DbError& e) {
            HataMesaj(e.message(), kYardim);
            return 0;
        }
    }
    // Reached only when all ten rounds met a number already in use.
    UyariMesaj(QStringLiteral("Fiş Numarası Bulunamadı !.."), kYardim);
    return 0;
}

// Compares the voucher's stored totals with the document's amount and shows the finding itself.
// The result is 0 for a match, 2 for a voucher that is gone and 3 for a different total; Yevmiyeno
// is filled except when the voucher is gone.
int MuhFisServisi::MuhFisKontrol(int Sirano, double Tutar, QString& Yevmiyeno) {
    Query q(c_, QStringLiteral("SELECT Borc, Alacak, Yevmiyeno FROM Fishead WHERE Sirano = :S"));
    q.bind(QStringLiteral("S"), Sirano);
    q.open();
    if (q.eof()) {
        UyariMesaj(QStringLiteral("Fiş Bulunamadı. Silinemedi !.."), kYardim);
        return 2;
    }
    Yevmiyeno = q.asText(QStringLiteral("Yevmiyeno"));
    // A voucher covering several documents ends here too: a document of 100.00 on a voucher of
    // 250.00 gives 3, which MuhFisBaglantiKopar takes as a hint of a bulk voucher.
    if (!kurusEsit(q.asDouble(QStringLiteral("Borc")), Tutar)) {
        UyariMesaj(QStringLiteral("Fiş Borç Toplamı Farklı !.."), kYardim);
        return 3;
    }
    if (!kurusEsit(q.asDouble(QStringLiteral("Alacak")), Tutar)) {
        UyariMesaj(QStringLiteral("Fiş Alacak Toplamı Farklı !.."), kYardim);
        return 3;
    }
    return 0;
}

bool MuhFisServisi::MuhFisBaglantiKopar(int IslemTipi, int Muhfisno, int Belgesira, double Tutar) {
    // Thrown before anything is read or asked, so a kind that is not supported leaves voucher and
    // mark untouched.
    if (!BaglantiKoparilabilir(IslemTipi))
        throw ormo::db::DbError(QStringLiteral("Bu belge türünün muhasebe bağlantısı henüz "
                                               "koparılamıyor"));
    QString yevmiye;
    const int r = MuhFisKontrol(Muhfisno, Tutar, yevmiye);
    // Stays empty when there is nothing to ask, as with a matching voucher, and the save then
    // follows at once.
    QString soru;
    if (r == 2)
        soru =
            QStringLiteral("Dikkat !.. Muhasebe Fişi İle Bağlantıyı Koparmak İstiyormusunuz ?..");
    else if (r == 3 && IslemTipi == 4)
        soru = QStringLiteral("Dikkat !.. Bu Bir Toplu Banka Hareketi Muhasebe Fişi Olabilir. Tüm "
                              "Banka Hareketleriyle Bağlantıyı Koparmak İstiyormusunuz ?..");
    else if (r == 3 && IslemTipi == 1)
        soru = QStringLiteral("Dikkat !.. Bu Bir Toplu Fatura Muhasebe Fişi Olabilir. Tüm "
                              "Faturalarla Bağlantıyı Koparmak İstiyormusunuz ?..");
    else if (r == 3 && IslemTipi == 5)
        soru = QStringLiteral("Dikkat !.. Bu Bir Toplu Çek Muhasebe Fişi Olabilir. Tüm Çeklerle "
                              "Bağlantıyı Koparmak İstiyormusunuz ?..");
    // Only the answer 1 goes on. This is the one place that returns false, so false tells the
    // caller that the user declined.
    if (!soru.isEmpty() && EvetHayirIptalSor(soru) != 1)
        return false;
    try {
        ormo::db::runSave(
            c_,
            [&] {
                // A voucher that is gone leaves only the mark to clear. Removing the voucher and
                // clearing the mark share one save, so a failure in either keeps both; the last
                // argument passes on whether a voucher was there.
                if (r != 2)
                    fisiKaldir(c_, Muhfisno);
                BelgeMuhasebeIsaretiKaldir(c_, IslemTipi, Belgesira, Muhfisno, r != 2);
            },
            ormo::db::anotherUserSavingMessage());
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), kYardim);
        return true;
    }
    if (r == 2)
        UyariMesaj(QStringLiteral("Muhasebe Fişi İle Bağlantı Kaldırıldı !.."), kYardim);
    else
        UyariMesaj(yevmiye + QStringLiteral(" Yevmiye Nolu Muhasebe Fişi Silindi !.."), kYardim);
    return true;
}

bool MuhFisServisi::FisSil(int Sirano) {
    // Built at the first call and reused. Each list serves both the INSERT and its SELECT, so the
    // columns pair up whatever their order.
    static const QString baslik = sutunlar(QStringLiteral("Fishead"));
    static const QString satir = sutunlar(QStringLiteral("Fissat"));
    try {
        ormo::db::runSave(
            c_,
            [&] {
                // The header's row lock first: of two users deleting one voucher the second
                // waits and then finds it gone.
                if (!c_.scalar(QStringLiteral("SELECT Sirano FROM Fishead WHERE Sirano = :V") +
                                   c_.dialect().forUpdate(),
                               {{QStringLiteral("V"), Sirano}})
                         .isValid())
                    throw FisYok{};
                // Both copies read the live tables and must therefore come before fisiKaldir. The
                // header's copy also gets the user, date and time of the deletion; the lines get
                // no such columns and are tied to it by Fhsirano.
                Query h(c_, QStringLiteral("INSERT INTO Silfhead (") + baslik +
                                QStringLiteral(", Silen, STarih, SSaat) SELECT ") + baslik +
                                QStringLiteral(", :Silen, :Bugun, :Saat FROM Fishead WHERE Sirano "
                                               "= :V"));
                h.bind(QStringLiteral("Silen"), BaglantiOturumu(c_).Kullanici.left(8));
                h.bindDate(QStringLiteral("Bugun"), QDate::currentDate());
                h.bind(QStringLiteral("Saat"),
                       QTime::currentTime().toString(QStringLiteral("HH:mm:ss")));
                h.bind(QStringLiteral("V"), Sirano);
                h.execSql();
                c_.exec(QStringLiteral("INSERT INTO Silfissat (") + satir +
                            QStringLiteral(") SELECT ") + satir +
                            QStringLiteral(" FROM Fissat WHERE Fhsirano = :V"),
                        {{QStringLiteral("V"), Sirano}});
                // Runs in the same save as the copies, so a voucher leaves the live tables only if
                // its archive rows stand, and its journal number becomes free again.
                fisiKaldir(c_, Sirano);
            },
            ormo::db::anotherUserSavingMessage());
    } catch (const FisYok&) {
        // Only the missing voucher is handled here; a database error goes on to the caller, which
        // has to be ready for it.
        UyariMesaj(QStringLiteral("Fiş Bulunamadı !.."), kYardim);
        return false;
    }
    return true;
}
