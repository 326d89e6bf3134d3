#pragma once

#include <QString>
#include <QVariantMap>

class QComboBox;
class QWidget;

namespace ormo::db {
class Connection;
}

// The lookup boxes of the stock dialogs: Aciklama shown, Sirano kept, 0 when nothing is chosen.
// A table this company database does not hold yet leaves the box empty. Kosul (" WHERE ...", its
// values bound from Degerler) restricts the rows; Sira is the order (Aciklama unless given).
void AramaKutusuDoldur(ormo::db::Connection& Baglanti, QComboBox* Kutu, const QString& Tablo,
                       const QString& Kosul = {}, const QVariantMap& Degerler = {},
                       const QString& Sira = QStringLiteral("Aciklama"));
int AramaDegeri(const QComboBox* Kutu);
void AramaSec(QComboBox* Kutu, int Deger);

// The group dialog for a new stock group (GrupTipi 1) or a new sub-group (3) of the group chosen
// in Grup; a sub-group without a chosen group is refused with the warning.
void YeniGrupTanimla(QWidget* parent, const QComboBox* Grup, int GrupTipi);
