#include "shell/ui/anahtar_kutusu.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QComboBox>

void anahtarKutusuDoldur(QComboBox* kutu, ormo::db::Query& q, const QString& anahtar,
                         const QString& gosterilen) {
    kutu->clear();
    kutu->addItem(QString(), 0);
    for (; q.isOpen() && !q.eof(); q.next())
        kutu->addItem(q.asText(gosterilen), q.asInt(anahtar));
    q.close();
}

void anahtarKutusuTablodan(QComboBox* kutu, ormo::db::Query& q, const QString& tablo,
                           const QString& anahtar, const QString& gosterilen) {
    if (q.connection().tableExists(tablo))
        q.open();
    anahtarKutusuDoldur(kutu, q, anahtar, gosterilen);
}

void anahtarKutusuSec(QComboBox* kutu, int anahtar) {
    const int i = kutu->findData(anahtar);
    kutu->setCurrentIndex(i < 0 ? 0 : i);
}

int anahtarKutusuSecili(const QComboBox* kutu) {
    return kutu->currentIndex() < 0 ? 0 : kutu->currentData().toInt();
}
