#include "appraisal/degerleme_yetki.h"

#include "shell/data/tdm.h"
#include "shell/rights/yetki_kontrol.h"

bool DegerlemeYetkisi(int Sira) {
    return Dm && YetkiKontrol(DegerlemeYetkiAlani, Sira, false, Dm->K_Users);
}
