/*
 * Lists the colour and size movements of one stock card with their totals. prepare readies the
 * data for the card in Stsirano, which must be set by then, and fills the choice boxes. Each
 * listing then goes through EkstreHazirla, which takes the choices from Secim and uses them for
 * both the totals and the query of the grid. The order it was last given stays in siralama_, so
 * that filtering lists again in the same order.
 */
#include "stock/windows/tfstokeksrb.h"

#include "accounts/windows/secim_kutusu.h"
#include "platform/db/connection.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/numeric/number_text.h"
#include "platform/report_data/data_set.h"
#include "platform/ui/fields.h"
#include "reporting/windows/dosya_aktar.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/shell_hooks.h"
#include "stock/windows/stok_rapor_alanlari.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

const ormo::ui::ColumnSpec kRenkBedenSutunlari[] = {
    {"Tarih", "Tarih", ColumnKind::Date, 80},       {"Belgeno", "Belge No", ColumnKind::Text, 90},
    {"Fisturu", "Fiş Türü", ColumnKind::Text, 110}, {"Carikod", "Cari Kod", ColumnKind::Text, 80},
    {"Unvan", "Ünvan", ColumnKind::Text, 180},      {"Renk", "Renk", ColumnKind::Text, 90},
    {"Beden", "Beden", ColumnKind::Text, 70},       {"Giren", "Giren", ColumnKind::Float, 80},
    {"Cikan", "Çıkan", ColumnKind::Float, 80},      {"Depo", "Depo No", ColumnKind::Integer, 60},
    {"Mevcut", "Mevcut", ColumnKind::Float, 70},
};

// The order with the row key last, so that the grid reads it in parts.
QString sira(const QString& Ad) {
    // Many rows can share a date or a colour. Without a unique last key their order would be open,
    // and a list read in parts could repeat or miss rows.
    return RenkBedenSiralamasi(Ad) + QStringLiteral(", Drenkasil.Sirano");
}

QLineEdit* toplamKutusu(QWidget* parent, const QString& ad) {
    QLineEdit* e = ormo::ui::textField(parent, ad);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    return e;
}

void secenekler(ormo::db::Connection& c, QComboBox* kutu, const QString& sql,
                const QString& anahtar, const QString& ad) {
    ormo::db::Query q(c, sql);
    q.setReadWhole(true);
    q.open();
    anahtarKutusuDoldur(kutu, q, anahtar, ad);
}

} // namespace

TFStokeksrb::TFStokeksrb(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    using ormo::ui::named;
    setObjectName(QStringLiteral("FStokeksrb"));
    setWindowTitle(QStringLiteral("Stok Renk Beden Ekstresi ..."));
    setPlacementSection(QStringLiteral("Stekstrb"));
    grid()->setObjectName(QStringLiteral("DbStEkstreRb"));
    addColumns(kRenkBedenSutunlari);
    // Each column except Mevcut can be sorted by, and its field name is also the name from which
    // the order is built.
    for (const ormo::ui::ColumnSpec& s : kRenkBedenSutunlari)
        if (QLatin1String(s.field) != QLatin1String("Mevcut"))
            addSortColumn(QLatin1String(s.field), sira(QLatin1String(s.field)));
    setDefaultOrder(sira(QStringLiteral("TARIH")));

    LStisim = named(new QLabel(this), QStringLiteral("LStisim"));
    topLayout()->addWidget(LStisim);
    auto* kutu = new QGroupBox(QStringLiteral(" Filitre "), this);
    // Creates a choice box with its X button and sets both members through the references; they
    // are placed in the form further down.
    const auto secim = [&](QComboBox*& k, QToolButton*& b, const char* ad, const char* dugme,
                           const QString& ipucu) {
        k = named(new QComboBox(kutu), QString::fromLatin1(ad));
        b = ormo::ui::toolButton(kutu, QString::fromLatin1(dugme), QStringLiteral("X"), ipucu);
    };
    secim(ERenk, SbRenk, "ERenk", "SbRenk", QStringLiteral("Renk Seçimini İptal Et"));
    secim(EBeden, SbBeden, "EBeden", "SbBeden", QStringLiteral("Beden Seçimini İptal Et"));
    secim(EDepokod, SbDepo, "EDepokod", "SbDepo", QStringLiteral("Depo Seçimini İptal Et"));
    BFilitre =
        named(new QPushButton(QStringLiteral("Filitrele"), kutu), QStringLiteral("BFilitre"));
    auto* f = new QFormLayout(kutu);
    f->addRow(QStringLiteral("Renk"), ormo::ui::sideBySide({ERenk, SbRenk}, kutu));
    f->addRow(QStringLiteral("Beden"), ormo::ui::sideBySide({EBeden, SbBeden}, kutu));
    f->addRow(QStringLiteral("Depo"), ormo::ui::sideBySide({EDepokod, SbDepo, BFilitre}, kutu));
    topLayout()->addWidget(kutu);

    EGiren = toplamKutusu(this, QStringLiteral("EGiren"));
    ECikan = toplamKutusu(this, QStringLiteral("ECikan"));
    EMevcut = toplamKutusu(this, QStringLiteral("EMevcut"));
    auto* toplamlar = new QHBoxLayout;
    toplamlar->addStretch(1);
    // The captions are narrow strings with letters outside Latin-1, as in "Çıkan", hence fromUtf8.
    for (const auto& [baslik, e] :
         {std::pair{"Giren", EGiren}, std::pair{"Çıkan", ECikan}, std::pair{"Fark", EMevcut}}) {
        toplamlar->addWidget(new QLabel(QString::fromUtf8(baslik), this));
        toplamlar->addWidget(e);
    }
    // Inserted before the last item, so that whatever ListWindow placed at the bottom stays there.
    // The cast presumes that the window's layout is a box layout, since QLayout itself has no
    // insertLayout.
    static_cast<QBoxLayout*>(layout())->insertLayout(layout()->count() - 1, toplamlar);

    BAktar =
        addButton(QStringLiteral("BAktar"), QStringLiteral("Aktar"), [this] { BAktarClick(); });
    BCikis = addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış"), {});

    connect(BFilitre, &QPushButton::clicked, this,
            [this] { guarded([this] { BFilitreClick(); }); });
    // Clearing the colour, like clearing the size, lists again at once and does not pass through
    // the check in BFilitreClick. Clearing the warehouse only resets its box and shows in the next
    // listing.
    connect(SbRenk, &QToolButton::clicked, this, [this] {
        guarded([this] {
            KutuSec(ERenk, 0);
            EkstreHazirla(siralama_);
        });
    });
    connect(SbBeden, &QToolButton::clicked, this, [this] {
        guarded([this] {
            KutuSec(EBeden, 0);
            EkstreHazirla(siralama_);
        });
    });
    connect(SbDepo, &QToolButton::clicked, this, [this] { KutuSec(EDepokod, 0); });
    resize(1000, 600);
}

// RenkBedenEkstresiHazirla comes before the colour and size choices, whose queries are not given
// the card's key. All boxes are filled before EkstreHazirla reads them.
void TFStokeksrb::prepare() {
    ormo::db::Connection& c = hooks().database();
    DepoKutusuDoldur(c, EDepokod, QStringLiteral("Depoadi"));
    RenkBedenEkstresiHazirla(c, Stsirano);
    secenekler(c, ERenk, RenkSecenekleriSql(c), QStringLiteral("Renksirano"),
               QStringLiteral("Renk"));
    secenekler(c, EBeden, BedenSecenekleriSql(c), QStringLiteral("Bedensirano"),
               QStringLiteral("Beden"));
    EkstreHazirla(QStringLiteral("TARIH"));
}

// The values are assigned by position, so they must keep the order of the struct's fields: colour,
// size, warehouse. A key of 0 means no choice.
RenkBedenEkstreSecimi TFStokeksrb::Secim() const {
    return {KutuSecili(ERenk), KutuSecili(EBeden), KutuSecili(EDepokod)};
}

// The selection is read once and serves totals and list alike, so the figures below belong to the
// rows above them.
void TFStokeksrb::EkstreHazirla(const QString& Siralama) {
    ormo::db::Connection& c = hooks().database();
    siralama_ = Siralama;
    const RenkBedenEkstreSecimi s = Secim();
    Toplam = RenkBedenToplamlari(c, s);
    EGiren->setText(ormo::numeric::groupedNumber(Toplam.Giren, 2));
    ECikan->setText(ormo::numeric::groupedNumber(Toplam.Cikan, 2));
    EMevcut->setText(ormo::numeric::groupedNumber(Toplam.Fark, 2));
    QVariantMap degerler;
    const QString sql = RenkBedenEkstresiSql(c, s, degerler);
    // The values are captured by copy, because the list may run its query again after this method
    // has returned and the local map is gone.
    setQuery(sql, QStringLiteral("Sirano"), [degerler](ormo::db::Query& q) {
        for (auto it = degerler.begin(); it != degerler.end(); ++it)
            q.bind(it.key(), it.value());
    });
    setDefaultOrder(sira(Siralama));
    refresh();
    grid()->setFocus();
}

// One choice out of the three is enough. With all keys 0 the user is warned and the present
// listing stays as it is.
void TFStokeksrb::BFilitreClick() {
    const RenkBedenEkstreSecimi s = Secim();
    if (s.Renk == 0 && s.Beden == 0 && s.Depo == 0) {
        UyariMesaj(QStringLiteral("Renk veya Beden Seçmelisiniz!.."), 0);
        return;
    }
    EkstreHazirla(siralama_);
}

void TFStokeksrb::BAktarClick() {
    TFdosyaaktar d(this);
    d.AktarimModu = 1;
    d.EDosyaadi->setText(QStringLiteral("RStekstrerb"));
    if (d.exec() != 1)
        return;
    // The rows are taken in the grid's current order, so the file follows the column the user last
    // sorted by.
    TabloDisaAktar(
        ormo::report::DataSet::fromList(rowsIn(currentOrder()), {QStringLiteral("Tarih")}),
        d.HedefYol(), d.EDosyatipi->currentRow(), 1, QStringLiteral("Ekstre"));
}
