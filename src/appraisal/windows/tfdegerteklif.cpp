/*
 * Runs the list window of the appraisal files: it builds the query, sorts and colours the rows and
 * opens the dialogs that change a file. The constructor only sets up widgets, rights and handlers;
 * prepare() clears the filter and loads the list for the first time. Changes of filter go through
 * DegerTalepYenile() and DegerTalepListele(), which rebuild the query from DegerFiltre, while work
 * on one file reruns the present query and finds the row again by Sirano. Both paths end in
 * bilgileriGoster(), which brings the footer and the search field in line with siraAlani_ and
 * filitreli_.
 */
#include "appraisal/windows/tfdegerteklif.h"

#include "appraisal/deger_listesi.h"
#include "appraisal/degerleme_yetki.h"
#include "appraisal/degertalep.h"
#include "appraisal/windows/deger_dosya_islemleri.h"
#include "appraisal/windows/tfdegereksper.h"
#include "appraisal/windows/tfdegerekspertiz.h"
#include "appraisal/windows/tfdegerfilitre.h"
#include "appraisal/windows/tfdegerteklifnew.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/ui/window_hooks.h"
#include "platform/ui/windows_colour.h"
#include "reporting/windows/dosya_aktar.h"
#include "reporting/windows/tfdosyaaktar.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/ui/liste_arama.h"
#include "shell/ui/shell_hooks.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

// The position in this table is also the section number of the grid header: the title click
// handler looks up the field here by index, so section 3 is "Unvan". sorguyuKur() registers a sort
// expression for each entry too, so a new column needs a field in the query's result and an answer
// from DegerSiralamaBul().
const ormo::ui::ColumnSpec kSutunlar[] = {
    {"Sirano", "Sıra No", ColumnKind::Integer, 60},
    {"Tarih", "Tarih", ColumnKind::Date, 75},
    {"Carikod", "Cari Kod", ColumnKind::Text, 80},
    {"Unvan", "Ünvan", ColumnKind::Text, 180},
    {"Sube", "Şube", ColumnKind::Text, 100},
    {"Musteri", "Müşteri", ColumnKind::Text, 120},
    {"Talebiveren", "Talebi Veren", ColumnKind::Text, 100},
    {"Perissoy", "Talebi Alan", ColumnKind::Text, 100},
    {"Raporno", "Rapor No", ColumnKind::Text, 110},
    {"Gontarih", "Gönderildiği Tarih", ColumnKind::Date, 75},
    {"Taahtarih", "Taahhüt Tarihi", ColumnKind::Date, 75},
    {"Gayil", "İl", ColumnKind::Text, 80},
    {"Gayilce", "İlçe", ColumnKind::Text, 80},
    {"Gaypafta", "Pafta", ColumnKind::Text, 60},
    {"Gayada", "Ada", ColumnKind::Text, 60},
    {"Gayparsel", "Parsel", ColumnKind::Text, 60},
    {"Eksperpersonel", "Kendi Eksperimiz", ColumnKind::Text, 110},
    {"Ekspercarihes", "Dışarıdan Eksper", ColumnKind::Text, 110},
    {"Ekspertarih", "Eksper Atama Tarihi", ColumnKind::Date, 75},
    {"Kisaeksnot", "Not", ColumnKind::Text, 150},
    {"Rapformat", "Rapor Formatı", ColumnKind::Text, 100},
    {"Degerdurum", "Değer Durum", ColumnKind::Text, 100},
    {"Ekshizbedel", "Hizmet Bedeli", ColumnKind::Float, 90},
    {"Gaytapunit", "Nitelik", ColumnKind::Text, 90},
    {"Gaymahalle", "Mahalle /Köy", ColumnKind::Text, 90},
    {"Ekskiradegeri", "Kira Birim Değeri", ColumnKind::Float, 90},
    {"Eksarsabedeli", "Birim Arsa Değeri", ColumnKind::Float, 90},
    {"Eksemsaldegeri", "Emsal Birim Değeri", ColumnKind::Float, 90},
    {"Ekskapitaloran", "Kapitalizasyon Oranı", ColumnKind::Float, 90},
    {"Eksraptarih", "Rapor Tarihi", ColumnKind::Date, 75},
};

// The sorts under which the search text moves to the first row that begins with it.
bool aranir(const QString& alan) {
    // Being static, the list is built once, on the first call.
    static const QStringList alanlar = {QStringLiteral("Unvan"),    QStringLiteral("Musteri"),
                                        QStringLiteral("Gayil"),    QStringLiteral("Gayilce"),
                                        QStringLiteral("Gaypafta"), QStringLiteral("Gayada"),
                                        QStringLiteral("Gayparsel")};
    return alanlar.contains(alan, Qt::CaseInsensitive);
}

// A search field no row carries: under the other sorts the typed text is only shown.
const QString kYalnizGoster = QStringLiteral("-");

} // namespace

TFDegerteklif::TFDegerteklif(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FDegerteklif"));
    setWindowTitle(QStringLiteral("Değerleme Teklifleri ..."));
    setPlacementSection(QStringLiteral("Teklifler"));
    setScreenName(QStringLiteral("Degertek"));
    grid()->setObjectName(QStringLiteral("DbDegerler"));
    addColumns(kSutunlar);
    // A title's click ends on the last row of the new order: the current row is not found in it
    // first (over a joined column its place would be counted on the window's thread before the
    // last rows could be read).
    setTitleClickToFirstRow();
    connect(grid()->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sutun) {
        // The list window has sorted by the column already; the captions and the row follow.
        if (sutun < 0 || sutun >= static_cast<int>(std::size(kSutunlar)))
            return;
        // sectionClicked reports the logical section, which matches the table index even if
        // columns were moved on screen. The field has to be stored before bilgileriGoster() runs,
        // because the caption and the search field are derived from it: section 1 gives "Tarih"
        // and switches the row search off, section 3 gives "Unvan" and switches it on.
        siraAlani_ = QString::fromLatin1(kSutunlar[sutun].field);
        moveToLast();
        bilgileriGoster();
    });

    grid()->setRowStyler([this](int row, bool selected, ormo::ui::CellStyle& style) {
        // The colour is worked out anew from the row's stored colour, its warning value, the
        // promised date and today, so a row can change colour from one day to the next without any
        // change to the file. Taahtarih arrives as a serial day number and is converted first.
        const quint32 renk = DegerSatirRengi(
            static_cast<quint32>(rows().value(row, QStringLiteral("Degerrenk")).toLongLong()),
            rows().value(row, QStringLiteral("Deguyari")).toInt(),
            ormo::db::dateFromSerial(rows().value(row, QStringLiteral("Taahtarih")).toDouble()),
            QDate::currentDate());
        style.background = ormo::ui::colourFromWindows(renk);
        if (!selected)
            return;
        style.text = ormo::ui::colourFromWindows(KullaniciAyarlari.Gridhcol);
        style.font.setBold(true);
        // A highlight background of 0 counts as not set: the selected row then keeps its status
        // colour and differs only by its text colour and bold type.
        if (KullaniciAyarlari.GridhBackcol != 0)
            style.background = ormo::ui::colourFromWindows(KullaniciAyarlari.GridhBackcol);
    });

    LSiralama = addFooterLine(QStringLiteral("LSiralama"));
    LFilitre = addFooterLine(QStringLiteral("LFilitre"));
    LKayitsayisi = addFooterLine(QStringLiteral("LKayitsayisi"));

    Sbrefresh = new QToolButton(this);
    Sbrefresh->setObjectName(QStringLiteral("Sbrefresh"));
    Sbrefresh->setText(QStringLiteral("Yenile"));
    Sbrefresh->setFocusPolicy(Qt::NoFocus);
    // Reruns the present query without rebuilding it, so a status picked in EDurum but not yet
    // applied with BFilitre has no effect here.
    connect(Sbrefresh, &QToolButton::clicked, this, [this] {
        guarded([this] {
            refresh();
            moveToLast();
            bilgileriGoster();
        });
    });
    EDurum = new QComboBox(this);
    EDurum->setObjectName(QStringLiteral("EDurum"));
    EDurum->setMinimumWidth(140);
    SbDurFilTem = new QToolButton(this);
    SbDurFilTem->setObjectName(QStringLiteral("SbDurFilTem"));
    SbDurFilTem->setText(QStringLiteral("X"));
    SbDurFilTem->setFocusPolicy(Qt::NoFocus);
    connect(SbDurFilTem, &QToolButton::clicked, this, [this] {
        guarded([this] {
            // Index 0 is the blank entry with code 0 that durumKutusunuDoldur() puts first. Only
            // the status is taken out of DegerFiltre; its other criteria stay in force.
            EDurum->setCurrentIndex(0);
            DegerFiltre.Durum = 0;
            DegerTalepYenile();
        });
    });
    buttonRow()->addWidget(Sbrefresh);
    buttonRow()->addWidget(EDurum);
    BFilitre = addButton(QStringLiteral("BFilitre"), QStringLiteral("Filitrele"), [this] {
        // Picking a status does nothing by itself; its code, kept as the entry's data, reaches the
        // filter only through this button.
        DegerFiltre.Durum = EDurum->currentData().toInt();
        DegerTalepYenile();
    });
    buttonRow()->addWidget(SbDurFilTem);

    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { yeni(); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { duzelt(); });
    setActivateButton(BDuzelt);
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { sil(); });
    // No click handler is given because the menu set below opens on a press of the button.
    BEksper = addButton(QStringLiteral("BEksper"), QStringLiteral("Eksper Ata"), {});
    MEksper = new QMenu(BEksper);
    // The disabled first entry serves as the menu's heading and cannot be chosen.
    MEksper->addAction(QStringLiteral("Eksper Tipini Seçiniz ..."))->setEnabled(false);
    MsKendiEksper = MEksper->addAction(QStringLiteral("Kendi Eksperimizi Ata"));
    MsDisaridanAta = MEksper->addAction(QStringLiteral("Dışarıdan Eksper Ata"));
    hooks().styleMenu(*MEksper);
    // The number becomes Tip of TFDegerEksper: 1 assigns one of the own experts, 2 an outside one.
    connect(MsKendiEksper, &QAction::triggered, this,
            [this] { guarded([this] { eksperAta(1); }); });
    connect(MsDisaridanAta, &QAction::triggered, this,
            [this] { guarded([this] { eksperAta(2); }); });
    BEksper->setMenu(MEksper);
    BEkspertiz =
        addButton(QStringLiteral("BEkspertiz"), QStringLiteral("Kontrol"), [this] { ekspertiz(); });
    BGider = addButton(QStringLiteral("BGider"), QStringLiteral("Gider"), [this] { gider(); });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});

    PYeni = addButtonEntry(QStringLiteral("Yeni Değerleme Talebi Girişi"), BYeni);
    PDuzelt = addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    PSil = addButtonEntry(QStringLiteral("Sil"), BSil);
    PFilitre = addPopupEntry(QStringLiteral("Filitre"), QKeySequence(Qt::CTRL | Qt::Key_F),
                             [this] { filitre(); });
    PAktar = addPopupEntry(QStringLiteral("Dışarıya Bilgi Aktar"), [this] { disariyaAktar(); });
    PHarita = addPopupEntry(QStringLiteral("Google Earth'de Göster"), [this] {
        QList<int> siranolar;
        for (const QVariant& s : ListeDegerleri(*this, QStringLiteral("Sirano")))
            siranolar << s.toInt();
        DegerHaritaAktar(this, siranolar);
    });

    // Each number selects one right within the field named here. Rights 8 and 9 use the Show
    // effect on their menu entries, and disariyaAktar() tests the visibility of PAktar, whereas
    // eksperAta() tests whether BEksper is enabled. A changed effect needs the matching test
    // changed as well.
    setRightsField(DegerlemeYetkiAlani);
    setRight(2, {BYeni});
    setRight(3, {BDuzelt});
    setRight(4, {BSil});
    setRight(5, {BEksper});
    setRight(6, {BEkspertiz});
    setRight(7, {BGider});
    setRight(8, {PAktar}, ormo::ui::RightEffect::Show);
    setRight(9, {PHarita}, ormo::ui::RightEffect::Show);
    resize(980, 520);
}

void TFDegerteklif::prepare() {
    if (acildi_)
        return;
    // Set on the first run, so a later prepare() leaves the user's filter, sort and row as they
    // are.
    acildi_ = true;
    applyRights();
    durumKutusunuDoldur();
    // DegerFiltre is not a member of this window and can still hold criteria set before it opened.
    // It has to be cleared before the listing, which builds the query from it.
    DegerFiltreTemizle(DegerFiltre);
    DegerTalepListele(QStringLiteral("Tarih"));
}

void TFDegerteklif::durumKutusunuDoldur() {
    EDurum->clear();
    // The blank entry with code 0 must stay first: it stands for no status filter, and SbDurFilTem
    // returns to it by index.
    EDurum->addItem(QString(), 0);
    for (const DegerSecenek& s : DegerDurumSecenekleri(hooks().database()))
        EDurum->addItem(s.Metin, s.Kod);
}

void TFDegerteklif::sorguyuKur() {
    DegerListeSorgusu s = DegerTalepSorgusu(DegerFiltre);
    filitreli_ = s.Filitreli;
    const ormo::db::Dialect& d = hooks().database().dialect();
    // Sorting needs an expression of the database's dialect rather than the bare field name, so
    // each grid column is registered with its own. This has to happen before sortBy() is called.
    for (const ormo::ui::ColumnSpec& c : kSutunlar)
        addSortColumn(QLatin1String(c.field), DegerSiralamaBul(d, QLatin1String(c.field)).Ifade);
    // The parameters are moved into the closure because s ends with this function, while the query
    // runs later and may run again at any refresh(). Sirano is the key that currentKey() and
    // neighbourKey() hand back.
    setQuery(s.Sql, QStringLiteral("Sirano"),
             [parametreler = std::move(s.Parametreler)](ormo::db::Query& q) {
                 for (auto it = parametreler.cbegin(); it != parametreler.cend(); ++it)
                     q.bind(it.key(), it.value());
             });
}

void TFDegerteklif::DegerTalepListele(const QString& Alan) {
    siraAlani_ = Alan;
    sorguyuKur();
    // The query is run by hand only when sortBy() reports that it did not sort, which spares a
    // second read of the list.
    if (!sortBy(Alan))
        refresh();
    moveToLast();
    bilgileriGoster();
}

void TFDegerteklif::DegerTalepYenile() {
    // A title click can leave siraAlani_ on any grid column, so the sort is checked again before
    // each rebuild and replaced by "Tarih" when it is not a listed one.
    DegerTalepListele(DegerSiralamaBul(hooks().database().dialect(), siraAlani_).Listeli
                          ? siraAlani_
                          : QStringLiteral("Tarih"));
}

// Reads the row count, siraAlani_ and filitreli_ as they stand, so it has to be called after the
// list was loaded.
void TFDegerteklif::bilgileriGoster() {
    LSiralama->setText(QStringLiteral("Sıralama : ") +
                       DegerSiralamaBul(hooks().database().dialect(), siraAlani_).Baslik);
    LFilitre->setText(QStringLiteral("Filitre : ") +
                      (filitreli_ ? QStringLiteral("Filitreli") : QStringLiteral("Tümü")));
    LKayitsayisi->setText(QStringLiteral("Gösterilen Kayıt Sayısı : ") +
                          QString::number(rows().rowCount()));
    // The search follows the sort, since moving to the first row that begins with the text suits
    // only a list ordered by that column. The typed text is dropped because it belonged to the
    // former order.
    setSearchField(aranir(siraAlani_) ? siraAlani_ : kYalnizGoster);
    setSearchText(QString());
}

void TFDegerteklif::satiraDon(const QVariant& Sirano) {
    refresh();
    // Going to the last row first gives a place to stay when the key is not found, for example
    // when an edit gave the file a status that the filter leaves out.
    moveToLast();
    moveTo(QStringLiteral("Sirano"), Sirano);
    bilgileriGoster();
}

void TFDegerteklif::yeni() {
    TFDegerteklifnew F(this);
    F.Islem = 1;
    if (F.exec() != 1)
        return;
    // The new number is not looked up: the cursor goes to the last row, which is the new file only
    // if the current sort puts it there.
    refresh();
    moveToLast();
    bilgileriGoster();
}

void TFDegerteklif::duzelt() {
    if (isEmpty())
        return;
    // The key is taken before the dialog opens, since the rerun of the query resets the current
    // row. The list is read again only after a save, which exec() reports as 1.
    const QVariant sirano = currentKey();
    TFDegerteklifnew F(this);
    F.Islem = 2;
    F.Sirano = sirano.toInt();
    if (F.exec() == 1)
        satiraDon(sirano);
}

void TFDegerteklif::sil() {
    if (isEmpty() || !hooks().confirmDelete())
        return;
    // The neighbour has to be read while the row still exists; after the delete there is nothing
    // left to find it from.
    const QVariant sonraki = neighbourKey();
    DegerTalepSil(hooks().database(), currentKey().toInt());
    satiraDon(sonraki);
}

void TFDegerteklif::eksperAta(int Tip) {
    // The menu entries are actions of their own, so the right is tested here again through the
    // state of the button.
    if (isEmpty() || !BEksper->isEnabled())
        return;
    const QVariant sirano = currentKey();
    TFDegerEksper F(this);
    F.Tip = Tip;
    F.Sirano = sirano.toInt();
    F.exec();
    // The dialog's result is not looked at, here as in ekspertiz() and gider(): the list is reread
    // in every case and returns to the same file.
    satiraDon(sirano);
}

void TFDegerteklif::ekspertiz() {
    if (isEmpty())
        return;
    const QVariant sirano = currentKey();
    TFDegerEkspertiz F(this);
    F.Sirano = sirano.toInt();
    F.exec();
    satiraDon(sirano);
}

void TFDegerteklif::gider() {
    if (isEmpty())
        return;
    const QVariant sirano = currentKey();
    DegerGiderleriniAc(this, sirano.toInt());
    satiraDon(sirano);
}

void TFDegerteklif::disariyaAktar() {
    // The entry is hidden when right 8 is not granted, so its visibility stands for the right.
    if (!PAktar->isVisible())
        return;
    TFdosyaaktar d(this);
    d.AktarimModu = 2;
    d.EDosyaadi->setText(QStringLiteral("OrmoDegerleme"));
    if (d.exec() != 1)
        return;
    // No title row: the file starts with the column captions.
    GridDisaAktar(*grid(), QString(), d.EDosyatipi2->currentRow(), d.HedefYol());
}

void TFDegerteklif::filitre() {
    TFDegerFilitre F(this);
    // Whether the dialog was confirmed is not asked. The list is rebuilt from whatever DegerFiltre
    // holds afterwards, so leaving it unchanged merely reloads the rows.
    F.exec();
    DegerTalepYenile();
}
