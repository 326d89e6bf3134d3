#include "stock/windows/stok_rapor_alanlari.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/stok_secici.h"
#include "stock/stok_secim.h"

#include <QComboBox>

#include <QLineEdit>
#include <QRadioButton>
#include <QToolButton>

QWidget* StokRaporAlani::olustur(QWidget* parent, const QString& Adi, bool StokAdi) {
    Ad = StokAdi;
    Alan = ormo::ui::textField(parent, Adi, StokAdi ? 40 : 20);
    Dugme = ormo::ui::toolButton(parent, QStringLiteral("Sb") + Adi, QStringLiteral("..."));
    QObject::connect(Dugme, &QToolButton::clicked, parent, [this, parent] { sec(parent); });
    return ormo::ui::sideBySide({Alan, Dugme}, parent);
}

void StokRaporAlani::sec(QWidget* parent) const {
    StokSecimIstegi istek;
    istek.SadeceSecim = true;
    istek.Siralama = Ad ? QStringLiteral("STOKADI") : QStringLiteral("STOKKOD");
    istek.Aranan = Alan->text();
    const StokSecimSonucu s = StokKartSec(parent, istek);
    if (s.Sonuc == 1)
        Alan->setText(Ad ? s.Stokadi : s.Stokkod);
    Alan->setFocus();
}

bool StokAlaniSec(std::initializer_list<const StokRaporAlani*> Alanlar, const QWidget* Alan,
                  QWidget* parent) {
    for (const StokRaporAlani* a : Alanlar)
        if (a->Alan && Alan == a->Alan) {
            a->sec(parent);
            return true;
        }
    return false;
}

void DepoKutusuDoldur(ormo::db::Connection& Baglanti, QComboBox* Kutu, const QString& Gosterilen) {
    ormo::db::Query q(
        Baglanti,
        QStringLiteral("SELECT Sirano, %1 FROM Depolar ORDER BY %1, Sirano").arg(Gosterilen));
    anahtarKutusuTablodan(Kutu, q, QStringLiteral("Depolar"), QStringLiteral("Sirano"), Gosterilen);
}

void SiralamaIlki(QWidget* Siralama) {
    const QList<QRadioButton*> secenekler = Siralama->findChildren<QRadioButton*>();
    if (!secenekler.isEmpty())
        secenekler.front()->setChecked(true);
}

void StokGrupKutusuDoldur(ormo::db::Connection& Baglanti, QComboBox* Kutu) {
    // The group list without its row of the cards without a group, every card as -2.
    Kutu->clear();
    ormo::db::Query g(Baglanti, StokGrupSecimListesiSql(Baglanti));
    for (g.open(); !g.eof(); g.next()) {
        const int sirano = g.asInt(QStringLiteral("Sirano"));
        Kutu->addItem(g.asText(QStringLiteral("Grupadi")) + QStringLiteral("  (") +
                          QString::number(g.asInt(QStringLiteral("Stoksayisi"))) + u')',
                      sirano == -1 ? -2 : sirano);
    }
    Kutu->setCurrentIndex(-1);
}
