/*
 * Fills combo boxes from lookup tables, reads and sets their choice by key, and opens the group
 * dialog for a new group or sub-group. AramaKutusuDoldur takes the chosen key with AramaDegeri
 * before it clears the box and gives it back through AramaSec after the rows are in, so a refill
 * keeps the choice as long as its key is still among the rows.
 */
#include "stock/windows/stok_arama_kutulari.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "shell/definitions/windows/tfkartgruptan.h"

#include <QComboBox>

void AramaKutusuDoldur(ormo::db::Connection& Baglanti, QComboBox* Kutu, const QString& Tablo,
                       const QString& Kosul, const QVariantMap& Degerler, const QString& Sira) {
    const int secili = AramaDegeri(Kutu);
    Kutu->clear();
    if (Baglanti.tableExists(Tablo)) {
        ormo::db::Query q(Baglanti, QStringLiteral("SELECT Sirano, Aciklama FROM ") + Tablo +
                                        Kosul + QStringLiteral(" ORDER BY ") + Sira);
        for (auto it = Degerler.cbegin(); it != Degerler.cend(); ++it)
            q.bind(it.key(), it.value());
        for (q.open(); !q.eof(); q.next())
            Kutu->addItem(q.asText(QStringLiteral("Aciklama")), q.asInt(QStringLiteral("Sirano")));
    }
    AramaSec(Kutu, secili);
}

int AramaDegeri(const QComboBox* Kutu) {
    return Kutu->currentIndex() < 0 ? 0 : Kutu->currentData().toInt();
}

void AramaSec(QComboBox* Kutu, int Deger) {
    // findData returns -1 for a key the box does not hold, so an unknown key clears the choice
    // just as 0 does.
    Kutu->setCurrentIndex(Deger == 0 ? -1 : Kutu->findData(Deger));
}

void YeniGrupTanimla(QWidget* parent, const QComboBox* Grup, int GrupTipi) {
    const int grup = AramaDegeri(Grup);
    if (GrupTipi == 3 && grup == 0) {
        UyariMesaj(QStringLiteral("Önce Bir Grup Seçmelisiniz !.."), 10001);
        return;
    }
    TFKartgruptan F(parent);
    F.GrupTipi = GrupTipi;
    F.Islem = 1;
    if (GrupTipi == 3) {
        F.AnaGrupNo = grup;
        F.AnaGrupAdi = Grup->currentText();
    }
    F.exec();
}
