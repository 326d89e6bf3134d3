/*
 * Shows the twelve monthly rows of one card in a modal grid, with a year and, for stock cards, an
 * account filter. KartAta comes before the first show: it sets the kind and card that hesapla then
 * reads. The first show, a change of year or account and the buttons that filter or step all end
 * in hesapla, which picks the filler for the kind. A filler lays out headings and zeros, puts up a
 * wait window and writes the figures over the zeros.
 */
#include "reporting/analiz/windows/tfstaylikdur.h"

#include "platform/db/db_error.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "platform/ui/window_placement.h"
#include "reporting/analiz/windows/grafik_penceresi.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/ui/shell_hooks.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Indexed from 0, so month ay is at ay - 1; the names are UTF-8 and are decoded as such when put
// in the grid.
const char* const kAylar[] = {"Ocak",   "Şubat",   "Mart",  "Nisan", "Mayıs", "Haziran",
                              "Temmuz", "Ağustos", "Eylül", "Ekim",  "Kasım", "Aralık"};

// The figures right-aligned 2 pixels from the cell's right and bottom edges, and only where
// they fit the cell; the month names as the grid writes them.
class AylikHucreler : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Row 0 holds the headings and column 0 the month names; both keep the standard painting.
    void paint(QPainter* p, const QStyleOptionViewItem& o, const QModelIndex& i) const override {
        if (i.column() == 0 || i.row() == 0) {
            QStyledItemDelegate::paint(p, o, i);
            return;
        }
        QStyleOptionViewItem bos = o;
        initStyleOption(&bos, i);
        const QString metin = bos.text;
        // With its text emptied the style still draws the background and selection, and the figure
        // is then drawn over them by hand.
        bos.text.clear();
        bos.widget->style()->drawControl(QStyle::CE_ItemViewItem, &bos, p, bos.widget);
        const QRect yer = o.rect.adjusted(0, 0, -2, -2);
        // A figure too wide is left out whole, since one cut short could be read as another
        // amount.
        if (o.fontMetrics.horizontalAdvance(metin) > yer.width())
            return;
        p->save();
        p->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                   : QPalette::Text));
        p->drawText(yer, Qt::AlignRight | Qt::AlignBottom, metin);
        p->restore();
    }
};

ormo::db::Connection& aylikDb() {
    return ormo::ui::shellHooks().database();
}

} // namespace

// Builds the widgets and connections without touching the database. Widgets made without a parent
// get theirs when the layouts holding them are installed.
TFStaylikdur::TFStaylikdur(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FStaylikdur"));
    setWindowTitle(QStringLiteral("Aylık Giriş Çıkış..."));
    Lstsirano = ormo::ui::named(new QLabel, QStringLiteral("Lstsirano"));
    Lstokkod = ormo::ui::named(new QLabel, QStringLiteral("Lstokkod"));
    LStokadi = ormo::ui::named(new QLabel, QStringLiteral("LStokadi"));
    auto* kartSatiri = new QHBoxLayout;
    for (QLabel* l : {Lstsirano, Lstokkod, LStokadi}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        kartSatiri->addWidget(l);
    }
    kartSatiri->addStretch();

    auto* yilGrubu = new QGroupBox(QStringLiteral(" Yıl "));
    EYil = ormo::ui::named(new QSpinBox, QStringLiteral("EYil"));
    EYil->setRange(2004, 2099);
    (new QHBoxLayout(yilGrubu))->addWidget(EYil);

    GCariler =
        ormo::ui::named(new QGroupBox(QStringLiteral(" İşlem Görmüş Cari Hesaplar Filitresi ")),
                        QStringLiteral("GCariler"));
    EKodlar = ormo::ui::named(new QComboBox, QStringLiteral("EKodlar"));
    EKodlar->setMinimumWidth(260);
    BKisitla =
        AnalizDugmesi(QStringLiteral("BKisitla"), QStringLiteral("İstenen Cari Kısıtlamalı"));
    BCariIptal =
        AnalizDugmesi(QStringLiteral("BCariIptal"), QStringLiteral("Cari Seçimini İptal Et"));
    auto* cariSatiri = new QHBoxLayout(GCariler);
    cariSatiri->addWidget(EKodlar, 1);
    cariSatiri->addWidget(BKisitla);
    cariSatiri->addWidget(BCariIptal);

    auto* ust = new QHBoxLayout;
    ust->addWidget(yilGrubu);
    ust->addWidget(GCariler, 1);

    auto* sayfalar = new QTabWidget;
    // Row 0 is for the headings, so a month's number is also its row; KartAta cuts the six columns
    // to four for accounts and banks.
    Sgbakiye = ormo::ui::named(new QTableWidget(13, 6), QStringLiteral("Sgbakiye"));
    Sgbakiye->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Sgbakiye->horizontalHeader()->hide();
    Sgbakiye->verticalHeader()->hide();
    // The view does not own its delegate, so the grid is made its parent to free it.
    Sgbakiye->setItemDelegate(new AylikHucreler(Sgbakiye));
    sayfalar->addTab(Sgbakiye, QStringLiteral("Aylık Durum"));

    BOnceki = AnalizDugmesi(QStringLiteral("BOnceki"), QStringLiteral("Önceki"));
    BSonraki = AnalizDugmesi(QStringLiteral("BSonraki"), QStringLiteral("Sonraki"));
    BCik = AnalizDugmesi(QStringLiteral("BCik"), QStringLiteral("Çık"));
    auto* alt = new QHBoxLayout;
    alt->addWidget(BOnceki);
    alt->addWidget(BSonraki);
    alt->addStretch();
    alt->addWidget(BCik);

    auto* l = new QVBoxLayout(this);
    l->addLayout(kartSatiri);
    l->addLayout(ust);
    l->addWidget(sayfalar, 1);
    l->addLayout(alt);
    resize(760, 480);

    // Until the first show has set the year, changes are ignored; showEvent calculates once
    // itself.
    connect(EYil, &QSpinBox::valueChanged, this, [this] {
        if (gosterildi_)
            hesapla();
    });
    connect(EKodlar, &QComboBox::currentIndexChanged, this, [this] {
        if (gosterildi_)
            hesapla();
    });
    connect(BKisitla, &QPushButton::clicked, this, [this] { hesapla(); });
    connect(BCariIptal, &QPushButton::clicked, this, [this] {
        {
            // Blocked so that the index change does not calculate too; the call below does it
            // once, even if no account was chosen.
            const QSignalBlocker b(EKodlar);
            EKodlar->setCurrentIndex(0);
        }
        hesapla();
    });
    connect(BOnceki, &QPushButton::clicked, this, [this] { AylikKartDegistir(-1); });
    connect(BSonraki, &QPushButton::clicked, this, [this] { AylikKartDegistir(1); });
    connect(BCik, &QPushButton::clicked, this, &QDialog::reject);
}

// Sets the kind and card and shapes the window for them, but calculates nothing; the first show or
// AylikKartDegistir does that afterwards.
void TFStaylikdur::KartAta(int Tur, int Sirano) {
    // A kind out of range goes to the nearest one: 0 becomes 1 and 7 becomes 3.
    tur_ = std::clamp(Tur, 1, 3);
    // A key with no card is kept with empty labels, so the figures are still looked up by that
    // key.
    kart_ =
        KartOku(aylikDb(), AylikKartSirasi(tur_), Sirano).value_or(AylikKart{Sirano, {}, {}, {}});
    Lstsirano->setText(QString::number(kart_.Sirano));
    Lstokkod->setText(kart_.Kod);
    LStokadi->setText(kart_.Ad);
    GCariler->setVisible(tur_ == 1);
    // Must match the headings in basliklar and the values in doldur plus the name column: 5 + 1
    // for stock, 3 + 1 for the others.
    Sgbakiye->setColumnCount(tur_ == 1 ? 6 : 4);
    if (tur_ != 1)
        for (int k = 0; k < 4; ++k)
            Sgbakiye->setColumnWidth(k, 100);
}

// Gives 0, which means no account filter, both while the list is still empty and when its blank
// first entry is chosen.
int TFStaylikdur::SeciliCari() const {
    return EKodlar->currentIndex() < 0 ? 0 : EKodlar->currentData().toInt();
}

void TFStaylikdur::showEvent(QShowEvent* event) {
    if (!gosterildi_) {
        ormo::ui::restorePlacement(this, ormo::ui::placementIniFile(), QStringLiteral("Staydurum"));
        // Set while gosterildi_ is still false, so the change signal does not calculate a second
        // time before the call below.
        EYil->setValue(QDate::currentDate().year());
        gosterildi_ = true;
        hesapla();
    }
    QDialog::showEvent(event);
}

// Accepting, rejecting and closing the dialog all end here, so the placement is saved whichever
// way it is left.
void TFStaylikdur::done(int result) {
    ormo::ui::savePlacement(this, ormo::ui::placementIniFile(), QStringLiteral("Staydurum"));
    QDialog::done(result);
}

void TFStaylikdur::hesapla() {
    try {
        if (tur_ == 1)
            AylikDurumStok();
        else if (tur_ == 2)
            AylikDurumCari();
        else
            AylikDurumBanka();
    } catch (const ormo::db::DbError& e) {
        // The wait window is a local of the filler and is gone by the time the message shows. When
        // reading the figures fails, the grid keeps the headings and zeros.
        ormo::ui::shellHooks().showError(e.message());
    }
}

// Puts an item in every cell of the columns in use; doldur relies on this when it colours the
// month names, which it does not create itself.
void TFStaylikdur::basliklar() {
    Sgbakiye->clearContents();
    const QStringList stok{QString(),
                           QStringLiteral("Giren"),
                           QStringLiteral("Giren Tutar"),
                           QStringLiteral("Çıkan"),
                           QStringLiteral("Çıkan Tutar"),
                           QStringLiteral("Mevcut")};
    const QStringList hesap{QString(), QStringLiteral("Giren"), QStringLiteral("Çıkan"),
                            QStringLiteral("Bakiye")};
    const QStringList& b = tur_ == 1 ? stok : hesap;
    for (int k = 0; k < b.size(); ++k)
        Sgbakiye->setItem(0, k, new QTableWidgetItem(b[k]));
    for (int ay = 1; ay <= 12; ++ay) {
        Sgbakiye->setItem(ay, 0, new QTableWidgetItem(QString::fromUtf8(kAylar[ay - 1])));
        for (int k = 1; k < b.size(); ++k)
            Sgbakiye->setItem(ay, k, new QTableWidgetItem(QStringLiteral("0")));
    }
}

// Figures right-aligned to the bottom; from February on the rows alternate a pale yellow with
// white.
void TFStaylikdur::doldur(const AylikDurum& d) {
    for (int ay = 1; ay <= 12; ++ay) {
        const AylikSatir& s = d.at(static_cast<size_t>(ay - 1));
        // The values follow the order of the headings in basliklar; the first goes to column 1,
        // after the month name.
        const std::vector<double> degerler =
            tur_ == 1 ? std::vector<double>{s.Giren, s.GirenTutar, s.Cikan, s.CikanTutar, s.Bakiye}
                      : std::vector<double>{s.Giren, s.Cikan, s.Bakiye};
        for (size_t k = 0; k < degerler.size(); ++k) {
            auto* h = new QTableWidgetItem(ormo::numeric::groupedNumber(degerler[k], 2));
            h->setTextAlignment(Qt::AlignRight | Qt::AlignBottom);
            Sgbakiye->setItem(ay, static_cast<int>(k) + 1, h);
        }
        // Done after the items are placed, since setItem replaces the old item together with its
        // background. February is yellow, March white; January keeps the default.
        if (ay >= 2)
            for (int k = 0; k < Sgbakiye->columnCount(); ++k)
                Sgbakiye->item(ay, k)->setBackground(ay % 2 == 0 ? QColor(241, 238, 199)
                                                                 : QColor(Qt::white));
    }
}

// Refills the filter with the accounts on the card's movements, keeping the chosen one if it is
// still among them.
void TFStaylikdur::carileriYukle() {
    const int secili = SeciliCari();
    // Without the block, clearing and refilling would fire the index change, which runs hesapla
    // and comes back here.
    const QSignalBlocker b(EKodlar);
    EKodlar->clear();
    EKodlar->addItem(QString(), 0);
    for (const auto& [crsirano, unvan] : StokHareketCarileri(aylikDb(), kart_.Sirano))
        EKodlar->addItem(unvan, crsirano);
    // findData gives -1 for an account the new card does not have, and max turns that into 0, the
    // blank entry.
    EKodlar->setCurrentIndex(std::max(0, EKodlar->findData(secili)));
}

void TFStaylikdur::AylikDurumStok() {
    basliklar();
    WaitWindow bekle(QStringLiteral("Hesap Yapılıyor."));
    carileriYukle();
    // SeciliCari is read after the reload, which may have dropped the choice. The leading ::
    // reaches the free function, which the member of the same name would otherwise hide.
    doldur(::AylikDurumStok(aylikDb(), kart_.Sirano, EYil->value(), SeciliCari()));
}

void TFStaylikdur::AylikDurumCari() {
    basliklar();
    WaitWindow bekle(QStringLiteral("Hesap Yapılıyor."));
    doldur(::AylikDurumCari(aylikDb(), kart_.Sirano, EYil->value()));
}

void TFStaylikdur::AylikDurumBanka() {
    basliklar();
    WaitWindow bekle(QStringLiteral("Hazırlık Yapılıyor."));
    // The callback only changes the wait text: month 3 shows "3. Ay Hesabı Yapılıyor.". It holds
    // bekle by reference, which lives until the figures are placed.
    doldur(::AylikDurumBanka(aylikDb(), kart_.Sirano, EYil->value(), [&bekle](int ay) {
        bekle.setText(QString::number(ay) + QStringLiteral(". Ay Hesabı Yapılıyor."));
    }));
}

// Steps within the cards of the same kind and keeps the year. At either end KomsuKart gives the
// same card back, which is then read and calculated again.
void TFStaylikdur::AylikKartDegistir(int Yon) {
    const AylikKart k = KomsuKart(aylikDb(), AylikKartSirasi(tur_), kart_, Yon);
    KartAta(tur_, k.Sirano);
    hesapla();
}
