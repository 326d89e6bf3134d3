/*
 * Builds the two rows a movement list adds around its grid: the type box with its refresh button
 * above, and the status labels below. Both functions create the widgets as children of the list,
 * which therefore owns them, and hand back plain pointers for the window to fill and read.
 */
#include "shell/ui/liste_satirlari.h"

#include "platform/ui/list_window.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

ListeTipSatiri ListeTipSatiriEkle(ormo::ui::ListWindow& Liste, const QString& Baslik,
                                  const QString& KutuAdi, std::function<void()> Yenile) {
    auto* tip = new QComboBox(&Liste);
    tip->setObjectName(KutuAdi);
    tip->setStyleSheet(QStringLiteral("QComboBox { background: yellow; }"));
    tip->setFocusPolicy(Qt::ClickFocus);
    auto* yenile = new QToolButton(&Liste);
    yenile->setObjectName(QStringLiteral("SBRefresh"));
    yenile->setText(QStringLiteral("Yenile"));
    yenile->setFocusPolicy(Qt::NoFocus);
    // With the list as context object the connection ends when the list is destroyed, so the
    // captured reference is not used after that.
    QObject::connect(yenile, &QToolButton::clicked, &Liste,
                     [&Liste, Yenile = std::move(Yenile)] { Liste.guarded(Yenile); });
    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(Baslik, &Liste));
    ust->addWidget(tip, 1);
    ust->addWidget(yenile);
    Liste.topLayout()->addLayout(ust);
    return {tip, yenile};
}

ListeDurumSatiri ListeDurumSatiriEkle(ormo::ui::ListWindow& Liste) {
    QLabel* durum = Liste.addFooterLine(QStringLiteral("Durumsatiri"));
    auto* satir = new QHBoxLayout(durum);
    satir->setContentsMargins(0, 0, 0, 0);
    const auto etiket = [&](const QString& baslik, const QString& ad) {
        satir->addWidget(new QLabel(baslik, durum));
        auto* l = new QLabel(durum);
        l->setObjectName(ad);
        satir->addWidget(l);
        return l;
    };
    // Braced initialisers run from left to right, so the captions enter the layout in the order of
    // the struct's fields.
    ListeDurumSatiri d{
        etiket(QStringLiteral("Sıralama"), QStringLiteral("LSiralama")),
        etiket(QStringLiteral("Filitre"), QStringLiteral("LFilitre")),
        etiket(QStringLiteral("Gösterilen Kayıt Sayısı"), QStringLiteral("LKayitsay"))};
    satir->addStretch(1);
    durum->setMinimumHeight(durum->sizeHint().height());
    return d;
}
