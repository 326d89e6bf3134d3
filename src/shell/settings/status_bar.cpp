/*
 * Fills the first three panel texts, leaving the fourth alone, then hands the set to
 * DurumCubuguYazici if installed.
 */
#include "shell/settings/status_bar.h"

#include "shell/core/process_values.h"

void DurumCubuguGuncelle() {
    DurumCubugu.Paneller[0] = QStringLiteral("Şirket : ") + SirketKodu;
    DurumCubugu.Paneller[1] = QStringLiteral("Ünvan : ") + SirketAdi;
    DurumCubugu.Paneller[2] = QStringLiteral("Kullanıcı : ") + Kullanici;
    if (DurumCubuguYazici)
        DurumCubuguYazici(DurumCubugu);
}
