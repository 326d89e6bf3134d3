#include "shell/core/process_values.h"

void SurecDegerleriniSifirla() {
    Kullanici.clear();
    SirketKodu.clear();
    SirketAdi.clear();
    VeritabTipi = 1;
}
