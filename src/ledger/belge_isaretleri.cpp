/*
 * Sends the posted mark of an accounting document to the routine or table of its kind, chosen by
 * the number IslemTipi. One function sets the mark, one clears it and one tests it, and all three
 * switch over the same kinds, 1 to 13 and 16, so a new kind needs a case in each. No state is kept
 * here between calls. A kind outside that list, such as 14, ends in a DbError before the
 * connection is used.
 */
#include "ledger/belge_isaretleri.h"

#include "accounts/cari_virman.h"
#include "accounts/carihar_muhasebe_baglantisi.h"
#include "accounts/carihar_record.h"
#include "cashbank/muhasebe_isaretleri.h"
#include "cheques/cek_muhasebe.h"
#include "invoicing/fatura_muhasebe_isareti.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/posted_mark.h"
#include "staff/perhar_muhasebe.h"
#include "warehouse/uretim_muhasebe.h"

namespace {

// Being [[noreturn]], it lets the default branches end without a value, and it ensures that sql is
// set once the switch in BelgeMuhasebelesmis is passed.
[[noreturn]] void turYok() {
    throw ormo::db::DbError(QStringLiteral("Bu belge türü henüz muhasebeleştirilemiyor"));
}

} // namespace

bool BelgeMuhasebeIsaretiKoy(ormo::db::Connection& c, int IslemTipi, int D, int V) {
    switch (IslemTipi) {
    case 1:
        return FaturaMuhasebeIsaretiKoy(c, D, V);
    case 2:
        return CariharMuhasebeIsaretle(c, D, V);
    case 3:
        return VirmanMuhasebeIsaretle(c, D, V);
    case 4:
        return BankaharMuhasebeIsaretiKoy(c, D, V);
    case 5:
        // Kinds 5, 6, 8 and 9 share markPosted and differ only in the mark description handed to
        // it; clearing must use the same description.
        return ormo::db::markPosted(c, CekMuhasebeIsareti(), D, V);
    case 6:
        return ormo::db::markPosted(c, CekdurumMuhasebeIsareti(), D, V);
    case 7:
        return BordroMuhasebeIsaretiKoy(c, D, V);
    case 8:
        return ormo::db::markPosted(c, SenetMuhasebeIsareti(), D, V);
    case 9:
        return ormo::db::markPosted(c, SendurumMuhasebeIsareti(), D, V);
    case 10:
        // Kinds 10 and 12 go through one routine and are told apart by this argument, 1 here and
        // 10 there. BelgeMuhasebeIsaretiKaldir has to pass the same values.
        return GiderMuhasebeIsaretiKoy(c, 1, D, V);
    case 11:
        return PerharMuhasebeIsaretiKoy(c, D, V);
    case 12:
        return GiderMuhasebeIsaretiKoy(c, 10, D, V);
    case 13:
        return UretimEmriMuhasebeIsaretiKoy(c, D, V);
    case 16:
        return GelirMuhasebeIsaretiKoy(c, D, V);
    default:
        turYok();
    }
}

void BelgeMuhasebeIsaretiKaldir(ormo::db::Connection& c, int IslemTipi, int D, int V,
                                bool FisSilindi) {
    switch (IslemTipi) {
    case 1:
        // The voucher key doubles as the flag: with voucher 57 deleted 57 is passed, with it kept
        // 0 is passed, which limits the clearing to document D.
        return FaturaMuhasebeIsaretiKaldir(c, D, FisSilindi ? V : 0);
    case 2:
        return CariharMuhasebeBaglantisiKes(c, D, FisSilindi ? V : 0);
    case 3:
        // Kinds 3, 10, 11, 12 and 16 clear by document alone, so V and FisSilindi have no effect
        // on them.
        return VirmanMuhasebeIsaretiKaldir(c, D);
    case 4:
        return BankaharMuhasebeIsaretiKaldir(c, D, FisSilindi ? V : 0);
    case 5:
        return ormo::db::clearPosted(c, CekMuhasebeIsareti(), D, FisSilindi ? V : 0);
    case 6:
        return ormo::db::clearPosted(c, CekdurumMuhasebeIsareti(), D, FisSilindi ? V : 0);
    case 7:
        // Unlike the other kinds, this one gets the voucher key and the flag separately.
        return BordroMuhasebeIsaretiKaldir(c, D, V, FisSilindi);
    case 8:
        return ormo::db::clearPosted(c, SenetMuhasebeIsareti(), D, FisSilindi ? V : 0);
    case 9:
        return ormo::db::clearPosted(c, SendurumMuhasebeIsareti(), D, FisSilindi ? V : 0);
    case 10:
        return GiderMuhasebeIsaretiKaldir(c, 1, D);
    case 11:
        return PerharMuhasebeIsaretiKaldir(c, D);
    case 12:
        return GiderMuhasebeIsaretiKaldir(c, 10, D);
    case 13:
        // The kind needs its own case although nothing is done, since the default branch would
        // throw.
        return;
    case 16:
        return GelirMuhasebeIsaretiKaldir(c, D);
    default:
        turYok();
    }
}

// Each query counts the row with this key that also carries the mark. The key column differs by
// table, for example Cariharkod, Csirano or Perharkod, so a new case must name the right one.
bool BelgeMuhasebelesmis(ormo::db::Connection& c, int IslemTipi, int D) {
    // A letter mark "M", or a voucher key where empty or 0 is not posted.
    const char* sql = nullptr;
    switch (IslemTipi) {
    case 1:
        sql = "SELECT COUNT(*) FROM Fatura WHERE Sirano = :D AND Muhasebe = 'M'";
        break;
    case 2:
        sql = "SELECT COUNT(*) FROM Carihar WHERE Cariharkod = :D AND Muhasebe = 'M'";
        break;
    case 3:
        sql = "SELECT COUNT(*) FROM Crvirman WHERE Sirano = :D AND VMuhasebe = 'M'";
        break;
    case 4:
        sql = "SELECT COUNT(*) FROM Bankahar WHERE Sirano = :D AND Muhasebe = 'M'";
        break;
    case 5:
        sql = "SELECT COUNT(*) FROM Cek WHERE Csirano = :D AND Muhasebe = 'M'";
        break;
    case 6:
        sql = "SELECT COUNT(*) FROM Cekdurum WHERE Sirano = :D AND Muhasebe = 'M'";
        break;
    case 7:
        sql = "SELECT COUNT(*) FROM Borbas WHERE Sirano = :D AND Muhasebe = 'M'";
        break;
    case 8:
        sql = "SELECT COUNT(*) FROM Senet WHERE Ssirano = :D AND Muhasebe = 'M'";
        break;
    case 9:
        sql = "SELECT COUNT(*) FROM Sendurum WHERE Sirano = :D AND Muhasebe = 'M'";
        break;
    case 10:
        sql = "SELECT COUNT(*) FROM Genelgid WHERE Sirano = :D AND Yevmiyeno <> 0";
        break;
    case 11:
        sql = "SELECT COUNT(*) FROM Perhar WHERE Perharkod = :D AND Muhasebe = 'M'";
        break;
    case 12:
        sql = "SELECT COUNT(*) FROM Giderbas WHERE Sirano = :D AND Muhfisno <> 0";
        break;
    case 13:
        sql = "SELECT COUNT(*) FROM Urfbas WHERE Sirano = :D AND Muhfissira <> 0";
        break;
    case 16:
        sql = "SELECT COUNT(*) FROM Genelgel WHERE Sirano = :D AND Yevmiyeno <> 0";
        break;
    default:
        turYok();
    }
    // A missing document and a NULL mark both count 0, so they read as not posted and raise no
    // error.
    return c.scalar(QString::fromLatin1(sql), {{QStringLiteral("D"), D}}).toInt() > 0;
}
