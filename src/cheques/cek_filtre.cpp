/*
 * Turns the portfolio's filter into SQL conditions with bound values, and tells whether the list
 * counts as filtered. The columns are written with their table names, so the query must have Cek
 * and Carikart under those names.
 */
#include "cheques/cek_filtre.h"

void CekFiltreTemizle(CekFiltresi& f) {
    f = CekFiltresi{};
}

void CekFiltreKosullari(const CekFiltresi& f, FiltreKosulu& k) {
    k.MetinAraligi(QStringLiteral("Carikart.Carikod"), QStringLiteral("Kodbas"), f.Kodbas,
                   QStringLiteral("Kodbit"), f.Kodbit);
    // An empty text adds no condition. Otherwise Unvan gives "Carikart.Unvan LIKE :Unvanicinde
    // ESCAPE '!'", and '!' must stay the escape character IcerirDeseni uses.
    const auto icerir = [&k](const char* Sutun, const char* Ad, const QString& Metin) {
        if (!Metin.isEmpty())
            k.Ekle(QString::fromLatin1(Sutun) + QStringLiteral(" LIKE :") + QLatin1String(Ad) +
                       QStringLiteral(" ESCAPE '!'"),
                   QString::fromLatin1(Ad), IcerirDeseni(Metin));
    };
    icerir("Carikart.Unvan", "Unvanicinde", f.Unvan);
    icerir("Cek.Casilsahip", "Asilicinde", f.Asilsahip);
    icerir("Cek.Ccekno", "Ceknoicinde", f.Cekno);
    k.MetinAraligi(QStringLiteral("Cek.Ccekno"), QStringLiteral("Cekbas"), f.Cekbas,
                   QStringLiteral("Cekbit"), f.Cekbit);
    k.GunAraligi(QStringLiteral("Cek.Cvade"), QStringLiteral("Vadebas"), f.Vadebas,
                 QStringLiteral("Vadebit"), f.Vadebit);
    k.GunAraligi(QStringLiteral("Cek.Calvertar"), QStringLiteral("Islembas"), f.Islembas,
                 QStringLiteral("Islembit"), f.Islembit);
    // Placeholders are numbered by position, not by type: 3 and 4 left out become :Tur0 = 3 and
    // :Tur1 = 4.
    for (int i = 0; i < f.Disarida.size(); ++i)
        k.Ekle(QStringLiteral("Cek.Ctur <> :Tur%1").arg(i), QStringLiteral("Tur%1").arg(i),
               f.Disarida.at(i));
}

// One end of a range is enough: a valid Vadebit alone gives true.
bool CekFiltreli(const CekFiltresi& f) {
    return !f.Cekbas.isEmpty() || !f.Cekbit.isEmpty() || f.Vadebas.isValid() ||
           f.Vadebit.isValid() || f.Islembas.isValid() || f.Islembit.isValid() ||
           !f.Disarida.isEmpty();
}
