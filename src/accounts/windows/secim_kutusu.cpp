#include "accounts/windows/secim_kutusu.h"

#include "platform/db/background_work.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"

#include <QAbstractListModel>
#include <QComboBox>
#include <memory>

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
struct KutuSatirlari {
    QStringList Metinler;
    QList<int> Anahtarlar;
};

class KutuModeli : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    KutuSatirlari Satirlar;
    // The rows read off the window's thread, while the box lives.
    ormo::db::BackgroundWork Okuma;

    void Al(KutuSatirlari Yeni) {
        beginResetModel();
        Satirlar = std::move(Yeni);
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = QModelIndex()) const override {
        return parent.isValid() ? 0 : static_cast<int>(Satirlar.Metinler.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= Satirlar.Metinler.size())
            return {};
        if (role == Qt::DisplayRole || role == Qt::EditRole)
            return Satirlar.Metinler[index.row()];
        if (role == Qt::UserRole)
            return Satirlar.Anahtarlar[index.row()];
        return {};
    }
};

// The empty entry, then one entry a row of the select.
KutuSatirlari SatirlariOku(ormo::db::Connection& Baglanti, const QString& Sql,
                           const QString& Anahtar, const QString& Gosterilen) {
    KutuSatirlari k;
    k.Metinler << QString();
    k.Anahtarlar << 0;
    ormo::db::Query q(Baglanti, Sql);
    q.setForwardOnly(true);
    for (q.open(); !q.eof(); q.next()) {
        k.Metinler << q.asText(Gosterilen);
        k.Anahtarlar << q.asInt(Anahtar);
    }
    return k;
}

} // namespace

void KutuArkadaDoldur(QComboBox* Kutu, ormo::db::Connection& Baglanti, const QString& Tablo,
                      const QString& Sql, const QString& Anahtar, const QString& Gosterilen) {
    if (!Baglanti.tableExists(Tablo)) {
        Kutu->clear();
        Kutu->addItem(QString(), 0);
        return;
    }
    // The box's model before is the box's own: setModel frees it (and leaves its read unheard).
    auto* model = new KutuModeli(Kutu);
    if (!ormo::db::BackgroundWork::possible(Baglanti)) {
        model->Al(SatirlariOku(Baglanti, Sql, Anahtar, Gosterilen));
        Kutu->setModel(model);
        return;
    }
    // Read off the window's thread: the box holds its empty entry until the rows come.
    model->Satirlar.Metinler << QString();
    model->Satirlar.Anahtarlar << 0;
    Kutu->setModel(model);
    auto okunan = std::make_shared<KutuSatirlari>();
    model->Okuma.startReading(
        Baglanti,
        [okunan, Sql, Anahtar, Gosterilen](ormo::db::Connection& c) {
            *okunan = SatirlariOku(c, Sql, Anahtar, Gosterilen);
        },
        model,
        [model, okunan](const QString& hata) {
            if (!hata.isEmpty()) {
                qWarning("%s", qPrintable(hata));
                return;
            }
            model->Al(std::move(*okunan));
        });
}

void PersonelKutusuDoldur(QComboBox* Kutu, ormo::db::Connection& Baglanti) {
    KutuArkadaDoldur(Kutu, Baglanti, QStringLiteral("Personel"),
                     QStringLiteral("SELECT Persirano, Perissoy FROM Personel ORDER BY Perissoy"),
                     QStringLiteral("Persirano"), QStringLiteral("Perissoy"));
}

void KutuSec(QComboBox* Kutu, int Anahtar) {
    const int i = Kutu->findData(Anahtar);
    Kutu->setCurrentIndex(i >= 0 ? i : 0);
}

int KutuSecili(const QComboBox* Kutu) {
    return Kutu->currentData().toInt();
}
