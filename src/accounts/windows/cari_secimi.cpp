/*
 * Runs the shared account picker and, when the choice comes back without a code, reads code and
 * title by its key.
 */
#include "accounts/windows/cari_secimi.h"

#include "platform/db/query.h"
#include "shell/data/tdm.h"
#include "shell/util/lookups_rates.h"

CariSecimSonucu CariSecKodlu(QWidget* parent, const CariSecimIstegi& Istek) {
    CariSecimSonucu s = CariHesapSec(parent, Istek);
    if (s.Secildi && s.Carikod.isEmpty()) {
        ormo::db::Query q(Dm->DBK_Ormodb);
        CariKodAdiGetir(q, s.Crsirano, s.Carikod, s.Unvan);
    }
    return s;
}
