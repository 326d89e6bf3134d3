/*
 * Holds one ledger voucher under manual entry as rows of a work table and saves it into Fishead
 * and Fissat. FisiYukle fills the table and takes a signature of the stored voucher; the line
 * methods then edit rows by their key Dmsirano, while borc_ and alacak_ hold the totals last
 * summed. FisKontrol belongs before FisKaydet, which drops rows without an account and repeats
 * under the lock the checks another user can upset. A remembered payment line links two calls of
 * HesapAta, so that the second can split the VAT.
 */
#include "ledger/muhasebe_fisi_girisi.h"

#include "ledger/muhasebe_raporlari.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/save_retry.h"
#include "platform/db/transaction.h"
#include "platform/messages/messages.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/util/numbers_text_dates.h"

#include <cmath>

using ormo::db::Query;

namespace {

constexpr int kYardim = 10001;
// Debit and credit agree when they differ by less than this (sums of money in floating point).
constexpr double kEsik = 1e-7;

// The accounts taken as the payment side of an entry. The test is on the start of the code, so
// 120.01 passes as well as 120. An empty code fails, which is how HesapAta and TutarDegisti see
// that no payment line is remembered.
bool odemeHesabi(const QString& Kod) {
    return Kod.startsWith(QLatin1String("100")) || Kod.startsWith(QLatin1String("120")) ||
           Kod.startsWith(QLatin1String("320"));
}

// The accounts whose amount HesapAta splits into net and VAT when they follow a payment line. It
// credits 600 and debits the other three.
bool kdvliHesap(const QString& Kod) {
    return Kod.startsWith(QLatin1String("600")) || Kod.startsWith(QLatin1String("153")) ||
           Kod.startsWith(QLatin1String("760")) || Kod.startsWith(QLatin1String("770"));
}

// Thrown inside the save to roll it back whole; each carries the text the user is told.
struct Reddedildi {
    QString Mesaj;
};

} // namespace

// Used by FisKontrol and by the check under the save's lock, so the user reads the same text
// whichever of them finds the number taken.
QString FisNumarasiMevcutMesaji() {
    return QStringLiteral("Bu Fiş Numarası veya Geçici Yevmiye Numarasına Sahip Bir Fiş Önceden "
                          "Girilmiş !..");
}

QString KapanisFisiMevcutMesaji() {
    return QStringLiteral("Bu Yıl İçin Kapanış Fişi Girilmiş !..");
}

QString HesapsizSatirMesaji() {
    return QStringLiteral(
        "Hesap Kodu Tanımlanmamış Satırlar Var. Önce Tanımsız Hesapları Düzeltin.");
}

// The service gets the same connection, so the voucher it writes in FisKaydet and the changes made
// here belong to one save.
MuhFisGirisi::MuhFisGirisi(ormo::db::Connection& Baglanti) : c_(Baglanti), servis_(Baglanti) {}

QString MuhFisGirisi::tablo() const {
    return c_.work(QStringLiteral("DMuhfis"));
}

// An empty table gives 0, so the first line appended gets number 1.
int MuhFisGirisi::enBuyukSatirno() const {
    return c_.scalar(QStringLiteral("SELECT COALESCE(MAX(Satirno), 0) FROM ") + tablo()).toInt();
}

// Adds a blank line and returns its key. Sirano 0 stands for a line not stored in Fissat yet, and
// Hesapfadr 0 for one without an account; the save and its checks go by these two values.
int MuhFisGirisi::bosSatir(int Satirno) {
    // The row's key is the one the insert gave it.
    Query q(c_, QStringLiteral("INSERT INTO ") + tablo() +
                    QStringLiteral(" (Satirno, Sirano, Fsatsirano, Hesapfadr, Hesapkod, Hesapadi, "
                                   "Aciklama, Borc, Alacak, Miktar, Ozelkod, Oldheskod, Oldborc, "
                                   "Oldalacak, Oldmikborc, Oldmikalac, Oldaciklama, Oldsatirno, "
                                   "Durum) VALUES (:No, 0, 0, 0, '', '', '', 0, 0, 0, '', 0, 0, 0, "
                                   "0, 0, '', 0, 0)"));
    q.bind(QStringLiteral("No"), Satirno);
    q.execSql();
    return q.lastInsertId().toInt();
}

// Joins the stored header and lines into one text, which FisKaydet compares with the one taken at
// loading. It is empty when the voucher does not exist, and the save reads that as deleted.
// Amounts are written with four decimals, so 100 gives 100.0000 both times and equal amounts
// compare equal as text.
QString MuhFisGirisi::imza(int Sirano) const {
    Query q(c_, QStringLiteral("SELECT Fisno, Yevmiyeno, Belgeno, Tur, Tarih, Ozelkod, Aciklama, "
                               "Borc, Alacak, Satirsay FROM Fishead WHERE Sirano = :S"));
    q.bind(QStringLiteral("S"), Sirano);
    q.open();
    if (q.eof())
        return {};
    QStringList p;
    for (const char* alan : {"Fisno", "Yevmiyeno", "Belgeno", "Tur", "Ozelkod", "Aciklama"})
        p << q.asText(QString::fromLatin1(alan));
    p << q.asDate(QStringLiteral("Tarih")).toString(Qt::ISODate)
      << QString::number(q.asDouble(QStringLiteral("Borc")), 'f', 4)
      << QString::number(q.asDouble(QStringLiteral("Alacak")), 'f', 4);
    q.close();
    // The lines as stored: every key, account and amount.
    Query s(c_, QStringLiteral("SELECT Sirano, Hessirano, Borc, Alacak, Satirno, Aciklama FROM "
                               "Fissat WHERE Fhsirano = :S ORDER BY Sirano"));
    s.bind(QStringLiteral("S"), Sirano);
    // The lines come in key order, so that unchanged lines give the same text at each reading.
    for (s.open(); !s.eof(); s.next())
        p << s.asText(QStringLiteral("Sirano")) + u'/' + s.asText(QStringLiteral("Hessirano")) +
                 u'/' + QString::number(s.asDouble(QStringLiteral("Borc")), 'f', 4) + u'/' +
                 QString::number(s.asDouble(QStringLiteral("Alacak")), 'f', 4) + u'/' +
                 s.asText(QStringLiteral("Satirno")) + u'/' + s.asText(QStringLiteral("Aciklama"));
    return p.join(u'|');
}

// Mod 2 to 4 load voucher Sirano, 4 as a copy; another value starts an empty voucher and returns
// true. False means that the voucher was not found: the table then holds three blank lines and b
// just today's date.
bool MuhFisGirisi::FisiYukle(int Mod, int Sirano, MuhFisBasligi& b) {
    // What was remembered of the voucher before has to go: its deleted keys do not concern this
    // one, and its payment line points to a row that is removed below.
    silinen_.clear();
    hatirlananKod_.clear();
    odemeSatiri_ = 0;
    odemeTutari_ = 0;
    KdvModu = 1;
    tur_ = 1;
    asilYevmiye_.clear();
    yukluImza_.clear();
    b = MuhFisBasligi{};
    b.Tarih = QDate::currentDate();
    bool bulundu = true;
    // Emptying and refilling the work table succeed or fail together.
    ormo::db::Transaction t(c_);
    c_.exec(QStringLiteral("DELETE FROM ") + tablo());
    if (Mod >= 2 && Mod <= 4) {
        Query h(c_, QStringLiteral("SELECT Tarih, Fisno, Yevmiyeno, Belgeno, Ozelkod, Aciklama, "
                                   "Asilyevm, Tur FROM Fishead WHERE Sirano = :S"));
        h.bind(QStringLiteral("S"), Sirano);
        h.open();
        bulundu = !h.eof();
        if (bulundu) {
            b.Tarih = h.asDate(QStringLiteral("Tarih"));
            b.Fisno = h.asText(QStringLiteral("Fisno"));
            b.Yevmiyeno = h.asText(QStringLiteral("Yevmiyeno"));
            b.Belgeno = h.asText(QStringLiteral("Belgeno"));
            b.Ozelkod = h.asText(QStringLiteral("Ozelkod"));
            b.Aciklama = h.asText(QStringLiteral("Aciklama"));
            asilYevmiye_ = h.asText(QStringLiteral("Asilyevm"));
            tur_ = h.asInt(QStringLiteral("Tur"));
            h.close();
            // A copy's lines get Sirano 0 and Durum 0, like lines typed by hand; otherwise they
            // keep their Fissat key and get Durum 2. The Old columns take the account, the
            // amounts, the description and the line number as they were loaded.
            const bool kopya = Mod == 4;
            Query s(c_,
                    QStringLiteral("INSERT INTO ") + tablo() +
                        QStringLiteral(
                            " (Sirano, Satirno, Fsatsirano, Hesapfadr, Hesapkod, Hesapadi, "
                            "Aciklama, Borc, Alacak, Miktar, Ozelkod, Oldheskod, Oldborc, "
                            "Oldalacak, Oldmikborc, Oldmikalac, Oldaciklama, Oldsatirno, Durum) "
                            "SELECT ") +
                        (kopya ? QStringLiteral("0") : QStringLiteral("Fissat.Sirano")) +
                        QStringLiteral(
                            ", Fissat.Satirno, 0, Fissat.Hessirano, COALESCE(Hesplan.Hesapkod, "
                            "''), COALESCE(Hesplan.Hesapadi, ''), Fissat.Aciklama, Fissat.Borc, "
                            "Fissat.Alacak, COALESCE(Fissat.Mikborc, 0) + "
                            "COALESCE(Fissat.Mikalac, 0), '', Fissat.Hessirano, Fissat.Borc, "
                            "Fissat.Alacak, 0, 0, Fissat.Aciklama, Fissat.Satirno, ") +
                        (kopya ? QStringLiteral("0") : QStringLiteral("2")) +
                        QStringLiteral(" FROM Fissat LEFT JOIN Hesplan ON Hesplan.Sirano = "
                                       "Fissat.Hessirano WHERE Fissat.Fhsirano = :S ORDER BY "
                                       "Fissat.Satirno, Fissat.Sirano"));
            s.bind(QStringLiteral("S"), Sirano);
            s.execSql();
            // A copy needs numbers of its own: with both empty, FisKontrol asks the service for
            // new ones. The voucher type in tur_ is kept, so the copy of a closing voucher still
            // meets the one-a-year check at save.
            if (kopya) {
                b.Fisno.clear();
                b.Yevmiyeno.clear();
                b.Belgeno.clear();
                asilYevmiye_.clear();
            } else {
                // FisKaydet compares this in mode 2. In mode 3 the rows are saved as a new
                // voucher, and the signature is not read.
                yukluImza_ = imza(Sirano);
            }
        }
    }
    BosSatirlarEkle();
    t.commit();
    ToplamlariHesapla();
    // The transaction is over by the time the user is told.
    if (!bulundu)
        UyariMesaj(QStringLiteral("Fiş Bulunamadı !.."), kYardim);
    return bulundu;
}

// The highest number is read once, before the inserts: with lines up to 7 the new ones get 8, 9
// and 10.
void MuhFisGirisi::BosSatirlarEkle() {
    const int n = enBuyukSatirno() + 1;
    for (int i = 0; i < 3; ++i)
        bosSatir(n + i);
}

int MuhFisGirisi::SonaSatirEkle() {
    return bosSatir(enBuyukSatirno() + 1);
}

int MuhFisGirisi::BulunulanYereSatirEkle(int Dmsirano) {
    const QVariantMap dm{{QStringLiteral("Dm"), Dmsirano}};
    const int s = c_.scalar(QStringLiteral("SELECT Satirno FROM ") + tablo() +
                                QStringLiteral(" WHERE Dmsirano = :Dm"),
                            dm)
                      .toInt();
    ormo::db::Transaction t(c_);
    c_.exec(QStringLiteral("UPDATE ") + tablo() +
                QStringLiteral(" SET Satirno = Satirno + 1 WHERE Satirno >= :S"),
            {{QStringLiteral("S"), s}});
    const int yeni = bosSatir(s);
    t.commit();
    ToplamlariHesapla();
    return yeni;
}

int MuhFisGirisi::altinaSatirEkle(int Dmsirano) {
    const int s = c_.scalar(QStringLiteral("SELECT Satirno FROM ") + tablo() +
                                QStringLiteral(" WHERE Dmsirano = :Dm"),
                            {{QStringLiteral("Dm"), Dmsirano}})
                      .toInt();
    c_.exec(QStringLiteral("UPDATE ") + tablo() +
                QStringLiteral(" SET Satirno = Satirno + 1 WHERE Satirno > :S"),
            {{QStringLiteral("S"), s}});
    return bosSatir(s + 1);
}

// Returns the line the cursor should go to: the one that followed, else the last one left, or 0
// when the table is empty or the key is unknown. Numbers are not closed up after a deletion, so
// the line that followed is the first one numbered at or above the deleted line.
int MuhFisGirisi::SatirSil(int Dmsirano) {
    const QString t = tablo();
    Query q(c_, QStringLiteral("SELECT Sirano, Satirno FROM ") + t +
                    QStringLiteral(" WHERE Dmsirano = :Dm"));
    q.bind(QStringLiteral("Dm"), Dmsirano);
    q.open();
    if (q.eof())
        return 0;
    const int satirno = q.asInt(QStringLiteral("Satirno"));
    // Fissat is not touched until the save, so the stored key is kept for it here. A line that was
    // not stored yet adds 0, which FisKaydet skips.
    silinen_ << QString::number(q.asInt(QStringLiteral("Sirano")));
    q.close();
    c_.exec(QStringLiteral("DELETE FROM ") + t + QStringLiteral(" WHERE Dmsirano = :Dm"),
            {{QStringLiteral("Dm"), Dmsirano}});
    ToplamlariHesapla();
    Query n(c_, QStringLiteral("SELECT Dmsirano FROM ") + t +
                    QStringLiteral(" WHERE Satirno >= :S ORDER BY Satirno, Dmsirano"));
    n.bind(QStringLiteral("S"), satirno);
    n.open();
    if (!n.eof())
        return n.asInt(QStringLiteral("Dmsirano"));
    n.close();
    Query s(c_, QStringLiteral("SELECT Dmsirano FROM ") + t +
                    QStringLiteral(" ORDER BY Satirno DESC, Dmsirano DESC"));
    s.open();
    return s.eof() ? 0 : s.asInt(QStringLiteral("Dmsirano"));
}

// Sums the whole table anew, so it has to run after a change of amounts and before the balances
// are read. An empty table gives 0 for both.
void MuhFisGirisi::ToplamlariHesapla() {
    Query q(c_, QStringLiteral("SELECT COALESCE(SUM(Borc), 0) AS B, COALESCE(SUM(Alacak), 0) AS A "
                               "FROM ") +
                    tablo());
    q.open();
    borc_ = q.asDouble(QStringLiteral("B"));
    alacak_ = q.asDouble(QStringLiteral("A"));
}

// With 10001 typed, the first three digits select the codes beginning with 100, and 100.01 matches
// because it reads 10001 without its point. Text with a point in fourth place is looked up as
// typed, and so is text that no candidate matches.
std::optional<FisHesabi> MuhFisGirisi::HesapKoduBul(const QString& Yazilan) {
    QString kod = Yazilan.trimmed();
    if (kod.isEmpty())
        return std::nullopt;
    Query q(c_);
    // Typed without its points: the account of those digits among the codes of its first three.
    if (kod.size() < 4 || kod.at(3) != u'.') {
        q.setSql(QStringLiteral("SELECT Hesapkod FROM Hesplan WHERE Hesapkod >= :Bas AND Hesapkod "
                                "LIKE :Desen ESCAPE '!' ORDER BY Hesapkod"));
        const QString bas = kod.left(3);
        q.bind(QStringLiteral("Bas"), bas);
        q.bind(QStringLiteral("Desen"), BaslarDeseni(bas));
        for (q.open(); !q.eof(); q.next()) {
            const QString aday = q.asText(QStringLiteral("Hesapkod"));
            if (QString(aday).remove(u'.') == kod) {
                kod = aday;
                break;
            }
        }
        q.close();
    }
    // The leading colons reach the free function of the same name, which the member hides here.
    return ::HesapKoduBul(q, kod);
}

// Works over two calls. The first account is remembered with its line, and the same line is
// returned, so that its amount can be typed. If that was a payment account, the next call takes
// its own account as the other side, fills in the VAT lines where they apply, forgets the pair and
// returns the line that follows. If it was not, the next account simply replaces it in memory.
int MuhFisGirisi::HesapAta(int Dmsirano, const FisHesabi& h) {
    c_.exec(QStringLiteral("UPDATE ") + tablo() +
                QStringLiteral(" SET Hesapfadr = :H, Hesapkod = :K, Hesapadi = :A WHERE Dmsirano "
                               "= :Dm"),
            {{QStringLiteral("H"), h.Sirano},
             {QStringLiteral("K"), h.Hesapkod.left(20)},
             {QStringLiteral("A"), h.Hesapadi.left(50)},
             {QStringLiteral("Dm"), Dmsirano}});
    if (!odemeHesabi(hatirlananKod_)) {
        hatirlananKod_ = h.Hesapkod;
        odemeSatiri_ = Dmsirano;
        odemeTutari_ = 0;
        if (odemeHesabi(h.Hesapkod))
            TutarDegisti(Dmsirano); // an amount typed before the account counts too
        return Dmsirano;
    }
    int sonraki = Dmsirano;
    if (kdvliHesap(h.Hesapkod)) {
        // The VAT lines: the net amount on this line, the VAT on an empty line inserted below,
        // the gross on the remembered payment line.
        const QString ilgili =
            c_.scalar(QStringLiteral("SELECT IlgiliKdvhesap FROM Hesplan WHERE Sirano = :S"),
                      {{QStringLiteral("S"), h.Sirano}})
                .toString();
        Query k(c_, QStringLiteral("SELECT Sirano, Hesapkod, Hesapadi, Kdvoran FROM Hesplan WHERE "
                                   "Hesapkod = :K"));
        k.bind(QStringLiteral("K"), ilgili);
        k.open();
        // An account that names no VAT account, or one missing from the chart, gets no amounts;
        // the pair is still forgotten and the cursor moves on.
        if (!ilgili.isEmpty() && !k.eof()) {
            const FisHesabi kdv = FisHesabiOku(k);
            const double K = k.asInt(QStringLiteral("Kdvoran"));
            k.close();
            double A = odemeTutari_;
            // Mode 1 takes the amount on the payment line as gross, another mode as net. At a rate
            // of 18, a gross 118 gives 118 - 118 / 118 * 100 = 18, and a net 100 gives 1.18 * 100
            // - 100 = 18.
            const double e = KdvModu == 1 ? Yuvarla(2, A - A / (K + 100) * 100)
                                          : Yuvarla(2, (K + 100) / 100 * A - A);
            // A 600 account and its VAT go on the credit side against a debit on the payment line;
            // for the other prefixes the sides are swapped.
            const bool satis = h.Hesapkod.startsWith(QLatin1String("600"));
            // The payment, net and VAT amounts are written together, since a part of them alone
            // would leave the voucher unbalanced.
            ormo::db::Transaction t(c_);
            const QString tb = tablo();
            // The payment line still holds the net amount here and is raised to the gross, 100 +
            // 18 = 118. After this A is gross in both modes, so A - e below gives the net 100.
            if (KdvModu == 2) {
                A += e;
                c_.exec(QStringLiteral("UPDATE ") + tb + QStringLiteral(" SET ") +
                            (satis ? QStringLiteral("Borc") : QStringLiteral("Alacak")) +
                            QStringLiteral(" = :T WHERE Dmsirano = :Dm"),
                        {{QStringLiteral("T"), A}, {QStringLiteral("Dm"), odemeSatiri_}});
            }
            c_.exec(QStringLiteral("UPDATE ") + tb +
                        (satis ? QStringLiteral(" SET Alacak = :T, Borc = 0")
                               : QStringLiteral(" SET Borc = :T, Alacak = 0")) +
                        QStringLiteral(" WHERE Dmsirano = :Dm"),
                    {{QStringLiteral("T"), Yuvarla(2, A - e)}, {QStringLiteral("Dm"), Dmsirano}});
            sonraki = altinaSatirEkle(Dmsirano);
            c_.exec(QStringLiteral("UPDATE ") + tb +
                        QStringLiteral(" SET Hesapfadr = :H, Hesapkod = :K, Hesapadi = :A, "
                                       "Aciklama = '', Miktar = 0, Ozelkod = '', ") +
                        (satis ? QStringLiteral("Alacak = :E, Borc = 0")
                               : QStringLiteral("Borc = :E, Alacak = 0")) +
                        QStringLiteral(" WHERE Dmsirano = :Dm"),
                    {{QStringLiteral("H"), kdv.Sirano},
                     {QStringLiteral("K"), kdv.Hesapkod.left(20)},
                     {QStringLiteral("A"), kdv.Hesapadi.left(50)},
                     {QStringLiteral("E"), e},
                     {QStringLiteral("Dm"), sonraki}});
            BosSatirlarEkle();
            t.commit();
        }
    }
    // The pair is complete whether or not VAT was split, so the next account starts a new one.
    hatirlananKod_.clear();
    odemeSatiri_ = 0;
    odemeTutari_ = 0;
    ToplamlariHesapla();
    // The cursor goes to the line after this one (after the VAT line when one was made).
    Query n(c_, QStringLiteral("SELECT Dmsirano FROM ") + tablo() +
                    QStringLiteral(" WHERE Satirno > (SELECT Satirno FROM ") + tablo() +
                    QStringLiteral(" WHERE Dmsirano = :Dm) ORDER BY Satirno, Dmsirano"));
    n.bind(QStringLiteral("Dm"), sonraki);
    n.open();
    if (!n.eof())
        return n.asInt(QStringLiteral("Dmsirano"));
    n.close();
    // No line follows, so one is appended for the cursor.
    return SonaSatirEkle();
}

// Writes the typed values as they are and leaves the totals and the remembered payment amount
// alone; after a changed amount TutarDegisti brings both up to date. The texts are cut to 50 and
// 10 characters.
void MuhFisGirisi::SatirYaz(int Dmsirano, const QString& Aciklama, double Borc, double Alacak,
                            const QString& Ozelkod) {
    c_.exec(QStringLiteral("UPDATE ") + tablo() +
                QStringLiteral(" SET Aciklama = :Ac, Borc = :B, Alacak = :A, Ozelkod = :O WHERE "
                               "Dmsirano = :Dm"),
            {{QStringLiteral("Ac"), Aciklama.left(50)},
             {QStringLiteral("B"), Borc},
             {QStringLiteral("A"), Alacak},
             {QStringLiteral("O"), Ozelkod.left(10)},
             {QStringLiteral("Dm"), Dmsirano}});
}

// Blanks the line in place: Dmsirano and Satirno stay, so the other lines need no new numbers and
// the cursor keeps its row.
void MuhFisGirisi::SatirTemizle(int Dmsirano) {
    c_.exec(QStringLiteral("UPDATE ") + tablo() +
                QStringLiteral(" SET Sirano = 0, Hesapfadr = 0, Hesapkod = '', Hesapadi = '', "
                               "Aciklama = '', Ozelkod = '', Borc = 0, Alacak = 0, Miktar = 0, "
                               "Oldheskod = 0, Oldborc = 0, Oldalacak = 0, Oldmikborc = 0, "
                               "Oldmikalac = 0, Durum = 0 WHERE Dmsirano = :Dm"),
            {{QStringLiteral("Dm"), Dmsirano}});
    ToplamlariHesapla();
}

// To be called after an amount has been written to a line. On the remembered payment line it also
// stores the amount HesapAta will split; debit and credit can be added because a valid line
// carries just one of them.
void MuhFisGirisi::TutarDegisti(int Dmsirano) {
    if (odemeHesabi(hatirlananKod_) && Dmsirano == odemeSatiri_)
        odemeTutari_ =
            c_.scalar(QStringLiteral("SELECT COALESCE(Borc, 0) + COALESCE(Alacak, 0) FROM ") +
                          tablo() + QStringLiteral(" WHERE Dmsirano = :Dm"),
                      {{QStringLiteral("Dm"), Dmsirano}})
                .toDouble();
    ToplamlariHesapla();
}

bool MuhFisGirisi::AciklamaKopyala(int Dmsirano) {
    const QString t = tablo();
    Query q(c_, QStringLiteral("SELECT Aciklama, Satirno FROM ") + t +
                    QStringLiteral(" WHERE Dmsirano = :Dm"));
    q.bind(QStringLiteral("Dm"), Dmsirano);
    q.open();
    if (q.eof() || q.asText(QStringLiteral("Aciklama")) != QLatin1String("*"))
        return false;
    const int satirno = q.asInt(QStringLiteral("Satirno"));
    q.close();
    Query u(c_, QStringLiteral("SELECT Aciklama FROM ") + t +
                    QStringLiteral(" WHERE Satirno = :S ORDER BY Dmsirano"));
    u.bind(QStringLiteral("S"), satirno - 1);
    u.open();
    if (u.eof())
        return false;
    const QString ust = u.asText(QStringLiteral("Aciklama"));
    u.close();
    c_.exec(QStringLiteral("UPDATE ") + t +
                QStringLiteral(" SET Aciklama = :A WHERE Dmsirano = :Dm"),
            {{QStringLiteral("A"), ust}, {QStringLiteral("Dm"), Dmsirano}});
    return true;
}

// Balances the voucher through the chosen line. Nothing changes when it balances already or when
// the line has no account, since the save drops lines without one.
void MuhFisGirisi::FisiKapat(int Dmsirano) {
    ToplamlariHesapla();
    const double D = BorcBakiye() - AlacakBakiye();
    if (std::fabs(D) < kEsik)
        return;
    Query q(c_, QStringLiteral("SELECT Hesapkod, Borc, Alacak FROM ") + tablo() +
                    QStringLiteral(" WHERE Dmsirano = :Dm"));
    q.bind(QStringLiteral("Dm"), Dmsirano);
    q.open();
    if (q.eof() || q.asText(QStringLiteral("Hesapkod")).isEmpty())
        return;
    double borc = q.asDouble(QStringLiteral("Borc"));
    double alacak = q.asDouble(QStringLiteral("Alacak"));
    q.close();
    // D is debit minus credit. With 30 too much debit, a line with a debit of 50 goes down to 20,
    // and a line without a debit gets 30 more credit. Reducing the side in use first keeps the
    // line from carrying both amounts.
    if (D > 0) {
        if (borc != 0)
            borc -= D;
        else
            alacak += D;
    } else {
        // D is negative here, so adding it lowers the credit and subtracting it raises the debit:
        // at -30 a credit of 50 becomes 20, or an empty debit becomes 30.
        if (alacak != 0)
            alacak += D;
        else
            borc -= D;
    }
    c_.exec(QStringLiteral("UPDATE ") + tablo() +
                QStringLiteral(" SET Borc = :B, Alacak = :A WHERE Dmsirano = :Dm"),
            {{QStringLiteral("B"), Yuvarla(2, borc)},
             {QStringLiteral("A"), Yuvarla(2, alacak)},
             {QStringLiteral("Dm"), Dmsirano}});
    ToplamlariHesapla();
}

// Puts the account's balance on the line, summed over the stored lines in Fissat; amounts in the
// work table do not count. It replaces both amounts of the line.
void MuhFisGirisi::HesapBakiyesiAta(int Dmsirano, bool Ters) {
    Query q(c_, QStringLiteral("SELECT Hesapfadr, Hesapkod FROM ") + tablo() +
                    QStringLiteral(" WHERE Dmsirano = :Dm"));
    q.bind(QStringLiteral("Dm"), Dmsirano);
    q.open();
    if (q.eof() || q.asText(QStringLiteral("Hesapkod")).isEmpty())
        return;
    const int hesap = q.asInt(QStringLiteral("Hesapfadr"));
    q.close();
    Query s(c_, QStringLiteral("SELECT COALESCE(SUM(Borc), 0) AS B, COALESCE(SUM(Alacak), 0) AS A "
                               "FROM Fissat WHERE Hessirano = :H"));
    s.bind(QStringLiteral("H"), hesap);
    s.open();
    const double b = s.asDouble(QStringLiteral("B")), a = s.asDouble(QStringLiteral("A"));
    s.close();
    // Debits of 500 and credits of 300 give a debit of 200, or with Ters a credit of 200, which
    // brings the account to zero. Equal sums give 0 on both sides.
    double borcBak = b > a ? b - a : 0, alacakBak = b > a ? 0 : a - b;
    if (Ters)
        std::swap(borcBak, alacakBak);
    c_.exec(QStringLiteral("UPDATE ") + tablo() +
                QStringLiteral(" SET Borc = :B, Alacak = :A WHERE Dmsirano = :Dm"),
            {{QStringLiteral("B"), Yuvarla(2, borcBak)},
             {QStringLiteral("A"), Yuvarla(2, alacakBak)},
             {QStringLiteral("Dm"), Dmsirano}});
    ToplamlariHesapla();
}

// Alan becomes a column name in the statement, which a bound parameter cannot supply, so a name
// other than the two amount columns is ignored.
void MuhFisGirisi::TutarYaz(int Dmsirano, const QString& Alan, double Deger) {
    if (Alan != QLatin1String("Borc") && Alan != QLatin1String("Alacak"))
        return;
    c_.exec(QStringLiteral("UPDATE ") + tablo() + QStringLiteral(" SET ") + Alan +
                QStringLiteral(" = :T WHERE Dmsirano = :Dm"),
            {{QStringLiteral("T"), Deger}, {QStringLiteral("Dm"), Dmsirano}});
    TutarDegisti(Dmsirano);
}

// One matching number is enough, the voucher number or the journal number.
bool MuhFisGirisi::numaraAlinmis(const MuhFisBasligi& b, int Mod, int Sirano) const {
    Query q(c_, QStringLiteral("SELECT COUNT(*) AS N FROM Fishead WHERE (Fisno = :F OR Yevmiyeno "
                               "= :Y) AND Sirano <> :S"));
    q.bind(QStringLiteral("F"), b.Fisno);
    q.bind(QStringLiteral("Y"), b.Yevmiyeno);
    // An update leaves its own voucher out, or it would collide with its own numbers. Another mode
    // passes -1 in place of a key, so a copy is compared with the voucher it came from too.
    q.bind(QStringLiteral("S"), Mod == 2 ? Sirano : -1);
    q.open();
    return q.asInt(QStringLiteral("N")) > 0;
}

// Looks for a voucher of type 5 in the calendar year of Tarih. The end is the first day of the
// next year, excluded, so a time of day stored on 31 December still falls inside. Sirano is the
// voucher being saved, or 0 for a new one.
bool MuhFisGirisi::kapanisGirilmis(const QDate& Tarih, int Sirano) const {
    Query q(c_, QStringLiteral("SELECT COUNT(*) AS N FROM Fishead WHERE Tarih >= :Bas AND Tarih "
                               "< :Son AND Tur = 5 AND Sirano <> :S"));
    q.bindDate(QStringLiteral("Bas"), QDate(Tarih.year(), 1, 1));
    q.bindDate(QStringLiteral("Son"), QDate(Tarih.year() + 1, 1, 1));
    q.bind(QStringLiteral("S"), Sirano);
    q.open();
    return q.asInt(QStringLiteral("N")) > 0;
}

// Returns 0 when the voucher may be saved, else the number of the first check that failed, with
// its reason in sonRed_. HataliSatir gets the key of the line at fault for 8 and 10 and stays 0
// otherwise. The header may change, as missing numbers are filled in.
int MuhFisGirisi::FisKontrol(MuhFisBasligi& b, int Mod, int Sirano, int& HataliSatir) {
    HataliSatir = 0;
    sonRed_.clear();
    const auto red = [this](int No, const QString& Mesaj) {
        sonRed_ = Mesaj;
        UyariMesaj(Mesaj, kYardim);
        return No;
    };
    // New numbers are taken when both are empty. A single empty one is left to the user, and a
    // failed attempt shows up in checks 4 and 5 below.
    if (b.Fisno.isEmpty() && b.Yevmiyeno.isEmpty())
        servis_.MuhFisNumarasiVer(b);
    if (!b.Tarih.isValid())
        return red(2, QStringLiteral("Fiş Tarihini Kontrol Ediniz !.."));
    if (!TarihAraligiKontrol(true, b.Tarih)) {
        sonRed_ = QStringLiteral("Tarih aralığı dışında");
        return 3;
    }
    if (b.Fisno.isEmpty())
        return red(4, QStringLiteral("Fiş Numarasını Kontrol Ediniz !.."));
    if (b.Yevmiyeno.isEmpty())
        return red(5, QStringLiteral("Yevmiye Numarasını Kontrol Ediniz !.."));
    ToplamlariHesapla();
    // The balance to 1e-7, as the posting dialog tests it: sums of cents are not exact.
    if (BorcBakiye() > kEsik)
        return red(6, QStringLiteral("Fiş Borç Bakiyesi Veriyor. Kontrol Ediniz !.."));
    if (AlacakBakiye() > kEsik)
        return red(7, QStringLiteral("Fiş Alacak Bakiyesi Veriyor. Kontrol Ediniz !.."));
    Query s(c_, QStringLiteral("SELECT Dmsirano, Hesapfadr, Borc, Alacak FROM ") + tablo() +
                    QStringLiteral(" ORDER BY Satirno, Dmsirano"));
    int hesapsiz = 0;
    for (s.open(); !s.eof(); s.next()) {
        const double borc = s.asDouble(QStringLiteral("Borc"));
        const double alacak = s.asDouble(QStringLiteral("Alacak"));
        if (borc != 0 && alacak != 0) {
            HataliSatir = s.asInt(QStringLiteral("Dmsirano"));
            s.close();
            return red(8, QStringLiteral("Aynı Satıra Hem Borç Hem Alacak Giremezsiniz !.."));
        }
        // The first such line is just noted while the loop goes on, so a line with both amounts,
        // or a number already taken, is reported before it.
        if (hesapsiz == 0 && s.asInt(QStringLiteral("Hesapfadr")) == 0 &&
            (borc != 0 || alacak != 0))
            hesapsiz = s.asInt(QStringLiteral("Dmsirano"));
    }
    s.close();
    if (numaraAlinmis(b, Mod, Sirano))
        return red(9, FisNumarasiMevcutMesaji());
    // An amount on a line without an account would vanish at save and leave the voucher
    // unbalanced.
    if (hesapsiz != 0) {
        HataliSatir = hesapsiz;
        return red(10, HesapsizSatirMesaji());
    }
    return 0;
}

// Saves the work table as a voucher and returns its key, or 0 when nothing was saved, with the
// reason in sonRed_. A refusal leaves the save as an exception, so it undoes what was written
// before it.
int MuhFisGirisi::FisKaydet(const MuhFisBasligi& b, int Mod, int Sirano) {
    const QString t = tablo();
    sonRed_.clear();
    try {
        return ormo::db::inSave(
            c_,
            [&] {
                // These are the unused blank lines. FisKontrol has refused amounts on them as case
                // 10; the totals are summed after the deletion, so header and lines agree.
                c_.exec(QStringLiteral("DELETE FROM ") + t +
                        QStringLiteral(" WHERE Hesapfadr IS NULL OR Hesapfadr = 0"));
                ToplamlariHesapla();
                // Just mode 2 writes over the loaded voucher. The others make a new one and pass 0
                // for the key.
                const int yeniMod = Mod == 2 ? 2 : 1;
                const int key = servis_.MuhFisKaydet(
                    99, b, borc_, alacak_, 1, yeniMod == 2 ? Sirano : 0, yeniMod, tur_, [&] {
                        // These checks run under the lock because another user may have saved
                        // since FisKontrol or since the voucher was loaded. An amount changed from
                        // 100 to 120 in the meantime gives another signature, and the save is
                        // refused instead of overwriting that change.
                        if (yeniMod == 2) {
                            const QString simdi = imza(Sirano);
                            if (simdi.isEmpty())
                                throw Reddedildi{QStringLiteral("Fiş Bulunamadı !..")};
                            if (simdi != yukluImza_)
                                throw Reddedildi{QStringLiteral("Fiş Başka Bir Kullanıcı "
                                                                "Tarafından Değiştirilmiş !..")};
                        }
                        if (numaraAlinmis(b, yeniMod, Sirano))
                            throw Reddedildi{FisNumarasiMevcutMesaji()};
                        // One closing voucher a year: the counter lock keeps a second user's
                        // closing voucher of the year out until this save has ended.
                        if (tur_ == 5 && kapanisGirilmis(b.Tarih, yeniMod == 2 ? Sirano : 0))
                            throw Reddedildi{KapanisFisiMevcutMesaji()};
                    });
                // The voucher key in the condition matters in mode 3: the deleted lines belong to
                // the voucher that was loaded, the save has a new key, and so nothing matches and
                // the loaded voucher keeps its lines.
                Query sil(c_, QStringLiteral("DELETE FROM Fissat WHERE Sirano = :S AND Fhsirano = "
                                             ":F"));
                for (const QString& s : silinen_) {
                    if (s.toInt() == 0)
                        continue;
                    sil.bind(QStringLiteral("S"), s.toInt());
                    sil.bind(QStringLiteral("F"), key);
                    sil.execSql();
                }
                if (yeniMod == 2) {
                    // The header's line count follows the deleted lines.
                    c_.exec(QStringLiteral("UPDATE Fishead SET Satirsay = (SELECT COUNT(*) FROM "
                                           "Fissat WHERE Fhsirano = :S) WHERE Sirano = :S2"),
                            {{QStringLiteral("S"), key}, {QStringLiteral("S2"), key}});
                }
                return key;
            },
            ormo::db::anotherUserSavingMessage());
    } catch (const Reddedildi& r) {
        // Caught outside the save, so the rollback has happened before the message is shown.
        sonRed_ = r.Mesaj;
        UyariMesaj(r.Mesaj, kYardim);
    } catch (const ormo::db::DbError& e) {
        sonRed_ = e.message();
        HataMesaj(e.message(), kYardim);
    }
    // Reached after either kind of failure; callers can tell it from a saved voucher by the zero
    // key.
    return 0;
}
