/*
 * Lists account movements and starts the work done on them: entry, copying, editing, deletion,
 * ledger posting, filtering and printing. CariharSirala and CariharListeAc build the query from
 * the sort key and Filtre, and a later refresh reruns it and goes to the last row, so handlers
 * move back to their own row by key. Before a movement is changed, its row is checked for an owner
 * in another area and for posting, then read again from the database. Showing movements with equal
 * numbers switches the window to a reduced mode through ayniNumara_, which replaces the query and
 * ignores the filter.
 */
#include "accounts/windows/tfcarihar.h"

#include "accounts/cari_bakiye.h"
#include "accounts/carihar_baglanti.h"
#include "accounts/carihar_liste.h"
#include "accounts/posting_service.h"
#include "accounts/windows/cari_pencereleri.h"
#include "accounts/windows/komsu_bolumler.h"
#include "accounts/windows/tfcariharnew.h"
#include "accounts/windows/tfcrhfilitre.h"
#include "accounts/windows/tftopcrhargir.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"
#include "platform/numeric/number_text.h"
#include "platform/report/report.h"
#include "platform/report_data/report_variables.h"
#include "platform/ui/window_hooks.h"
#include "reporting/rapor_katalogu.h"
#include "reporting/windows/rapor_yukle.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/mainform/window_registry.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/kayit_bilgisi.h"
#include "shell/ui/liste_arama.h"
#include "shell/ui/liste_satirlari.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/amounts_in_words.h"
#include "shell/util/lookups_rates.h"
#include "shell/util/numbers_text_dates.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>

using ormo::db::Query;
using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

constexpr int kYardim = 10001;
// The movement's key field: it identifies rows for the query, for moveTo and for the handlers'
// currentKey.
const QString kAnahtar = QStringLiteral("Cariharkod");
const QString kBulunamadi = QStringLiteral("Cari Harekete Ait Bilgiler Bulunamadı !..");

void uyar(const QString& mesaj) {
    UyariMesaj(mesaj, kYardim);
}

} // namespace

TFCarihar::TFCarihar(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FCarihar"));
    setWindowTitle(QStringLiteral("Cari Hareketler"));
    setPlacementSection(QStringLiteral("Carihar"));
    setScreenName(QStringLiteral("Carihar"));
    // Adds the window to the window menu; the destructor makes the matching call with 2 and the
    // same title, so the title should not change in between.
    PencereMenuGuncelle(1, windowTitle());
    // The filter must have defined contents before prepare puts the day setting into it and the
    // first list is opened.
    CariharFiltreTemizle(Filtre);
    DbCarihar = grid();
    DbCarihar->setObjectName(QStringLiteral("DbCarihar"));
    GridFontAyarla(*DbCarihar);

    addColumn(kAnahtar, QStringLiteral("Hareket No"), ColumnKind::Integer, 70);
    addColumn(QStringLiteral("Carifisno"), QStringLiteral("Fiş No"), ColumnKind::Text, 80);
    addColumn(QStringLiteral("Kisaadi"), QStringLiteral("Fiş Tipi"), ColumnKind::Text, 80);
    addColumn(QStringLiteral("Carikod"), QStringLiteral("Cari Hesap Kodu"), ColumnKind::Text, 100);
    addColumn(QStringLiteral("Unvan"), QStringLiteral("Ünvan"), ColumnKind::Text, 200);
    addColumn(QStringLiteral("Tarih"), QString(), ColumnKind::Date, 80);
    addColumn(QStringLiteral("Miktar"), QStringLiteral("Tutar"), ColumnKind::Float, 100);
    addColumn(QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), ColumnKind::Text, 220);
    addColumn(QStringLiteral("Muhasebe"), QString(), ColumnKind::Text, 60);
    addColumn(QStringLiteral("Yevmiyeno"), QStringLiteral("Yevmiye No"), ColumnKind::Integer, 70);

    const ListeTipSatiri ust =
        ListeTipSatiriEkle(*this, QStringLiteral("Hareket Tipi"), QStringLiteral("EHareketTipi"),
                           [this] { SBRefreshClick(); });
    EHareketTipi = ust.Tip;
    SBRefresh = ust.Yenile;

    const ListeDurumSatiri durum = ListeDurumSatiriEkle(*this);
    LSiralama = durum.Siralama;
    LFilitre = durum.Filitre;
    LKayitsay = durum.Kayitsay;

    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { BYeniClick(); });
    BKopyala = addAction(ListAction::Copy, QStringLiteral("BKopyala"), QStringLiteral("Kopyala-F6"),
                         [this] { BKopyalaClick(); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { BDuzeltClick(); });
    Bincele = addAction(ListAction::Inspect, QStringLiteral("Bincele"),
                        QStringLiteral("İncele - F4"), [this] { BinceleClick(); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { BSilClick(); });
    // The click handler is left empty because left and right presses do different things:
    // eventFilter catches the press and passes the button on to BYazClick.
    BYaz = addButton(QStringLiteral("BYaz"), QStringLiteral("Yaz"), {});
    BYaz->installEventFilter(this);
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BDuzelt);

    // Shortens the entries below; it also swaps the order, taking the action before the optional
    // shortcut.
    const auto menu = [this](const QString& baslik, std::function<void()> islem,
                             const QKeySequence& tus = {}) {
        return addPopupEntry(baslik, tus, std::move(islem));
    };
    MYeni = addButtonEntry(QStringLiteral("Yeni Hareket"), BYeni);
    MDuzelt = addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    MIncele = addButtonEntry(QStringLiteral("İncele"), Bincele);
    MKopyala = addButtonEntry(QStringLiteral("Kopyala"), BKopyala);
    MSil = addButtonEntry(QStringLiteral("Sil"), BSil);
    MFiltre = menu(
        QStringLiteral("Filitre"), [this] { FiltreClick(); }, QKeySequence(Qt::CTRL | Qt::Key_F));
    MEkstre = menu(
        QStringLiteral("Cari Hesabın Ekstresi"),
        [this] {
            // The account is taken from the current row, so without a row there is nothing to
            // open.
            if (satirVar())
                CariPenceresiAc(QStringLiteral("TFCariekstre"), this,
                                currentValue(QStringLiteral("Crsirano")).toInt());
        },
        QKeySequence(Qt::CTRL | Qt::Key_E));
    MToplu = menu(
        QStringLiteral("Toplu Cari Hareket Girişi"), [this] { TopluGirisClick(); },
        QKeySequence(Qt::CTRL | Qt::Key_T));
    // Bulk entry adds movements as well, so its entry is tied to the New button; TopluGirisClick
    // tests that button again.
    followButton(MToplu, BYeni);
    MHesapKapama = menu(
        QStringLiteral("Ayrıntılı Hesap Kapama"),
        [this] {
            if (satirVar())
                CariPenceresiAc(QStringLiteral("TFHeskapat"), this,
                                currentValue(QStringLiteral("Crsirano")).toInt());
        },
        QKeySequence(Qt::CTRL | Qt::Key_K));
    MMuhasebelestir = menu(
        QStringLiteral("Muhasebeleştir"), [this] { Muhasebelestir1Click(); },
        QKeySequence(Qt::CTRL | Qt::Key_M));
    MMuhasebeIptal =
        menu(QStringLiteral("Muhasebe Fişi İptal"), [this] { MuhasebeFiiptal1Click(); });
    MEvrakAyni = menu(QStringLiteral("Evrak Numarası Aynı Olan Kayıtları Göster"),
                      [this] { AyniNumaraGoster(QStringLiteral("Karsievrak")); });
    MFisAyni = menu(QStringLiteral("Fiş Numarası Aynı Olan Kayıtları Göster"),
                    [this] { AyniNumaraGoster(QStringLiteral("Carifisno")); });
    MKayitBilgisi = menu(
        QStringLiteral("Kayıt Bilgisi"),
        [this] {
            if (satirVar())
                KayitBilgisiGoster(4, currentKey().toInt(), this);
        },
        QKeySequence(Qt::CTRL | Qt::Key_B));

    // A title click sorts by that column; the search starts again.
    connect(DbCarihar->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int sutun) {
        // The index is checked before it is used to look up the column's field name.
        if (sutun < 0 || sutun >= rows().columnCount())
            return;
        guarded([&] {
            // The typed text was meant for the old sort column and would make no sense in the new
            // one.
            setSearchText(QString());
            CariharSirala(CariharSutunAnahtari(rows().column(sutun).field), true);
        });
    });
    connect(DbCarihar, &ormo::ui::GridView::keyReleased, this, &TFCarihar::aramaTusu);
    // Coming back to the window after working elsewhere shows what was written meanwhile.
    refreshOnReturn([this] { SBRefreshClick(); });

    setRightsField(QStringLiteral("Cari"));
    // Copying adds a movement, so it stands under the same right as New.
    setRight(7, {BYeni, BKopyala});
    setRight(8, {BDuzelt});
    setRight(9, {Bincele});
    setRight(10, {BSil});
    CariharListeYetkileri();
    resize(900, 520);
}

// K_Chartip belongs to the shared data module and was opened by prepare or BDuzeltClick, so it is
// closed with the window. The module is tested first, as it may not exist at this point.
TFCarihar::~TFCarihar() {
    if (Dm)
        Dm->K_Chartip.close();
    PencereMenuGuncelle(2, windowTitle());
}

void TFCarihar::CariharListeYetkileri() {
    applyRights();
}

// Reads the settings, then opens the list, so that the first query already has the day setting in
// its filter. Without a row in Params the three settings keep their earlier values.
void TFCarihar::prepare() {
    ormo::db::Connection& c = hooks().database();
    Query p(c, QStringLiteral("SELECT Params.* FROM Params"));
    p.open();
    if (!p.eof()) {
        Cariharsgun = p.asInt(QStringLiteral("Cariharsgun"));
        Otomuhasebe = p.asInt(QStringLiteral("Otomuhasebe")) == 1;
        Kapatsoru = p.asInt(QStringLiteral("Kapatsoru")) == 1;
    }
    p.close();
    Filtre.Songun = Cariharsgun;
    // In the equal-number mode the list is opened without CariharSirala, because the sort keys and
    // their captions do not apply there.
    if (ayniNumara_)
        CariharListeAc(anahtar_);
    else
        CariharSirala(QStringLiteral("CARIHAR.TARIH"));
    tipKutusuDoldur();
    if (Dm && !Dm->K_Chartip.isOpen())
        Dm->K_Chartip.open();
}

// Offers the types marked for entry here (Chargir = 1) whose level is within the program's. The
// item text is the prompt and the data is Carhartip, which BYeniClick loads the type by.
void TFCarihar::tipKutusuDoldur() {
    Query q(hooks().database(), QStringLiteral("SELECT Chartip.* FROM Chartip WHERE Chargir = 1 "
                                               "AND Progtip <= :Seviye ORDER BY Carhartip"));
    q.bind(QStringLiteral("Seviye"), ProgramAyarlari.SeriSeviyesi);
    EHareketTipi->clear();
    for (q.open(); !q.eof(); q.next())
        EHareketTipi->addItem(q.asText(QStringLiteral("Tipprompt")),
                              q.asInt(QStringLiteral("Carhartip")));
    // An empty box is set to -1, so its data is invalid and reads as 0 in BYeniClick.
    EHareketTipi->setCurrentIndex(EHareketTipi->count() > 0 ? 0 : -1);
}

// Builds one of two queries. In the equal-number mode the order follows the shared field, and
// neither Anahtar nor the filter is used; otherwise Anahtar gives the order and Filtre the
// condition.
void TFCarihar::CariharListeAc(const QString& Anahtar, bool YalnizSira) {
    ormo::db::Connection& c = hooks().database();
    if (ayniNumara_) {
        setQuery(CariharAyniNumaraSorgusu(c, ayniAlan_), kAnahtar);
        setDefaultOrder(QStringLiteral("Carihar.") + ayniAlan_);
        LFilitre->setText(QStringLiteral("Tümü"));
    } else {
        const FiltreKosulu kosul = CariharFiltreKosulu(Filtre, QDate::currentDate());
        // The condition's text and its values go separately: the text is appended to the SELECT
        // and the values are bound by Bagla. The lambda keeps its own copy of the condition, since
        // the local one ends with this method.
        setQuery(CariharListeSecimi(c) + kosul.Metin(), kAnahtar,
                 [kosul](Query& q) { kosul.Bagla(q); });
        setDefaultOrder(CariharSiraMetni(Anahtar));
        LFilitre->setText(kosul.Bos() ? QStringLiteral("Tümü") : QStringLiteral("Filitreli"));
    }
    // The list stands on its last row in any order: the current row is not looked for.
    refreshToLast(YalnizSira);
}

void TFCarihar::CariharSirala(const QString& Anahtar, bool YalnizSira) {
    CariharListeAc(Anahtar, YalnizSira);
    // Stored after the list has opened: if opening throws, the old sort key and search field stay
    // in force.
    anahtar_ = Anahtar;
    const CariharSiralama s = CariharSiralamaBul(Anahtar);
    SiralamaTuru = s.Tur;
    // This field belongs to the new order; aramaTusu searches in it, and an empty one turns the
    // typed search off.
    aramaAlani_ = s.AramaAlani;
    LSiralama->setText(s.Baslik);
    LKayitsay->setText(QString::number(rows().rowCount()));
}

// Reruns the present query without touching sort or filter and updates the count, which can change
// with what was written meanwhile. It ends on the last row, so callers that want another row must
// call moveTo afterwards.
void TFCarihar::SBRefreshClick() {
    refreshToLast();
    LKayitsay->setText(QString::number(rows().rowCount()));
}

// The handlers test this before reading currentValue or currentKey: rows may exist while none of
// them is current.
bool TFCarihar::satirVar() const {
    return !isEmpty() && DbCarihar->currentRow() >= 0;
}

// Releases of the keys used for commands, and of combinations with Ctrl, are left out so that they
// do not become search text.
void TFCarihar::aramaTusu(QKeyEvent* tus) {
    switch (tus->key()) {
    case Qt::Key_F3:
    case Qt::Key_F4:
    case Qt::Key_F6:
    case Qt::Key_F7:
    case Qt::Key_F8:
    case Qt::Key_Escape:
        return;
    default:
        break;
    }
    if (tus->modifiers() & Qt::ControlModifier)
        return;
    // The search runs if the key changed the search text and the present order has a field to
    // search in.
    if (!typeSearchKey(*tus) || aramaAlani_.isEmpty())
        return;
    // A text that is no date or number finds nothing and leaves the list where it is.
    ListeAnahtarAra(*this, aramaAlani_, searchText());
}

// Common end of entry, copy and edit: saves the record, clears the search and reloads. The refresh
// ends on the last row, so the saved movement is looked up again by its key. Mod is 1 for a new
// movement and 2 for an edited one.
void TFCarihar::CariharListedenKaydet(TFCariharnew& F, int Mod) {
    CariHareketKapatmasiylaKaydet(hooks().database(), F.Kayit, Mod, F.LFistipi->text());
    setSearchText(QString());
    SBRefreshClick();
    moveTo(kAnahtar, F.Kayit.Cariharkod);
    DbCarihar->setFocus();
}

// Runs the follow-up steps switched on in the settings. Both work on the current row, so each
// first moves to the new movement; if the filter hides it, moveTo fails and the step is skipped.
// The second move is needed because posting may have refreshed the list.
void TFCarihar::yeniSonrasi(int Cariharkod) {
    if (Otomuhasebe && moveTo(kAnahtar, Cariharkod))
        Muhasebelestir1Click();
    if (Kapatsoru && moveTo(kAnahtar, Cariharkod))
        CariPenceresiAc(QStringLiteral("TFHeskapat"), this,
                        currentValue(QStringLiteral("Crsirano")).toInt());
}

void TFCarihar::BYeniClick() {
    TFCariharnew F(this);
    CariharTemizle(F.Kayit);
    // The type must be loaded before the dialog is shown; without a valid type there is nothing to
    // enter and the method ends.
    if (!F.CariharTipYukle(EHareketTipi->currentData().toInt()))
        return;
    // 1 stands for a new movement, 2 for an edit and 3 for viewing.
    F.Islem = 1;
    F.Kayit.Kasasira = ProgramAyarlari.Defkasa;
    if (F.exec() != 1)
        return;
    CariharListedenKaydet(F, 1);
    yeniSonrasi(F.Kayit.Cariharkod);
}

// Returns true if the movement may be changed from this list, otherwise tells the user where to do
// it. For an edit the row's own marks are enough to refuse. For a deletion CariharBaglantiKontrol
// must also report the link: a row with Carduz 2 whose link is not reported cannot be edited here
// but can be deleted.
bool TFCarihar::sahipliKontrol(bool Silme) {
    const int tur = currentValue(QStringLiteral("Tur")).toInt();
    const int degis = currentValue(QStringLiteral("Degis")).toInt();
    const int karsi = currentValue(QStringLiteral("Karsievrno")).toInt();
    const int kod = currentKey().toInt();
    const QString orijin = currentValue(QStringLiteral("Orijin")).toString();
    const bool sahipli = currentValue(QStringLiteral("Carduz")).toInt() == 2;
    if (!Silme) {
        if (degis == 3) {
            uyar(QStringLiteral("Fatura Kapatma Hareketini Düzeltemezsiniz."));
            return false;
        }
        if (sahipli) {
            uyar(QStringLiteral("Bu Hareketi ") + orijin +
                 QStringLiteral(" Kısmından Düzeltebilirsiniz !.."));
            return false;
        }
        return true;
    }
    if (degis == 3 && CariharBaglantiKontrol(hooks().database(), tur, karsi, kod, degis)) {
        uyar(QStringLiteral("Bu Hareket Fatura Kapatma Geri Alınınca Otomatik Olarak Silinir."));
        return false;
    }
    if (sahipli && CariharBaglantiKontrol(hooks().database(), tur, karsi, kod, degis)) {
        uyar(QStringLiteral("Bu Hareketi ") + orijin +
             QStringLiteral(" Kısmından Silebilirsiniz !.."));
        return false;
    }
    return true;
}

// The checks on the grid's row come first; then the movement is read again, because its cash mark
// (Degis 2) and its existence are judged on the stored record.
void TFCarihar::BDuzeltClick() {
    if (!satirVar())
        return;
    if (Dm && !Dm->K_Chartip.isOpen())
        Dm->K_Chartip.open();
    if (!sahipliKontrol(false))
        return;
    // "M" marks a movement posted to the ledger; editing it would leave the ledger slip with the
    // old figures.
    if (currentValue(QStringLiteral("Muhasebe")).toString() == QLatin1String("M")) {
        uyar(QStringLiteral("Bu Cari Hareket Muhasebeleştirilmiş. Düzeltemezsiniz !.."));
        return;
    }
    TFCariharnew F(this);
    CariHareketGetir(hooks().database(), currentKey().toInt(), F.Kayit);
    if (F.Kayit.Degis == 2) {
        uyar(QStringLiteral("Bu Hareketi Kasadan Düzeltebilirsiniz !.."));
        return;
    }
    // A movement deleted meanwhile has no type to load: it is told as missing.
    if (F.Kayit.Bulundu == -1) {
        uyar(kBulunamadi);
        return;
    }
    if (!F.CariharTipYukle(F.Kayit.Tur))
        return;
    F.Islem = 2;
    if (F.exec() == 1)
        CariharListedenKaydet(F, 2);
}

// Viewing changes nothing, so the checks for owner and posting are absent and the dialog's result
// is not looked at.
void TFCarihar::BinceleClick() {
    if (!satirVar())
        return;
    TFCariharnew F(this);
    CariHareketGetir(hooks().database(), currentKey().toInt(), F.Kayit);
    if (F.Kayit.Bulundu == -1) {
        uyar(kBulunamadi);
        return;
    }
    if (!F.CariharTipYukle(F.Kayit.Tur))
        return;
    F.Islem = 3;
    F.exec();
    DbCarihar->setFocus();
}

void TFCarihar::BKopyalaClick() {
    if (!satirVar())
        return;
    // A copy of another area's movement would be a second one it does not know of.
    if (!sahipliKontrol(false))
        return;
    TFCariharnew F(this);
    CariHareketGetir(hooks().database(), currentKey().toInt(), F.Kayit);
    if (F.Kayit.Bulundu == -1) {
        uyar(kBulunamadi);
        return;
    }
    if (F.Kayit.Degis == 2) {
        uyar(QStringLiteral("Bu Hareketi Kasadan Düzeltebilirsiniz !.."));
        return;
    }
    if (!F.CariharTipYukle(F.Kayit.Tur))
        return;
    // From here the record is turned from the source movement into a new one. Whatever ties the
    // source to other records must be cleared, or the copy would pass for posted or share the
    // source's cash row.
    F.Kayit.Degis = 0;
    F.Kayit.Muhasebe.clear();
    F.Kayit.Khesmuhsno = 0;
    F.Kayit.Kasaharno = 0; // the copy gets a cash row of its own
    // Okunan still holds the account and amount read from the source; a new movement has no
    // earlier values, so they are set to zero.
    F.Kayit.Okunan.Crsirano = 0;
    F.Kayit.Okunan.Miktar = 0;
    F.Kayit.Aciklama.clear(); // a copy is described anew
    // The copy is saved as a new movement, with the same follow-up steps as one typed in.
    F.Islem = 1;
    if (F.exec() != 1)
        return;
    CariharListedenKaydet(F, 1);
    yeniSonrasi(F.Kayit.Cariharkod);
}

// The tests run from the row to the stored record, and the user is asked to confirm after they
// have passed.
void TFCarihar::BSilClick() {
    if (!satirVar())
        return;
    if (!sahipliKontrol(true))
        return;
    if (currentValue(QStringLiteral("Muhasebe")).toString() == QLatin1String("M")) {
        uyar(QStringLiteral("Bu Cari Hareket Muhasebeleştirilmiş. Silemezsiniz !.."));
        return;
    }
    const int kod = currentKey().toInt();
    CariHareket kayit;
    CariharTemizle(kayit);
    CariHareketGetir(hooks().database(), kod, kayit);
    if (kayit.Bulundu != -1 && kayit.Degis == 2) {
        // A cash movement with a cash row number has to be deleted from the cash side. With the
        // number 0 there is no cash row to go to, so it may be deleted here after an extra
        // question.
        if (currentValue(QStringLiteral("Kasaharno")).toInt() != 0) {
            uyar(QStringLiteral("Bu Hareketi Kasadan Silebilirsiniz !.."));
            return;
        }
        if (EvetHayirIptalSor(QStringLiteral("Kasa Bağlantısı Bulunamadı !.. Bağlantıyı Koparıp "
                                             "Hareketi Silmek İstediğinize Emin misiniz ?.."),
                              kYardim) != 1)
            return;
    }
    if (kayit.Bulundu == -1) {
        uyar(kBulunamadi);
        return;
    }
    if (!hooks().confirmDelete())
        return;
    CariHareketKapatmasiylaSil(hooks().database(), kod, kayit);
    // The grid has not been refreshed yet and still shows the deleted row, so its neighbour can be
    // found. Asked after the refresh, the answer would refer to the last row.
    const QVariant kalan = neighbourKey();
    SBRefreshClick();
    if (kalan.isValid())
        moveTo(kAnahtar, kalan);
}

void TFCarihar::Muhasebelestir1Click() {
    if (!satirVar())
        return;
    if (currentValue(QStringLiteral("Muhasebe")).toString() == QLatin1String("M")) {
        uyar(QStringLiteral("Bu Hareket Muhasebeleştirilmiş !.."));
        return;
    }
    const int tur = currentValue(QStringLiteral("Tur")).toInt();
    // Other types are refused with a message, as posting from this list covers collections,
    // payments and debit or credit notes.
    if (tur != 1 && tur != 2 && tur != 5 && tur != 6 && tur != 85) {
        uyar(QStringLiteral("Dikkat !.. Buradan Yalnızca Tahsilat, Ödeme ve Dekont Hareketlerini "
                            "Muhasebeleştirebilirsiniz !.."));
        return;
    }
    const int kod = currentKey().toInt();
    // The amount is rounded to two decimals before it is posted. A false result ends the method
    // without a refresh.
    if (!CariHareketMuhasebelestir(this, kod, tur,
                                   Yuvarla(2, currentValue(QStringLiteral("Miktar")).toDouble())))
        return;
    SBRefreshClick();
    moveTo(kAnahtar, kod);
    DbCarihar->setFocus();
}

void TFCarihar::MuhasebeFiiptal1Click() {
    if (!satirVar())
        return;
    if (EvetHayirIptalSor(
            QStringLiteral("Muhasebe Fişini İptal Etmek İstediğinize Emin misiniz ?.."), kYardim) !=
        1)
        return;
    // The key is kept before the refresh, which moves the current row; it is needed to return to
    // the same movement.
    const int kod = currentKey().toInt();
    if (!MuhFisBaglantiKopar(2, currentValue(QStringLiteral("Muhfisno")).toInt(), kod,
                             currentValue(QStringLiteral("Miktar")).toDouble()))
        return;
    SBRefreshClick();
    moveTo(kAnahtar, kod);
}

void TFCarihar::TopluGirisClick() {
    // The test is repeated here because the method can be reached by its shortcut as well as by
    // the menu.
    if (!BYeni->isEnabled() || ayniNumara_)
        return;
    TFTopcrhargir F(this);
    if (F.exec() == 1)
        SBRefreshClick();
}

void TFCarihar::FiltreClick() {
    if (ayniNumara_)
        return;
    // The filter is passed in to be edited, and the list is reopened whatever the dialog's
    // outcome, since no result is returned to test.
    CariharFiltreDuzenle(this, Filtre);
    // SiralamaTuru up to 1 goes back to the date order; a higher one keeps the sort key chosen
    // last.
    CariharSirala(SiralamaTuru <= 1 ? QStringLiteral("CARIHAR.TARIH") : anahtar_);
}

// Switches the window to showing movements that share a number in Alan. Nothing in this class
// resets ayniNumara_, so the mode lasts until the window closes. The flag and field must be set
// before CariharListeAc, which chooses its query by them.
void TFCarihar::AyniNumaraGoster(const QString& Alan) {
    ayniNumara_ = true;
    ayniAlan_ = Alan;
    for (QWidget* w : std::initializer_list<QWidget*>{BYeni, BDuzelt, BSil, BKopyala, EHareketTipi})
        w->hide();
    DbCarihar->setContextMenuPolicy(Qt::NoContextMenu);
    // Hiding the menu is not enough: the entries have shortcuts of their own, and a disabled
    // QAction does not react to its shortcut.
    for (QAction* a : popupMenu()->actions())
        a->setEnabled(false);
    CariharListeAc(anahtar_);
    LKayitsay->setText(QString::number(rows().rowCount()));
}

bool TFCarihar::eventFilter(QObject* watched, QEvent* event) {
    // Returning true keeps the press from the button itself, so its empty click handler is not run
    // in addition.
    if (watched == BYaz && event->type() == QEvent::MouseButtonPress) {
        const Qt::MouseButton dugme = static_cast<QMouseEvent*>(event)->button();
        // The call goes through guarded, like the title click, because an event filter is no place
        // for an exception to escape into Qt's event loop.
        guarded([&] { BYazClick(dugme); });
        return true;
    }
    return ListWindow::eventFilter(watched, event);
}

// Prints the current movement: loads the report layout, sets the variables, gives it a one-row
// data set and opens it. If no layout is loaded, nothing further is prepared.
void TFCarihar::BYazClick(Qt::MouseButton Dugme) {
    if (!satirVar())
        return;
    ormo::report::Report rapor;
    if (!KatalogdanRaporYukle(this, 102, rapor))
        return;
    RaporDegiskenAta();
    // Adds the amount in words to the report's global variables, after the general ones have been
    // set.
    ormo::report::globalVariables().insert(
        QStringLiteral("Tutyazi"),
        YaziyaCevir(QString(), QString(), currentValue(QStringLiteral("Miktar")).toDouble()));
    ormo::db::Connection& c = hooks().database();
    // The ledger slip table may be missing from the database. The query then supplies a NULL
    // column of the same name, so a report that uses Yevmiyeno still finds the field.
    const bool fisler = c.tableExists(QStringLiteral("Fishead"));
    Query q(
        c,
        QStringLiteral("SELECT Carihar.*, Carikart.*, Chartip.*, ") +
            (fisler ? QStringLiteral("Fishead.Yevmiyeno") : QStringLiteral("NULL AS Yevmiyeno")) +
            QStringLiteral(" FROM Carihar LEFT JOIN Carikart ON Carihar.Crsirano = "
                           "Carikart.Crsirano LEFT JOIN Chartip ON Carihar.Tur = "
                           "Chartip.Carhartip") +
            (fisler ? QStringLiteral(" LEFT JOIN Fishead ON Carihar.Muhfisno = Fishead.Sirano")
                    : QString()) +
            QStringLiteral(" WHERE Carihar.Cariharkod = :Kod"));
    q.bind(QStringLiteral("Kod"), currentKey());
    q.open();
    // The four named fields are handed over separately as the date fields of the row.
    rapor.setDataSet(QStringLiteral("frDbRapor"),
                     ormo::report::DataSet::fromQuery(
                         q, {QStringLiteral("Tarih"), QStringLiteral("Valor"),
                             QStringLiteral("Actarih"), QStringLiteral("Degtarih")}));
    // The data set has been built from the rows by now, so the query can be closed before the
    // report opens.
    q.close();
    // Calculates the balance of the movement's account before the report opens, so that its
    // figures are ready for it.
    CariBakiyeHesapla(Dm->QK_Temp, currentValue(QStringLiteral("Crsirano")).toInt());
    // The second argument is true for a right click and false for the other buttons; this is where
    // the two ways of pressing the button part.
    RaporuAc(rapor, Dugme == Qt::RightButton, this, kYardim);
}
