/*
 * Runs the definition screen modally as a picker and hands back the text and code of the chosen
 * row.
 */
#include "appraisal/windows/tanim_secimi.h"

#include "shell/definitions/tip_turleri.h"
#include "shell/definitions/windows/tftiptanimla.h"

#include <QPushButton>

bool TanimSec(QWidget* parent, int TipNo, QString& Aciklama, int& Kod) {
    const TipTuru* tur = TipTuruBul(TipNo);
    if (!tur)
        return false;
    TFTiptanimla F(parent);
    F.TipNo = TipNo;
    F.BSec->show();
    // On a cancel or an empty list the caller's variables stay untouched.
    if (F.showModal() != 1 || F.isEmpty())
        return false;
    Aciklama = F.currentValue(QStringLiteral("Aciklama")).toString();
    // Kinds without a number column of their own are identified by the row key.
    const QString alan = tur->NumaraAlani.isEmpty() ? QStringLiteral("Sirano") : tur->NumaraAlani;
    Kod = F.currentValue(alan).toInt();
    return true;
}
