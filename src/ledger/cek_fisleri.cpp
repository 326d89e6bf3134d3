/*
 * Fills the accounting voucher draft and its header for cheques, cheque status changes,
 * bordereaux, promissory notes and note status changes. Each entry function reads its document
 * with one joined query, copies the fields out, writes the header, closes the query and then adds
 * debit and credit lines through satir. The same Query object then serves the account lookups, so
 * whatever is needed from a row must be copied before the first lookup. Lookups return an empty
 * optional when there is no account to use, and satir turns that into a left-out line. The small
 * tables and status functions above each entry function hold its rules per kind.
 */
#include "ledger/cek_fisleri.h"

#include "ledger/fis_satirlari.h"
#include "ledger/muhasebe_fisi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "shell/util/numbers_text_dates.h"

#include <optional>

using ormo::db::Query;

namespace {

// Kinds 2 and 4 are the received ones. The note status voucher uses the same test on Stur.
bool alinan(int Tur) {
    return Tur == 2 || Tur == 4;
}

// The document's header row by its key :S; false when there is none.
bool basligiOku(Query& q, int Sirano) {
    // Leaves the query open on the row when it returns true; the caller reads the fields and
    // closes it.
    q.bind(QStringLiteral("S"), Sirano);
    q.open();
    return !q.eof();
}

// Kolon names the account code column of Bankalar and is pasted into the SQL because a column name
// cannot be bound, so pass only fixed names. Bank key 0 means no bank is set and skips the query.
std::optional<FisHesabi> bankaHesabi(Query& q, const char* Kolon, int Banka) {
    if (Banka == 0)
        return std::nullopt;
    return FisHesabiBul(q,
                        QStringLiteral("SELECT p.Sirano, p.Hesapkod, p.Hesapadi FROM Bankalar b "
                                       "INNER JOIN Hesplan p ON p.Hesapkod = b.") +
                            QLatin1String(Kolon) + QStringLiteral(" WHERE b.Sirano = :K"),
                        QStringLiteral("K"), Banka);
}

// An account of the settings: "Portföydeki Çekler Hesabı" (Portcekhes), "Portföydeki Senetler
// Hesabı" (Portsenhes) or "Verilen Senetler Hesabı" (Versenhes).
std::optional<FisHesabi> ayarHesabi(Query& q, const char* Kolon) {
    const QString kolon = QLatin1String(Kolon);
    q.setSql(QStringLiteral("SELECT ") + kolon + QStringLiteral(" FROM Params"));
    q.open();
    // The code is copied before the close because HesapKoduBul works on the same query. An empty
    // Params table gives an empty code.
    const QString kod = q.eof() ? QString() : q.asText(kolon);
    q.close();
    return HesapKoduBul(q, kod);
}

// Reads the settings anew on each call, so a loop should fetch the account once, as
// BordroFisiDoldur does.
std::optional<FisHesabi> portfoy(Query& q) {
    return ayarHesabi(q, "Portcekhes");
}

// Kosul is the Kasa column to match, Sirano for a key or Kasakod for a code, and the QVariant
// carries either type. Cash boxes point to their account by its key, while banks and partners do
// so by account code. There is no guard for an empty value here; callers test it first.
std::optional<FisHesabi> kasaHesabi(Query& q, const char* Kosul, const QVariant& Kasa) {
    return FisHesabiBul(q,
                        QStringLiteral("SELECT p.Sirano, p.Hesapkod, p.Hesapadi FROM Kasa k "
                                       "INNER JOIN Hesplan p ON p.Sirano = k.Muhsira WHERE k.") +
                            QLatin1String(Kosul) + QStringLiteral(" = :K"),
                        QStringLiteral("K"), Kasa);
}

// The account on the partner's sales code, Muhsatkod. Partner 0 means none and skips the query.
std::optional<FisHesabi> satisHesabi(Query& q, int Crsirano) {
    if (Crsirano == 0)
        return std::nullopt;
    return FisHesabiBul(q,
                        QStringLiteral("SELECT p.Sirano, p.Hesapkod, p.Hesapadi FROM Carikart c "
                                       "INNER JOIN Hesplan p ON p.Hesapkod = c.Muhsatkod WHERE "
                                       "c.Crsirano = :K"),
                        QStringLiteral("K"), Crsirano);
}

// The one place where lines enter the draft. Borc true is a debit and false a credit; callers can
// pass the full text, as the cut to 50 characters is done here.
void satir(MuhasebeTaslagi& t, const std::optional<FisHesabi>& h, const QString& Aciklama,
           bool Borc, double Tutar) {
    if (h)
        FisSatiriEkle(t, *h, Aciklama.left(50), Borc, Tutar);
}

// What a cheque kind contributes to the voucher: Baslik becomes the voucher type and Ek goes into
// the text after the cheque number. Both hold UTF-8 and must be decoded as such.
struct CekTuru {
    int Tur;
    const char* Baslik;
    const char* Ek;
};

const CekTuru kCekTurleri[] = {
    {1, "Verilen Çek", " V.Çek, "},
    {2, "Alınan Çek", " A.Çek, "},
    {3, "Verilen Devir Çeki", " V.Dev.Çek, "},
    {4, "Alınan Devir Çeki", " A.Dev.Çek, "},
};

// The row a received cheque's status stands on.
struct DurumSatiri {
    int Durum;
    int Kasa, Cirocari, Takbanka, Tahbanka, Crsirano;
};

// Picks the account that holds the cheque's value in status d.Durum. Each status looks at its own
// field of the row, so the same row serves the old and the new status once Durum is changed. An
// unlisted status gives no account and therefore no line.
std::optional<FisHesabi> durumHesabi(Query& q, const DurumSatiri& d) {
    switch (d.Durum) {
    case 0:
        return portfoy(q);
    case 1:
        // Tested here because kasaHesabi, unlike the bank and partner lookups, does not skip key
        // 0.
        if (d.Kasa == 0)
            return std::nullopt;
        return kasaHesabi(q, "Sirano", d.Kasa);
    case 2:
        return satisHesabi(q, d.Cirocari);
    case 3:
        return bankaHesabi(q, "Muhtakas", d.Takbanka);
    case 4:
        return bankaHesabi(q, "Muhkodu", d.Tahbanka);
    case 5:
        return satisHesabi(q, d.Crsirano);
    default:
        return std::nullopt;
    }
}

// The same status number reads differently by side: 2 is an endorsement for a received cheque and
// a return for a given one. Statuses without a text, such as 3, give an empty string, so the
// description then starts with ",Vade : ".
QString durumMetni(int Tur, int Yeni) {
    if (alinan(Tur)) {
        switch (Yeni) {
        case 1:
            return QStringLiteral("Kasaya Çek Tahsili");
        case 2:
            return QStringLiteral("Çek Cirosu");
        case 4:
            return QStringLiteral("Bankaya Çek Tahsili");
        case 5:
            return QStringLiteral("Çek İadesi");
        default:
            return {};
        }
    }
    if (Tur == 1 || Tur == 3) {
        if (Yeni == 1)
            return QStringLiteral("Çek Ödeme");
        if (Yeni == 2)
            return QStringLiteral("Çek İadesi");
    }
    return {};
}

} // namespace

QString CekFisiDoldur(ormo::db::Connection& c, MuhasebeTaslagi& t, MuhFisIstegi& Istek,
                      MuhFisBasligi& Baslik) {
    // The inner joins make a cheque without a matching partner or account yield no row, which ends
    // in the same warning as a missing cheque. The key is read as Csirano because the Sirano in
    // this row is the account's.
    Query q(c, QStringLiteral("SELECT k.Csirano, k.Calvertar, k.Ccekno, k.CBanka, k.Ctutar, "
                              "k.Ctur, k.Cbnsirano, p.Sirano, p.Hesapkod, p.Hesapadi FROM Cek k "
                              "INNER JOIN Carikart c ON c.Crsirano = k.Ccrsirano INNER JOIN "
                              "Hesplan p ON p.Hesapkod = CASE WHEN k.Ctur IN (2, 4) THEN "
                              "c.Muhsatkod ELSE c.Muhalkod END WHERE k.Csirano = :S"));
    if (!basligiOku(q, Istek.BelgeSirano))
        return QStringLiteral("Çek Bilgileri Bulunamadı !..");
    const FisHesabi cari = FisHesabiOku(q);
    const int tur = q.asInt(QStringLiteral("Ctur"));
    const double tutar = q.asDouble(QStringLiteral("Ctutar"));
    const int banka = q.asInt(QStringLiteral("Cbnsirano"));
    // Stays null for a kind outside the table; the header is then filled without a voucher type
    // and no lines follow.
    const CekTuru* k = nullptr;
    for (const CekTuru& x : kCekTurleri)
        if (x.Tur == tur)
            k = &x;
    if (k)
        Baslik.Fistipi = QString::fromUtf8(k->Baslik);
    // Cheque 1234 of kind 2 on bank ABC gives "1234 Nolu A.Çek, ABC Vade : " and then the due date
    // text. The date stands last, so a long bank name pushes it out of the 50 characters.
    const QString aciklama = q.asText(QStringLiteral("Ccekno")) + QStringLiteral(" Nolu") +
                             (k ? QString::fromUtf8(k->Ek) : QString()) +
                             q.asText(QStringLiteral("CBanka")) + QStringLiteral(" Vade : ") +
                             Istek.VadeMetni;
    Baslik.Belgeno = QString::number(q.asInt(QStringLiteral("Csirano")));
    Baslik.Tarih = q.asDate(QStringLiteral("Calvertar"));
    Baslik.Aciklama = aciklama.left(50);
    q.close();
    if (!k)
        return {};
    const bool verilen = !alinan(tur);
    satir(t, cari, aciklama, verilen, tutar);
    // The second line mirrors the first with the same amount. A received cheque of 1000 credits
    // the partner 1000 and debits the portfolio 1000; a given one debits the partner and credits
    // the bank's Muhkescek account.
    satir(t, verilen ? bankaHesabi(q, "Muhkescek", banka) : portfoy(q), aciklama, !verilen, tutar);
    return {};
}

QString CekDurumFisiDoldur(ormo::db::Connection& c, MuhasebeTaslagi& t, MuhFisIstegi& Istek,
                           MuhFisBasligi& Baslik) {
    Baslik.Fistipi = QStringLiteral("Çek Durumu");
    // Carikart is joined although none of its columns is read: a cheque whose partner is gone
    // yields no row and so gets the warning.
    Query q(c, QStringLiteral("SELECT d.Tarih, d.Eskidurum, d.Yenidurum, d.Cirocari, d.Tahbanka, "
                              "d.Takbanka, k.Ctur, k.Ctutar, k.Cvade, k.Ccekno, k.Ckasano, "
                              "k.Ccrsirano, k.Cbnsirano FROM Cekdurum d INNER JOIN Cek k ON "
                              "k.Csirano = d.Ceksirano INNER JOIN Carikart c ON c.Crsirano = "
                              "k.Ccrsirano WHERE d.Sirano = :S"));
    if (!basligiOku(q, Istek.BelgeSirano))
        return QStringLiteral("Çek Durum Bilgileri Bulunamadı !..");
    const int tur = q.asInt(QStringLiteral("Ctur"));
    const double tutar = q.asDouble(QStringLiteral("Ctutar"));
    const int yeni = q.asInt(QStringLiteral("Yenidurum"));
    const int banka = q.asInt(QStringLiteral("Cbnsirano"));
    // The values are positional and, being integers, could be swapped without a compile error, so
    // their order must follow DurumSatiri. Durum starts as the old status.
    DurumSatiri d{q.asInt(QStringLiteral("Eskidurum")), q.asInt(QStringLiteral("Ckasano")),
                  q.asInt(QStringLiteral("Cirocari")),  q.asInt(QStringLiteral("Takbanka")),
                  q.asInt(QStringLiteral("Tahbanka")),  q.asInt(QStringLiteral("Ccrsirano"))};
    const QString aciklama = durumMetni(tur, yeni) + QStringLiteral(",Vade : ") +
                             ormo::shortDateText(q.asDate(QStringLiteral("Cvade"))) +
                             QStringLiteral(",Çek No : ") + q.asText(QStringLiteral("Ccekno"));
    Baslik.Tarih = q.asDate(QStringLiteral("Tarih"));
    Baslik.Aciklama = aciklama.left(50);
    q.close();
    if (alinan(tur)) {
        satir(t, durumHesabi(q, d), aciklama, false, tutar);
        // Only the status changes between the two lookups. From 0 to 4 with 500, the portfolio is
        // credited 500 first, then the Muhkodu account of bank Tahbanka is debited 500.
        d.Durum = yeni;
        satir(t, durumHesabi(q, d), aciklama, true, tutar);
    } else if (tur == 1 || tur == 3) {
        if (yeni == 0) {
            satir(t, bankaHesabi(q, "Muhkescek", banka), aciklama, false, tutar);
        } else if (yeni == 1) {
            // Paying a given cheque moves its amount from the bank's issued cheques to its current
            // account: debit on Muhkescek, credit on Muhkodu, both of the cheque's own bank.
            satir(t, bankaHesabi(q, "Muhkescek", banka), aciklama, true, tutar);
            satir(t, bankaHesabi(q, "Muhkodu", banka), aciklama, false, tutar);
        }
    }
    return {};
}

namespace {

// The rules of a bordereau kind. CariBorclu fixes both sides, since the cheque lines take the
// opposite of the header line.
struct BordroTuru {
    int Tur;
    const char* Baslik;
    const char* Ek;
    bool CariBorclu; // the header line on the debit side
};

const BordroTuru kBordroTurleri[] = {
    {1, "Verilen Çek Bordrosu", " V.Çek Bordrosu, ", true},
    {2, "Alınan Çek Bordrosu", " A.Çek Bordrosu, ", false},
    {3, "Bankaya Tahsile Çek Çıkış Bordrosu", " B.Tahsile Çıkış Bordrosu, ", true},
    {4, "Çek İade Bordrosu", " Ç.İade Bordrosu, ", true},
};

} // namespace

QString BordroFisiDoldur(ormo::db::Connection& c, MuhasebeTaslagi& t, MuhFisIstegi& Istek,
                         MuhFisBasligi& Baslik) {
    // AltTip picks the rules before anything is read, because the query itself depends on the
    // kind. An unknown kind returns with the header untouched.
    const BordroTuru* k = nullptr;
    for (const BordroTuru& x : kBordroTurleri)
        if (x.Tur == Istek.AltTip)
            k = &x;
    if (!k)
        return {};
    Baslik.Fistipi = QString::fromUtf8(k->Baslik);
    const bool banka = k->Tur == 3;
    // Decides whose account the header line uses. Kind 3 joins the bank and its Muhtakas code; the
    // others join the partner, with Muhalkod for kind 2 and Muhsatkod for kinds 1 and 4.
    const QString hesap =
        banka ? QStringLiteral("INNER JOIN Bankalar b ON b.Sirano = s.Bansirano INNER JOIN "
                               "Hesplan p ON p.Hesapkod = b.Muhtakas")
              : QStringLiteral("INNER JOIN Carikart c ON c.Crsirano = s.Crsirano INNER JOIN "
                               "Hesplan p ON p.Hesapkod = c.") +
                    (k->Tur == 2 ? QStringLiteral("Muhalkod") : QStringLiteral("Muhsatkod"));
    // The bordereau's key gets the alias Bordro because the account's own Sirano is in the same
    // row.
    Query q(c, QStringLiteral("SELECT s.Sirano AS Bordro, s.Bordrono, s.Crsirano, s.Tarih, "
                              "s.Tutar, p.Sirano, p.Hesapkod, p.Hesapadi FROM Borbas s ") +
                   hesap + QStringLiteral(" WHERE s.Sirano = :S"));
    q.bind(QStringLiteral("S"), Istek.BelgeSirano);
    q.open();
    if (q.eof())
        return QStringLiteral("Bordro Bilgileri Bulunamadı !..");
    const FisHesabi baslik = FisHesabiOku(q);
    const double tutar = q.asDouble(QStringLiteral("Tutar"));
    // A bank bordereau is named by its Bordrono, the other kinds by their key: key 12 of kind 2
    // gives "12 Nolu A.Çek Bordrosu, ".
    const QString aciklama = (banka ? q.asText(QStringLiteral("Bordrono"))
                                    : QString::number(q.asInt(QStringLiteral("Bordro")))) +
                             QStringLiteral(" Nolu") + QString::fromUtf8(k->Ek);
    Baslik.Belgeno =
        QString::number(q.asInt(banka ? QStringLiteral("Bordro") : QStringLiteral("Crsirano")));
    Baslik.Tarih = q.asDate(QStringLiteral("Tarih"));
    Baslik.Aciklama = aciklama.left(50);
    q.close();
    // The header line carries the bordereau's total and the cheque lines their own amounts, so the
    // voucher balances only if they add up. For kind 2 with a total of 300 and cheques of 100 and
    // 200, the partner is credited 300 and the portfolio debited 100 and 200.
    satir(t, baslik, aciklama, k->CariBorclu, tutar);
    // One portfolio account serves all the lines, so it is looked up once. Kind 1 needs none, as
    // its account depends on the bank of each line.
    const std::optional<FisHesabi> port = k->Tur == 1 ? std::nullopt : portfoy(q);
    // Without a portfolio account satir would drop each cheque line anyway, so the lines are not
    // read and only the header line remains.
    if (k->Tur != 1 && !port)
        return {};
    struct Satir {
        double Tutar;
        QString Cekno;
        int Banka;
    };
    // The lines are collected before any is added, because bankaHesabi in the loop below reuses q
    // and would end a read still in progress.
    std::vector<Satir> satirlar;
    q.setSql(QStringLiteral("SELECT Tutar, Cekno, Bnsirano FROM Borsatir WHERE Bordrosira = :S "
                            "ORDER BY Sirano"));
    q.bind(QStringLiteral("S"), Istek.BelgeSirano);
    q.open();
    for (; !q.eof(); q.next())
        satirlar.push_back({q.asDouble(QStringLiteral("Tutar")), q.asText(QStringLiteral("Cekno")),
                            q.asInt(QStringLiteral("Bnsirano"))});
    q.close();
    // The cheque number comes first in the text so that the cut to 50 characters takes the end of
    // the bordereau text instead.
    for (const Satir& s : satirlar)
        satir(t, k->Tur == 1 ? bankaHesabi(q, "Muhkescek", s.Banka) : port,
              s.Cekno + QStringLiteral(",") + aciklama, !k->CariBorclu, s.Tutar);
    return {};
}

namespace {

// The row a received note's status stands on; the cash box of the old status is found by its
// code, that of the new one by its key.
struct SenetDurumSatiri {
    int Durum;
    QString Kasakod;
    int Kasa, Cirocari, Takbanka, Tahbanka, Crsirano;
};

// Works like durumHesabi, with the note portfolio for status 0. Eski matters only in status 1,
// where it chooses between the cash box code and the cash box key; an empty code or key 0 gives no
// account.
std::optional<FisHesabi> senetDurumHesabi(Query& q, const SenetDurumSatiri& d, bool Eski) {
    switch (d.Durum) {
    case 0:
        return ayarHesabi(q, "Portsenhes");
    case 1:
        if (Eski)
            return d.Kasakod.isEmpty() ? std::nullopt : kasaHesabi(q, "Kasakod", d.Kasakod);
        return d.Kasa == 0 ? std::nullopt : kasaHesabi(q, "Sirano", d.Kasa);
    case 2:
        return satisHesabi(q, d.Cirocari);
    case 3:
        // Notes sent to the bank use the Muhtahsen code, where cheques in the same status use
        // Muhtakas.
        return bankaHesabi(q, "Muhtahsen", d.Takbanka);
    case 4:
        return bankaHesabi(q, "Muhkodu", d.Tahbanka);
    case 5:
        return satisHesabi(q, d.Crsirano);
    default:
        return std::nullopt;
    }
}

// Takes no kind, so a given note's change is described in the same words as a received one's.
// Statuses 0, 3 and 4 have no text and leave the description starting with ",Vade : ".
QString senetDurumMetni(int Yeni) {
    switch (Yeni) {
    case 1:
        return QStringLiteral("Kasaya Senet Tahsili");
    case 2:
        return QStringLiteral("Senet Cirosu");
    case 5:
        return QStringLiteral("Senet İadesi");
    default:
        return {};
    }
}

} // namespace

QString SenetFisiDoldur(ormo::db::Connection& c, MuhasebeTaslagi& t, MuhFisIstegi& Istek,
                        MuhFisBasligi& Baslik) {
    // The account on the code its side uses: sales for a given note, purchase otherwise.
    Query q(c, QStringLiteral("SELECT s.Ssirano, s.Salvertar, s.Ssenetno, s.Stutar, s.Stur, "
                              "p.Sirano, p.Hesapkod, p.Hesapadi FROM Senet s INNER JOIN Carikart "
                              "c ON c.Crsirano = s.Scrsirano INNER JOIN Hesplan p ON p.Hesapkod "
                              "= CASE WHEN s.Stur = 1 THEN c.Muhsatkod ELSE c.Muhalkod END WHERE "
                              "s.Ssirano = :S"));
    // A missing partner or account also ends here, as the inner joins then yield no row.
    if (!basligiOku(q, Istek.BelgeSirano))
        return QStringLiteral("Senet Bilgileri Bulunamadı !..");
    const FisHesabi cari = FisHesabiOku(q);
    const int tur = q.asInt(QStringLiteral("Stur"));
    const double tutar = q.asDouble(QStringLiteral("Stutar"));
    const bool verilen = tur == 1;
    // Only kinds 1 and 2 have a voucher type, a word in the text and lines. Other kinds still get
    // number, date and description before the return below.
    const bool turlu = tur == 1 || tur == 2;
    if (turlu)
        Baslik.Fistipi = verilen ? QStringLiteral("Verilen Senet") : QStringLiteral("Alınan Senet");
    const QString aciklama =
        q.asText(QStringLiteral("Ssenetno")) + QStringLiteral(" Nolu") +
        (turlu ? (verilen ? QStringLiteral(" V.Senet, ") : QStringLiteral(" A.Senet, "))
               : QString()) +
        QStringLiteral(" Vade : ") + Istek.VadeMetni;
    Baslik.Belgeno = QString::number(q.asInt(QStringLiteral("Ssirano")));
    Baslik.Tarih = q.asDate(QStringLiteral("Salvertar"));
    Baslik.Aciklama = aciklama.left(50);
    q.close();
    if (!turlu)
        return {};
    satir(t, cari, aciklama, verilen, tutar);
    // A given note of 750 debits the partner and credits the Versenhes account; a received one
    // credits the partner and debits Portsenhes, both with 750.
    satir(t, ayarHesabi(q, verilen ? "Versenhes" : "Portsenhes"), aciklama, !verilen, tutar);
    return {};
}

QString SenetDurumFisiDoldur(ormo::db::Connection& c, MuhasebeTaslagi& t, MuhFisIstegi& Istek,
                             MuhFisBasligi& Baslik) {
    Baslik.Fistipi = QStringLiteral("Senet Durumu");
    // As with cheques, the partner is joined only to require that it exists; no column of it is
    // read.
    Query q(c, QStringLiteral("SELECT d.Tarih, d.Eskidurum, d.Yenidurum, d.Cirocari, d.Tahbanka, "
                              "d.Takbanka, s.Stur, s.Stutar, s.Svade, s.Ssenetno, s.Skasano, "
                              "s.Skasakod, s.Scrsirano FROM Sendurum d INNER JOIN Senet s ON "
                              "s.Ssirano = d.Sensirano INNER JOIN Carikart c ON c.Crsirano = "
                              "s.Scrsirano WHERE d.Sirano = :S"));
    if (!basligiOku(q, Istek.BelgeSirano))
        return QStringLiteral("Senet Durum Bilgileri Bulunamadı !..");
    const int tur = q.asInt(QStringLiteral("Stur"));
    const double tutar = q.asDouble(QStringLiteral("Stutar"));
    const int yeni = q.asInt(QStringLiteral("Yenidurum"));
    // Carries both forms of the note's cash box, Skasakod and Skasano, since the old and the new
    // status look it up differently. The order must follow SenetDurumSatiri.
    SenetDurumSatiri d{q.asInt(QStringLiteral("Eskidurum")), q.asText(QStringLiteral("Skasakod")),
                       q.asInt(QStringLiteral("Skasano")),   q.asInt(QStringLiteral("Cirocari")),
                       q.asInt(QStringLiteral("Takbanka")),  q.asInt(QStringLiteral("Tahbanka")),
                       q.asInt(QStringLiteral("Scrsirano"))};
    const QString aciklama = senetDurumMetni(yeni) + QStringLiteral(",Vade : ") +
                             ormo::shortDateText(q.asDate(QStringLiteral("Svade"))) +
                             QStringLiteral(",Senet No : ") + q.asText(QStringLiteral("Ssenetno"));
    Baslik.Tarih = q.asDate(QStringLiteral("Tarih"));
    Baslik.Aciklama = aciklama.left(50);
    q.close();
    // The header is complete at this point, so a given note's change returns with its description
    // but no lines.
    if (!alinan(tur))
        return {};
    // The credit must be added while d still holds the old status. From 1 to 2 with 400, the cash
    // box found by Skasakod is credited 400, then the sales account of Cirocari is debited 400.
    satir(t, senetDurumHesabi(q, d, true), aciklama, false, tutar);
    d.Durum = yeni;
    // The flag has to change together with Durum: false makes a new status 1 find its cash box by
    // key.
    satir(t, senetDurumHesabi(q, d, false), aciklama, true, tutar);
    return {};
}
