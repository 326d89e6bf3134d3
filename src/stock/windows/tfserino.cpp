/*
 * Shows the serial numbers as a list and leads from a row to its dialog, its deletion and its
 * invoices. SiralamaKodu ties sorting to searching: a title click or SerinoListesiAc sets it, and
 * text typed in the grid is then sought in the field that belongs to it. New, edit and inspect
 * each run a fresh TFSerinew; new and edit end in kaydet, while edit and inspect begin with oku.
 * After a save or a delete the list is read again and placed by key.
 */
#include "stock/windows/tfserino.h"

#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/liste_arama.h"
#include "shell/ui/shell_hooks.h"
#include "stock/seri_servisleri.h"
#include "stock/windows/stok_pencereleri.h"
#include "stock/windows/tfserinew.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

// Key column of the query; refreshAt finds the row to stand on by it after a save or a delete.
const QString kSeriAnahtari = QStringLiteral("Sirano");

const ormo::ui::ColumnSpec kSeriSutunlari[] = {
    {"Sirano", "Sıra No", ColumnKind::Integer, 60},
    {"Seri1", "Seri-1", ColumnKind::Text, 120},
    {"Seri2", "Seri-2", ColumnKind::Text, 120},
    {"Stokkod", "Stok Kod", ColumnKind::Text, 100},
    {"Stokadi", "Stok Adı", ColumnKind::Text, 180},
    {"Altarih", "Alış Tarihi", ColumnKind::Date, 80},
    {"Sattarih", "Satış Tarihi", ColumnKind::Date, 80},
    {"Alcrunvan", "Alınan Cari Hesap", ColumnKind::Text, 180},
    {"Satcrunvan", "Satılan Cari", ColumnKind::Text, 180},
    {"Alfatbelge", "Alış Belge No", ColumnKind::Text, 90},
    {"Satfatbelge", "Satış Belge No", ColumnKind::Text, 90},
    {"Aciklama", "Açıklama", ColumnKind::Text, 200},
    {"Siadetarih", "İade Alış Tarihimiz", ColumnKind::Date, 80},
    {"Aiadetarih", "İade ediş Tarihimiz", ColumnKind::Date, 80},
};

} // namespace

TFSerino::TFSerino(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FSerino"));
    setWindowTitle(QStringLiteral("Seri No Takip"));
    setPlacementSection(QStringLiteral("Serino"));
    grid()->setObjectName(QStringLiteral("DbSerino"));
    addColumns(kSeriSutunlari);
    // Each sortable field takes the order text of its own code, so a title click and
    // SerinoListesiAc sort alike for the same code.
    for (const QString& alan : SerinoSiralanabilirAlanlar())
        addSortColumn(alan, SerinoListeSirasi(SerinoSiralamaKodu(alan)));
    setQuery(SerinoListesiSql(), kSeriAnahtari);
    setDefaultOrder(SerinoListeSirasi(1));
    // A title's click opens the list again in its order, from its first row.
    setTitleClickToFirstRow();

    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { BYeniClick(); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { BDuzeltClick(); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { BSilClick(); });
    BIncele = addAction(ListAction::Inspect, QStringLiteral("BIncele"), QStringLiteral("İncele-F4"),
                        [this] { BInceleClick(); });
    BAlisFaturasi = addButton(QStringLiteral("BAlisFaturasi"), QStringLiteral("Alış Faturası"),
                              [this] { FaturaGoster(1); });
    BSatisFaturasi = addButton(QStringLiteral("BSatisFaturasi"), QStringLiteral("Satış Faturası"),
                               [this] { FaturaGoster(2); });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    SBYenile = ormo::ui::toolButton(this, QStringLiteral("SBYenile"), QStringLiteral("Yenile"));
    buttonRow()->addWidget(SBYenile);
    setActivateButton(BDuzelt);
    connect(SBYenile, &QToolButton::clicked, this, [this] { guarded([this] { refresh(); }); });
    connect(grid()->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sutun) {
        // The header's section serves as an index into the columns, so one outside them is dropped
        // before column() is called.
        if (sutun < 0 || sutun >= static_cast<int>(rows().columns().size()))
            return;
        // The typed search moves to the clicked column; the text so far belonged to the previous
        // one and is cleared.
        SiralamaKodu = SerinoSiralamaKodu(rows().column(sutun).field);
        setSearchText({});
    });
    connect(grid(), &ormo::ui::GridView::keyReleased, this, &TFSerino::SerinoAra);
    refreshOnReturn();
    resize(1000, 560);
}

void TFSerino::SerinoListesiAc(int Kod) {
    SiralamaKodu = Kod;
    setSearchText({});
    const QString sira = SerinoListeSirasi(Kod);
    // A code without an order text keeps the default order set before; the list is read again all
    // the same.
    if (!sira.isEmpty())
        setDefaultOrder(sira);
    refresh(true);
}

void TFSerino::SerinoAra(QKeyEvent* Tus) {
    // The action keys are no search text.
    if (Tus->modifiers() & Qt::ControlModifier ||
        (Tus->key() >= Qt::Key_F1 && Tus->key() <= Qt::Key_F12) || Tus->key() == Qt::Key_Escape)
        return;
    const QString alan = SerinoAramaAlani(SiralamaKodu);
    // typeSearchKey stands first in the test, so the key reaches it even when the sort code has no
    // search field; only the seek is left out then.
    if (!typeSearchKey(*Tus) || alan.isEmpty())
        return;
    ListeAnahtarAra(*this, alan, searchText());
}

void TFSerino::BYeniClick() {
    TFSerinew F(this);
    SerinoTemizle(F.Kayit);
    F.Kayittipi = 1;
    kaydet(F);
}

// Loads the current row's record for edit and inspect. False means there is nothing to open:
// silently on an empty list, with a warning when Bulundu shows that the serial was not found.
bool TFSerino::oku(TFSerinew& F) {
    if (isEmpty())
        return false;
    SerinoGetir(hooks().database(), currentKey().toInt(), F.Kayit);
    if (F.Kayit.Bulundu != 1) {
        hooks().warn(QStringLiteral("Seri Numarasına Ait Bilgiler Bulunamadı !.."), 10001);
        return false;
    }
    return true;
}

void TFSerino::BDuzeltClick() {
    TFSerinew F(this);
    if (!oku(F))
        return;
    F.Kayittipi = 2;
    kaydet(F);
}

void TFSerino::BInceleClick() {
    TFSerinew F(this);
    if (!oku(F))
        return;
    F.Kayittipi = 3;
    // The result is not looked at, so nothing is stored after an inspection.
    F.exec();
}

// Stores the record on result 1 alone. Kayittipi must be set before the call, since the dialog and
// SerinoKaydet both go by it.
void TFSerino::kaydet(TFSerinew& F) {
    if (F.exec() != 1)
        return;
    SerinoKaydet(hooks().database(), F.Kayittipi, F.Kayit);
    refreshAt(kSeriAnahtari, F.Kayit.Sirano);
}

void TFSerino::BSilClick() {
    if (isEmpty() || !hooks().confirmDelete())
        return;
    // Taken while the row is still in the list; after the delete its own key would find nothing to
    // stand on.
    const QVariant sonraki = neighbourKey();
    SerinoKayitSil(hooks().database(), currentKey().toInt());
    refreshAt(kSeriAnahtari, sonraki);
}

// Tip 1 reads Albeltip and Albelno, any other value Satbeltip and Satbelno. With Tip 1, a row
// holding type 1 and number 57 opens document 57; another type or the number 0 opens nothing and
// gives no message.
void TFSerino::FaturaGoster(int Tip) {
    if (isEmpty())
        return;
    const bool alis = Tip == 1;
    const int tur =
        currentValue(alis ? QStringLiteral("Albeltip") : QStringLiteral("Satbeltip")).toInt();
    const int belge =
        currentValue(alis ? QStringLiteral("Albelno") : QStringLiteral("Satbelno")).toInt();
    if (tur != 1 || belge == 0)
        return;
    FaturaInceleyiciAc(this, Tip, belge);
}
