/*
 * Shows one customer's account as a single list of sales and instalments, with the running totals
 * above it and the cash movements on a second page. MusteriAta names the customer and prepare
 * fills the totals and the second page. A row's Tur says whether it is a sale or an instalment,
 * and the handlers branch on it to choose a dialog, a service call or a warning. Changes are saved
 * through SozlesmeServisi, TahsilatServisi or the dialogs, after which the list, the second page
 * and the totals are read again. The totals also keep bakiye_ up to date, which the collection
 * dialog receives.
 */
#include "instalments/windows/tfmustaksits.h"

#include "instalments/musteri_durumu.h"
#include "instalments/sozlesme_kayitlari.h"
#include "instalments/sozlesme_servisi.h"
#include "instalments/tahsilat_servisi.h"
#include "instalments/windows/tfmussatis.h"
#include "instalments/windows/tfmussenbas.h"
#include "instalments/windows/tfmusshowsoz.h"
#include "instalments/windows/tfmusstoksat.h"
#include "instalments/windows/tfmustahsilat.h"
#include "instalments/windows/tfmustakduz.h"
#include "instalments/windows/tfmustaksaydeg.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/messages/messages.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/liste_arama.h"
#include "shell/ui/shell_hooks.h"

#include <QAction>
#include <QBoxLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

using ormo::ui::ColumnKind;
using ormo::ui::named;

namespace {

// The column that identifies a row of the union. Sirano alone will not do, because a sale and an
// instalment can carry the same number; MusteriHareketAnahtari builds the value from Sirano and
// Tur.
const QString kAnahtar = QStringLiteral("Anahtar");
// Text of Lsirano until a customer is assigned. bakiyeHesapla compares the label with it to tell
// that there is no customer yet, so the label must start with exactly this text.
const QString kSiranoYok = QStringLiteral("Sırano");

// The visible columns. The handlers also read Tur, Tahtip and Taksittipi, which have no column
// here, so the query has to go on delivering them even though the grid does not show them.
const ormo::ui::ColumnSpec kSutunlar[] = {
    {"Sirano", "Sırano", ColumnKind::Integer, 60},
    {"Tarih", "Tarih", ColumnKind::Date, 80},
    {"Turadi", "Tür", ColumnKind::Text, 120},
    {"Aciklama", "Açıklama", ColumnKind::Text, 200},
    {"Aldigi", "Aldığı", ColumnKind::Float, 90},
    {"Taksit", "Taksit", ColumnKind::Float, 90},
    {"Odedigi", "Ödediği", ColumnKind::Float, 90},
    {"Tahtipadi", "Tahsil Tipi", ColumnKind::Text, 100},
    {"Tahtarih", "Tahsil Tarihi", ColumnKind::Date, 80},
    {"IlgiliSozlesme", "Ait Olduğu Sözleşme", ColumnKind::Integer, 80},
    {"Taksittipiadi", "Taksit Tipi", ColumnKind::Text, 80},
};

// The orders a title click gives, by the column's field; the date closes by the kind.
struct Siralama {
    // Field of the clicked column, as spelled in kSutunlar.
    const char* Alan;
    // The ORDER BY list for that column. Columns that show a name sort by the code behind it, so
    // Turadi goes by Tur and Tahtipadi by Tahtip, and rows of one kind stay together whatever
    // their caption.
    const char* Sira;
};
// Each order closed by the row's key within its half: a sale's and an instalment's keys are
// their own tables', so the union's rows of one half never tie.
const Siralama kSiralamalar[] = {
    {"Sirano", "Sirano"},
    {"Tarih", "Tarih, Tur, Sirano"},
    {"Turadi", "Tur, Sirano"},
    {"Aciklama", "Aciklama, Sirano"},
    {"Aldigi", "Aldigi, Sirano"},
    {"Taksit", "Taksit, Sirano"},
    {"Odedigi", "Odedigi, Sirano"},
    {"Tahtipadi", "Tahtip, Sirano"},
    {"Tahtarih", "Tahtarih, Sirano"},
    {"IlgiliSozlesme", "IlgiliSozlesme, Sirano"},
    {"Taksittipiadi", "Taksittipi, Sirano"},
};

// The one format for amounts on this window, grouped and with two decimals, so the four totals
// look alike.
QString tutar(double x) {
    return ormo::numeric::groupedNumber(x, 2);
}

// Adds a caption and an amount label to the row and returns the amount label alone, since the
// caption never changes. The amount starts at zero and is filled later by bakiyeHesapla.
QLabel* toplamEtiketi(QWidget* parent, QBoxLayout* satir, const QString& baslik,
                      const QString& ad) {
    satir->addWidget(new QLabel(baslik, parent));
    auto* l = named(new QLabel(tutar(0), parent), ad);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(90);
    satir->addWidget(l);
    return l;
}

} // namespace

// Builds the widgets in dependency order: the buttons come before the entries that stand for them,
// and both before the rights that refer to them. No customer is known yet, so nothing is read for
// one here.
TFMustaksits::TFMustaksits(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FMustaksits"));
    setWindowTitle(QStringLiteral("Müşteri Durumu..."));
    setPlacementSection(QStringLiteral("Musdurum"));
    grid()->setObjectName(QStringLiteral("DBhesap"));
    addColumns(kSutunlar);
    // The binder reads musteri_ when it is called, not now, so a later MusteriAta takes effect the
    // next time the query is bound and the query need not be set again.
    setQuery(MusteriHareketleriSql(), kAnahtar,
             [this](ormo::db::Query& q) { q.bind(QStringLiteral("Musteri"), musteri_); });
    for (const Siralama& s : kSiralamalar)
        addSortColumn(QLatin1String(s.Alan), QLatin1String(s.Sira));
    // Same order as a click on the Tarih title gives: within a day the rows go by Tur and then by
    // number.
    setDefaultOrder(QStringLiteral("Tarih, Tur, Sirano"));
    grid()->setRowStyler([this](int satir, bool secili, ormo::ui::CellStyle& stil) {
        satirRengi(satir, secili, stil);
    });

    auto* ust = new QHBoxLayout;
    Lsirano = named(new QLabel(kSiranoYok, this), QStringLiteral("Lsirano"));
    LKod = named(new QLabel(QStringLiteral("Kod"), this), QStringLiteral("LKod"));
    LAd = named(new QLabel(QStringLiteral("İsim"), this), QStringLiteral("LAd"));
    SBRefresh = ormo::ui::toolButton(this, QStringLiteral("SBRefresh"), QStringLiteral("Yenile"));
    connect(SBRefresh, &QToolButton::clicked, this, [this] { guarded([this] { Yenile(); }); });
    for (QWidget* w :
         {static_cast<QWidget*>(Lsirano), static_cast<QWidget*>(LKod), static_cast<QWidget*>(LAd)})
        ust->addWidget(w);
    ust->addStretch(1);
    ust->addWidget(SBRefresh);
    topLayout()->addLayout(ust);

    auto* toplamlar = new QHBoxLayout;
    LBorc = toplamEtiketi(this, toplamlar, QStringLiteral("Borcu"), QStringLiteral("LBorc"));
    LAlacak = toplamEtiketi(this, toplamlar, QStringLiteral("Alacağı"), QStringLiteral("LAlacak"));
    LBakiye = toplamEtiketi(this, toplamlar, QStringLiteral("Bakiye"), QStringLiteral("LBakiye"));
    auto* filtre = new QGroupBox(QStringLiteral(" Günü Geçen Taksit Bakiyesi Filitresi "), this);
    filtre->setObjectName(QStringLiteral("GFiltre"));
    auto* f = new QHBoxLayout(filtre);
    ETarih = ormo::ui::dateField(filtre, QStringLiteral("ETarih"));
    BFilitre = ormo::ui::button(filtre, QStringLiteral("BFilitre"), QStringLiteral("Filitrele"));
    SbTemizle = ormo::ui::toolButton(filtre, QStringLiteral("SbTemizle"), QStringLiteral("X"));
    connect(BFilitre, &QPushButton::clicked, this, [this] { guarded([this] { Filitrele(); }); });
    // Clearing the date recalculates at once, so LFilbak does not keep a sum that belongs to the
    // date just removed.
    connect(SbTemizle, &QToolButton::clicked, this, [this] {
        ETarih->setDate({});
        guarded([this] { Filitrele(); });
    });
    f->addWidget(ETarih);
    f->addWidget(BFilitre);
    f->addWidget(SbTemizle);
    LFilbak = toplamEtiketi(filtre, f, QStringLiteral("Günü Geçen Taksit Toplamı"),
                            QStringLiteral("LFilbak"));
    toplamlar->addWidget(filtre, 1);
    topLayout()->addLayout(toplamlar);

    gridPages()->setObjectName(QStringLiteral("Sayfalar"));
    gridPages()->setTabText(0, QStringLiteral("Hareketler"));
    // This page has its own grid, which refresh() on the main list does not reload. Code that
    // changes a collection therefore has to call tahsilatlariOku as well.
    QWidget* sayfa = addPage(QStringLiteral("STahsilatlar"), QStringLiteral("Tahsilatlar"));
    Dbtahsilat =
        addGrid(sayfa, QStringLiteral("Dbtahsilat"),
                {{QStringLiteral("Sirano"), QStringLiteral("Sıra No"), ColumnKind::Integer},
                 {QStringLiteral("Tarih"), QStringLiteral("Tarih"), ColumnKind::Date},
                 {QStringLiteral("Tutar"), QStringLiteral("Tutar"), ColumnKind::Float, 100, 0, 2}});
    sayfa->layout()->addWidget(Dbtahsilat);

    BCikis = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCikis"),
                       QStringLiteral("Çıkış"), {});
    Btahsil = addButton(
        QStringLiteral("Btahsil"), QStringLiteral("Tahsilat-F12"), [this] { TahsilatClick(); },
        QKeySequence(Qt::Key_F12));
    // The menu is asked for at the click, not here, because the sale actions it holds are created
    // further down in this constructor.
    BSatis = addButton(QStringLiteral("BSatis"), QStringLiteral("Satış"),
                       [this] { satisMenusu()->popup(mapToGlobal(rect().center())); });
    BYazdir = addButton(QStringLiteral("BYazdir"), QStringLiteral("Yazdır"),
                        [this] { yazdirMenusu()->popup(mapToGlobal(rect().center())); });
    // Edits by kind of row: an instalment opens TaksitDuzelt, a sale with stock lines opens its
    // own dialog in mode 2. An instalment with an amount in Odedigi is refused until its
    // collection is cancelled.
    BDuzelt = addButton(
        QStringLiteral("BDuzelt"), QStringLiteral("Düzelt-F8"),
        [this] {
            const int tur = currentValue(QStringLiteral("Tur")).toInt();
            if (isEmpty() || tur == PesinSatis || tur == TaksitliSatis)
                return; // a sale by amount is not edited
            if (tur == kTaksitSatiri && currentValue(QStringLiteral("Odedigi")).toDouble() != 0) {
                hooks().warn(TahsilEdilmisTaksitDuzeltilemezMesaji(), 10001);
                return;
            }
            if (tur == kTaksitSatiri) {
                guarded([this] { TaksitDuzelt(false); });
                return;
            }
            StokluSatisAc(currentValue(QStringLiteral("Sirano")).toInt(), 2);
        },
        QKeySequence(Qt::Key_F8));
    // Follows the branches of BDuzelt but opens for viewing, with mode 3 for a sale. An instalment
    // already collected is let through here, as the dialog is set to Inspect.
    Bincele = addButton(QStringLiteral("Bincele"), QStringLiteral("İncele"), [this] {
        const int tur = currentValue(QStringLiteral("Tur")).toInt();
        if (isEmpty() || tur == PesinSatis || tur == TaksitliSatis)
            return;
        if (tur == kTaksitSatiri) {
            guarded([this] { TaksitDuzelt(true); });
            return;
        }
        StokluSatisAc(currentValue(QStringLiteral("Sirano")).toInt(), 3);
    });
    BSil = addAction(ormo::ui::ListAction::Delete, QStringLiteral("BSil"),
                     QStringLiteral("Sil - F3"), [this] { BSilClick(); });

    // The four sale actions are kept in members because satisMenusu shows the same actions again
    // and right 7 covers them together with BSatis.
    APesinSatis = addPopupEntry(QStringLiteral("Peşin Satış"), QKeySequence(Qt::Key_F4),
                                [this] { SatisBaslat(PesinSatis); });
    ATaksitliSatis = addPopupEntry(QStringLiteral("Taksitli Satış"), QKeySequence(Qt::Key_F5),
                                   [this] { SatisBaslat(TaksitliSatis); });
    APesinStokluSatis =
        addPopupEntry(QStringLiteral("Peşin Stoklu Satış"), QKeySequence(Qt::Key_F6),
                      [this] { SatisBaslat(PesinStokluSatis); });
    ATaksitliStokluSatis =
        addPopupEntry(QStringLiteral("Taksitli Stoklu Satış"), QKeySequence(Qt::Key_F7),
                      [this] { SatisBaslat(TaksitliStokluSatis); });
    // Stands for Btahsil in the popup menu; it is held just long enough to be put under the same
    // right as the button.
    QAction* tahsilat = addButtonEntry(QStringLiteral("Tahsilat"), Btahsil);
    ATahsilIptal = addPopupEntry(QStringLiteral("Taksit Tahsilini İptal Et"),
                                 QKeySequence(Qt::CTRL | Qt::Key_P),
                                 [this] { guarded([this] { TahsilIptalClick(); }); });
    APesinatIptal = addPopupEntry(QStringLiteral("Sözleşme Peşinatını İptal Et"),
                                  [this] { guarded([this] { PesinatIptalClick(); }); });
    // The prints and designs: those of a contract or its invoice want a sale with stock lines
    // current.
    const QString kSozlesmeMesaji =
        QStringLiteral("Yazdırmak İstediğiniz Sözleşmenin Üzerine Gelip Tekrar Yazdır Deyin.");
    // The order of this table matters: yazdirMenusu picks its entries by position, 0 for the
    // report, 1 the contract, 2 the notes, 3 the remaining instalments and 4 the invoice. A new
    // line goes at the end, or those numbers must change with it.
    const struct {
        const char* Baslik;
        QKeySequence Tus;
        QString SatirMesaji; // empty: any row
        // What the entry runs once the row test has passed.
        std::function<void()> Komut;
    } yazdirmalar[] = {
        {"Raporu Yazdır",
         QKeySequence(Qt::CTRL | Qt::Key_Y),
         {},
         [this] { RaporYazdir(kMusteriRaporu, false); }},
        {"Sözleşme Yazdır", QKeySequence(Qt::CTRL | Qt::Key_Z), kSozlesmeMesaji,
         [this] { RaporYazdir(kSozlesmeRaporu, false); }},
        {"Senet Yazdır", QKeySequence(Qt::CTRL | Qt::Key_S), {}, [this] { SenetYazdir(); }},
        {"Müşteri Kalan Taksitlerini Yazdır",
         QKeySequence(Qt::CTRL | Qt::Key_K),
         {},
         [this] { KalanTaksitleriYazdir(); }},
        {"Fatura Yazdır", QKeySequence(Qt::CTRL | Qt::Key_F),
         QStringLiteral("Sadece Stoklu Satışın Faturasını Basabilirsiniz !.."),
         [this] { FaturaYazdir(); }},
        {"Rapor Formu Tasarla", {}, {}, [this] { RaporYazdir(kMusteriRaporu, true); }},
        {"Sözleşme Formu Tasarla",
         {},
         QStringLiteral("Tasarım İçin Bir Sözleşmenin Üzerine Gelip Tekrar Tasarla Deyin."),
         [this] { RaporYazdir(kSozlesmeRaporu, true); }},
    };
    // Message and command are captured by copy, because the table is local to the constructor
    // while the actions live on with the window.
    for (const auto& y : yazdirmalar)
        yazdirmalar_.push_back(addPopupEntry(
            QString::fromUtf8(y.Baslik), y.Tus, [this, m = y.SatirMesaji, komut = y.Komut] {
                const int tur = currentValue(QStringLiteral("Tur")).toInt();
                // With a message set, the current row must be a sale with stock lines, cash or by
                // instalments; on an empty list or another row the message is shown and nothing
                // runs.
                if (!m.isEmpty() &&
                    (isEmpty() || (tur != TaksitliStokluSatis && tur != PesinStokluSatis))) {
                    hooks().warn(m, 10001);
                    return;
                }
                // The row stays current: the prints change nothing.
                guarded(komut);
            }));
    addPopupEntry(QStringLiteral("Sözleşme Bilgilerini Göster "),
                  QKeySequence(Qt::CTRL | Qt::Key_B),
                  [this] { guarded([this] { SozlesmeBilgileri(); }); });
    addPopupEntry(QStringLiteral("... Adet Taksit Yap"), QKeySequence(Qt::CTRL | Qt::Key_A),
                  [this] { guarded([this] { TaksitSayisiDegistir(); }); });
    // The numbers are the dialog modes that StokluSatisAc passes on: 3 to view, 2 to edit.
    for (const auto& [baslik, mod] :
         {std::pair{"Ait Olduğu Sözleşmeyi İncele", 3}, {"Ait Olduğu Sözleşmeyi Düzelt", 2}})
        addPopupEntry(QString::fromUtf8(baslik),
                      [this, mod] { guarded([this, mod] { aitOlduguSozlesme(mod); }); });

    // Buttons and popup entries that do the same work share one number, so a right cannot be
    // withheld on the button and still be open in the menu. A new entry for a guarded action has
    // to be added to its list here.
    setRightsField(QStringLiteral("Taksit"));
    setRight(7, {BSatis, APesinSatis, ATaksitliSatis, APesinStokluSatis, ATaksitliStokluSatis});
    setRight(8, {BDuzelt});
    setRight(9, {Bincele});
    setRight(10, {BSil});
    setRight(11, {Btahsil, tahsilat});
    // A cancel pays money out again, as the cancel of a collection does.
    setRight(13, {ATahsilIptal, APesinatIptal});
    // Comes after the last setRight, so that the whole set of numbers is known when the rights are
    // applied.
    guarded([this] { applyRights(); });
    // Activating a row goes straight to a cash collection without asking for the type;
    // NakitTahsilat decides what happens on rows that are not instalments.
    connect(grid(), &ormo::ui::GridView::rowActivated, this,
            [this] { guarded([this] { NakitTahsilat(); }); });
    // Besides sorting, a title click chooses the column that typed text is searched in. The index
    // is checked against the column list before it is used.
    connect(grid()->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sutun) {
        if (sutun >= 0 && sutun < static_cast<int>(rows().columns().size()))
            aramaSirasi(rows().column(sutun).field);
    });
    // Enter acts on the current row, other keys go to the search. Enter on an instalment presses
    // Btahsil, on a sale with stock lines Bincele, and on a sale by amount does nothing.
    connect(grid(), &ormo::ui::GridView::keyReleased, this, [this](QKeyEvent* e) {
        if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) {
            TusAra(e);
            return;
        }
        // Enter depends on Btahsil being visible, for the Bincele branch as well.
        if (isEmpty() || !Btahsil->isVisible())
            return;
        const int tur = currentValue(QStringLiteral("Tur")).toInt();
        if (tur == kTaksitSatiri)
            Btahsil->click();
        else if (tur == TaksitliStokluSatis || tur == PesinStokluSatis)
            Bincele->click();
    });
    resize(1000, 560);
}

// Stores the customer and fills the labels without reading the database. It must run before the
// list and totals are read, as they use musteri_. The labels are more than display: the dialogs
// opened later take number, code and name from them.
void TFMustaksits::MusteriAta(int Sirano, const QString& Kod, const QString& Ad) {
    musteri_ = Sirano;
    Lsirano->setText(QString::number(Sirano));
    LKod->setText(Kod);
    LAd->setText(Ad);
}

// The date is set before the totals are calculated, because bakiyeHesapla reads ETarih for the
// overdue sum; in the other order that sum would belong to the previous date.
void TFMustaksits::prepare() {
    gridPages()->setCurrentIndex(0);
    ETarih->setDate(QDate::currentDate());
    bakiyeHesapla();
    tahsilatlariOku();
}

// Built at the first call and kept for later ones. It holds the very actions of the popup menu, so
// their shortcuts and enabled state carry over without extra code.
QMenu* TFMustaksits::satisMenusu() {
    if (satis_)
        return satis_;
    satis_ = new QMenu(this);
    satis_->setObjectName(QStringLiteral("Satispopup"));
    satis_->addAction(QStringLiteral("Lütfen Satış Tipini Seçiniz"))->setEnabled(false);
    for (QAction* a : {APesinSatis, ATaksitliSatis, APesinStokluSatis, ATaksitliStokluSatis})
        satis_->addAction(a);
    hooks().styleMenu(*satis_);
    return satis_;
}

// Built once like satisMenusu, but with entries of its own, since captions and order differ from
// the popup menu. Each entry triggers its counterpart there, so the row test and the command exist
// in one place.
QMenu* TFMustaksits::yazdirMenusu() {
    if (yazdir_)
        return yazdir_;
    yazdir_ = new QMenu(this);
    yazdir_->setObjectName(QStringLiteral("Yazdirpopup"));
    yazdir_->addAction(QStringLiteral("Lütfen Yazdıracağınız Belge Tipini Seçiniz "))
        ->setEnabled(false);
    // The remaining instalments, the contract, the report, the notes and the invoice.
    for (const auto& [baslik, sira] : {std::pair{"Müşteri Kalan Taksitlerini Yazdır", 3},
                                       {"Sözleşme Yazdır", 1},
                                       {"Rapor Yazdır", 0},
                                       {"Senet Yazdır", 2},
                                       {"Fatura Yazdır", 4}}) {
        // The number is a position in yazdirmalar_: "Senet Yazdır" with 2 triggers the third line
        // of the constructor's table. at() throws if the number is beyond the end.
        QAction* hedef = yazdirmalar_.at(static_cast<std::size_t>(sira));
        connect(yazdir_->addAction(QString::fromUtf8(baslik)), &QAction::triggered, hedef,
                &QAction::trigger);
    }
    hooks().styleMenu(*yazdir_);
    return yazdir_;
}

// Colours a row by kind and state; a selected row keeps the grid's own look. Sales are white on a
// coloured ground, instalments have coloured text only.
void TFMustaksits::satirRengi(int satir, bool secili, ormo::ui::CellStyle& stil) const {
    if (secili)
        return;
    const int tur = rows().value(satir, QStringLiteral("Tur")).toInt();
    if (tur != kTaksitSatiri) {
        // Relies on the numeric order of the sale kinds: those up to TaksitliSatis, the sales by
        // amount, are green, and the ones above it, with stock lines, are blue.
        stil.background = tur <= TaksitliSatis ? QColor(Qt::darkGreen) : QColor(Qt::blue);
        stil.text = Qt::white;
        stil.font.setBold(true);
        return;
    }
    // Any amount collected turns the instalment gray, even a part of it, so the due date is no
    // longer looked at.
    if (rows().value(satir, QStringLiteral("Odedigi")).toDouble() != 0) {
        stil.text = Qt::gray;
        return;
    }
    const QDate vade =
        ormo::db::dateFromSerial(rows().value(satir, QStringLiteral("Tarih")).toDouble());
    // Due strictly before today is red. If today is the 10th, an instalment due on the 9th is red
    // and one due on the 10th is still blue. A row without a valid date is blue too.
    stil.text = vade.isValid() && vade < QDate::currentDate() ? QColor(Qt::red) : QColor(Qt::blue);
    stil.font.setBold(true);
}

// Reads the totals afresh from the database instead of adding up the grid, so it can run before or
// after the list is reloaded. Without a customer it leaves the labels as they are.
void TFMustaksits::bakiyeHesapla() {
    if (Lsirano->text() == kSiranoYok)
        return;
    ormo::db::Connection& c = hooks().database();
    const MusteriBakiyesi b = MusteriBakiyeHesapla(c, musteri_);
    // Kept as a number because TahsilatBaslat hands it to the collection dialog; a change that
    // skips this method would leave that dialog with the old balance.
    bakiye_ = b.Bakiye;
    LBorc->setText(tutar(b.Borc));
    LAlacak->setText(tutar(b.Alacak));
    LBakiye->setText(tutar(b.Bakiye));
    LFilbak->setText(tutar(GecikenTaksitToplami(c, musteri_, ETarih->date())));
}

// Replaces the content of the second page with the customer's rows of Musteritah, oldest first,
// with Sirano settling the order within a day.
void TFMustaksits::tahsilatlariOku() {
    ormo::db::Query q(hooks().database(),
                      QStringLiteral("SELECT Musteritah.* FROM Musteritah WHERE Musteri = :Musteri "
                                     "ORDER BY Tarih, Sirano"));
    q.bind(QStringLiteral("Musteri"), musteri_);
    q.open();
    Dbtahsilat->load(q, {}, {}, 0);
}

// Only Tarih and Aciklama can be searched; a click on another title leaves the search on the
// previous field. The typed text is dropped in either case, since it was meant for the search
// before the click.
void TFMustaksits::aramaSirasi(const QString& Alan) {
    if (Alan == QLatin1String("Tarih") || Alan == QLatin1String("Aciklama"))
        aramaAlani_ = Alan;
    setSearchText({});
}

// Receives the keys the grid's release handler did not use for Enter. typeSearchKey tells whether
// the key changed the search text, and only then is the list searched, in the field aramaSirasi
// chose last.
void TFMustaksits::TusAra(QKeyEvent* Tus) {
    // The command keys are no search text.
    if (Tus->modifiers() & Qt::ControlModifier ||
        (Tus->key() >= Qt::Key_F1 && Tus->key() <= Qt::Key_F12) || Tus->key() == Qt::Key_Escape)
        return;
    // A date typed half finds nothing yet and stays, so the rest can be typed.
    if (typeSearchKey(*Tus))
        ListeAnahtarAra(*this, aramaAlani_, searchText());
}

// Hides no rows: the list query is bound to the customer alone. It puts the list in date order,
// points the search at the date and recalculates, which brings LFilbak in line with ETarih.
void TFMustaksits::Filitrele() {
    sortBy(QStringLiteral("Tarih"));
    aramaSirasi(QStringLiteral("Tarih"));
    refresh();
    bakiyeHesapla();
}

// Rereads all three parts, with no particular row to return to; kaydedildi is the variant for when
// the changed row is known.
void TFMustaksits::Yenile() {
    refresh();
    tahsilatlariOku();
    bakiyeHesapla();
}

// Common ending after a change to one row. Tur is needed beside Sirano to form the key, as
// instalment 12 and sale 12 are different rows of the list.
void TFMustaksits::kaydedildi(int Sirano, int Tur) {
    refreshAt(kAnahtar, MusteriHareketAnahtari(Sirano, Tur));
    tahsilatlariOku();
    bakiyeHesapla();
}

// Starts a new sale of the given kind, in the stock dialog or the one for a plain amount. The
// popup entries and their shortcuts come here without passing BSatis, so the button's state is
// checked again, and customer 0 is turned away.
void TFMustaksits::SatisBaslat(int Tur) {
    if (!buttonActs(BSatis) || musteri_ == 0)
        return;
    ormo::db::Connection& c = hooks().database();
    if (Tur == TaksitliStokluSatis || Tur == PesinStokluSatis) {
        TFMusstoksat F(this);
        // Cleared first, so that the values set below are not wiped again. Mode 1 marks a new
        // contract, next to 2 and 3 for an existing one.
        SozlesmeTemizle(F.Kayit);
        F.Kayit.Musteri = musteri_;
        F.Kayit.MusteriAdi = LAd->text().left(50);
        F.Kayit.Tur = Tur;
        F.Kayit.Mod = 1;
        ormo::db::Query p(c, QStringLiteral("SELECT Taksayisi, Takstokdus, Fatmikfiy, Satfatasagi "
                                            "FROM Params"));
        p.open();
        if (!p.eof()) {
            // The default count applies to an instalment sale only; a cash sale keeps what
            // SozlesmeTemizle left. If Params has no row, none of these defaults is set.
            if (Tur == TaksitliStokluSatis)
                F.Kayit.Taksitsay = p.asInt(QStringLiteral("Taksayisi"));
            F.Kayit.Stokdusmus = p.asInt(QStringLiteral("Takstokdus"));
            F.Fatmikfiy = p.asInt(QStringLiteral("Fatmikfiy"));
            F.Satfatasagi = p.asInt(QStringLiteral("Satfatasagi"));
        }
        // Closed before the dialog opens, so the read does not stay open while the user fills in
        // the sale.
        p.close();
        stokluSatisKaydet(F);
        return;
    }
    TFMussatis F(this);
    SozlesmeTemizle(F.Kayit);
    F.Kayit.Musteri = musteri_;
    F.Kayit.MusteriAdi = LAd->text().left(50);
    F.Kayit.Tur = Tur;
    F.Kayit.Mod = 1;
    if (Tur == TaksitliSatis)
        F.Kayit.Taksitsay =
            hooks().database().scalar(QStringLiteral("SELECT Taksayisi FROM Params")).toInt();
    F.Lsirano->setText(Lsirano->text());
    F.LKod->setText(LKod->text());
    F.LAd->setText(LAd->text());
    // 1 is the accepted result; anything else leaves the database and the list untouched.
    if (F.exec() != 1)
        return;
    guarded([&] {
        SozlesmeServisi(hooks().database()).SozlesmeKaydet(F.Kayit);
        // The number is taken from the record after the save, because a new sale has no row to
        // return to before then.
        kaydedildi(F.Kayit.Sirano, Tur);
    });
    grid()->setFocus();
}

// Deletes an instalment or a whole sale, depending on Tur. A collected instalment is turned down
// before the question is asked, so the user does not confirm something that cannot happen.
void TFMustaksits::BSilClick() {
    if (isEmpty() || !buttonActs(BSil))
        return;
    const int sirano = currentValue(QStringLiteral("Sirano")).toInt();
    const int tur = currentValue(QStringLiteral("Tur")).toInt();
    if (tur == kTaksitSatiri && currentValue(QStringLiteral("Odedigi")).toDouble() != 0) {
        hooks().warn(TahsilEdilmisTaksitSilinmezMesaji(), 10001);
        return;
    }
    if (!hooks().confirmDelete())
        return;
    // Must be fetched before the deletion: afterwards the current row is gone and has no neighbour
    // to ask for.
    const QVariant komsu = neighbourKey();
    SozlesmeServisi s(hooks().database());
    // The service answers with the reason for a refusal, and an empty text means the row was
    // deleted.
    const QString red = tur == kTaksitSatiri ? s.TaksitSil(sirano) : s.SatisSil(sirano);
    if (!red.isEmpty())
        hooks().warn(red, tur == kTaksitSatiri ? 10001 : 1001);
    // After a deletion the cursor goes to the neighbour; after a refusal it stays on the row that
    // is still there.
    refreshAt(kAnahtar, red.isEmpty() ? komsu : currentKey());
    tahsilatlariOku();
    bakiyeHesapla();
}

// Cancels the down payment of a sale. The row must be one of the sale kinds, tested as the range
// from PesinSatis to TaksitliStokluSatis, and on such a row Odedigi is the down payment, so 0
// means there is none to cancel.
void TFMustaksits::PesinatIptalClick() {
    if (isEmpty() || !APesinatIptal->isEnabled())
        return;
    const int tur = currentValue(QStringLiteral("Tur")).toInt();
    if (tur < PesinSatis || tur > TaksitliStokluSatis) {
        hooks().warn(PesinatIptalSatirMesaji(), 10001);
        return;
    }
    if (currentValue(QStringLiteral("Odedigi")).toDouble() == 0) {
        hooks().warn(PesinatYokMesaji(), 10001);
        return;
    }
    // Only the answer 1 goes on; any other leaves the contract as it is.
    if (EvetHayirIptalSor(QStringLiteral("Peşinatı İptal Etmek İstediğinize Emin misiniz ?..")) !=
        1)
        return;
    const int sirano = currentValue(QStringLiteral("Sirano")).toInt();
    const QString red = SozlesmeServisi(hooks().database()).PesinatIptal(sirano);
    hooks().warn(red.isEmpty() ? QStringLiteral("Sözleşme Peşinatı İptal Edilip Hesaba Bugün "
                                                "Tarihli Bir Taksit Eklendi.")
                               : red,
                 10001);
    // Runs after a refusal too, so the row shows what is stored now.
    kaydedildi(sirano, tur);
}

// Shared ending for a new and a reopened stock sale. The caller has filled F.Kayit beforehand; the
// lines are taken from the dialog after it is accepted and saved together with the contract.
void TFMustaksits::stokluSatisKaydet(TFMusstoksat& F) {
    F.LKod->setText(LKod->text());
    F.LMusteri->setText(LAd->text());
    if (F.exec() != 1)
        return;
    guarded([&] {
        SozlesmeIcerigi icerik = F.Icerik();
        SozlesmeServisi(hooks().database()).SozlesmeKaydet(F.Kayit, icerik);
        kaydedildi(F.Kayit.Sirano, F.Kayit.Tur);
    });
    grid()->setFocus();
}

// Opens a stored contract in the stock dialog, in mode 2 to edit or 3 to view. It takes the
// contract's number, so it serves a sale row as well as the contract an instalment belongs to.
void TFMustaksits::StokluSatisAc(int Sirano, int Mod) {
    TFMusstoksat F(this);
    ormo::db::Query q(hooks().database());
    SozlesmeOku(Sirano, q, F.Kayit);
    // A record that comes back with Durum -1 opens no dialog.
    if (F.Kayit.Durum == -1)
        return;
    F.Kayit.MusteriAdi = LAd->text().left(50);
    // Keeps the amount as it was read, since the dialog works on the same record. If a contract of
    // 1000 is edited to 1200, Tutar becomes 1200 and EskiTutar still says 1000.
    F.Kayit.EskiTutar = F.Kayit.Tutar;
    F.Kayit.Mod = Mod;
    F.Fatmikfiy = hooks().database().scalar(QStringLiteral("SELECT Fatmikfiy FROM Params")).toInt();
    stokluSatisKaydet(F);
}

// Offers the two collection types: cash ends up as type 1 through NakitTahsilat, card goes to
// TahsilatBaslat as 2.
QMenu* TFMustaksits::tahsilatMenusu() {
    if (tahsilat_)
        return tahsilat_;
    tahsilat_ = new QMenu(this);
    tahsilat_->setObjectName(QStringLiteral("Tahsilpopup"));
    tahsilat_->addAction(QStringLiteral("Lütfen Tahsilat Tipinizi Seçiniz..."))->setEnabled(false);
    connect(tahsilat_->addAction(QStringLiteral("Nakit Tahsilat")), &QAction::triggered, this,
            [this] { guarded([this] { NakitTahsilat(); }); });
    connect(tahsilat_->addAction(QStringLiteral("Kredi Kartı İle Tahsilat")), &QAction::triggered,
            this, [this] { guarded([this] { TahsilatBaslat(2); }); });
    hooks().styleMenu(*tahsilat_);
    return tahsilat_;
}

// Settles the type before asking. Taksittipi 1 always means card, type 2; otherwise an instalment
// that already has a type is opened with it. With Taksittipi 0, a Tahtip of 1 opens cash at once,
// and a Tahtip of 0 brings up the menu.
void TFMustaksits::TahsilatClick() {
    if (isEmpty() || !buttonActs(Btahsil))
        return;
    if (currentValue(QStringLiteral("Tur")).toInt() != kTaksitSatiri) {
        hooks().warn(QStringLiteral("Tahsilat İçin Bir Taksitin Üzerine Gelmelisiniz !.."), 10001);
        return;
    }
    const int tahtip = currentValue(QStringLiteral("Tahtip")).toInt();
    if (currentValue(QStringLiteral("Taksittipi")).toInt() == 1)
        TahsilatBaslat(2);
    else if (tahtip != 0)
        TahsilatBaslat(tahtip);
    else
        tahsilatMenusu()->popup(mapToGlobal(rect().center()));
}

// Also the action of a row activation, hence the case for a sale: one by instalments with stock
// lines is opened for editing, the other kinds get the warning.
void TFMustaksits::NakitTahsilat() {
    if (isEmpty())
        return;
    const int tur = currentValue(QStringLiteral("Tur")).toInt();
    if (tur == TaksitliStokluSatis) {
        StokluSatisAc(currentValue(QStringLiteral("Sirano")).toInt(), 2);
        return;
    }
    if (tur != kTaksitSatiri) {
        hooks().warn(QStringLiteral("Tahsilat için bir taksitin üzerine gelin !.."), 10001);
        return;
    }
    TahsilatBaslat(1);
}

// Checks the row itself, because it is reached from the button, the menu and NakitTahsilat.
void TFMustaksits::TahsilatBaslat(int Tahtip) {
    if (isEmpty())
        return;
    if (currentValue(QStringLiteral("Tur")).toInt() != kTaksitSatiri) {
        hooks().warn(QStringLiteral("Tahsilat İçin Bir Taksitin Üzerine Gelmelisiniz !.."), 10001);
        return;
    }
    // Read before the dialog runs, so that the refresh afterwards returns to the instalment that
    // was opened.
    const int sirano = currentValue(QStringLiteral("Sirano")).toInt();
    TFMustahsilat F(this);
    F.Tahtip = Tahtip;
    F.Taksitno = sirano;
    F.Defkasa = hooks().database().scalar(QStringLiteral("SELECT Defkasa FROM Params")).toInt();
    F.Bakiye = bakiye_;
    const int sonuc = F.exec();
    if (sonuc == 1)
        kaydedildi(sirano, kTaksitSatiri);
    grid()->setFocus();
}

// Takes back the collection of an instalment. Tahtip 0 marks one that has not been collected,
// which leaves nothing to cancel.
void TFMustaksits::TahsilIptalClick() {
    if (isEmpty() || !ATahsilIptal->isEnabled())
        return;
    if (currentValue(QStringLiteral("Tur")).toInt() != kTaksitSatiri) {
        hooks().warn(TahsilatIptalSatirMesaji(), 10001);
        return;
    }
    if (currentValue(QStringLiteral("Tahtip")).toInt() == 0) {
        hooks().warn(TahsilatIptalTahsilsizMesaji(), 10001);
        return;
    }
    if (EvetHayirIptalSor(
            QStringLiteral("Taksit Tahsilini İptal Etmek İstediğinize Emin misiniz ?..")) != 1)
        return;
    const int sirano = currentValue(QStringLiteral("Sirano")).toInt();
    // The service receives at most 40 characters of the customer's name; a longer one is cut.
    const QString red =
        TahsilatServisi(hooks().database()).TahsilatIptal(sirano, LAd->text().left(40));
    if (!red.isEmpty())
        hooks().warn(red, 10001);
    // The refresh follows a refusal as well, so the list agrees with the database either way.
    kaydedildi(sirano, kTaksitSatiri);
}

// Opens the contract an instalment belongs to. The row's own Tur just says that it is an
// instalment, so the kind of the contract is looked up by the number in IlgiliSozlesme.
void TFMustaksits::aitOlduguSozlesme(int Mod) {
    if (isEmpty() || currentValue(QStringLiteral("Tur")).toInt() != kTaksitSatiri)
        return;
    const int sozlesme = currentValue(QStringLiteral("IlgiliSozlesme")).toInt();
    const int tur = hooks()
                        .database()
                        .scalar(QStringLiteral("SELECT Tur FROM Sozlesme WHERE Sirano = :Sirano"),
                                {{QStringLiteral("Sirano"), sozlesme}})
                        .toInt();
    // Only a sale with stock lines has a dialog to show it in.
    if (tur == TaksitliStokluSatis || tur == PesinStokluSatis)
        StokluSatisAc(sozlesme, Mod);
}

// Expects an instalment to be current, which both callers have checked. Unless Incele is set, the
// dialog keeps its default mode for editing.
void TFMustaksits::TaksitDuzelt(bool Incele) {
    const int sirano = currentValue(QStringLiteral("Sirano")).toInt();
    TFMustakduz F(this);
    F.Sirano = sirano;
    if (Incele)
        F.setMode(ormo::ui::EntryMode::Inspect);
    F.Lsirano->setText(Lsirano->text());
    F.LKod->setText(LKod->text());
    F.LAd->setText(LAd->text());
    if (F.exec() == 1)
        kaydedildi(sirano, kTaksitSatiri);
}

// Works on the customer as a whole, whatever row is current, so it needs a customer but no row.
void TFMustaksits::TaksitSayisiDegistir() {
    if (musteri_ == 0)
        return;
    TFMustaksaydeg F(this);
    F.Musteri = musteri_;
    // The proposed count is never below 1: a stored 0 becomes 1, while 12 stays 12.
    F.Taksayisi = std::max(
        1, hooks().database().scalar(QStringLiteral("SELECT Taksayisi FROM Params")).toInt());
    // A full refresh, because the open instalments have been replaced by a new set and the old
    // row's key may no longer exist.
    if (F.exec() == 1)
        Yenile();
}

// A sale with stock lines is its own contract, so its Sirano is used; an instalment refers to its
// contract through IlgiliSozlesme. The dialog only shows, so nothing is refreshed after it.
void TFMustaksits::SozlesmeBilgileri() {
    if (isEmpty())
        return;
    const int tur = currentValue(QStringLiteral("Tur")).toInt();
    int sozlesme = 0;
    if (tur == TaksitliStokluSatis || tur == PesinStokluSatis)
        sozlesme = currentValue(QStringLiteral("Sirano")).toInt();
    else if (tur == kTaksitSatiri)
        sozlesme = currentValue(QStringLiteral("IlgiliSozlesme")).toInt();
    TFMusshowsoz F(this);
    F.Goster(sozlesme);
    F.exec();
}
