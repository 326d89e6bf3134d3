/*
 * Supplies the starting key map and resets the process-wide values, several of which are
 * references into SurecOturumu, so the session is reset with them.
 */
#include "shell/core/process_values.h"

QString VarsayilanTusHaritasi() {
    // Thirteen entries of five characters make 65, within the 75 that Tuslar may hold.
    return QStringLiteral("Ü221;Ğ219;İ222;Ş186;Ç220;+107;-109;*106;.190;Ö191;-189;,188;\"192;");
}

void SurecDegerleriniSifirla() {
    Kullanici.clear();
    SirketKodu.clear();
    SirketAdi.clear();
    VeritabTipi = 1;
    IzinBastar = QDate();
    IzinBittar = QDate();
    KullaniciAyarlari = TKullaniciAyarlari{};
    EkranRenkleri = TEkranRenkleri{};
    DovizliCalisma = false;
    ProgramAyarlari = TProgramAyarlari{};
    // Must follow the line above, which empties Tuslar.
    ProgramAyarlari.Tuslar = VarsayilanTusHaritasi();
    FaturaGirisAcik = false;
    RenkBedenFormuAcik = false;
    CariHarFormuAcik = false;
    CekFormuAcik = false;
    SenetFormuAcik = false;
    GenelYetkiler.clear();
}
