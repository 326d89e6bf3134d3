/*
 * Answers whether the current user may do something: module rights, authority level, cash boxes
 * and the allowed date range. The database checks run on query objects lent by the caller and
 * leave them closed, except KasaListesiAc, which leaves the box list open for reading. Refusals
 * come back as false, with a warning first when MesajVer is set. KullaniciYetkiSeviyesi turns a
 * database error into level 0; the other checks let it reach the caller.
 */
#include "shell/rights/yetki_kontrol.h"

#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/db/table_def.h"
#include "shell/core/process_values.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/util/numbers_text_dates.h"

#include <QStringList>

namespace {
// The same names as KullaniciYetkiAlanlari, which creates the columns. A module added there but
// not here is refused by YetkiKontrol for everybody.
const QStringList kRightsFields = {
    QStringLiteral("Stok"),     QStringLiteral("Cari"),      QStringLiteral("Fatura"),
    QStringLiteral("Irsaliye"), QStringLiteral("Siparis"),   QStringLiteral("Kasa"),
    QStringLiteral("Banka"),    QStringLiteral("Cek"),       QStringLiteral("Personel"),
    QStringLiteral("Muhasebe"), QStringLiteral("Degerleme"), QStringLiteral("Taksit"),
    QStringLiteral("Genel")};
}

bool YetkiAlaniMi(const QString& Alan) {
    return kRightsFields.contains(Alan, Qt::CaseInsensitive);
}

// Sorgu must arrive with its SQL set and a UserKod parameter, since just the value is bound here.
// An unknown field or a position below 1 is refused without a query.
bool YetkiKontrol(const QString& Alan, int Sira, bool MesajVer, ormo::db::Query& Sorgu) {
    bool granted = false;
    // The field name selects a column: only the known rights fields are read.
    if (YetkiAlaniMi(Alan) && Sira > 0) {
        Sorgu.close();
        Sorgu.bind(QStringLiteral("UserKod"), Kullanici);
        Sorgu.open();
        if (!Sorgu.eof()) {
            const QString rights = Sorgu.asText(Alan);
            // With the text "0110", position 2 reads index 1, a '1', and is granted; position 5 is
            // past the four characters and is refused before at() could read beyond the end.
            granted = Sira <= rights.size() && rights.at(Sira - 1) == u'1';
        }
        Sorgu.close();
    }
    if (!granted && MesajVer)
        UyariMesaj(QStringLiteral("Bu Bölüme Girmeye Yetkili Değilsiniz !.. Kullanıcı : ") +
                       Kullanici + QStringLiteral(" ,Yetki Kodu : ") + Alan,
                   10001);
    return granted;
}

int KullaniciYetkiSeviyesi(ormo::db::Query& Sorgu) {
    int seviye = 0;
    try {
        Sorgu.bind(QStringLiteral("UserKod"), Kullanici);
        Sorgu.open();
        // No row for the user gives the lowest answer, 0, the same as a failed query.
        seviye = Sorgu.eof() ? 0 : Sorgu.asInt(QStringLiteral("Yetkiseviye"));
    } catch (const ormo::db::DbError&) {
        seviye = 0;
    }
    Sorgu.close();
    return seviye;
}

// Two questions in turn: has this user a row for the box, and if not, has somebody else one? If
// box 5 has a single row for user A, A may use it and B may not; box 6 without rows is open to
// both. An own row wins even when others have rows too.
bool KasaYetkiKontrol(ormo::db::Query& Sorgu, int Kasa, const QString& KulKod, bool MesajVer) {
    Sorgu.setSql(QStringLiteral("SELECT Kulkod FROM Kasaizin WHERE Kasasira = :Kasa AND "
                                "Kulkod = :Kul"));
    Sorgu.bind(QStringLiteral("Kasa"), Kasa).bind(QStringLiteral("Kul"), KulKod);
    Sorgu.open();
    const bool own = !Sorgu.eof();
    Sorgu.close();
    if (own)
        return true;
    Sorgu.setSql(QStringLiteral("SELECT Kulkod FROM Kasaizin WHERE Kasasira = :Kasa AND "
                                "Kulkod <> :Kul"));
    Sorgu.bind(QStringLiteral("Kasa"), Kasa).bind(QStringLiteral("Kul"), KulKod);
    Sorgu.open();
    const bool reserved = !Sorgu.eof();
    Sorgu.close();
    if (reserved && MesajVer)
        UyariMesaj(QStringLiteral("Bu Kasayı Görmeye ve İşlem Girmeye Yetkili Değilsiniz !.."),
                   10001);
    return !reserved;
}

// Decides by user: one permission row narrows the list to the boxes named in that user's rows, and
// no rows list every box.
void KasaListesiAc(ormo::db::Query& KasaSorgusu, ormo::db::Query& IzinSorgusu) {
    IzinSorgusu.setSql(QStringLiteral("SELECT Kasasira FROM Kasaizin WHERE Kulkod = :Kul"));
    IzinSorgusu.bind(QStringLiteral("Kul"), Kullanici);
    IzinSorgusu.open();
    const bool restricted = !IzinSorgusu.eof();
    IzinSorgusu.close();
    // The user's own boxes are matched in SQL, bound, instead of a pasted "or" list.
    KasaSorgusu.setSql(
        restricted ? QStringLiteral("SELECT Kasa.* FROM Kasa WHERE Kasa.Sirano IN (SELECT "
                                    "Kasasira FROM Kasaizin WHERE Kulkod = :Kul) ORDER BY Kasaadi")
                   : QStringLiteral("SELECT Kasa.* FROM Kasa ORDER BY Kasaadi"));
    // The unrestricted SQL has no :Kul parameter, so the value is bound only for the other one.
    if (restricted)
        KasaSorgusu.bind(QStringLiteral("Kul"), Kullanici);
    KasaSorgusu.open();
}

// Both ends count as allowed: a range of 1 to 31 January accepts the 1st and the 31st.
bool TarihAraligiKontrol(bool MesajVer, const QDate& Tarih) {
    if (IzinBastar <= Tarih && Tarih <= IzinBittar)
        return true;
    if (MesajVer)
        UyariMesaj(QStringLiteral("Girebileceğiniz Tarih Sınırları ") +
                       ormo::shortDateText(IzinBastar) + QStringLiteral(" İle ") +
                       ormo::shortDateText(IzinBittar) + QStringLiteral(" Arasındadır !..") +
                       QStringLiteral(" Tarih Aralığını Düzeltmek İçin Okav (OrmoYönetim) "
                                      "Programını Çalıştırın. Kullanıcı Tanımına Gelin. Düzelt "
                                      "Deyin. ") +
                       QStringLiteral("Çalışma Bilgilerinde Tarih Aralığını Düzeltip. Kaydedin."),
                   10001);
    return false;
}

// A row pairs one user with one box. Kulkod has the same width, 8, as Userkod in table User, so a
// full user code fits.
void KasaizinTablosuTanimla(ormo::db::Schema& schema) {
    schema.table(QStringLiteral("Kasaizin"))
        .text(QStringLiteral("Kulkod"), 8)
        .integer(QStringLiteral("Kasasira"))
        .index(QStringLiteral("Kasasira"), {QStringLiteral("Kasasira")});
}
