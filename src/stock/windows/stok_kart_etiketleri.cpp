/*
 * Builds a row of three captioned labels for one stock card and fills them from Stokkart by the
 * card's key. olustur has to run before doldur, because doldur writes through the label pointers
 * that olustur sets. The labels belong to the returned widget, so this struct must not be used to
 * fill them once that widget is gone.
 */
#include "stock/windows/stok_kart_etiketleri.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"

#include <QHBoxLayout>
#include <QLabel>

QWidget* StokKartEtiketleri::olustur(QWidget* parent) {
    auto* w = new QWidget(parent);
    auto* satir = new QHBoxLayout(w);
    satir->setContentsMargins(0, 0, 0, 0);
    const auto etiket = [&](const QString& baslik, const QString& ad, int pay) {
        satir->addWidget(new QLabel(baslik, w));
        QLabel* l = ormo::ui::named(new QLabel(w), ad);
        satir->addWidget(l, pay);
        return l;
    };
    LStsirano = etiket(QStringLiteral("Sıra No"), QStringLiteral("LStsirano"), 0);
    LStokkod = etiket(QStringLiteral("Stok Kodu"), QStringLiteral("LStokkod"), 1);
    LStokadi = etiket(QStringLiteral("Stok Adı"), QStringLiteral("LStokadi"), 3);
    return w;
}

void StokKartEtiketleri::doldur(ormo::db::Connection& Baglanti, int Stsirano) const {
    ormo::db::Query q(Baglanti, QStringLiteral("SELECT Stokkod, Stokadi FROM Stokkart WHERE "
                                               "Stsirano = :Stsirano"));
    q.bind(QStringLiteral("Stsirano"), Stsirano);
    q.open();
    LStsirano->setText(QString::number(Stsirano));
    // The key is shown even when no card has it; only the code and name depend on a row having
    // been found.
    LStokkod->setText(q.eof() ? QString() : q.asText(QStringLiteral("Stokkod")));
    LStokadi->setText(q.eof() ? QString() : q.asText(QStringLiteral("Stokadi")));
}
