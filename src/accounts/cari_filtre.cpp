/*
 * Builds the WHERE conditions of a card list from the filter record and the list's scope. Tests
 * that apply add their SQL text and bound value to one FiltreKosulu, which CariListeSorgusu later
 * appends to its statement. A second function tells the caption code whether a filter text is set.
 */
#include "accounts/cari_filtre.h"

#include "accounts/carikart_record.h"

namespace {

// The fields the word is looked for in.
const char* const kKelimeAlanlari[] = {"Unvan",    "Yetkili",  "Adres1",   "Adres2",   "Adres3",
                                       "Sehir",    "Vergi_da", "Vergi_no", "Not1",     "Not2",
                                       "Kurumadi", "Telefon1", "Telefon2", "Telefon3", "Telefon4"};

} // namespace

FiltreKosulu CariFiltreKosulu(const CariFiltre& Filtre, const CariListeKapsami& Kapsam) {
    FiltreKosulu k;
    k.MetinAraligi(QStringLiteral("Carikart.Carikod"), QStringLiteral("Kod1"), Filtre.Kod1,
                   QStringLiteral("Kod2"), Filtre.Kod2);
    k.MetinAraligi(QStringLiteral("Carikart.Unvan"), QStringLiteral("Unvan1"), Filtre.Unvan1,
                   QStringLiteral("Unvan2"), Filtre.Unvan2);
    if (!Filtre.Sehir.isEmpty())
        k.Ekle(QStringLiteral("Carikart.Sehir = :Sehir"), QStringLiteral("Sehir"), Filtre.Sehir);
    if (!Filtre.UnvanDesen.isEmpty())
        k.Ekle(QStringLiteral("Carikart.Unvan LIKE :Desen ESCAPE '!'"), QStringLiteral("Desen"),
               IcerirDeseni(Filtre.UnvanDesen));
    // An explicit status wins over the scope: Aktif 1 lists passive cards even when PasifGoster is
    // false.
    if (Filtre.Aktif == 0 || Filtre.Aktif == 1)
        k.Ekle(QStringLiteral("Carikart.Aktif = :Aktif"), QStringLiteral("Aktif"), Filtre.Aktif);
    else if (!Kapsam.PasifGoster)
        k.Ekle(QStringLiteral(
            "COALESCE(Carikart.Aktif, 0) <> 1")); // a card without a status is active
    // A level 3 user gets Yetkiseviye >= 3; a card whose level is null fails that test.
    if (Kapsam.KullaniciSeviyesi > 0)
        k.Ekle(QStringLiteral("Carikart.Yetkiseviye >= :Seviye"), QStringLiteral("Seviye"),
               Kapsam.KullaniciSeviyesi);
    // One hit in any of the fields is enough, and they share the single bound value :Kelime.
    if (!Filtre.Serbest.isEmpty()) {
        QStringList veya;
        for (const char* alan : kKelimeAlanlari)
            veya << QStringLiteral("Carikart.%1 LIKE :Kelime ESCAPE '!'").arg(QLatin1String(alan));
        k.Ekle(veya.join(QStringLiteral(" Or ")), QStringLiteral("Kelime"),
               IcerirDeseni(Filtre.Serbest));
    }
    // Only -1 means no choice; 0 must still add its condition.
    if (Kapsam.SeciliGrup != -1)
        k.Ekle(QStringLiteral("Carikart.Carigrup = :Grup"), QStringLiteral("Grup"),
               Kapsam.SeciliGrup);
    return k;
}

bool CariFiltreMetniVar(const CariFiltre& Filtre) {
    // Aktif is left out too, so CariFiltreEtiketi tests it separately.
    for (const QString* m : {&Filtre.Kod1, &Filtre.Kod2, &Filtre.Unvan1, &Filtre.Unvan2,
                             &Filtre.UnvanDesen, &Filtre.Sehir})
        if (!m->isEmpty())
            return true;
    return false;
}
