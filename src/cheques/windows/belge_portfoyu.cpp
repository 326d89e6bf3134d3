/*
 * Runs the portfolio list for whichever kind of document the PortfoyTanimi describes; names,
 * columns, sorts and quick filters are read from it, so cheques and notes share one code. The
 * constructor builds the controls, prepare() reads the settings and sets the starting sort and
 * query, and showEvent() goes to the last row. Hizlifiltre and Siralama are the shared state:
 * sorgula() turns the first into conditions, etiketler() shows the second. A change of filter goes
 * through sorgula(), then a refresh, then etiketler(), because the labels count the rows loaded at
 * that moment.
 */
#include "cheques/windows/belge_portfoyu.h"

#include "accounts/filtre_kosulu.h"
#include "accounts/windows/cari_pencereleri.h"
#include "accounts/windows/komsu_bolumler.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_model.h"
#include "reporting/windows/rapor_yukle.h"
#include "shell/core/process_values.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/alan_secimi.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/liste_arama.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/numbers_text_dates.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace {

// Captions hold Turkish letters as UTF-8 bytes. QLatin1String, used here for column and table
// names, would turn each byte of such a letter into a character of its own.
QString u8(const char* t) {
    return QString::fromUtf8(t);
}

} // namespace

// tanim_ is a reference that is still read in the destructor, so the definition must outlive the
// window.
BelgePortfoyu::BelgePortfoyu(const PortfoyTanimi& Tanim, QWidget* parent)
    : ListWindow(ormo::ui::shellHooks(), parent), tanim_(Tanim) {
    setObjectName(u8(Tanim.Nesne));
    setWindowTitle(u8(Tanim.Baslik));
    setPlacementSection(u8(Tanim.Ekran));
    setScreenName(u8(Tanim.Ekran));
    setRecordInfoKind(Tanim.KayitBilgisi);
    // Renkli is tested inside the styler, so switching it needs no new styler. Renk passes through
    // 64 bits because an unsigned colour above 2147483647 would not fit an int.
    grid()->setRowStyler([this](int satir, bool secili, ormo::ui::CellStyle& stil) {
        if (Renkli)
            GrupSatirRengi(
                static_cast<quint32>(rows().value(satir, QStringLiteral("Renk")).toLongLong()),
                secili, false, stil);
    });
    for (const PortfoySiralamasi& x : Tanim.Siralamalar)
        addSortColumn(QLatin1String(x.Alan), QLatin1String(x.Sira));

    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(u8(Tanim.TipEtiketi), this));
    Tipler = ormo::ui::comboField(this, u8(Tanim.TipKutusu));
    ust->addWidget(Tipler, 1);
    Sbrefresh = ormo::ui::toolButton(this, QStringLiteral("Sbrefresh"), QStringLiteral("Yenile"));
    ust->addWidget(Sbrefresh);
    topLayout()->addLayout(ust);

    LSiralama = addFooterLine(QStringLiteral("LSiralama"));
    LFilitre = addFooterLine(QStringLiteral("LFilitre"));
    LGossayi = addFooterLine(QStringLiteral("LGossayi"));

    connect(Sbrefresh, &QToolButton::clicked, this, [this] { guarded([this] { refresh(); }); });
    // After the list's own sorting by the clicked title: the sort, its search and the labels.
    connect(grid()->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sutun) {
        if (sutun < 0 || sutun >= static_cast<int>(rows().columns().size()))
            return;
        // The clicked column is matched to a sort by field name, ignoring case. A column outside
        // the sorts leaves Siralama and the search column as they were.
        const QString alan = rows().column(sutun).field;
        for (const PortfoySiralamasi& x : tanim_.Siralamalar)
            if (alan.compare(QLatin1String(x.Alan), Qt::CaseInsensitive) == 0) {
                Siralama = x.No;
                aramaAlani_ = x.Aranir ? QLatin1String(x.Alan) : QString();
            }
        // The text typed so far belonged to the previous column, so the search starts empty.
        setSearchText({});
        etiketler();
    });
    refreshOnReturn([this] {
        refresh();
        etiketler();
    });
    connect(grid(), &ormo::ui::GridView::keyReleased, this, &BelgePortfoyu::ara);
    PencereMenuGuncelle(1, u8(Tanim.Baslik));
}

BelgePortfoyu::~BelgePortfoyu() {
    PencereMenuGuncelle(2, u8(tanim_.Baslik));
}

// Typed keys search the sorted column: a date completed to a day, an amount as a number, a
// text by its beginning. A text that finds nothing yet stays, so the rest can be typed.
void BelgePortfoyu::ara(QKeyEvent* Tus) {
    if (Tus->modifiers() & Qt::ControlModifier ||
        (Tus->key() >= Qt::Key_F1 && Tus->key() <= Qt::Key_F12) || Tus->key() == Qt::Key_Escape)
        return;
    // typeSearchKey() stands first in the test, so it receives the key even when the sorted column
    // takes no search.
    if (!typeSearchKey(*Tus) || aramaAlani_.isEmpty())
        return;
    ListeAnahtarAra(*this, aramaAlani_, searchText());
}

// A null or non-numeric value gives 0, which Muhasebelestir() refuses as a kind for cheques.
int BelgePortfoyu::currentInt(const char* Alan) const {
    return currentValue(QLatin1String(Alan)).toInt();
}

// Quick filters 2 to 4 map to entries 0 to 2 of the definition, so filter 3 takes entry 1; other
// numbers add no condition. The binder keeps its own copy of k, since the local one ends with this
// method.
void BelgePortfoyu::sorgula() {
    FiltreKosulu k;
    if (Hizlifiltre >= 2 && Hizlifiltre <= 4)
        k.Ekle(u8(tanim_.HizliFiltreler[static_cast<size_t>(Hizlifiltre - 2)]));
    ekKosullar(k);
    setQuery(secim() + k.Metin(), QLatin1String(tanim_.Anahtar),
             [k](ormo::db::Query& q) { k.Bagla(q); });
}

void BelgePortfoyu::prepare() {
    ormo::db::Query p(hooks().database(),
                      QStringLiteral("SELECT Otomuhasebe, Kapatsoru FROM Params"));
    p.open();
    // Without a row in Params both settings stay off.
    Otomuhasebe = !p.eof() && p.asInt(QStringLiteral("Otomuhasebe")) == 1;
    Kapatsoru = !p.eof() && p.asInt(QStringLiteral("Kapatsoru")) == 1;
    p.close();
    AlanlariUygula(*grid(), u8(tanim_.Ekran));
    // Runs after AlanlariUygula(), so for these columns the currency setting decides, not the
    // user's column choice. A column the list lacks is skipped.
    for (const char* alan : tanim_.Dovizli) {
        const int sutun = rows().columnOf(QString::fromLatin1(alan));
        if (sutun >= 0)
            grid()->setColumnHidden(sutun, !DovizliCalisma);
    }
    const QString anahtar = QLatin1String(tanim_.TipAnahtari);
    ormo::db::Query q(hooks().database(), QStringLiteral("SELECT %1, Tipprompt FROM %2 ORDER BY %1")
                                              .arg(anahtar, QLatin1String(tanim_.TipTablosu)));
    q.open();
    anahtarKutusuDoldur(Tipler, q, anahtar, QStringLiteral("Tipprompt"));
    // The first entry is removed before the choice is made, so the index counts what is left: with
    // two or more kinds the second is selected, with one the first.
    Tipler->removeItem(0);
    Tipler->setCurrentIndex(Tipler->count() > 1 ? 1 : 0);
    // Siralama, 3 unless changed beforehand, selects both the starting ORDER BY and the column
    // typed keys search. If no sort has that number, neither is set.
    for (const PortfoySiralamasi& x : tanim_.Siralamalar)
        if (x.No == Siralama) {
            setDefaultOrder(QLatin1String(x.Sira));
            aramaAlani_ = x.Aranir ? QLatin1String(x.Alan) : QString();
        }
    sorgula();
}

void BelgePortfoyu::showEvent(QShowEvent* event) {
    ListWindow::showEvent(event);
    moveToLast();
    etiketler();
}

// The count comes from the loaded rows, so this has to follow a refresh. A Siralama without a
// matching sort leaves the old sort label standing.
void BelgePortfoyu::etiketler() {
    for (const PortfoySiralamasi& x : tanim_.Siralamalar)
        if (x.No == Siralama)
            LSiralama->setText(QStringLiteral("Sıralama : ") + u8(x.Ad));
    LFilitre->setText(QStringLiteral("Filitre : ") + filtreEtiketi());
    LGossayi->setText(u8(tanim_.Sayi) + QString::number(rows().rowCount()));
}

// The number is stored first because sorgula() reads it to build the condition.
void BelgePortfoyu::Listele(int Filtre) {
    Hizlifiltre = Filtre;
    sorgula();
    refreshToLast();
    etiketler();
}

// A new document may not meet the current quick filter and refreshAt() could then not find it, so
// the filter goes back to 1. An edited document keeps the filter.
void BelgePortfoyu::yenidenAc(int Anahtar, bool Yeni) {
    if (Yeni && Hizlifiltre != 1) {
        Hizlifiltre = 1;
        sorgula();
    }
    refreshAt(QLatin1String(tanim_.Anahtar), Anahtar);
    etiketler();
}

// The list is placed on the document before each step, as the posting may have refreshed the rows.
// If the document is not found, the step is skipped rather than run on another row.
void BelgePortfoyu::yeniBelgeSonrasi(int Anahtar) {
    const QString anahtar = QLatin1String(tanim_.Anahtar);
    if (Otomuhasebe && moveTo(anahtar, Anahtar))
        Muhasebelestir();
    if (Kapatsoru && moveTo(anahtar, Anahtar))
        cariPenceresi(QStringLiteral("TFHeskapat"));
}

void BelgePortfoyu::Yazdir(bool Tasarla) {
    if (isEmpty())
        return;
    // The layout has to be loaded before basimiHazirla() can fill it; when none is loaded, nothing
    // is printed.
    ormo::report::Report rapor;
    if (!KatalogdanRaporYukle(this, tanim_.RaporTipi, rapor))
        return;
    basimiHazirla(rapor, currentKey().toInt());
    RaporuAc(rapor, Tasarla, this);
}

void BelgePortfoyu::Muhasebelestir() {
    if (isEmpty())
        return;
    // The letter M in Muhasebe marks a document as posted, and a second posting is refused.
    if (currentValue(QStringLiteral("Muhasebe")).toString() == QStringLiteral("M"))
        return hooks().warn(u8(tanim_.Muhasebeli), 10001);
    // Only posting kind 5 limits the document kinds: 1 to 4 pass, while 0 or 5 ends in the
    // warning.
    const int tur = currentInt(tanim_.Tur);
    if (tanim_.IslemTipi == 5 && (tur < 1 || tur > 4))
        return hooks().warn(QStringLiteral("Dikkat !.. Buradan Yalnızca Alınan ve Verilen Çek "
                                           "Hareketlerini Muhasebeleştirebilirsiniz !.."),
                            10001);
    // The posting's save marks the document.
    const int belge = currentKey().toInt();
    const double tutar = currentValue(QLatin1String(tanim_.Tutar)).toDouble();
    MuhasebeFisiIstegi i;
    i.IslemTipi = tanim_.IslemTipi;
    i.BelgeSirano = belge;
    i.AltTip = tur;
    // A cheque expects its amount rounded, a note as stored.
    i.OlmasiGerekenTutar = tanim_.IslemTipi == 5 ? Yuvarla(2, tutar) : tutar;
    // The list holds dates as the stored day numbers.
    i.VadeMetni = ormo::ui::GridModel::displayText(ormo::ui::ColumnKind::Date,
                                                   currentValue(QLatin1String(tanim_.Vade)));
    // The rows are read again only after a successful posting, so that the new mark shows and the
    // list stays on the same document.
    int Muhfisno = 0;
    if (MuhasebeFisiKes(this, i, Muhfisno))
        refreshAt(QLatin1String(tanim_.Anahtar), belge);
}

void BelgePortfoyu::MuhasebeFisiIptal() {
    if (isEmpty())
        return;
    if (EvetHayirIptalSor(
            QStringLiteral("Muhasebe Fişini İptal Etmek İstediğinize Emin misiniz ?..")) != 1)
        return;
    // The key is taken before the link is cut, because the refresh afterwards needs it to return
    // to this row.
    const int belge = currentKey().toInt();
    MuhFisBaglantiKopar(tanim_.IslemTipi, currentValue(QStringLiteral("Muhfisno")).toInt(), belge,
                        currentValue(QLatin1String(tanim_.Tutar)).toDouble());
    refreshAt(QLatin1String(tanim_.Anahtar), belge);
}

// Sinif names the window to open, and the account is the one in the current row's account column.
// An empty list opens nothing.
void BelgePortfoyu::cariPenceresi(const QString& Sinif) {
    if (!isEmpty())
        CariPenceresiAc(Sinif, this, currentInt(tanim_.Cari));
}
