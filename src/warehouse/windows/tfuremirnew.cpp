/*
 * Builds a three-page dialog for one work order and carries its values between the fields and
 * Kayit. The caller fills Kayit and sets Kaydet before showing it; prepareFields then loads the
 * fields and the work table. The two grids never hold the lines themselves: an edited row is
 * written to the work table and satirlariAc reads the table back, so pending cells have to be
 * posted before anything else uses the lines. write follows a fixed order: post, rescale,
 * generate, total, check, fill Kayit, and only then call Kaydet.
 */
#include "warehouse/windows/tfuremirnew.h"

#include "platform/db/connection.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_model.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/key_binding.h"
#include "platform/ui/read_only_cells.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/shell_hooks.h"
#include "warehouse/uretim_satirlari.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QConcatenateTablesProxyModel>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;
using ormo::ui::named;

namespace {

// Satirno is not a displayed column. It is the key of a work-table line, handed to load and read
// back by the row writer, so the lines query has to keep returning it.
const QString kUeSatirno = QStringLiteral("Satirno");
const QString kUeFiyat = QStringLiteral("Fiyat");
const QString kUeMiktar = QStringLiteral("Miktar");
constexpr int kUeYardim = 10001;

// Text for the mode label. The order list hands a copy over as mode 1, so a copy opened from there
// reads "Yeni Kayıt".
QString ueModAdi(int Mod) {
    switch (Mod) {
    case 2:
        return QStringLiteral("Düzeltme");
    case 3:
        return QStringLiteral("Kopyalama");
    case 4:
        return QStringLiteral("İnceleme");
    default:
        return QStringLiteral("Yeni Kayıt");
    }
}

} // namespace

TFUremirnew::TFUremirnew(QWidget* parent)
    : EntryDialog(ormo::ui::shellHooks(), parent), receteler_(new ormo::ui::GridModel(this)) {
    setObjectName(QStringLiteral("FUremirnew"));
    setWindowTitle(QStringLiteral("Üretim Emri Girişi"));
    Sayfalar = addPages();

    ormo::ui::Form f = ormo::ui::Form::page(Sayfalar, QStringLiteral("SBilgiler"),
                                            QStringLiteral("Üretim Bilgileri"));
    QWidget* b = f.widget();
    EFisno = ormo::ui::textField(b, QStringLiteral("EFisno"), 10);
    f.row(QStringLiteral(" Fiş No "), {EFisno});
    ERecete = ormo::ui::comboField(b, QStringLiteral("ERecete"));
    ERecaciklama = ormo::ui::comboField(b, QStringLiteral("ERecaciklama"));
    ERecaciklama->setMinimumWidth(260);
    // A company's recipes run to a hundred thousand: the boxes show the rows they show.
    receteler_->setColumns({{QStringLiteral("Kod"), QStringLiteral("Kod")},
                            {QStringLiteral("Aciklama"), QStringLiteral("Aciklama")}});
    // One blank row with two columns, so that both boxes get an empty entry. It has to be added
    // before the recipes: that puts it at index 0 and moves every recipe down by one, the recipe
    // in model row 4 standing at box index 5. seciliRecete and receteSec count on this shift.
    auto* bos = new QStandardItemModel(1, 2, this);
    auto* kutuListesi = new QConcatenateTablesProxyModel(this);
    kutuListesi->addSourceModel(bos);
    kutuListesi->addSourceModel(receteler_);
    kutuListesi_ = kutuListesi;
    // Both boxes list the same model and differ only in the column shown, so one index means the
    // same recipe in either of them.
    anahtarKutusuListeden(ERecete, kutuListesi_, 0);
    anahtarKutusuListeden(ERecaciklama, kutuListesi_, 1);
    f.row(QStringLiteral("Reçete"), {ERecete, ERecaciklama});
    EMiktar = ormo::ui::numberField(b, QStringLiteral("EMiktar"), 0);
    f.row(QStringLiteral("Miktar"), {EMiktar});
    ETarih = ormo::ui::dateField(b, QStringLiteral("ETarih"));
    ESaat = ormo::ui::textField(b, QStringLiteral("ESaat"), 5);
    ESaat->setInputMask(QStringLiteral("99:99"));
    f.row(QStringLiteral("Tarih"), {ETarih, new QLabel(QStringLiteral("Saat"), b), ESaat});
    EBastar = ormo::ui::dateField(b, QStringLiteral("EBastar"));
    f.row(QStringLiteral("Başlangıç Tarihi"), {EBastar});
    EBittar = ormo::ui::dateField(b, QStringLiteral("EBittar"));
    f.row(QStringLiteral("Bitiş Tarihi"), {EBittar});
    ETestar = ormo::ui::dateField(b, QStringLiteral("ETestar"));
    f.row(QStringLiteral("Teslim Tarihi"), {ETestar});

    auto* durum = named(new QGroupBox(QStringLiteral(" Durum "), b), QStringLiteral("GDurum"));
    auto* dy = new QHBoxLayout(durum);
    EDurum = new QButtonGroup(this);
    EDurum->setObjectName(QStringLiteral("EDurum"));
    const QString durumlar[] = {QStringLiteral("Başlamadı"), QStringLiteral("Üretiliyor"),
                                QStringLiteral("Bitti")};
    // The button ids are the stored Durum values: 0 not started, 1 in production, 2 finished.
    // write saves the checked id as it is and UretimEmriKontrol tests for 2, so the order of the
    // names must not change.
    for (int i = 0; i < 3; ++i) {
        auto* r = named(new QRadioButton(durumlar[i], durum), QStringLiteral("EDurum%1").arg(i));
        EDurum->addButton(r, i);
        dy->addWidget(r);
    }
    f.row(durum);

    // Each warehouse may be emptied by its small button.
    const auto depo = [&](QComboBox*& Kutu, QToolButton*& Sil, const char* Ad, const char* SilAd,
                          const QString& Baslik) {
        Kutu = ormo::ui::comboField(b, QLatin1String(Ad));
        Kutu->setMinimumWidth(220);
        Sil = ormo::ui::toolButton(b, QLatin1String(SilAd), QStringLiteral("X"));
        // The handler keeps its own copy of the box pointer, because it runs long after this call
        // has returned. Key 0 stands for no warehouse, which is also what UretimEmriKontrol tests
        // for.
        QComboBox* k = Kutu;
        connect(Sil, &QToolButton::clicked, this, [k] { anahtarKutusuSec(k, 0); });
        f.row(Baslik, {Kutu, Sil});
    };
    depo(EUrgirdepo, BGirdepoSil, "EUrgirdepo", "BGirdepoSil",
         QStringLiteral(" Mal Giriş Deposu "));
    depo(EUrcikdepo, BCikdepoSil, "EUrcikdepo", "BCikdepoSil",
         QStringLiteral(" Üretim Çıkış Deposu "));
    EOzelkod = ormo::ui::textField(b, QStringLiteral("EOzelkod"), 5);
    f.row(QStringLiteral("Özel Kod"), {EOzelkod});
    EAciklama = ormo::ui::textField(b, QStringLiteral("EAciklama"), 40);
    f.row(QStringLiteral("Not"), {EAciklama});

    auto* girdiler = named(new QWidget, QStringLiteral("SGirdiler"));
    Sayfalar->addTab(girdiler, QStringLiteral("Girdiler"));
    Dbgirisler = satirGridi(girdiler, QStringLiteral("Dbgirisler"), 1);
    auto* ciktilar = named(new QWidget, QStringLiteral("SCiktilar"));
    Sayfalar->addTab(ciktilar, QStringLiteral("Çıktılar"));
    Dbcikislar = satirGridi(ciktilar, QStringLiteral("Dbcikislar"), 2);
    // Each page shows the lines as the work table has them now.
    connect(Sayfalar, &QTabWidget::currentChanged, this, [this] {
        // A cell edit still open in either grid is written first, since the reload that follows
        // replaces the rows it belongs to. Both grids must exist before this handler is connected.
        for (ormo::ui::GridView* g : {Dbgirisler, Dbcikislar})
            g->postPending();
        satirlariAc();
    });

    // The two recipe boxes show one recipe.
    connect(ERecete, &QComboBox::activated, this,
            [this](int Satir) { ERecaciklama->setCurrentIndex(Satir); });
    // activated is emitted for a user's choice but not by setCurrentIndex, so these two handlers
    // do not set each other off.
    connect(ERecaciklama, &QComboBox::activated, this,
            [this](int Satir) { ERecete->setCurrentIndex(Satir); });

    BYarat = addButton(
        QStringLiteral("BYarat"), QStringLiteral("Girdi ve Çıktıları Yarat-F4"),
        [this] { GirdiCiktiButonu(); }, QKeySequence(Qt::Key_F4));
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    LKayittip = named(new QLabel(this), QStringLiteral("LKayittip"));
    buttonRow()->insertWidget(0, LKayittip);
    buttonRow()->insertStretch(1);
    setFirstField(EFisno);
    setArrowKeysMoveFocus(true);
    keepPlacement(QStringLiteral("Uremnewgir"));
    resize(700, 560);
}

// Builds the grid of one page. Tip only picks two column titles here; which lines the grid shows
// is settled later, when satirlariAc asks Tip(g).
ormo::ui::GridView* TFUremirnew::satirGridi(QWidget* Sayfa, const QString& Ad, int Tip) {
    auto* d = new QVBoxLayout(Sayfa);
    auto* g = named(new ormo::ui::GridView(Sayfa), Ad);
    g->setLook(hooks().gridLook());
    g->setSelectionBehavior(QAbstractItemView::SelectItems);
    ormo::ui::GridModel& m = g->gridModel();
    m.setColumns({
        {QStringLiteral("Sirano"), QStringLiteral("Sıra No"), ColumnKind::Integer, 60},
        {QStringLiteral("Kod"), QStringLiteral("Kod"), ColumnKind::Text, 90},
        {QStringLiteral("Stokadi"), QStringLiteral("Stok Adı"), ColumnKind::Text, 180},
        {kUeFiyat, QStringLiteral("Fiyat"), ColumnKind::Float, 80},
        {QStringLiteral("Birimmiktar"),
         Tip == 2 ? QStringLiteral("Birim Miktar") : QStringLiteral("Birimmiktar"),
         ColumnKind::Float, 80},
        {QStringLiteral("Asilmiktar"), QStringLiteral("Asıl Miktar"), ColumnKind::Float, 80},
        {kUeMiktar, Tip == 1 ? QStringLiteral("Kullanılan") : QStringLiteral("Miktar"),
         ColumnKind::Float, 80},
    });
    auto* salt = new ormo::ui::ReadOnlyCells(g);
    // Fiyat and Miktar are left out, so they keep the grid's default delegate and stay editable.
    // The closeEditor handler below is connected to that same default delegate; giving either
    // column a delegate of its own would cut it off from the move to the next row.
    for (const char* alan : {"Sirano", "Kod", "Stokadi", "Birimmiktar", "Asilmiktar"})
        g->setItemDelegateForColumn(m.columnOf(QString::fromLatin1(alan)), salt);
    // A row is written as a whole: both editable values go out together under the line's Satirno,
    // even if just one of them was changed.
    g->setRowWriter([this, g](int satir) {
        const ormo::ui::GridModel& s = g->gridModel();
        UretimSatiriYaz(hooks().database(), s.value(satir, kUeSatirno).toInt(),
                        s.value(satir, kUeFiyat).toDouble(), s.value(satir, kUeMiktar).toDouble());
    });
    g->setErrorHandler([this](const QString& metin) { hooks().showError(metin); });
    g->installEventFilter(this);
    // Enter in an editor posts the row and goes on to the next one.
    connect(g->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [g](QWidget*, QAbstractItemDelegate::EndEditHint ipucu) {
                // Qt's delegate closes an editor with SubmitModelCache on Enter. Tab, Escape and a
                // loss of focus give other hints and must not move the current row.
                if (ipucu != QAbstractItemDelegate::SubmitModelCache)
                    return;
                const QModelIndex i = g->currentIndex();
                // The column is kept and the last row stays where it is: with three rows, Enter in
                // row 1 goes to row 2, and Enter in row 2 moves nowhere.
                if (i.isValid() && i.row() + 1 < g->gridModel().rowCount())
                    g->setCurrentIndex(g->gridModel().index(i.row() + 1, i.column()));
            });
    d->addWidget(g, 1);
    return g;
}

// Index 0 is the blank entry and -1 means nothing is selected; both give 0. Otherwise the blank
// entry is counted off, so box index 5 reads the key from model row 4.
int TFUremirnew::seciliRecete() const {
    const int r = ERecete->currentIndex();
    return r < 1 ? 0 : receteler_->value(r - 1, QStringLiteral("Sirano")).toInt();
}

void TFUremirnew::receteSec(int Recete) {
    // The empty entry where the recipe is none or no longer there.
    const int bulunan = Recete == 0 ? -1 : receteler_->findRow(QStringLiteral("Sirano"), Recete);
    // A recipe found in model row 4 selects index 5, while -1 becomes 0, the blank entry. Both
    // boxes are set here because the handlers that pair them do not run on a change made by code.
    ERecete->setCurrentIndex(bulunan + 1);
    ERecaciklama->setCurrentIndex(bulunan + 1);
}

// Any grid other than Dbgirisler counts as outputs, so this may be asked only once Dbgirisler has
// been assigned.
int TFUremirnew::Tip(const ormo::ui::GridView* Grid) const {
    return Grid == Dbgirisler ? 1 : 2;
}

// Shows the work table as it stands now. It has to follow whatever changes the lines outside the
// grids: loading, generating or rescaling.
void TFUremirnew::satirlariAc() {
    ormo::db::Connection& c = hooks().database();
    for (ormo::ui::GridView* g : {Dbgirisler, Dbcikislar}) {
        ormo::db::Query q(c, UretimSatirlariSorgusu(c, Tip(g)));
        q.open();
        // The place is kept by row number, not by line key. A grid with no current row would give
        // a negative number, so it starts from 0.
        const int satir = std::max(0, g->currentRow());
        g->load(q, kUeSatirno, QVariant(), satir);
    }
}

void TFUremirnew::prepareFields() {
    // A mode outside 1 to 4 is pulled to the nearest end: 0 opens as a new entry, 9 as an
    // inspection. The modes are cast straight to EntryMode, so both numberings must agree.
    const int mod = std::clamp(Kayit.Kayitmodu, 1, 4);
    setMode(static_cast<ormo::ui::EntryMode>(mod));
    ormo::db::Connection& c = hooks().database();
    Depokon = c.scalar(QStringLiteral("SELECT Depokon FROM Params")).toInt() == 1;
    // The recipes have to be open before receteSec looks for the order's recipe further down.
    // Sirano closes the sort, so recipes with equal descriptions keep one settled order.
    receteler_->open(std::make_unique<ormo::db::ListQuery>(
        c, QStringLiteral("SELECT Sirano, Kod, Aciklama FROM Uretbas"),
        QStringLiteral("Aciklama, Sirano"), QStringLiteral("Sirano")));
    ormo::db::Query q(c);
    q.setSql(QStringLiteral("SELECT Sirano, Depoadi FROM Depolar ORDER BY Depokod"));
    for (QComboBox* k : {EUrgirdepo, EUrcikdepo})
        anahtarKutusuTablodan(k, q, QStringLiteral("Depolar"), QStringLiteral("Sirano"),
                              QStringLiteral("Depoadi"));
    EFisno->setText(Kayit.Fisno);
    receteSec(Kayit.Recete);
    EMiktar->setValue(Kayit.Miktar);
    ETarih->setDate(Kayit.Tarih.date());
    ESaat->setText(Kayit.Saat);
    EBastar->setDate(Kayit.Bastar.date());
    EBittar->setDate(Kayit.Bittar.date());
    ETestar->setDate(Kayit.Testar.date());
    // A stored state outside the three buttons shows as the nearest one, for example 5 as "Bitti",
    // so a button is checked in every case.
    if (QAbstractButton* r = EDurum->button(std::clamp(Kayit.Durum, 0, 2)))
        r->setChecked(true);
    anahtarKutusuSec(EUrgirdepo, Kayit.Girdepo);
    anahtarKutusuSec(EUrcikdepo, Kayit.Cikdepo);
    EOzelkod->setText(Kayit.Ozelkod);
    EAciklama->setText(Kayit.Aciklama);
    // Puts this order's lines into the work table. It must come before satirlariAc, which would
    // otherwise show what the table held earlier.
    UretimSatirlariYukle(c, Kayit, mod);
    for (ormo::ui::GridView* g : {Dbgirisler, Dbcikislar})
        g->gridModel().setEditable(mod != 4);
    satirlariAc();
    Sayfalar->setCurrentIndex(0);
    LKayittip->setText(ueModAdi(mod));
    BYarat->setVisible(mod != 4);
}

// Generates the lines from the recipe only while there are none; existing lines, with their edited
// costs and quantities, are left alone. It reports no result, so write, which also calls it,
// depends on UretimEmriKontrol to refuse an order without recipe or quantity.
void TFUremirnew::GirdiCiktiButonu() {
    const int recete = seciliRecete();
    if (recete == 0) {
        hooks().warn(QStringLiteral("Bir reçete seçmelisiniz !.."), kUeYardim);
        return;
    }
    ormo::db::Connection& c = hooks().database();
    // Asked before the quantity, so an order that already has lines brings no message here.
    if (UretimSatiriVar(c))
        return;
    if (EMiktar->value() == 0) {
        hooks().warn(QStringLiteral("Üretilecek Miktarı Girmelisiniz !.."), kUeYardim);
        return;
    }
    GirdiCiktiYarat(c, recete, EMiktar->value());
    satirlariAc();
}

bool TFUremirnew::UretimEmriKontrol() {
    // Always returns false, so a check can warn and leave in one statement. The first page is
    // brought forward before the focus is set, because the fields checked here all stand on it and
    // a field on a hidden page cannot take the focus.
    const auto red = [this](const QString& Mesaj, QWidget* Alan) {
        hooks().warn(Mesaj, kUeYardim);
        Sayfalar->setCurrentIndex(0);
        Alan->setFocus();
        return false;
    };
    if (seciliRecete() == 0)
        return red(QStringLiteral("Bir Reçete Seçmelisiniz !.."), ERecete);
    if (EMiktar->value() == 0)
        return red(QStringLiteral("Üretilecek Miktarı Girmelisiniz !.."), EMiktar);
    // Warehouses are demanded only of a finished order, and only where Depokon is set; an order in
    // state 0 or 1 passes with both boxes empty.
    if (EDurum->checkedId() == 2 && Depokon) {
        if (anahtarKutusuSecili(EUrgirdepo) == 0)
            return red(QStringLiteral("Giriş Deposunu Girmelisiniz !.."), EUrgirdepo);
        if (anahtarKutusuSecili(EUrcikdepo) == 0)
            return red(QStringLiteral("Çıkış Deposunu Girmelisiniz !.."), EUrcikdepo);
    }
    // The order's date, the date of its movements, lies in the user's allowed range.
    if (!TarihAraligiKontrol(true, ETarih->date())) {
        Sayfalar->setCurrentIndex(0);
        ETarih->setFocus();
        return false;
    }
    return true;
}

bool TFUremirnew::write() {
    // A cell still being edited must reach the work table first, or the rescaling, the totals and
    // the save would work with its old value.
    for (ormo::ui::GridView* g : {Dbgirisler, Dbcikislar})
        g->postPending();
    ormo::db::Connection& c = hooks().database();
    const int mod = Kayit.Kayitmodu;
    // Kayit still holds the quantity the order was opened with: opened at 10 and now 15, the lines
    // are rescaled. After a refused Kaydet it already holds the new figure, so another try does
    // not rescale again. A new order skips this step.
    if (mod != 1 && EMiktar->value() != Kayit.Miktar) {
        UretimMiktariUygula(c, EMiktar->value());
        hooks().warn(QStringLiteral("Değişen Üretim Miktarı Stoğa Otomatik Olarak Yansıtıldı !.."),
                     kUeYardim);
    }
    GirdiCiktiButonu();
    // Comes after rescaling and generating, since both change the lines that are added up.
    UretimToplamlari(c, Kayit.Topgirmik, Kayit.Topcikmik);
    // The rescaling or generating above may already have changed the work table, so the grids are
    // reread before the dialog is handed back to the user.
    if (!UretimEmriKontrol()) {
        satirlariAc();
        return false;
    }
    Kayit.Fisno = EFisno->text().left(10);
    Kayit.Recete = seciliRecete();
    Kayit.Tarih = QDateTime(ETarih->date(), QTime(0, 0));
    Kayit.Saat = ESaat->text().left(5);
    Kayit.Miktar = EMiktar->value();
    Kayit.Bastar = QDateTime(EBastar->date(), QTime(0, 0));
    // An empty finish or delivery date is stored as a null QDateTime; a given one gets midnight as
    // its time.
    Kayit.Bittar = EBittar->isEmpty() ? QDateTime() : QDateTime(EBittar->date(), QTime(0, 0));
    Kayit.Testar = ETestar->isEmpty() ? QDateTime() : QDateTime(ETestar->date(), QTime(0, 0));
    Kayit.Ozelkod = EOzelkod->text().left(10);
    Kayit.Aciklama = EAciklama->text().left(40);
    // checkedId is -1 when no button is checked, which would be no valid state; it is stored as 0.
    Kayit.Durum = std::max(0, EDurum->checkedId());
    Kayit.Girdepo = anahtarKutusuSecili(EUrgirdepo);
    Kayit.Cikdepo = anahtarKutusuSecili(EUrcikdepo);
    const QString simdi = QTime::currentTime().toString(QStringLiteral("hh:mm"));
    // A new order is stamped with who opened it and when, and its change stamp is emptied, so a
    // copy does not carry over the stamps of its source. An edit sets just the change stamp and
    // keeps the opening one.
    if (mod == 1) {
        Kayit.Acan = Kullanici.left(8);
        Kayit.Actarih = QDate::currentDate();
        Kayit.Acsaat = simdi;
        Kayit.Degistiren.clear();
        Kayit.Degtarih = QDate();
        Kayit.Degsaat.clear();
    } else {
        Kayit.Degistiren = Kullanici.left(8);
        Kayit.Degtarih = QDate::currentDate();
        Kayit.Degsaat = simdi;
    }
    // Without a callback the entry counts as accepted, with the result left in Kayit. A refusal
    // keeps the dialog open with the lines read afresh.
    if (Kaydet && !Kaydet(*this)) {
        satirlariAc();
        return false;
    }
    return true;
}

// Handles Enter when no cell editor is open and the key reaches the grid itself; Enter inside an
// editor comes through closeEditor instead. Both ways go down one row in the same column.
bool TFUremirnew::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == Dbgirisler || watched == Dbcikislar) && event->type() == QEvent::KeyPress) {
        const auto* tus = static_cast<QKeyEvent*>(event);
        auto* g = static_cast<ormo::ui::GridView*>(watched);
        if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) {
            g->postPending();
            const QModelIndex i = g->currentIndex();
            if (i.isValid() && i.row() + 1 < g->gridModel().rowCount())
                g->setCurrentIndex(g->gridModel().index(i.row() + 1, i.column()));
            // The key is swallowed on the last row as well, so Enter in a grid does not go on to
            // the dialog's own key handling.
            return true;
        }
    }
    return EntryDialog::eventFilter(watched, event);
}
