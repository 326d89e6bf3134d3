/*
 * Shows the movements of one stock card between two dates, narrowed by warehouse and account, with
 * the totals in, out and net. EkstreHazirla fills the work table DStokekstre and lists it; when
 * the first part is not the whole statement, yazan_ writes the rest in the background and yazildi
 * then widens the list to every row. A long statement is sorted through indexes, built by yazan_
 * while it runs and otherwise by dizinci_; dizinler_, kuruluyor_ and istenen_ hold those built,
 * those under way and the title waiting. Reports and exports call tumunuYaz before they read the
 * rows. The card and the account must be set before the window is shown, since prepare reads them.
 */
#include "stock/windows/tfstokekstre.h"

#include "accounts/cari_bilgi.h"
#include "accounts/windows/cari_pencereleri.h"
#include "accounts/windows/secim_kutusu.h"
#include "platform/db/connection.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/numeric/number_text.h"
#include "platform/report/report.h"
#include "platform/report_data/data_set.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "reporting/windows/dosya_aktar.h"
#include "reporting/windows/rapor_yukle.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "reporting/windows/tfkulrapors.h"
#include "shell/core/process_values.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/alan_secimi.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/lookups_rates.h"
#include "stock/windows/stok_pencereleri.h"
#include "stock/windows/stok_rapor_alanlari.h"
#include "stock/windows/tfstokeksrb.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <memory>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

// Each field name is also a sort name: the constructor passes it to ekstreSirasi and keeps the way
// back in siraAlani_. Crsirano, Sttur and Karsievr, which the click handlers read, are not columns
// here; the list's SELECT * brings them.
const ormo::ui::ColumnSpec kEkstreSutunlari[] = {
    {"Stharkod", "Hareket No", ColumnKind::Integer, 70},
    {"Sttarih", "Tarih", ColumnKind::Date, 80},
    {"Stsaat", "Saat", ColumnKind::Text, 45},
    {"Stfisno", "Fiş No", ColumnKind::Text, 80},
    {"Carikod", "Cari Kod", ColumnKind::Text, 80},
    {"Unvan", "Ünvan", ColumnKind::Text, 180},
    {"Kisaadi", "Fiş Türü", ColumnKind::Text, 70},
    {"Stfiyat", "Fiyat", ColumnKind::Float, 80},
    {"Giren", "Giren", ColumnKind::Float, 80},
    {"Cikan", "Çıkan", ColumnKind::Float, 80},
    {"Staciklama", "Açıklama", ColumnKind::Text, 150},
    {"Stbirim", "Birim", ColumnKind::Text, 50},
    {"Stdovcins", "Döviz", ColumnKind::Text, 45},
    {"Stdovkur", "Kur", ColumnKind::Float, 60},
    {"Stdovfiy", "Döviz (Fiyat)", ColumnKind::Float, 80},
    {"StAdet", "Birim Miktar", ColumnKind::Float, 80},
    {"Stdepono", "Depo", ColumnKind::Integer, 45},
    {"Stnetfiy", "Net Fiyat", ColumnKind::Float, 80},
    {"Lotno", "Lot Numarası", ColumnKind::Text, 90},
    {"Lottar", "Son Kul.Tarihi", ColumnKind::Date, 80},
    {"Miktar2", "Miktar - 2", ColumnKind::Float, 80},
};

// One key for the screen name and for the user's stored choice of columns: sutunlariAyarla applies
// the choice under it and the popup entry edits it under it, so both must use the same text.
const QString kEkstreEkrani = QStringLiteral("StokEkstre");

// The rows a long statement shows its first page from (on its last row): far more than a page
// holds; and the rows of each later part written off the window's thread, about a tenth of a
// second's work: closing the window waits for the part being written.
constexpr int kIlkSatirlar = 300;
constexpr int kParca = 5000;

// The statement's order with the row key last, so that the grid reads it in parts.
QString ekstreSirasi(const QString& Ad) {
    QString s = StokEkstreSiralamasi(Ad);
    // A name without an order of its own takes the date order, so that the text does not start
    // with the bare comma added below.
    if (s.isEmpty())
        s = StokEkstreSiralamasi(QStringLiteral("STTARIH"));
    return s + QStringLiteral(", Sirano");
}

} // namespace

// Lays out and wires the controls only. The statement waits for prepare, because Stsirano and
// LCrsirano are set by the opener after construction.
TFstokekstre::TFstokekstre(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    using ormo::ui::named;
    setObjectName(QStringLiteral("Fstokekstre"));
    setWindowTitle(QStringLiteral("Stok Ekstresi"));
    setPlacementSection(QStringLiteral("RStekstre"));
    setScreenName(kEkstreEkrani);
    grid()->setObjectName(QStringLiteral("DbStekstre"));
    addColumns(kEkstreSutunlari);
    // siraAlani_ leads from the order text back to the field, since the gate below is handed only
    // the text. Where two fields give the same text, the later one in the list is kept.
    for (const ormo::ui::ColumnSpec& s : kEkstreSutunlari) {
        addSortColumn(QLatin1String(s.field), ekstreSirasi(QLatin1String(s.field)));
        siraAlani_.insert(ekstreSirasi(QLatin1String(s.field)), QLatin1String(s.field));
    }
    setDefaultOrder(ekstreSirasi(QStringLiteral("STTARIH")));
    // siraHazir answers false while the index of a long statement's order is still missing;
    // siraKuruldu then sorts by that title itself once the index is there.
    setOrderGate([this](const QString& Sira) { return siraHazir(Sira); });

    topLayout()->addWidget(Kart.olustur(this));
    auto* ust = new QHBoxLayout;
    topLayout()->addLayout(ust);

    auto* tarih = new QGroupBox(QStringLiteral(" Tarih "), this);
    EBastar = ormo::ui::dateField(tarih, QStringLiteral("EBastar"));
    EBittar = ormo::ui::dateField(tarih, QStringLiteral("EBittar"));
    EDevir = ormo::ui::checkField(tarih, QStringLiteral("EDevir"), QStringLiteral("Devri Göster"));
    BFilitre = ormo::ui::toolButton(tarih, QStringLiteral("BFilitre"), QStringLiteral("Filitrele"));
    Sbtumu = ormo::ui::toolButton(tarih, QStringLiteral("Sbtumu"), QStringLiteral("Tümü - F8"));
    Sbyilbasi = ormo::ui::toolButton(tarih, QStringLiteral("Sbyilbasi"), QStringLiteral("Yılbaşı"),
                                     QStringLiteral("Yılbaşından Bu Yana"));
    SbSonAy = ormo::ui::toolButton(tarih, QStringLiteral("SbSonAy"), QStringLiteral("Son Ay"),
                                   QStringLiteral("Son Ay"));
    auto* tf = new QFormLayout(tarih);
    tf->addRow(QStringLiteral("Başlangıç"), EBastar);
    tf->addRow(QStringLiteral("Bitiş"), EBittar);
    tf->addRow(ormo::ui::sideBySide({EDevir, BFilitre}, tarih));
    tf->addRow(ormo::ui::sideBySide({Sbtumu, Sbyilbasi, SbSonAy}, tarih));
    ust->addWidget(tarih);

    auto* kisit = new QGroupBox(QStringLiteral(" Kısıtlama "), this);
    EDepokod = named(new QComboBox(kisit), QStringLiteral("EDepokod"));
    SbDepo = ormo::ui::toolButton(kisit, QStringLiteral("SbDepo"), QStringLiteral("X"),
                                  QStringLiteral("Depo Seçimini İptal Et"));
    ECarikod = ormo::ui::textField(kisit, QStringLiteral("ECarikod"), 20);
    ECarikod->setToolTip(QStringLiteral("F10 - Cari Seçimi"));
    ECarikod->installEventFilter(this);
    // The hidden label holds the chosen account's number, and EkstreHazirla reads the filter from
    // it, not from the code typed in ECarikod. "0" stands for no account; text that is not a
    // number also reads as 0.
    LCrsirano = named(new QLabel(QStringLiteral("0"), kisit), QStringLiteral("LCrsirano"));
    LCrsirano->setVisible(false);
    LCarikod = named(new QLabel(kisit), QStringLiteral("LCarikod"));
    LUnvan = named(new QLabel(kisit), QStringLiteral("LUnvan"));
    Sbfilitre = ormo::ui::toolButton(kisit, QStringLiteral("Sbfilitre"), QStringLiteral("Süz"),
                                     QStringLiteral("İstenen Cari Kısıtlamalı"));
    Sbcarisil = ormo::ui::toolButton(kisit, QStringLiteral("Sbcarisil"), QStringLiteral("X"),
                                     QStringLiteral("Cari Seçimini İptal Et"));
    auto* kf = new QFormLayout(kisit);
    // Kept with depoSatiri_ so that prepare can hide the warehouse row together with its caption.
    kisitForm_ = kf;
    depoSatiri_ = ormo::ui::sideBySide({EDepokod, SbDepo}, kisit);
    kf->addRow(QStringLiteral("Depo"), depoSatiri_);
    kf->addRow(QStringLiteral("Cari Kod"),
               ormo::ui::sideBySide({ECarikod, Sbfilitre, Sbcarisil}, kisit));
    kf->addRow(LCarikod, LUnvan);
    ust->addWidget(kisit, 1);

    // kisit is their parent only at first: once toplamlar is put into the window's layout, Qt
    // moves them to the window.
    Rgiren = named(new QLabel(kisit), QStringLiteral("Rgiren"));
    Rcikan = named(new QLabel(kisit), QStringLiteral("Rcikan"));
    Rmevcut = named(new QLabel(kisit), QStringLiteral("Rmevcut"));
    auto* toplamlar = new QHBoxLayout;
    toplamlar->addStretch(1);
    for (const auto& [baslik, etiket] :
         {std::pair{"Giren", Rgiren}, std::pair{"Çıkan", Rcikan}, std::pair{"Net", Rmevcut}}) {
        etiket->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        etiket->setMinimumWidth(110);
        etiket->setFrameShape(QFrame::StyledPanel);
        toplamlar->addWidget(new QLabel(QString::fromUtf8(baslik), this));
        toplamlar->addWidget(etiket);
    }
    // One less than the count puts the totals before the last item of the layout: with 3 items
    // they go in at index 2. The cast needs the window's layout to be a box layout.
    static_cast<QBoxLayout*>(layout())->insertLayout(layout()->count() - 1, toplamlar);

    Bincele = addAction(ListAction::Choose, QStringLiteral("Bincele"), QStringLiteral("İncele"),
                        [this] { BinceleClick(); });
    setActivateButton(Bincele);
    BRapor = addButton(QStringLiteral("BRapor"), QStringLiteral("Rapor"),
                       [this] { BRaporClick(false); });
    BAktar =
        addButton(QStringLiteral("BAktar"), QStringLiteral("Aktar"), [this] { BAktarClick(); });
    BRenkbeden = addButton(QStringLiteral("BRenkbeden"), QStringLiteral("Renk-Beden"),
                           [this] { BRenkbedenClick(); });
    Bcikis = addAction(ListAction::Exit, QStringLiteral("Bcikis"), QStringLiteral("Çıkış"), {});

    addPopupEntry(QStringLiteral("Hepsini Göster "), QKeySequence(Qt::Key_F8),
                  [this] { SbtumuClick(); });
    addPopupEntry(QStringLiteral("Bu Cariye Göre Filitrele"), QKeySequence(Qt::Key_F7),
                  [this] { BuCariyeGoreFilitrele(); });
    addPopupEntry(QStringLiteral("Raporu Göster"), [this] { BRaporClick(false); });
    addPopupEntry(QStringLiteral("Rapor Formunu Tasarla"), [this] { BRaporClick(true); });
    addPopupEntry(QStringLiteral("Raporu Aktar"), [this] { BAktarClick(); });
    addPopupEntry(QStringLiteral("Ekranda Gösterilecek Alanlar"),
                  [this] { EkrandaGosterilecekAlanlar(*grid(), kEkstreEkrani, this); });

    // One handler serves both filter buttons, since EkstreHazirla reads the dates, the warehouse
    // and the account together.
    const auto yeniden = [this] { guarded([this] { EkstreHazirla(); }); };
    connect(BFilitre, &QToolButton::clicked, this, yeniden);
    connect(Sbfilitre, &QToolButton::clicked, this, yeniden);
    connect(Sbtumu, &QToolButton::clicked, this, [this] { guarded([this] { SbtumuClick(); }); });
    connect(Sbyilbasi, &QToolButton::clicked, this,
            [this] { guarded([this] { SbyilbasiClick(); }); });
    connect(SbSonAy, &QToolButton::clicked, this, [this] { guarded([this] { SbSonAyClick(); }); });
    connect(Sbcarisil, &QToolButton::clicked, this,
            [this] { guarded([this] { SbcarisilClick(); }); });
    // Only the box goes back to 0 here; the list keeps its rows until a filter button builds the
    // statement again.
    connect(SbDepo, &QToolButton::clicked, this, [this] { KutuSec(EDepokod, 0); });
    resize(1000, 600);
}

// The first run fills the boxes, the dates and the statement. Later runs refresh the card and keep
// the user's dates and filters, building again only a statement that is neither complete nor being
// written.
void TFstokekstre::prepare() {
    ormo::db::Connection& c = hooks().database();
    Kart.doldur(c, Stsirano);
    if (hazir_) {
        // Hidden while the rest was written, the statement is built again.
        if (!EkstreTamam() && !EkstreYaziliyor())
            EkstreHazirla();
        return;
    }
    hazir_ = true;
    DepoKutusuDoldur(c, EDepokod, QStringLiteral("Depoadi"));
    kisitForm_->setRowVisible(depoSatiri_, ProgramAyarlari.Depo);
    BRenkbeden->setVisible(ProgramAyarlari.RenkBeden);
    LCarikod->clear();
    LUnvan->clear();
    // In mode 2 the opener has put an account number in LCrsirano. If no card is found for it the
    // number goes back to 0, so the statement is not narrowed to an account whose name could not
    // be shown.
    if (CariModu == 2) {
        ormo::db::Query q(c);
        if (CariKartiBul(q, CariAnahtari::Crsirano, LCrsirano->text().toInt())) {
            ECarikod->setText(q.asText(QStringLiteral("Carikod")));
            LCarikod->setText(q.asText(QStringLiteral("Carikod")));
            LUnvan->setText(q.asText(QStringLiteral("Unvan")));
        } else {
            LCrsirano->setText(QStringLiteral("0"));
        }
    } else {
        LCrsirano->setText(QStringLiteral("0"));
    }
    EDevir->setChecked(true);
    sutunlariAyarla();
    // The date fields come first because EkstreHazirla takes its period from them.
    EkstreTarihleri();
    EkstreHazirla();
}

void TFstokekstre::sutunlariAyarla() {
    // The fixed rules first; the user's stored choice of columns then sets every column.
    const auto gizle = [this](const char* alan, bool gizli) {
        const int s = rows().columnOf(QLatin1String(alan));
        if (s >= 0)
            grid()->setColumnHidden(s, gizli);
    };
    for (const char* alan : {"Stdovcins", "Stdovkur", "Stdovfiy"})
        gizle(alan, !DovizliCalisma);
    gizle("Stdepono", !ProgramAyarlari.Depo);
    // The lot columns show from level 4 up: 3 hides them, 4 shows them.
    for (const char* alan : {"Lotno", "Lottar"})
        gizle(alan, ProgramAyarlari.SeriSeviyesi <= 3);
    gizle("Miktar2", true);
    // Has to stay last: run before the rules above, the user's choice would be overwritten by
    // them, and Miktar2 could not be turned on.
    AlanlariUygula(*grid(), kEkstreEkrani);
}

// Sets both ends of the period from the card's own dates; where StokEkstreTarihleri finds none,
// both become today.
void TFstokekstre::EkstreTarihleri() {
    QDate bas, bit;
    if (!StokEkstreTarihleri(hooks().database(), Stsirano, bas, bit))
        bas = bit = QDate::currentDate();
    EBastar->setDate(bas);
    EBittar->setDate(bit);
}

// Sets the end date alone, for the callers that have just chosen a start date; the start read here
// is dropped.
void TFstokekstre::sonTarih() {
    QDate bas, bit;
    if (!StokEkstreTarihleri(hooks().database(), Stsirano, bas, bit))
        bit = QDate::currentDate();
    EBittar->setDate(bit);
}

// The highest Sirano written so far, used as the upper edge of a partial list. MAX without
// grouping gives one row even for an empty table, so there is always a row to read.
int TFstokekstre::sonSatir() {
    ormo::db::Connection& c = hooks().database();
    ormo::db::Query q(c, QStringLiteral("SELECT MAX(Sirano) AS Son FROM ") +
                             c.work(QStringLiteral("DStokekstre")));
    q.open();
    return q.asInt(QStringLiteral("Son"));
}

// Starts the statement afresh from the choices on screen: stops the old work, writes the first
// part, hands any rest to yazan_, then lists what is there. Everything kept about the previous
// statement is reset here, so new state of that kind belongs here too.
void TFstokekstre::EkstreHazirla(const QString& Siralama) {
    // The table is emptied only once the last statement's writers are done with it.
    yazan_.stop();
    dizinci_.stop();
    // The indexes known so far belong to the old rows; left in the set, they would let SiraHazir
    // pass an order that has no index on the new statement.
    dizinler_.clear();
    kuruluyor_.clear();
    istenen_.clear();
    onceden_ = false;
    ormo::db::Connection& c = hooks().database();
    // Where no second connection reaches the work table the statement is written whole.
    const bool arkada = ormo::db::BackgroundWork::possible(c);
    StokEkstreYazici yazici;
    // The last argument limits the first part to kIlkSatirlar rows; 0 sets no limit and writes
    // everything now. The totals returned are shown at once only when bitti() says that nothing is
    // left.
    Toplam = yazici.basla(c,
                          {Stsirano, EBastar->date(), EBittar->date(), EDevir->isChecked(),
                           LCrsirano->text().toInt(), KutuSecili(EDepokod)},
                          arkada ? kIlkSatirlar : 0);
    ilkSatirlar_ = 0;
    toplamBekleniyor_ = false;
    // Stays true after the rest is written, because SiraHazir goes by it: sorting a long statement
    // needs an index then too.
    uzun_ = !yazici.bitti();
    if (!uzun_)
        toplamlariGoster();
    if (uzun_) {
        // Read before yazan_ starts, while the table holds the first part alone; afterwards the
        // highest number would keep moving.
        ilkSatirlar_ = sonSatir();
        // The tasks run after this function has returned, so they share ownership of the writer's
        // copy and of the totals instead of pointing at locals.
        auto kalan = std::make_shared<StokEkstreYazici>(yazici);
        auto toplam = std::make_shared<StokEkstreToplami>();
        yazan_.start(
            c,
            [kalan, toplam](ormo::db::Connection& b) {
                // One call writes one part, and false asks for another: 12,000 rows left go in as
                // 5,000, 5,000 and 2,000. Only after the last part are the totals read back from
                // the table.
                if (!kalan->devam(b, kParca))
                    return false;
                *toplam = StokEkstreYazici::yazilanlar(b);
                return true;
            },
            this,
            [this, toplam](const QString& Hata) { guarded([&] { yazildi(*toplam, Hata); }); });
        // A long statement's totals are summed off the window's thread before its rest is
        // written: the labels stay empty until they are known.
        for (QLabel* etiket : {Rgiren, Rcikan, Rmevcut})
            etiket->clear();
        toplamBekleniyor_ = true;
        auto donem = std::make_shared<StokEkstreToplami>();
        yazan_.ask([kalan, donem](ormo::db::Connection& b) { *donem = kalan->toplam(b); },
                   [this, donem] {
                       // If yazildi came first it has already set the final totals and cleared the
                       // flag; this late answer must not replace them.
                       if (!toplamBekleniyor_)
                           return;
                       toplamBekleniyor_ = false;
                       Toplam = *donem;
                       toplamlariGoster();
                   });
    }
    // The order and the query are set before refreshToLast, which reads the rows by them.
    setDefaultOrder(ekstreSirasi(Siralama));
    listele();
    refreshToLast();
    grid()->setFocus();
}

// Sets the query without refreshing, so the caller follows it with a refresh or a sort. An
// ilkSatirlar_ of 0 means the whole table, any other value the last Sirano to show.
void TFstokekstre::listele() {
    const QString tablo = hooks().database().work(QStringLiteral("DStokekstre"));
    if (ilkSatirlar_ == 0) {
        setQuery(QStringLiteral("SELECT * FROM ") + tablo, QStringLiteral("Sirano"));
        return;
    }
    // Copied so that the binder keeps the value this query was made for, even if ilkSatirlar_
    // changes before it runs. The limit keeps rows written meanwhile out of the list, whose count
    // would otherwise shift between two reads.
    const int son = ilkSatirlar_;
    setQuery(QStringLiteral("SELECT * FROM ") + tablo + QStringLiteral(" WHERE Sirano <= :Son"),
             QStringLiteral("Sirano"),
             [son](ormo::db::Query& q) { q.bind(QStringLiteral("Son"), son); });
}

// Takes a field name, unlike siraHazir, which takes an order text. An order is ready if the
// statement is short, if it needs no index, or if its index has been built.
bool TFstokekstre::SiraHazir(const QString& Alan) const {
    const QString dizin = StokEkstreSiraDizini(Alan);
    return !uzun_ || dizin.isEmpty() || dizinler_.contains(dizin);
}

// The grid's order gate. On false the sort is held back and the title is remembered by siraIste;
// on true the list may take the order at once.
bool TFstokekstre::siraHazir(const QString& Sira) {
    // A statement written at once is short: its rows are sorted as they are read.
    const QString alan = siraAlani_.value(Sira);
    if (!SiraHazir(alan)) {
        siraIste(alan);
        return false;
    }
    istenen_.clear(); // another title clicked meanwhile is the one chosen
    // While the rest is written: the rows written so far, in the new order, the rest after.
    yazilanlariListele();
    return true;
}

// Remembers only the last title clicked. If dizinci_ is building A when B and then C are clicked,
// C replaces B, and siraKuruldu goes on to C when A is done.
void TFstokekstre::siraIste(const QString& Alan) {
    istenen_ = Alan;
    // One index is built at a time: the title clicked last is built next.
    if (!kuruluyor_.contains(StokEkstreSiraDizini(Alan)) && !dizinci_.running())
        siraKur(Alan);
}

void TFstokekstre::siraKur(const QString& Alan) {
    const QString dizin = StokEkstreSiraDizini(Alan);
    const auto kur = [Alan](ormo::db::Connection& b) { StokEkstreSiraDiziniKur(b, Alan); };
    const auto kuruldu = [this, Alan, dizin] { guarded([&] { siraKuruldu(Alan, dizin); }); };
    // Marked before the work is handed over, so that a second click on the same title does not ask
    // for the same index twice.
    kuruluyor_.insert(dizin);
    // While the rest is written, by its writer: the rows still to come go into the index too.
    if (yazan_.running() && yazan_.ask(kur, kuruldu))
        return;
    // Reached when no writer is running or when ask returned false; the index then gets a
    // background task of its own.
    dizinci_.start(
        hooks().database(),
        [kur](ormo::db::Connection& b) {
            kur(b);
            return true;
        },
        this,
        [this, kuruldu, dizin](const QString& Hata) {
            if (Hata.isEmpty()) {
                kuruldu();
                return;
            }
            // Taken out of the set so that a later click can try this index again.
            kuruluyor_.remove(dizin);
            // Those not clicked are left to be built when they are; the title waiting hears why
            // its order did not come.
            onceden_ = false;
            if (istenen_.isEmpty())
                return;
            istenen_.clear();
            hooks().showError(Hata);
        });
}

// Runs after each index built, whichever of the two built it. A different title waiting goes
// first; if this one is waiting, the list is sorted by it; only then is an index built ahead.
void TFstokekstre::siraKuruldu(const QString& Alan, const QString& Dizin) {
    kuruluyor_.remove(Dizin);
    // Has to precede the sort below, since SiraHazir goes by this set to tell whether the order
    // can be used.
    dizinler_.insert(Dizin);
    if (!istenen_.isEmpty() && istenen_ != Alan) {
        siraIste(istenen_);
        return;
    }
    if (istenen_ == Alan) {
        istenen_.clear();
        yazilanlariListele();
        sortBy(Alan, true);
    }
    sonrakiSirayiKur();
}

// Builds the missing indexes ahead of any click, one per call: each one finished comes back here
// through siraKuruldu. It holds off while a title is waiting, an index is being built or rows are
// still to be written.
void TFstokekstre::sonrakiSirayiKur() {
    if (!onceden_ || !istenen_.isEmpty() || dizinci_.running() || !EkstreTamam())
        return;
    // In the order the titles stand, left to right.
    const QHeaderView* h = grid()->horizontalHeader();
    // v is the place on screen and logicalIndex gives the column standing there: if column 7 was
    // dragged to the front, v = 0 gives 7 and its index is looked at first. Hidden columns are
    // passed over.
    for (int v = 0; v < h->count(); ++v) {
        const int sutun = h->logicalIndex(v);
        if (h->isSectionHidden(sutun))
            continue;
        const QString alan = rows().column(sutun).field;
        if (!SiraHazir(alan) && !kuruluyor_.contains(StokEkstreSiraDizini(alan))) {
            siraKur(alan);
            return;
        }
    }
    // Reached only when no visible column lacks an index, which ends the building ahead until the
    // next long statement is written.
    onceden_ = false;
}

// Moves the edge of a partial list up to the rows written by now: if it stood at 300 and the
// writer has reached 10,300, the new order covers 10,300. A complete list has no edge to move.
void TFstokekstre::yazilanlariListele() {
    if (EkstreTamam() || !EkstreYaziliyor())
        return;
    // Read once the title's order is taken: the list's count is that of the rows taken in.
    ilkSatirlar_ = sonSatir();
    listele();
}

// Called when yazan_ ends, with an empty Hata if every row was written. After an error the rows
// that did get in are still listed, and the message is shown last.
void TFstokekstre::yazildi(const StokEkstreToplami& T, const QString& Hata) {
    // Every row written: their totals (those the first part showed where the writer stopped
    // on an error), and the whole list on the row the user stands on.
    if (Hata.isEmpty()) {
        Toplam = T;
        toplamlariGoster();
    } else if (toplamBekleniyor_) {
        // Stopped before the totals were summed: those of the rows listed.
        Toplam = StokEkstreYazici::yazilanlar(hooks().database());
        toplamlariGoster();
    }
    // Cleared on both paths, so that an answer to the earlier totals question is dropped if it
    // still arrives.
    toplamBekleniyor_ = false;
    // An index the writer was asked for and did not build (it ended on an error) is built now.
    if (!dizinci_.running())
        kuruluyor_.clear();
    onceden_ = Hata.isEmpty();
    if (!istenen_.isEmpty())
        siraIste(istenen_);
    // Must be taken before the list is widened. With 300 rows and the user on index 299 it is
    // true, and the full list opens on its new last row; on index 120 the list is only refreshed.
    const bool sonda = grid()->currentRow() == rows().rowCount() - 1;
    // 0 lifts the edge, so listele selects the whole table.
    ilkSatirlar_ = 0;
    listele();
    if (sonda)
        refreshToLast();
    else
        refresh();
    sonrakiSirayiKur();
    if (!Hata.isEmpty())
        hooks().showError(Hata);
}

// A spontaneous hide comes from the window system, as when the window is minimised, and leaves the
// work running. Any other hide stops it, and prepare builds an unfinished statement again at the
// next showing.
void TFstokekstre::hideEvent(QHideEvent* event) {
    // Closed: the rest is not written for nobody, nor an index built.
    if (!event->spontaneous()) {
        yazan_.stop();
        dizinci_.stop();
        kuruluyor_.clear();
        istenen_.clear();
        onceden_ = false;
    }
    ListWindow::hideEvent(event);
}

void TFstokekstre::toplamlariGoster() {
    Rgiren->setText(ormo::numeric::groupedNumber(Toplam.Giren, 2));
    Rcikan->setText(ormo::numeric::groupedNumber(Toplam.Cikan, 2));
    Rmevcut->setText(ormo::numeric::groupedNumber(Toplam.Net, 2));
}

// Needed before a report or an export reads the rows: until the writer is done, the list may hold
// only the first part and Toplam may still be waiting for its sum.
void TFstokekstre::tumunuYaz() {
    yazan_.finish();
}

// Widens only the dates; the warehouse and account choices stay in force.
void TFstokekstre::SbtumuClick() {
    EkstreTarihleri();
    EkstreHazirla();
}

void TFstokekstre::SbyilbasiClick() {
    EBastar->setDate(QDate(QDate::currentDate().year(), 1, 1));
    sonTarih();
    EkstreHazirla();
}

// Starts at the first day of the current month, not a month back: on 20 March the period begins on
// 1 March.
void TFstokekstre::SbSonAyClick() {
    const QDate bugun = QDate::currentDate();
    EBastar->setDate(QDate(bugun.year(), bugun.month(), 1));
    sonTarih();
    EkstreHazirla();
}

// All four fields are cleared together, since the label filters while the others only show the
// account; reports also print LCarikod and LUnvan.
void TFstokekstre::SbcarisilClick() {
    ECarikod->clear();
    LCrsirano->setText(QStringLiteral("0"));
    LCarikod->clear();
    LUnvan->clear();
    EkstreHazirla();
}

// Takes over the account picked but does not build the statement; the filter button does that. If
// nothing is picked, the earlier account stays.
void TFstokekstre::cariSec() {
    CariSecimIstegi istek;
    istek.SiralamaTuru = 1;
    istek.Aranan = ECarikod->text();
    istek.SadeceSecim = true;
    const CariSecimSonucu s = CariHesapSec(this, istek);
    if (!s.Secildi)
        return;
    LCrsirano->setText(QString::number(s.Crsirano));
    ECarikod->setText(s.Carikod);
    LCarikod->setText(s.Carikod);
    LUnvan->setText(s.Unvan);
}

void TFstokekstre::BuCariyeGoreFilitrele() {
    if (isEmpty())
        return;
    const int cari = currentValue(QStringLiteral("Crsirano")).toInt();
    // A row without an account would put 0 in the filter, which means no account chosen and would
    // clear the filter instead of narrowing it.
    if (cari == 0)
        return;
    LCrsirano->setText(QString::number(cari));
    ECarikod->setText(currentValue(QStringLiteral("Carikod")).toString());
    LCarikod->setText(ECarikod->text());
    LUnvan->setText(currentValue(QStringLiteral("Unvan")).toString());
    EkstreHazirla();
}

bool TFstokekstre::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ECarikod && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F10) {
        // Returning true ends the key here, so F10 does not go on to the field or to a menu.
        cariSec();
        return true;
    }
    return ListWindow::eventFilter(watched, event);
}

void TFstokekstre::BinceleClick() {
    if (isEmpty())
        return;
    const int tur = currentValue(QStringLiteral("Sttur")).toInt();
    const int fatura = currentValue(QStringLiteral("Karsievr")).toInt();
    // Types 13 and 15 open only with AlisIzni, 14 and 16 without asking for it; a row of any other
    // type opens nothing.
    if (tur == 13 || tur == 15) {
        if (AlisIzni)
            CariPenceresiAc(QStringLiteral("TFFatincele"), this, fatura);
        else
            HataMesaj(QStringLiteral("Bu faturayı görmeye yetkili değilsiniz !.."), 0);
    } else if (tur == 14 || tur == 16) {
        CariPenceresiAc(QStringLiteral("TFFatincele"), this, fatura);
    }
    grid()->setFocus();
}

void TFstokekstre::BRenkbedenClick() {
    TFStokeksrb F(this);
    F.Stsirano = Stsirano;
    F.LStisim->setText(Kart.LStokkod->text() + QStringLiteral(" - ") + Kart.LStokadi->text());
    F.showModal();
    grid()->setFocus();
}

bool TFstokekstre::EkstreRaporuHazirla(ormo::report::Report& Rapor, const QString& Aciklama) {
    // Comes first because the report takes both its rows and Sonmevcut, from Toplam.Net, further
    // down.
    tumunuYaz();
    if (!RaporYukle(Rapor, Aciklama))
        return false;
    RaporDegiskenAta();
    // SatirToplam and Bakiye start at 0 and are then kept up by the row hook below; the others in
    // this map are not changed by it.
    const QVariantMap degiskenler = {
        {QStringLiteral("Stokkod"), Kart.LStokkod->text()},
        {QStringLiteral("Stokadi"), Kart.LStokadi->text()},
        {QStringLiteral("Carikod"), LCarikod->text()},
        {QStringLiteral("Unvan"), LUnvan->text()},
        {QStringLiteral("Miktar"), 0.0},
        {QStringLiteral("SatirToplam"), 0.0},
        {QStringLiteral("SatirSayisi"), 0},
        {QStringLiteral("Sonmevcut"), Toplam.Net},
        {QStringLiteral("Bakiye"), 0.0},
        {QStringLiteral("Bastar"), EBastar->date()},
        {QStringLiteral("Bittar"), EBittar->date()},
    };
    for (auto it = degiskenler.begin(); it != degiskenler.end(); ++it)
        Rapor.setVariable(it.key(), it.value());
    Rapor.setDataSet(
        QStringLiteral("frDbRapor"),
        ormo::report::DataSet::fromList(rowsIn(currentOrder()),
                                        {QStringLiteral("Sttarih"), QStringLiteral("Lottar")}));
    // The balance after each printed row, in the grid's order.
    Rapor.setRowHook(
        QStringLiteral("frDbRapor"), [](const ormo::report::DataSet& d, int satir, QVariantMap& v) {
            // Adds in and subtracts out on top of the row before: in 10, out 4, in 2 gives 10, 6,
            // 8. Row 0 starts again from 0, so a second pass over the rows does not carry on from
            // the first one's end.
            const double t = (satir == 0 ? 0 : v.value(QStringLiteral("SatirToplam")).toDouble()) +
                             d.value(satir, QStringLiteral("Giren")).toDouble() -
                             d.value(satir, QStringLiteral("Cikan")).toDouble();
            v.insert(QStringLiteral("SatirToplam"), t);
            v.insert(QStringLiteral("Bakiye"), t);
        });
    return true;
}

// Showing and designing share this path and differ only in the flag given to RaporuAc, so the
// design opens with the same rows and variables as the report.
void TFstokekstre::BRaporClick(bool Tasarla) {
    TFkulrapors K(this);
    K.RaporTipi = 97;
    K.SecGoster = true;
    if (K.exec() != 2)
        return;
    ormo::report::Report rapor;
    if (EkstreRaporuHazirla(rapor, K.SecilenRapor))
        RaporuAc(rapor, Tasarla, this);
    grid()->setFocus();
}

void TFstokekstre::BAktarClick() {
    TFdosyaaktar d(this);
    d.AktarimModu = 1;
    d.EDosyaadi->setText(QStringLiteral("RStekstre"));
    if (d.exec() != 1)
        return;
    // Done after the dialog, so that cancelling it does not wait for the rest of the statement.
    tumunuYaz();
    TabloDisaAktar(
        ormo::report::DataSet::fromList(rowsIn(currentOrder()),
                                        {QStringLiteral("Sttarih"), QStringLiteral("Lottar")}),
        d.HedefYol(), d.EDosyatipi->currentRow(), 1, QStringLiteral("Ekstre"));
}

// Crsirano 0 opens the statement without an account, in mode 1; any other number gives mode 2,
// which makes prepare look the account up. All of it is set before showModal, which leads to
// prepare.
void StokEkstresiAc(QWidget* parent, int Stsirano, int Crsirano, bool AlisIzni) {
    TFstokekstre F(parent);
    F.Stsirano = Stsirano;
    F.AlisIzni = AlisIzni;
    F.CariModu = Crsirano != 0 ? 2 : 1;
    F.LCrsirano->setText(QString::number(Crsirano));
    F.showModal();
}
