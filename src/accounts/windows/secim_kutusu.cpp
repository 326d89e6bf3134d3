#include "accounts/windows/secim_kutusu.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QComboBox>

void KutuDoldur(QComboBox* Kutu, ormo::db::Query& Sorgu, const QString& Anahtar,
                const QString& Gosterilen) {
    Kutu->clear();
    Kutu->addItem(QString(), 0);
    for (; !Sorgu.eof(); Sorgu.next())
        Kutu->addItem(Sorgu.asText(Gosterilen), Sorgu.asInt(Anahtar));
}

void KutuTablodanDoldur(QComboBox* Kutu, ormo::db::Query& Sorgu, const QString& Tablo,
                        const QString& Anahtar, const QString& Gosterilen) {
    if (!Sorgu.connection().tableExists(Tablo)) {
        Kutu->clear();
        Kutu->addItem(QString(), 0);
        return;
    }
    Sorgu.close();
    Sorgu.open();
    KutuDoldur(Kutu, Sorgu, Anahtar, Gosterilen);
}

void PersonelKutusuDoldur(QComboBox* Kutu, ormo::db::Connection& Baglanti) {
    ormo::db::Query personel(
        Baglanti, QStringLiteral("SELECT Persirano, Perissoy FROM Personel ORDER BY Perissoy"));
    personel.setForwardOnly(true);
    KutuTablodanDoldur(Kutu, personel, QStringLiteral("Personel"), QStringLiteral("Persirano"),
                       QStringLiteral("Perissoy"));
}

void KutuSec(QComboBox* Kutu, int Anahtar) {
    const int i = Kutu->findData(Anahtar);
    Kutu->setCurrentIndex(i >= 0 ? i : 0);
}

int KutuSecili(const QComboBox* Kutu) {
    return Kutu->currentData().toInt();
}
