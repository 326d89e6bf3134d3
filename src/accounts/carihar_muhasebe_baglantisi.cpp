#include "accounts/carihar_muhasebe_baglantisi.h"

#include "platform/db/connection.h"

void CariharMuhasebeBaglantisiKes(ormo::db::Connection& Baglanti, int Cariharkod) {
    Baglanti.exec(QStringLiteral("UPDATE Carihar SET Muhasebe = '', Muhfisno = 0 WHERE "
                                 "Cariharkod = :Kod"),
                  {{QStringLiteral("Kod"), Cariharkod}});
}
