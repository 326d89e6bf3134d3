/*
 * Draws the monthly charts of one year on a single chart widget, with one checkable button per
 * chart and a year box shared by them. Each button's click goes through a member function to ciz,
 * which passes the matching report function the shell's database and the current year, then copies
 * the titles and the two series to RGrafik. The first display and later year changes both end in
 * the purchase and sales chart. Printing and copying take whatever RGrafik holds at that moment.
 */
#include "reporting/analiz/windows/tryonetici.h"

#include "platform/db/db_error.h"
#include "platform/ui/bar_chart.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "reporting/analiz/windows/grafik_penceresi.h"
#include "reporting/analiz/yonetici_raporu.h"
#include "shell/ui/shell_hooks.h"

#include <QButtonGroup>
#include <QDate>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The map is walked in key order, so the points come out by rising month. A month without a key
// gives no point, not a zero.
std::vector<ormo::ui::BarChart::Point> noktalar(const std::map<int, double>& aylar) {
    std::vector<ormo::ui::BarChart::Point> out;
    for (const auto& [ay, t] : aylar)
        out.push_back({ay, t});
    return out;
}

} // namespace

TRYonetici::TRYonetici(QWidget* parent) : AnalizPenceresi(QStringLiteral("RYonetici"), parent) {
    setObjectName(QStringLiteral("RYonetici"));
    setWindowTitle(QStringLiteral("Yönetici ..."));
    EYillar = ormo::ui::named(new QSpinBox, QStringLiteral("EYillar"));
    // Starts the box at 2001 before its signal is connected, so this causes no drawing.
    EYillar->setRange(2001, 2099);
    SbAyTopsat = AnalizSecimi(QStringLiteral("SbAyTopsat"), QStringLiteral("Alış-Satış (YTL)"));
    SbTahsilat = AnalizSecimi(QStringLiteral("SbTahsilat"), QStringLiteral("Tahsilat"));
    SbOdeme = AnalizSecimi(QStringLiteral("SbOdeme"), QStringLiteral("Ödeme"));
    SbTahOde = AnalizSecimi(QStringLiteral("SbTahOde"), QStringLiteral("Tahsilat-Ödeme"));
    // A QButtonGroup is exclusive by default: checking one of the four releases the one checked
    // before, which ciz relies on.
    auto* grup = new QButtonGroup(this);
    auto* secimler = new QHBoxLayout;
    secimler->addWidget(EYillar);
    for (QToolButton* b : {SbAyTopsat, SbTahsilat, SbOdeme, SbTahOde}) {
        grup->addButton(b);
        secimler->addWidget(b);
    }
    secimler->addStretch();
    RGrafik = ormo::ui::named(new ormo::ui::BarChart, QStringLiteral("RGrafik"));
    auto* genel = new QWidget;
    auto* gl = new QVBoxLayout(genel);
    gl->addLayout(secimler);
    gl->addWidget(RGrafik, 1);
    Sayfalar = ormo::ui::named(new QTabWidget, QStringLiteral("Sayfalar"));
    Sayfalar->addTab(genel, QStringLiteral("Genel Durum"));

    BYazdir = AnalizDugmesi(QStringLiteral("BYazdir"), QStringLiteral("Yazdır"));
    BKopyala = AnalizDugmesi(QStringLiteral("BKopyala"), QStringLiteral("Kopyala"));
    BCikis = AnalizDugmesi(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(BYazdir);
    alt->addWidget(BKopyala);
    alt->addWidget(BCikis);
    auto* l = new QVBoxLayout(this);
    l->addWidget(Sayfalar, 1);
    l->addLayout(alt);
    resize(1000, 620);

    // Any change of the year draws purchases against sales, whatever was shown.
    connect(EYillar, &QSpinBox::valueChanged, this, [this] {
        if (Gosterildi())
            AlisSatisGrafigi();
    });
    connect(SbAyTopsat, &QToolButton::clicked, this, [this] { AlisSatisGrafigi(); });
    connect(SbTahsilat, &QToolButton::clicked, this, [this] { TahsilatGrafigi(); });
    connect(SbOdeme, &QToolButton::clicked, this, [this] { OdemeGrafigi(); });
    connect(SbTahOde, &QToolButton::clicked, this, [this] { TahsilatOdemeGrafigi(); });
    connect(BYazdir, &QPushButton::clicked, this,
            [this] { GrafikPenceresiniYazdir(RGrafik, *RGrafik); });
    connect(BKopyala, &QPushButton::clicked, this, [this] { GrafigiKopyala(*RGrafik, false); });
    connect(BCikis, &QPushButton::clicked, this, [this] { Kapat(); });
}

void TRYonetici::IlkGosterim() {
    Sayfalar->setCurrentIndex(0);
    const int bu = QDate::currentDate().year();
    // setValue emits valueChanged only for a different value, so the current year already in the
    // box has to be drawn directly. Otherwise the signal draws it, which needs Gosterildi() to be
    // true by then.
    if (EYillar->value() == bu)
        AlisSatisGrafigi();
    else
        EYillar->setValue(bu);
}

// setChecked does not emit clicked, so marking the button does not start another drawing. The
// figures are fetched before the first setter runs, so a DbError leaves the chart with its former
// titles and series.
template <class Hazirla> void TRYonetici::ciz(QToolButton* dugme, Hazirla hazirla) {
    dugme->setChecked(true);
    try {
        const YoneticiGrafigi g = hazirla(ormo::ui::shellHooks().database(), EYillar->value());
        RGrafik->setTitle(g.Baslik);
        RGrafik->setAxisTitle(g.EksenBasligi);
        RGrafik->setSeries({{g.Seri1Adi, Qt::red, noktalar(g.Seri1)},
                            {g.Seri2Adi, QColor(0, 64, 128), noktalar(g.Seri2)}});
    } catch (const ormo::db::DbError& e) {
        ormo::ui::shellHooks().showError(e.message());
    }
}

void TRYonetici::AlisSatisGrafigi() {
    // The :: picks the report function; without it the member of the same name would be found.
    ciz(SbAyTopsat, ::AlisSatisGrafigi);
}

void TRYonetici::TahsilatGrafigi() {
    ciz(SbTahsilat, ::TahsilatGrafigi);
}

void TRYonetici::OdemeGrafigi() {
    ciz(SbOdeme, ::OdemeGrafigi);
}

void TRYonetici::TahsilatOdemeGrafigi() {
    ciz(SbTahOde, ::TahsilatOdemeGrafigi);
}
