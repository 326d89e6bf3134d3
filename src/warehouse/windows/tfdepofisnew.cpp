/*
 * Lets the user enter, change or inspect one stock transfer between two warehouses, with its
 * header in plain fields and its lines in an editable grid. The lines live in database work
 * tables: a cell edit is written to its row, recalculated through giris(), summed up again and
 * then read back into the grid. prepareFields needs Baslik and Mod set beforehand, and write
 * completes Baslik once its checks pass. Hazir is the shared gate that keeps cell and selection
 * signals from starting follow-up work while the code itself is moving cells or reloading lines.
 */
#include "warehouse/windows/tfdepofisnew.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/mainform/tfhesapmakinasi.h"
#include "shell/mainform/window_registry.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/calculator_value.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/shell_hooks.h"
#include "shell/ui/stok_secici.h"
#include "stock/belge_satir_girisi.h"
#include "stock/belge_satir_tablosu.h"
#include "stock/windows/belge_satir_grid.h"
#include "stock/windows/tfrenkbedenmiktar.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;
using ormo::ui::named;

namespace {

constexpr int kYardim = 10001;

// The grid and satirYaz both work from this one list, so a column added here is both shown and
// handed to the row writer. It is built on the first call and lives until the program ends, so the
// returned reference stays valid.
const std::vector<BelgeSatirSutunu>& sutunlar() {
    static const std::vector<BelgeSatirSutunu> s = {
        {"Stokkod", "Stok Kod", ColumnKind::Text, 110, 20, kBicimsiz, false},
        {"Stokadi", "Stok Adı", ColumnKind::Text, 230, 40, kBicimsiz, false},
        {"Aciklama", "Açıklama", ColumnKind::Text, 160, 50, kBicimsiz, false},
        {"Miktar", "Miktar", ColumnKind::Float, 80, 0, kMiktarBicimi, false},
        {"Birim", "Birim", ColumnKind::Text, 60, 10, kBicimsiz, false},
        {"Fiyat", "Fiyat", ColumnKind::Float, 90, 0, kMiktarBicimi, false},
        {"Tutar", "Tutar", ColumnKind::Float, 100, 0, kTutarBicimi, true},
    };
    return s;
}

QLabel* etiket(QWidget* p, const QString& metin) {
    return new QLabel(metin, p);
}

// Columns in which Space multiplies by a thousand. Tutar is left out although it is numeric, so
// binleIle does nothing there.
bool sayiSutunu(const QString& Alan) {
    return Alan == QLatin1String("Miktar") || Alan == QLatin1String("Fiyat");
}

} // namespace

TFdepofisnew::TFdepofisnew(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("Fdepofisnew"));
    setWindowTitle(QStringLiteral("Depo Fişi Girişi"));
    // kur has to come first: gridKur places the grid in the group box that kur creates.
    kur();
    gridKur();
    setArrowKeysMoveFocus(true);
    resize(900, 560);
    keepPlacement(QStringLiteral("Depofisnew"));
}

TFdepofisnew::~TFdepofisnew() = default;

void TFdepofisnew::kur() {
    QWidget* p = body();
    auto* sayfa = new QVBoxLayout(p);
    sayfa->setContentsMargins(4, 4, 4, 4);
    auto* baslik = new QGridLayout;
    sayfa->addLayout(baslik);
    EFisno = ormo::ui::textField(p, QStringLiteral("EFisno"), 10);
    BNumara = ormo::ui::toolButton(p, QStringLiteral("BNumara"), QStringLiteral("F8"));
    baslik->addWidget(etiket(p, QStringLiteral("Fiş No")), 0, 0);
    baslik->addWidget(ormo::ui::sideBySide({EFisno, BNumara}), 0, 1);
    ETarih = ormo::ui::dateField(p, QStringLiteral("ETarih"));
    ESaat = ormo::ui::textField(p, QStringLiteral("ESaat"));
    // In a Qt mask 9 demands a digit and 0 merely permits one, so the first hour digit is the
    // required one. A full entry such as 14:30 has the five characters that write keeps.
    ESaat->setInputMask(QStringLiteral("90:00;_"));
    baslik->addWidget(etiket(p, QStringLiteral("Tarih")), 0, 2);
    baslik->addWidget(ETarih, 0, 3);
    baslik->addWidget(etiket(p, QStringLiteral("Saat")), 0, 4);
    baslik->addWidget(ESaat, 0, 5);
    EDepo1 = ormo::ui::comboField(p, QStringLiteral("EDepo1"));
    EDepo2 = ormo::ui::comboField(p, QStringLiteral("EDepo2"));
    BDepoTanimla =
        ormo::ui::button(p, QStringLiteral("BDepoTanimla"), QStringLiteral("Depo Tanımla"));
    baslik->addWidget(etiket(p, QStringLiteral("Alınan Depo")), 1, 0);
    baslik->addWidget(EDepo1, 1, 1);
    baslik->addWidget(etiket(p, QStringLiteral("Verilen Depo")), 1, 2);
    baslik->addWidget(EDepo2, 1, 3);
    baslik->addWidget(BDepoTanimla, 1, 5);
    EAciklama = ormo::ui::textField(p, QStringLiteral("EAciklama"), 40);
    baslik->addWidget(etiket(p, QStringLiteral("Açıklama")), 2, 0);
    baslik->addWidget(EAciklama, 2, 1, 1, 3);
    LDurum = named(new QLabel(p), QStringLiteral("LDurum"));
    baslik->addWidget(LDurum, 2, 5);

    auto* kutu = named(new QGroupBox(p), QStringLiteral("GrSatirlar"));
    sayfa->addWidget(kutu, 1);
    gridKutusu_ = kutu;

    auto* alt = new QHBoxLayout;
    sayfa->addLayout(alt);
    alt->addStretch(1);
    alt->addWidget(etiket(p, QStringLiteral("Tutar")));
    LTutar = named(new QLabel(QStringLiteral("0,00"), p), QStringLiteral("LTutar"));
    LTutar->setMinimumWidth(120);
    LTutar->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    alt->addWidget(LTutar);

    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BSatirSil =
        addButton(QStringLiteral("BSatirSil"), QStringLiteral("Satır Sil"), [this] { SatirSil(); });
    addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));

    connect(BNumara, &QToolButton::clicked, this, [this] { NumaraVer(); });
    connect(BDepoTanimla, &QPushButton::clicked, this, [this] {
        // The selections are read by key before the lists are rebuilt, because depolariDoldur
        // clears both boxes. A warehouse that no longer exists gives -1 from findData, which max
        // turns into 0, the blank entry. Setting the index from code does not emit activated, so
        // the lines are not reworked here.
        KayitliPencereyiAc(QStringLiteral("TFDepolar"), this);
        const int d1 = EDepo1->currentData().toInt(), d2 = EDepo2->currentData().toInt();
        depolariDoldur();
        EDepo1->setCurrentIndex(std::max(0, EDepo1->findData(d1)));
        EDepo2->setCurrentIndex(std::max(0, EDepo2->findData(d2)));
    });
    // activated fires for a choice by the user and not for setCurrentIndex, so loading a transfer
    // does not come through here. By the time it fires the box already holds the new warehouse,
    // and ortam() passes that one on.
    connect(EDepo1, &QComboBox::activated, this, [this] {
        if (!Hazir)
            return;
        satirIslemi([this] { giris().KaynakDegisti(ortam()); });
    });
    // The header fields share the dialog's event filter so that F12 and Ctrl+H work from them too;
    // the grid gets the same filter in gridKur.
    for (QWidget* w : {static_cast<QWidget*>(EFisno), static_cast<QWidget*>(ETarih),
                       static_cast<QWidget*>(ESaat), static_cast<QWidget*>(EDepo1),
                       static_cast<QWidget*>(EDepo2), static_cast<QWidget*>(EAciklama)})
        w->installEventFilter(this);
    setFirstField(EFisno);
}

void TFdepofisnew::gridKur() {
    DBsatirlar = BelgeSatirGridiOlustur(
        *gridKutusu_, *this, hooks(), SonAlan, sutunlar(),
        {QStringLiteral("Birim"),
         {QStringLiteral("Birim1"), QStringLiteral("Birim2"), QStringLiteral("Birim3")},
         QString(),
         [this]() -> ormo::db::Connection& { return hooks().database(); }},
        {.SatirYaz = [this](int Satir) { satirYaz(Satir); },
         .HucreBirakildi = [this](bool Enter) { hucreBirakildi(Enter); },
         .SatirDegisti = [] {}});
    GridFontAyarla(*DBsatirlar);
    // The quantity of a colour/size line comes from its quantity grid.
    connect(DBsatirlar->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& yeni, const QModelIndex& eski) {
                // Opens the colour/size dialog only when the current cell moves onto Miktar of a
                // line with Deprenk or Depbeden set to 1. The call is queued because
                // renkBedenMiktari reloads the grid and moves the current cell, which must not
                // happen while the selection model is still reporting a change. The Hazir test
                // also keeps satirIslemi from reopening the dialog when it puts the cell back on
                // Miktar.
                const ormo::ui::GridModel& m = DBsatirlar->gridModel();
                if (Hazir && Mod != 4 && yeni != eski && yeni.isValid() &&
                    m.column(yeni.column()).field == QLatin1String("Miktar") &&
                    (m.value(yeni.row(), QStringLiteral("Deprenk")).toInt() == 1 ||
                     m.value(yeni.row(), QStringLiteral("Depbeden")).toInt() == 1))
                    QMetaObject::invokeMethod(
                        this, [this] { renkBedenMiktari(); }, Qt::QueuedConnection);
            });
    DBsatirlar->installEventFilter(this);
}

// Created on first use, so the database connection is not asked for while the window is still
// being constructed. The same object then serves the dialog for its whole life.
DepofisSatirGirisi& TFdepofisnew::giris() {
    if (!giris_)
        giris_ = std::make_unique<DepofisSatirGirisi>(hooks().database());
    return *giris_;
}

// Built afresh for each call, so a line is always worked out with the source warehouse selected at
// that moment. Keeping a copy across a change of EDepo1 would use the old one.
DepofisSatirOrtami TFdepofisnew::ortam() const {
    return {AyniStokUyarisi, NegatifStokUyarisi, EDepo1->currentData().toInt()};
}

// Grid rows are only positions and may shift when the lines are reloaded. Changes to the work
// table therefore go by this key, which has to be read before the reload.
int TFdepofisnew::anahtar(int Satir) const {
    return DBsatirlar->gridModel().value(Satir, DepfissatirTanimi().Anahtar).toInt();
}

// Each entry carries its Sirano as data, and the leading blank entry carries 0, which write takes
// as no warehouse chosen. Clearing loses the current selection, so callers set it again
// afterwards.
void TFdepofisnew::depolariDoldur() {
    for (QComboBox* k : {EDepo1, EDepo2}) {
        k->clear();
        k->addItem(QString(), 0);
    }
    ormo::db::Query q(hooks().database(),
                      QStringLiteral("SELECT Sirano, Depoadi FROM Depolar ORDER BY Depoadi"));
    for (q.open(); !q.eof(); q.next())
        for (QComboBox* k : {EDepo1, EDepo2})
            k->addItem(q.asText(QStringLiteral("Depoadi")), q.asInt(QStringLiteral("Sirano")));
}

// Hazir stays false until the last statement, so filling the fields and placing the grid cell
// starts no recalculation and no colour/size dialog. Baslik and Mod must already be set, since the
// loading and every field depend on them.
void TFdepofisnew::prepareFields() {
    Hazir = false;
    ormo::db::Connection& c = hooks().database();
    {
        ormo::db::Query q(c, QStringLiteral("SELECT Fataynistuayar, Fatnegstuayar FROM Params"));
        q.open();
        // Without a row in Params both warnings stay off.
        AyniStokUyarisi = !q.eof() && q.asInt(QStringLiteral("Fataynistuayar")) == 1;
        NegatifStokUyarisi = !q.eof() && q.asInt(QStringLiteral("Fatnegstuayar")) == 1;
    }
    // The lists must be filled before the selections below, as findData can only find a warehouse
    // that is already listed.
    depolariDoldur();
    // Inspecting shows the transfer as an edit does, without saving.
    BKaydet->setVisible(Mod != 4);
    BSatirSil->setEnabled(Mod != 4);
    setMode(Mod == 4   ? ormo::ui::EntryMode::Inspect
            : Mod == 2 ? ormo::ui::EntryMode::Edit
                       : ormo::ui::EntryMode::New);
    LDurum->setText(Mod == 2   ? QStringLiteral("Düzeltme")
                    : Mod == 4 ? QStringLiteral("İnceleme")
                               : QStringLiteral("Yeni Kayıt"));
    // The loader returns the counter for the next line, so it has to run before the blank lines
    // are added. If it returns 4, for example, the two new lines get 4 and 5 and the counter
    // stands at 6.
    SatirSayaci = DepofisSatirlariYukle(c, Baslik, Mod);
    yeniSatirEkle();
    yeniSatirEkle();
    EFisno->setText(Baslik.Fisno);
    ETarih->setDate(Baslik.Tarih.date());
    ESaat->setText(Baslik.Saat);
    EDepo1->setCurrentIndex(std::max(0, EDepo1->findData(Baslik.Depo1)));
    EDepo2->setCurrentIndex(std::max(0, EDepo2->findData(Baslik.Depo2)));
    EAciklama->setText(Baslik.Aciklama);
    toplamlariHesapla();
    satirlariAc(0, 0);
    EFisno->setFocus();
    Hazir = true;
}

void TFdepofisnew::satirlariAc(int Satir, int Sutun) {
    // The counter may rise on a reload but never falls. With a counter of 6 and a load that
    // returns 4 it stays 6, so a number already handed out in this session is not given again.
    SatirSayaci = std::max(
        SatirSayaci, BelgeSatirlariniYukle(hooks().database(), *DBsatirlar, DepfissatirTanimi()));
    BelgeHucresineGit(*DBsatirlar, Satir, Sutun);
}

void TFdepofisnew::satirYaz(int Satir) {
    BelgeSatiriYaz(hooks().database(), DepfissatirTanimi(), DBsatirlar->gridModel(), Satir,
                   anahtar(Satir), sutunlar());
}

// The shared grid code runs the sequence after a cell is left, and the functions given here supply
// what is particular to a transfer. Hazir goes along so that cells left during a reload or while
// closing can be told from real input.
void TFdepofisnew::hucreBirakildi(bool Enter) {
    BelgeHucreBirakildi(*DBsatirlar, hooks(), Hazir, SonAlan, Enter,
                        {.Izle =
                             [this](int Sirano, const QString& Alan, const QString& Deger) {
                                 const DepofisSatirOrtami o = ortam();
                                 // A change of either code or name looks the item up by the code
                                 // now in the current row, not by the text just typed. A new unit
                                 // has its own step, and every other column ends in a plain
                                 // recalculation of the line.
                                 if (Alan == QLatin1String("Stokkod") ||
                                     Alan == QLatin1String("Stokadi"))
                                     giris().KodGirildi(Sirano,
                                                        DBsatirlar->gridModel()
                                                            .value(DBsatirlar->currentRow(),
                                                                   QStringLiteral("Stokkod"))
                                                            .toString(),
                                                        o);
                                 else if (Alan == QLatin1String("Birim"))
                                     giris().BirimDegisti(Sirano, Deger, o);
                                 else
                                     giris().Hesapla(Sirano, o);
                                 SatirAlanSonucu r;
                                 // Reported as changed in every case, since each branch above may
                                 // have altered other cells of the line.
                                 r.Degisti = true;
                                 return r;
                             },
                         .Degisti = [this] { setChanged(true); },
                         .Toplamlar = [this] { toplamlariHesapla(); },
                         .SatirlariAc = [this](int Satir, int Sutun) { satirlariAc(Satir, Sutun); },
                         .YeniSatir = [this] { yeniSatirEkle(); },
                         .Anahtar = DepfissatirTanimi().Anahtar});
}

// Pending cell input is posted first so that it is not lost in the reload that follows. The line
// goes into the work table only; the grid shows it after the caller has run satirlariAc.
void TFdepofisnew::yeniSatirEkle() {
    DBsatirlar->postPending();
    BosSatirEkle(hooks().database(), SatirSayaci++, DepfissatirTanimi());
}

// The sums come from the work table, so edits still pending in the grid must be posted before this
// runs. Besides the label it keeps Tutar and Miktoplam in Baslik current, which write relies on
// and does not set again.
void TFdepofisnew::toplamlariHesapla() {
    const DepofisToplami t = DepofisToplamHesapla(hooks().database());
    Baslik.Tutar = t.Tutar;
    Baslik.Miktoplam = t.Miktar;
    LTutar->setText(ormo::numeric::groupedNumber(t.Tutar, 2));
}

void TFdepofisnew::satirIslemi(const std::function<void()>& Islem) {
    // Only the row and column numbers of this index are used after the reload. Without a current
    // cell both are -1, and the max calls below turn that into the first cell.
    const QModelIndex yer = DBsatirlar->currentIndex();
    Hazir = false;
    try {
        // The order matters: the change first, then the sums over the changed lines, then the
        // reload. A database error skips whatever is left, so a change that fails neither reloads
        // the grid nor marks the dialog as changed.
        Islem();
        toplamlariHesapla();
        satirlariAc(std::max(yer.row(), 0), std::max(yer.column(), 0));
        setChanged(true);
    } catch (const ormo::db::DbError& e) {
        hooks().showError(e.message());
    }
    Hazir = true;
}

void TFdepofisnew::SatirSil() {
    // Inspecting is tested here as well, because F3 in the grid comes straight to this method and
    // does not depend on the disabled button.
    if (Mod == 4 || DBsatirlar->gridModel().rowCount() == 0)
        return;
    const int satir = std::max(DBsatirlar->currentRow(), 0);
    const int no = DBsatirlar->gridModel().value(satir, QStringLiteral("Satirno")).toInt();
    // The leading :: is needed, since the plain name would find this method instead of the shared
    // function. The key is read inside the step, before the reload changes the rows.
    satirIslemi([&] { ::SatirSil(hooks().database(), anahtar(satir), DepfissatirTanimi()); });
    // On to the line numbered one higher, which now stands where the deleted one stood.
    const ormo::ui::GridModel& m = DBsatirlar->gridModel();
    // Takes the first line whose number is above the deleted one: with 1, 2 and 3, deleting 2
    // leads to 3. When the last line was deleted nothing matches, and the cell stays where
    // satirIslemi put it.
    for (int r = 0; r < m.rowCount(); ++r)
        if (m.value(r, QStringLiteral("Satirno")).toInt() > no) {
            BelgeHucresineGit(*DBsatirlar, r, 0);
            return;
        }
}

// Works in the code and name columns only, and the column decides the sort order of the selection
// window. A cancelled selection or one without a card leaves the line's item as it was.
void TFdepofisnew::stokSec() {
    const ormo::ui::GridColumn* sutun = DBsatirlar->currentColumn();
    const int satir = DBsatirlar->currentRow();
    if (!sutun || satir < 0 || Mod == 4 ||
        (sutun->field != QLatin1String("Stokkod") && sutun->field != QLatin1String("Stokadi")))
        return;
    QString aranan;
    // Text in an open cell editor is read before postPending, which may close that editor. With no
    // editor, or an empty one, the search starts from the value stored in the cell.
    if (auto* e = qobject_cast<QLineEdit*>(DBsatirlar->indexWidget(DBsatirlar->currentIndex())))
        aranan = e->text();
    DBsatirlar->postPending();
    StokSecimIstegi istek;
    istek.Siralama = sutun->field == QLatin1String("Stokkod") ? QStringLiteral("STOKKOD")
                                                              : QStringLiteral("STOKADI");
    istek.Aranan =
        aranan.isEmpty() ? DBsatirlar->gridModel().value(satir, sutun->field).toString() : aranan;
    const StokSecimSonucu secim = StokKartSec(this, istek);
    if (secim.Sonuc != 1 || secim.Stsirano == 0)
        return;
    satirIslemi([&] { giris().KartYaz(anahtar(satir), secim.Stsirano, ortam()); });
}

// Space as a shortcut for three zeros: 5 becomes 5000. The cell is posted first so that the figure
// just typed is the one multiplied.
void TFdepofisnew::binleIle() {
    const ormo::ui::GridColumn* sutun = DBsatirlar->currentColumn();
    const int satir = DBsatirlar->currentRow();
    if (!sutun || satir < 0 || Mod == 4 || !sayiSutunu(sutun->field))
        return;
    DBsatirlar->postPending();
    const QString alan = sutun->field;
    const double deger = DBsatirlar->gridModel().value(satir, alan).toDouble();
    // Keeps repeated presses from growing the number without end: 999999999 is still multiplied,
    // 1000000000 is not.
    if (deger >= 1000000000)
        return;
    satirIslemi([&] {
        GirisSatiriGuncelle(hooks().database(), anahtar(satir), {{alan, deger * 1000}},
                            DepfissatirTanimi());
        giris().Hesapla(anahtar(satir), ortam());
    });
}

void TFdepofisnew::hesapMakinesi() {
    // The target has to be noted before the calculator opens, as the focus moves to that window.
    // The grid counts as the target also when the focus is in a cell editor inside it.
    QWidget* hedef = focusWidget();
    const bool satira = hedef && (hedef == DBsatirlar || DBsatirlar->isAncestorOf(hedef));
    if (satira) {
        if (Mod == 4)
            return;
        DBsatirlar->commitEdit();
    }
    TFHesapmakinasi F(this);
    F.exec();
    double deger = 0;
    QString metin = F.EGosterge->text();
    // Points are thousands separators in the display and are removed before parsing, so 1.250,50
    // is read as 1250,50. Unreadable text and zero leave the target untouched.
    if (!ormo::numeric::parseNumber(metin.remove(u'.'), deger) || deger == 0)
        return;
    if (!satira) {
        HesapMakinesiDegerAta(hedef, deger);
        return;
    }
    const int satir = DBsatirlar->currentRow();
    satirIslemi([&] {
        // The line is recalculated only if the current cell took the value.
        if (satir >= 0 && HesapMakinesiDegerAta(DBsatirlar, deger))
            giris().Hesapla(anahtar(satir), ortam());
    });
}

// The quantity of such a line is the total of its colour/size rows, so the dialog's total replaces
// Miktar and the line is then recalculated. Returns true only when that dialog was confirmed. As
// the call arrives queued, Hazir and the current cell are tested again here.
bool TFdepofisnew::renkBedenMiktari() {
    const QModelIndex yer = DBsatirlar->currentIndex();
    if (!Hazir || !yer.isValid())
        return false;
    DBsatirlar->postPending();
    const ormo::ui::GridModel& m = DBsatirlar->gridModel();
    const int satir = yer.row();
    TFRenkbedenMiktar F(this);
    F.FisSatirNo = m.value(satir, QStringLiteral("Satirno")).toInt();
    F.StokNo = m.value(satir, QStringLiteral("Stsirano")).toInt();
    F.BedenTipi = m.value(satir, QStringLiteral("Depbedentip")).toInt();
    F.LStokkod->setText(m.value(satir, QStringLiteral("Stokkod")).toString());
    F.LStokadi->setText(m.value(satir, QStringLiteral("Stokadi")).toString());
    if (F.exec() != 1)
        return false;
    // The key is taken once, ahead of the change and the reload, so both steps below are sure to
    // address the same line.
    const int a = anahtar(satir);
    satirIslemi([&] {
        GirisSatiriGuncelle(hooks().database(), a, {{QStringLiteral("Miktar"), F.ToplamMiktar}},
                            DepfissatirTanimi());
        giris().Hesapla(a, ortam());
    });
    // Moves on from the quantity just entered. If the shared step asks for it, a blank line is
    // added and the grid reloaded before the cell it names is opened.
    BelgeSonrakiHucre(*DBsatirlar, [this](int Satir, int Sutun) {
        yeniSatirEkle();
        satirlariAc(Satir, Sutun);
    });
    return true;
}

// The typed text serves as the prefix for the new number, and the result is cut to the ten
// characters the field takes. On a database error the field keeps what was typed.
void TFdepofisnew::NumaraVer() {
    try {
        EFisno->setText(DepofisNoVer(hooks().database(), EFisno->text().trimmed()).left(10));
    } catch (const ormo::db::DbError& e) {
        hooks().showError(e.message());
    }
}

// Returning false refuses the save. The checks run from the cheap field tests to the database
// ones, and the first that fails ends the method.
bool TFdepofisnew::write() {
    if (!Hazir || Mod == 4)
        return false;
    ormo::db::Connection& c = hooks().database();
    const int satir = std::max(DBsatirlar->currentRow(), 0);
    // A value still in an open cell has to reach the work table before the line and the sums are
    // worked out; otherwise the checks and the header totals would miss it.
    DBsatirlar->postPending();
    if (satir < DBsatirlar->gridModel().rowCount())
        giris().Hesapla(anahtar(satir), ortam());
    toplamlariHesapla();
    const int depo1 = EDepo1->currentData().toInt(), depo2 = EDepo2->currentData().toInt();
    // Shows the message and reloads the lines at the row the user was on, so that work can go on
    // there.
    const auto red = [&](const QString& m) {
        UyariMesaj(m, kYardim);
        satirlariAc(satir, 0);
        return false;
    };
    if (depo1 == 0)
        return red(QStringLiteral("Alınan Depoyu Seçmelisiniz !.."));
    if (depo2 == 0)
        return red(QStringLiteral("Verilen Depoyu Seçmelisiniz !.."));
    if (depo1 == depo2)
        return red(QStringLiteral("Alınan ve Verilen Depolar Farklı Olmalıdır !.."));
    const QString fisno = EFisno->text().trimmed();
    if (fisno.isEmpty())
        return red(QStringLiteral("Fiş Numarasını Girmelisiniz !.."));
    if (!TarihAraligiKontrol(true, ETarih->date()))
        return false;
    // Only a new transfer is tested for a number in use; for one being edited, its own stored row
    // would match.
    if (Mod == 1 && c.scalar(QStringLiteral("SELECT COUNT(*) FROM Depofis WHERE Fisno = :Fisno"),
                             {{QStringLiteral("Fisno"), fisno}})
                            .toInt() > 0)
        return red(DepofisNoMevcutMesaji());
    int satirsay = 0;
    // An empty text means the lines passed, and satirsay then holds the count for the header.
    const QString hata = DepofisSatirKontrolu(c, satirsay);
    if (!hata.isEmpty())
        return red(hata);
    // These header fields are filled only after every check has passed, so a refused save leaves
    // them as they were.
    Baslik.Satirsay = satirsay;
    Baslik.Fisno = fisno.left(10);
    // The date is stored at midnight and the time kept apart as text: a transfer at 14:30 has
    // 00:00 in Tarih and 14:30 in Saat.
    Baslik.Tarih = QDateTime(ETarih->date(), QTime(0, 0));
    Baslik.Saat = ESaat->text().left(5);
    Baslik.Depo1 = depo1;
    Baslik.Depo2 = depo2;
    Baslik.Aciklama = EAciklama->text().left(40);
    satirlariAc(satir, 0);
    return true;
}

void TFdepofisnew::done(int result) {
    // Leaving: what the closing does to the cells is not followed up.
    if (result != 1)
        Hazir = false;
    EntryDialog::done(result);
}

// Returning true consumes a key; whatever falls through goes on to the base dialog's own handling.
// F12 and Ctrl+H work in every watched widget, the remaining keys only in the grid.
bool TFdepofisnew::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return EntryDialog::eventFilter(watched, event);
    const auto* tus = static_cast<QKeyEvent*>(event);
    const bool ctrl = tus->modifiers() & Qt::ControlModifier;
    if (tus->key() == Qt::Key_F12) {
        (watched == DBsatirlar ? static_cast<QWidget*>(EFisno) : DBsatirlar)->setFocus();
        return true;
    }
    if (tus->key() == Qt::Key_H && ctrl) {
        hesapMakinesi();
        return true;
    }
    if (watched == DBsatirlar) {
        switch (tus->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // From an open cell editor the key comes on here as well; the cell moves on once
            // the editor has handed its value over.
            if (!DBsatirlar->indexWidget(DBsatirlar->currentIndex()))
                BelgeSonrakiHucre(*DBsatirlar, [this](int Satir, int Sutun) {
                    // Inspecting may walk through the cells but must not add a line at the end.
                    if (Mod == 4)
                        return;
                    yeniSatirEkle();
                    satirlariAc(Satir, Sutun);
                });
            return true;
        case Qt::Key_Escape:
            // With an editor open, Escape is left to the normal handling. Otherwise it steps back
            // to the header, so a single press in the grid does not leave the dialog.
            if (DBsatirlar->indexWidget(DBsatirlar->currentIndex()))
                break;
            EFisno->setFocus();
            return true;
        case Qt::Key_F10:
            stokSec();
            return true;
        case Qt::Key_Space:
            binleIle();
            return true;
        case Qt::Key_F3:
            SatirSil();
            return true;
        case Qt::Key_Down:
            // Down on the last line adds a new one. In an empty grid the current row and
            // rowCount() - 1 are both -1, so the first line can be made this way too.
            if (Mod != 4 && !DBsatirlar->indexWidget(DBsatirlar->currentIndex()) &&
                DBsatirlar->currentRow() == DBsatirlar->gridModel().rowCount() - 1) {
                const int sutun = std::max(DBsatirlar->currentIndex().column(), 0);
                yeniSatirEkle();
                // The model is not reloaded until satirlariAc runs, so rowCount() still gives the
                // old count, which is the row of the new line. With five lines in rows 0 to 4 it
                // gives 5.
                satirlariAc(DBsatirlar->gridModel().rowCount(), sutun);
                return true;
            }
            break;
        default:
            break;
        }
    }
    return EntryDialog::eventFilter(watched, event);
}
