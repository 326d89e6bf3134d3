#include "demo/demo_company.h"

#include "demo/demo_keys.h"
#include "platform/db/transaction.h"
#include "shell/core/process_values.h"

namespace ormo::admin {

void DemoSirketiDoldur(db::Connection& Sirket, db::Connection& Genel, const QDate& Bugun) {
    // The records carry their creator as the program's user would leave them.
    const QString oncekiKullanici = Kullanici;
    Kullanici = QStringLiteral("ORMO");
    try {
        DemoAnahtarlari k;
        k.Bugun = Bugun;
        db::Transaction t(Sirket);
        DemoHesapPlaniYaz(Sirket, Genel);
        DemoTanimlariYaz(Sirket, k);
        DemoPersonelYaz(Sirket, k);
        DemoCarileriYaz(Sirket, k);
        DemoGorusmeleriYaz(Sirket, k);
        DemoStoklariYaz(Sirket, k);
        DemoWebAyarlariniYaz(Sirket, k);
        DemoKartEkleriniYaz(Sirket, k);
        DemoCiftKartYaz(Sirket, k);
        DemoBankaVeTurleriYaz(Sirket, k);
        DemoUretimYaz(Sirket, k);
        DemoBelgeleriYaz(Sirket, k);
        DemoDepoFisleriniYaz(Sirket, k);
        DemoUretimEmriYaz(Sirket, k);
        DemoSeriNumaralariniYaz(Sirket, k);
        DemoCekleriYaz(Sirket, k);
        DemoTaksitliSatislariYaz(Sirket, k);
        DemoBordrolariYaz(Sirket, k);
        DemoDegerlemeleriYaz(Sirket, k);
        DemoAraclariYaz(Sirket, k);
        DemoAjandaYaz(Sirket, k);
        t.commit();
        // These two attach a work database of their own, which ends a transaction.
        DemoSayimYaz(Sirket, k);
        DemoMuhasebeFisleriniYaz(Sirket, k);
        // After the postings: the representative's documents stay to be posted.
        DemoPlasiyerYaz(Sirket, k);
        DemoMaliTablolariYaz(Genel);
    } catch (...) {
        Kullanici = oncekiKullanici;
        throw;
    }
    Kullanici = oncekiKullanici;
}

} // namespace ormo::admin
