#include "accounts/windows/secim_kutusu.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QAbstractListModel>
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

namespace {

// The entries of a box over many rows, held as they were read: a box of a hundred thousand staff
// made an item of each, and held the window a quarter of a second doing it.
class KutuModeli : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    QStringList Metinler;
    QList<int> Anahtarlar;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(Metinler.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= Metinler.size())
            return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return Metinler[index.row()];
        if (role == Qt::UserRole)
            return Anahtarlar[index.row()];
        return {};
    }
};

} // namespace

void PersonelKutusuDoldur(QComboBox* Kutu, ormo::db::Connection& Baglanti) {
    if (!Baglanti.tableExists(QStringLiteral("Personel"))) {
        Kutu->clear();
        Kutu->addItem(QString(), 0);
        return;
    }
    ormo::db::Query personel(
        Baglanti, QStringLiteral("SELECT Persirano, Perissoy FROM Personel ORDER BY Perissoy"));
    personel.setForwardOnly(true);
    personel.open();
    // The box's model before is the box's own: setModel frees it.
    auto* model = new KutuModeli(Kutu);
    model->Metinler << QString();
    model->Anahtarlar << 0;
    for (; !personel.eof(); personel.next()) {
        model->Metinler << personel.asText(QStringLiteral("Perissoy"));
        model->Anahtarlar << personel.asInt(QStringLiteral("Persirano"));
    }
    Kutu->setModel(model);
}

void KutuSec(QComboBox* Kutu, int Anahtar) {
    const int i = Kutu->findData(Anahtar);
    Kutu->setCurrentIndex(i >= 0 ? i : 0);
}

int KutuSecili(const QComboBox* Kutu) {
    return Kutu->currentData().toInt();
}
