#include "invoicing/siparis_baglanti.h"

#include "invoicing/fatsatir_record.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "shell/util/numbers_text_dates.h"

namespace {

constexpr int kSatis = 2;

} // namespace

void SiparisTeslimIsle(ormo::db::Connection& Baglanti, int Sssirano, int Stsirano, int Calistipi,
                       double Miktar) {
    if (Miktar == 0)
        return;
    Baglanti.exec(QStringLiteral("UPDATE Sipsatir SET SsTesmik = SsTesmik + :Miktar WHERE "
                                 "SsSirano = :Sira"),
                  {{QStringLiteral("Miktar"), Miktar}, {QStringLiteral("Sira"), Sssirano}});
    const QString acik =
        Calistipi == kSatis ? QStringLiteral("Alinansip") : QStringLiteral("Verilensip");
    Baglanti.exec(QStringLiteral("UPDATE Stokkart SET ") + acik + QStringLiteral(" = ") + acik +
                      QStringLiteral(" - :Miktar WHERE Stsirano = :Stsirano"),
                  {{QStringLiteral("Miktar"), Miktar}, {QStringLiteral("Stsirano"), Stsirano}});
}

void SiparisTeslimGeriAl(ormo::db::Connection& Baglanti, const FatsatirBilgi& Satir,
                         int Calistipi) {
    SiparisTeslimIsle(Baglanti, Satir.Fssipsirano, Satir.FsStsirano, Calistipi, -Satir.Fsasilmik);
}

void SiparisDurumGuncelle(ormo::db::Connection& Baglanti, int Siparis, int Fatura) {
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT SUM(Ssasilmik) AS Topmik, SUM(SsTesmik) AS "
                                               "Toptes FROM Sipsatir WHERE Ssipsirano = :Sipno"));
    q.bind(QStringLiteral("Sipno"), Siparis);
    q.open();
    const double topmik = Yuvarla(4, q.asDouble(QStringLiteral("Topmik")));
    const double toptes = Yuvarla(4, q.asDouble(QStringLiteral("Toptes")));
    q.close();
    int durum = 3;
    if (toptes == 0) {
        durum = 0;
        Fatura = 0;
    } else if (toptes >= topmik) {
        durum = 1;
    }
    Baglanti.exec(QStringLiteral("UPDATE Siparis SET SDurum = :Durum, Sfatno = :Fatno WHERE "
                                 "Sirano = :Sipno"),
                  {{QStringLiteral("Durum"), durum},
                   {QStringLiteral("Fatno"), Fatura},
                   {QStringLiteral("Sipno"), Siparis}});
}
