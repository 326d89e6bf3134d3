/*
 * Refills a combo with the layout descriptions the general database holds for a kind.
 */
#include "reporting/windows/rapor_listesi.h"

#include "reporting/rapor_katalogu.h"
#include "shell/data/tdm.h"

#include <QComboBox>

void RaporListesiDoldur(QComboBox& Combo, int Raportip) {
    Combo.clear();
    Combo.addItems(RaporAciklamalari(Dm->DBK_Zodozezel, Raportip));
}
