/*
 * Builds the invoice entry window with its three tabs, ties its keys and signals to the handlers,
 * and resets and loads it for one invoice. The constructor makes the widgets once, page by page,
 * and keeps them in the Parcalar object behind d; prepareFields then runs FormShow, which clears
 * the fields, loads the record and its lines and puts the cursor in the line grid. Fields created
 * through d->Baslik are bound to a FaturaBilgi column, while those made with textField, comboField
 * or numberField are not and have to be filled and read by separate code. The flag d->Hazir is
 * down while FormShow loads and again on leaving, so that changes made by the program are not
 * taken for the user's.
 */
#include "invoicing/windows/tffaturanew.h"

#include "invoicing/fatura_tipleri.h"
#include "invoicing/windows/tffaturanew_parcalar.h"
#include "platform/db/db_error.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/mainform/window_registry.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/ui/shell_hooks.h"
#include "stock/belge_satir_girisi.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>

using ormo::ui::comboField;
using ormo::ui::Form;
using ormo::ui::named;
using ormo::ui::NumberEdit;
using ormo::ui::numberField;
using ormo::ui::sideBySide;
using ormo::ui::textField;
using ormo::ui::toolButton;

namespace {

constexpr int kCikisYardim = 50000;

// Chooses the binding call for a row of the table in ihracatSayfasiKur; a row that names no kind
// is Metin.
enum class AlanTuru { Metin, Tarih, Sayi };

} // namespace

// Refills a combo box from the statement q already carries; tablo is used only to test that the
// table exists, not to build the query. The blank first entry with key 0 is added before that
// test, so with a missing table the box still offers "none". q is closed before opening, in case
// it was left open, and again after the last row.
void tablodanDoldur(QComboBox* kutu, ormo::db::Query& q, const QString& tablo,
                    const QString& anahtar, const QString& gosterilen) {
    kutu->clear();
    kutu->addItem(QString(), 0);
    if (!q.connection().tableExists(tablo))
        return;
    q.close();
    for (q.open(); !q.eof(); q.next())
        kutu->addItem(q.asText(gosterilen), q.asInt(anahtar));
    q.close();
}

// Selects the entry whose stored key is anahtar. A key that is not in the list, such as one whose
// row has since been deleted, falls back to index 0, which is the blank entry in a box filled by
// tablodanDoldur.
void anahtarSec(QComboBox* kutu, int anahtar) {
    const int i = kutu->findData(anahtar);
    kutu->setCurrentIndex(i >= 0 ? i : 0);
}

// With nothing selected currentData() is an invalid QVariant and toInt() gives 0, the same answer
// as the blank entry, so callers need to test for 0 only.
int seciliAnahtar(const QComboBox* kutu) {
    return kutu->currentData().toInt();
}

// The three page builders have to run before tuslariKur, because it connects signals of the
// widgets they create and connect needs existing objects. setFirstField likewise needs
// d->Ebelgeno, which faturaSayfasiKur makes.
TFFaturanew::TFFaturanew(QWidget* parent)
    : EntryDialog(ormo::ui::shellHooks(), parent), d(std::make_unique<Parcalar>()) {
    setObjectName(QStringLiteral("FFaturanew"));
    setWindowTitle(QStringLiteral("Fatura Girişi ..."));
    d->Sayfalar = named(new QTabWidget(body()), QStringLiteral("Sayfalar"));
    d->TsFatura = named(new QWidget, QStringLiteral("TsFatura"));
    d->TsDiger = named(new QWidget, QStringLiteral("TsDiger"));
    d->TsIhracat = named(new QWidget, QStringLiteral("TsIhracat"));
    d->Sayfalar->addTab(d->TsFatura, QStringLiteral("Fatura"));
    d->Sayfalar->addTab(d->TsDiger, QStringLiteral("Diğer"));
    d->Sayfalar->addTab(d->TsIhracat, QStringLiteral("İhracat"));
    auto* duzen = new QVBoxLayout(body());
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->addWidget(d->Sayfalar);
    faturaSayfasiKur();
    digerSayfasiKur();
    ihracatSayfasiKur();
    tuslariKur();
    setFirstField(d->Ebelgeno);
    setUnsavedQuestion(kCikisYardim);
    setArrowKeysMoveFocus(true);
    resize(1100, 720);
}

// Defaulted here and not in the class, because deleting the object behind d needs the complete
// Parcalar type.
TFFaturanew::~TFFaturanew() = default;

// Adds the save and leave buttons of one page and files them under its index: 0 Fatura, 1 Diğer, 2
// İhracat. FormShow walks d->BKaydet to show or hide the save buttons together, so a page that
// skipped this call would leave a gap in that array. Without a focus policy the buttons are passed
// over by Tab, and a click leaves the cursor in the field being edited.
void TFFaturanew::kaydetCikis(QBoxLayout* Satir, int Sayfa, const QString& Kaydet,
                              const QString& Cikis) {
    d->BKaydet[Sayfa] = addSaveButton(Kaydet, QStringLiteral("Kaydet - F9"), Satir);
    d->BCikis[Sayfa] = addLeaveButton(Cikis, QStringLiteral("Çıkış - ESC"), Satir);
    d->BKaydet[Sayfa]->setFocusPolicy(Qt::NoFocus);
    d->BCikis[Sayfa]->setFocusPolicy(Qt::NoFocus);
}

// The button row for the second and third page, pushed to the right by the stretch. The layout is
// returned without a parent, so the caller must add it to the page's layout, which then owns it;
// the first page calls kaydetCikis directly for a row inside GrDugmeler.
QBoxLayout* TFFaturanew::sayfaDugmeleri(int Sayfa, const QString& Kaydet, const QString& Cikis) {
    auto* satir = new QHBoxLayout;
    satir->addStretch(1);
    kaydetCikis(satir, Sayfa, Kaydet, Cikis);
    return satir;
}

// Creates the main page in two passes: first the header widgets in cursor order, then the layouts
// that place them. Moving a creation line therefore changes the order of the cursor, while moving
// an alan call changes only the position on screen.
void TFFaturanew::faturaSayfasiKur() {
    QWidget* s = d->TsFatura;
    ormo::ui::RecordBinding<FaturaBilgi>& f = d->Baslik;
    d->LFistipi = named(new QLabel(s), QStringLiteral("LFistipi"));
    d->LFistipi->setStyleSheet(QStringLiteral("color: green; font-weight: bold"));
    d->LKayittip = named(new QLabel(s), QStringLiteral("LKayittip"));
    d->LKayittip->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold"));

    // Created in the order the cursor walks through them.
    d->Ebelgeno = f.text(s, QStringLiteral("Ebelgeno"), "Fbelgeno");
    d->SBFatnover = toolButton(s, QStringLiteral("SBFatnover"), QStringLiteral("F8"));
    d->SbOnektanimla = toolButton(s, QStringLiteral("SbOnektanimla"), QStringLiteral(".."));
    d->LBelnoonek = named(new QLabel(s), QStringLiteral("LBelnoonek"));
    d->LBelnoonek->hide();
    d->ETarih = f.date(s, QStringLiteral("ETarih"), "Ftarih");
    d->Esaat = f.text(s, QStringLiteral("Esaat"), "Fsaat");
    // The mask keeps the colon in place and accepts digits only, with _ shown for a digit not yet
    // typed. The colon is part of the text, so a field left blank reads as ":" and not as an empty
    // string.
    d->Esaat->setInputMask(QStringLiteral("90:00;_"));
    d->EVade = f.date(s, QStringLiteral("EVade"), "Fvade");
    // Whole days only, so the due date can always be worked out from them.
    d->EVadegun = textField(s, QStringLiteral("EVadegun"), 4);
    d->EVadegun->setValidator(new QIntValidator(0, 9999, d->EVadegun));
    d->Ecarikod = textField(s, QStringLiteral("Ecarikod"), 15);
    d->SBCarikod = toolButton(s, QStringLiteral("SBCarikod"), QStringLiteral("..."));
    d->ECariunvan = textField(s, QStringLiteral("ECariunvan"), 50);
    d->SBCariunvan = toolButton(s, QStringLiteral("SBCariunvan"), QStringLiteral("..."));
    d->LSirano = named(new QLabel(s), QStringLiteral("LSirano"));
    d->LSirano->hide();
    d->ESatfiy = comboField(s, QStringLiteral("ESatfiy"));
    d->Eaciklama1 = f.text(s, QStringLiteral("Eaciklama1"), "Faciklama1");
    d->Eirsno = f.text(s, QStringLiteral("Eirsno"), "Firsno");
    d->Eirstar = f.date(s, QStringLiteral("Eirstar"), "Firstar");
    d->LDepo = new QLabel(QStringLiteral("Depo"), s);
    d->EDepokod = comboField(s, QStringLiteral("EDepokod"));
    d->EOzelkod = f.text(s, QStringLiteral("EOzelkod"), "Fozelkod");
    d->Epersonel = textField(s, QStringLiteral("Epersonel"), 15);
    d->Epersonel->setReadOnly(true);
    d->SBPersonel = toolButton(s, QStringLiteral("SBPersonel"), QStringLiteral("..."));
    d->SBPersoneltemizle = toolButton(s, QStringLiteral("SBPersoneltemizle"), QStringLiteral("X"));
    // A hidden label used as storage: it keeps the key that belongs to the name shown in
    // Epersonel, and "0" means nobody is chosen. Whoever changes one of the two must change the
    // other, as the clear button and FormShow do.
    d->Psirano = named(new QLabel(QStringLiteral("0"), s), QStringLiteral("Psirano"));
    d->Psirano->hide();

    auto* ust = new QHBoxLayout;
    ust->addWidget(d->LFistipi, 1);
    ust->addWidget(d->LKayittip);
    // Three captioned fields a row.
    auto* baslik = new QGridLayout;
    // Counts columns in caption and field pairs and doubles them for the grid: sutun 1 puts the
    // caption in grid column 2 and the field in column 3.
    const auto alan = [&](int satir, int sutun, const QString& metin, QWidget* w) {
        baslik->addWidget(new QLabel(metin, s), satir, sutun * 2);
        baslik->addWidget(w, satir, sutun * 2 + 1);
    };
    alan(0, 0, QStringLiteral("Belge No"),
         sideBySide({d->Ebelgeno, d->SBFatnover, d->SbOnektanimla}));
    alan(0, 1, QStringLiteral("Tarih"),
         sideBySide({d->ETarih, new QLabel(QStringLiteral("Saat"), s), d->Esaat}));
    alan(0, 2, QStringLiteral("Vade"), sideBySide({d->EVade, d->EVadegun}));
    alan(1, 0, QStringLiteral("Cari Kod"), sideBySide({d->Ecarikod, d->SBCarikod}));
    alan(1, 1, QStringLiteral("Ünvan"), sideBySide({d->ECariunvan, d->SBCariunvan}));
    alan(1, 2, QStringLiteral("Fiyat"), d->ESatfiy);
    alan(2, 0, QStringLiteral("Açıklama"), d->Eaciklama1);
    alan(2, 1, QStringLiteral("İrsaliye No"), sideBySide({d->Eirsno, d->Eirstar}));
    // Placed without alan because that creates a caption nobody keeps, and FormShow must be able
    // to hide this one along with the combo box. Columns 4 and 5 are what alan would give for
    // sutun 2.
    baslik->addWidget(d->LDepo, 2, 4);
    baslik->addWidget(d->EDepokod, 2, 5);
    alan(3, 0, QStringLiteral("Özel Kod"), d->EOzelkod);
    alan(3, 1, QStringLiteral("Alıcı/Satıcı"),
         sideBySide({d->Epersonel, d->SBPersonel, d->SBPersoneltemizle}));

    d->GrSatirlar = named(new QGroupBox(s), QStringLiteral("GrSatirlar"));
    gridKur();
    d->LSatirno = named(new QLabel(s), QStringLiteral("LSatirno"));
    d->LSatirsay = named(new QLabel(s), QStringLiteral("LSatirsay"));
    d->Lstokadi = named(new QLabel(s), QStringLiteral("Lstokadi"));
    d->Lmiktar = named(new QLabel(s), QStringLiteral("Lmiktar"));
    auto* durum = new QHBoxLayout;
    durum->addWidget(new QLabel(QStringLiteral("Satır"), s));
    durum->addWidget(d->LSatirno);
    durum->addWidget(d->LSatirsay);
    durum->addSpacing(20);
    durum->addWidget(d->Lstokadi, 1);
    durum->addWidget(new QLabel(QStringLiteral("Mevcut"), s));
    durum->addWidget(d->Lmiktar);

    d->GrDugmeler = named(new QGroupBox(s), QStringLiteral("GrDugmeler"));
    auto* dugmeler = new QVBoxLayout(d->GrDugmeler);
    const auto dugmeSatiri = [dugmeler] {
        auto* satir = new QHBoxLayout;
        dugmeler->addLayout(satir);
        return satir;
    };
    QHBoxLayout* secimler = dugmeSatiri();
    d->BSiparis = addButtonIn(secimler, QStringLiteral("BSiparis"), QStringLiteral("Sipariş - F5"),
                              [this] { siparisSec(); });
    d->BIrsaliye = addButtonIn(secimler, QStringLiteral("BIrsaliye"),
                               QStringLiteral("İrsaliye - F6"), [this] { irsaliyeSec(); });
    d->BSatiriskonto =
        addButtonIn(dugmeSatiri(), QStringLiteral("BSatiriskonto"),
                    QStringLiteral("Satır İskontosu-F4"), [this] { satirIskontosu(); });
    kaydetCikis(dugmeSatiri(), 0, QStringLiteral("BKaydet"), QStringLiteral("BCikis"));
    dugmeler->addWidget(new QLabel(QStringLiteral("(Ctrl+H Hesap Makinesi)"), d->GrDugmeler));

    d->GrIskonto =
        named(new QGroupBox(QStringLiteral("İskontolar (Alt+S)"), s), QStringLiteral("GrIskonto"));
    auto* iskonto = new QGridLayout(d->GrIskonto);
    iskonto->addWidget(new QLabel(QStringLiteral("%"), d->GrIskonto), 0, 1);
    iskonto->addWidget(new QLabel(QStringLiteral("Tutar"), d->GrIskonto), 0, 2);
    iskonto->addWidget(new QLabel(QStringLiteral("Kalan"), d->GrIskonto), 0, 3);
    // The arrays count from 0, but object names, captions and the handlers count from 1:
    // d->Fiskor[0] is named "Fiskor1" and reports as discount 1. Grid row 0 holds the headings,
    // hence i + 1 for the rows as well.
    for (int i = 0; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        d->Fiskor[i] = numberField(d->GrIskonto, QStringLiteral("Fiskor") + n);
        d->Fisktop[i] = numberField(d->GrIskonto, QStringLiteral("Fisktop") + n);
        d->Lsonisk[i] =
            named(new QLabel(QStringLiteral("0"), d->GrIskonto), QStringLiteral("Lsonisk") + n);
        iskonto->addWidget(new QLabel(n + QStringLiteral(".İsk."), d->GrIskonto), i + 1, 0);
        iskonto->addWidget(d->Fiskor[i], i + 1, 1);
        iskonto->addWidget(d->Fisktop[i], i + 1, 2);
        iskonto->addWidget(d->Lsonisk[i], i + 1, 3);
    }

    d->GrToplam = named(new QGroupBox(s), QStringLiteral("GrToplam"));
    auto* toplam = new QGridLayout(d->GrToplam);
    // Adds one line to the totals and returns caption and value label as a pair. Most callers keep
    // only the value; the Ö.T.V. line keeps both, since FormShow hides them together when that tax
    // is switched off.
    const auto toplamSatiri = [&](int satir, const QString& metin, const QString& ad) {
        auto* l = named(new QLabel(QStringLiteral("0,00"), d->GrToplam), ad);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto* b = new QLabel(metin, d->GrToplam);
        toplam->addWidget(b, satir, 0);
        toplam->addWidget(l, satir, 1);
        return std::pair{b, l};
    };
    d->Ltopmiktar =
        toplamSatiri(0, QStringLiteral("Toplam Miktar"), QStringLiteral("Ltopmiktar")).second;
    d->Laratoplam =
        toplamSatiri(1, QStringLiteral("Ara Toplam"), QStringLiteral("Laratoplam")).second;
    d->Lisktoplam = toplamSatiri(2, QStringLiteral("İskonto"), QStringLiteral("Lisktoplam")).second;
    auto otv = toplamSatiri(3, QStringLiteral("Ö.T.V."), QStringLiteral("Lotvtoplam"));
    d->LOtvbaslik = otv.first;
    d->Lotvtoplam = otv.second;
    d->Lkdvtoplam = toplamSatiri(4, QStringLiteral("K.D.V."), QStringLiteral("Lkdvtoplam")).second;
    d->Lkdvtevkifat =
        toplamSatiri(5, QStringLiteral("Kdv Tevkifat"), QStringLiteral("Lkdvtevkifat")).second;
    d->Lgeneltoplam =
        toplamSatiri(6, QStringLiteral("Genel Toplam"), QStringLiteral("Lgeneltoplam")).second;
    QFont kalin = d->Lgeneltoplam->font();
    kalin.setBold(true);
    d->Lgeneltoplam->setFont(kalin);

    // The line group takes the height the header leaves; the bottom keeps the discount group
    // left of the totals at the right edge.
    auto* alt = new QHBoxLayout;
    alt->addWidget(d->GrDugmeler);
    alt->addStretch(1);
    alt->addWidget(d->GrIskonto);
    alt->addSpacing(5);
    alt->addWidget(d->GrToplam);
    alt->addSpacing(5);
    auto* sayfa = new QVBoxLayout(s);
    sayfa->addLayout(ust);
    sayfa->addLayout(baslik);
    sayfa->addWidget(d->GrSatirlar, 1);
    sayfa->addLayout(durum);
    sayfa->addSpacing(10);
    sayfa->addLayout(alt);
}

void TFFaturanew::digerSayfasiKur() {
    QWidget* s = d->TsDiger;
    ormo::ui::RecordBinding<FaturaBilgi>& f = d->Baslik;
    Form form(new QWidget(s));
    QWidget* a = form.widget();
    // Starts at 1 because the first description, Eaciklama1, is on the main page. The loop runs
    // four times and binds EAciklama2 to EAciklama5 to the columns Faciklama2 to Faciklama5.
    for (int i = 1; i < 5; ++i) {
        const QString n = QString::number(i + 1);
        const std::string sutun = "Faciklama" + n.toStdString();
        form.row(QStringLiteral("Açıklama ") + n,
                 {f.text(a, QStringLiteral("EAciklama") + n, sutun.c_str())});
    }
    d->Eiskodu = comboField(a, QStringLiteral("Eiskodu"));
    form.row(QStringLiteral("Proje"), {d->Eiskodu});
    d->EVersongid = numberField(a, QStringLiteral("EVersongid"));
    form.row(QStringLiteral("Vergi Sonrası Gider"), {d->EVersongid});
    d->ETevkifator = numberField(a, QStringLiteral("ETevkifator"), 4);
    d->ETevkifpayda = numberField(a, QStringLiteral("ETevkifpayda"), 4);
    form.row(QStringLiteral("Tevkifat Oranı"),
             {d->ETevkifator, new QLabel(QStringLiteral("/"), a), d->ETevkifpayda,
              new QLabel(QStringLiteral("Ör: 1 / 3"), a)});
    // Both delivery fields refuse typing; the two buttons beside them, and F10 in eventFilter,
    // open the picker instead. The hidden Ltescrsira starts at "0".
    d->Etescari = textField(a, QStringLiteral("Etescari"), 15);
    d->Etescari->setReadOnly(true);
    d->SBTescari = toolButton(a, QStringLiteral("SBTescari"), QStringLiteral("..."));
    d->ETesunvan = textField(a, QStringLiteral("ETesunvan"), 50);
    d->ETesunvan->setReadOnly(true);
    d->SBTesunvan = toolButton(a, QStringLiteral("SBTesunvan"), QStringLiteral("..."));
    d->Ltescrsira = named(new QLabel(QStringLiteral("0"), a), QStringLiteral("Ltescrsira"));
    d->Ltescrsira->hide();
    form.row(QStringLiteral("Teslimat Yeri"),
             {d->Etescari, d->SBTescari, d->ETesunvan, d->SBTesunvan});
    // Builds one currency row from a suffix: an empty ek gives EKur bound to Fdovkur, "2" gives
    // EKur2 bound to Fdovkur2. The widget pointers are taken by reference so that the members of d
    // themselves are set. basamak applies to the rate alone, 6 places for the invoice currency and
    // 4 for the second; the amount has 2 in both rows and cannot be typed or reached with the
    // cursor.
    const auto dovizSatiri = [&](const QString& baslik, QComboBox*& cins, NumberEdit*& kur,
                                 NumberEdit*& doviz, const QString& ek, int basamak) {
        const std::string e = ek.toStdString();
        cins = comboField(a, QStringLiteral("EDovcins") + ek);
        kur = f.number(a, QStringLiteral("EKur") + ek, ("Fdovkur" + e).c_str(), basamak);
        doviz = f.number(a, QStringLiteral("EDoviz") + ek, ("Fdoviz" + e).c_str(), 2);
        doviz->setReadOnly(true);
        doviz->setFocusPolicy(Qt::NoFocus);
        form.row(baslik, {cins, kur, doviz});
    };
    dovizSatiri(QStringLiteral("Fatura Dövizi"), d->EDovcins, d->EKur, d->EDoviz, QString(), 6);
    dovizSatiri(QStringLiteral("Döviz - 2"), d->EDovcins2, d->EKur2, d->EDoviz2,
                QStringLiteral("2"), 4);
    d->EPardovtip = comboField(a, QStringLiteral("EPardovtip"));
    form.row(QStringLiteral("Parite"),
             {d->EPardovtip, f.number(a, QStringLiteral("EParite"), "Fatparite", 6)});
    form.row(QStringLiteral("Teslim Tarihi"),
             {f.date(a, QStringLiteral("ETeslimtarihi"), "Teslimtarihi")});

    d->LSecSiparis = named(new QListWidget(s), QStringLiteral("LSecSiparis"));
    d->Lsecirs = named(new QListWidget(s), QStringLiteral("Lsecirs"));
    d->Eirsaliyeno = named(new QPlainTextEdit(s), QStringLiteral("Eirsaliyeno"));
    d->Eirsaliyeno->setReadOnly(true);
    // Keeps the cursor out of the three lists, so that walking through the page stays among the
    // entry fields.
    for (QWidget* w : std::initializer_list<QWidget*>{d->LSecSiparis, d->Lsecirs, d->Eirsaliyeno})
        w->setFocusPolicy(Qt::NoFocus);
    auto* secilenler = new QHBoxLayout;
    const auto liste = [&](const QString& baslik, QWidget* w) {
        auto* v = new QVBoxLayout;
        v->addWidget(new QLabel(baslik, s));
        v->addWidget(w);
        secilenler->addLayout(v);
    };
    liste(QStringLiteral("Seçilen Siparişler"), d->LSecSiparis);
    liste(QStringLiteral("Seçilen İrsaliyeler"), d->Lsecirs);
    liste(QStringLiteral("İrsaliyeler"), d->Eirsaliyeno);

    auto* sayfa = new QVBoxLayout(s);
    sayfa->addWidget(a);
    sayfa->addLayout(secilenler, 1);
    sayfa->addLayout(sayfaDugmeleri(1, QStringLiteral("Bkaydet2"), QStringLiteral("BCikis2")));
}

// Builds the export page from a table: each row gives the object name, the bound column, the
// caption and the kind of field. A new plain field needs only a new row there.
void TFFaturanew::ihracatSayfasiKur() {
    QWidget* s = d->TsIhracat;
    ormo::ui::RecordBinding<FaturaBilgi>& f = d->Baslik;
    Form form(new QWidget(s));
    QWidget* a = form.widget();
    const struct {
        const char* ad;
        const char* sutun;
        const char* baslik;
        AlanTuru tur = AlanTuru::Metin;
    } satirlar[] = {
        {"ECikisyeri", "Cikisyeri", "Çıkış Yeri"},
        {"EVarisyeri", "Varisyeri", "Varış Yeri"},
        {"ETasimasekli", "Tasimasekli", "Taşıma Şekli"},
        {"EKonteynerno", "Konteynerno", "Konteyner No"},
        {"EUrunmensei", "Urunmensei", "Ürün Menşei"},
        {"EGumrukvermakno", "Gumrukvermakno", "Gümrük Vergisi Makbuz No"},
        {"EGumrukvertar", "Gumrukvertar", "Gümrük Vergisi Makbuz Tarihi", AlanTuru::Tarih},
        {"EKutusayisielle", "Kutusayisielle", "Kutu Sayısı", AlanTuru::Sayi},
        {"ENetagirlikelle", "Netagirlikelle", "Net Ağırlık", AlanTuru::Sayi},
        {"EBrutagirlikelle", "Brutagirlikelle", "Brüt Ağırlık", AlanTuru::Sayi}};
    for (const auto& m : satirlar) {
        // Object names are plain ASCII, while the captions further down contain Turkish letters
        // and must be read as UTF-8.
        const QString ad = QString::fromLatin1(m.ad);
        // The date branch also stores its field in d->EGumrukvertar, which tuslariKur connects;
        // this works because the table has one Tarih row, and a second would overwrite the
        // pointer. The cast on the text field gives the branches the common type QWidget*.
        QWidget* alan = m.tur == AlanTuru::Sayi    ? f.number(a, ad, m.sutun, 2)
                        : m.tur == AlanTuru::Tarih ? (d->EGumrukvertar = f.date(a, ad, m.sutun))
                                                   : static_cast<QWidget*>(f.text(a, ad, m.sutun));
        form.row(QString::fromUtf8(m.baslik), {alan});
    }

    auto* sayfa = new QVBoxLayout(s);
    sayfa->addWidget(a);
    sayfa->addStretch(1);
    sayfa->addLayout(sayfaDugmeleri(2, QStringLiteral("BKaydet3"), QStringLiteral("BCikis3")));
}

// Ties the window's keys, picker buttons and field signals to the handlers. The choice of signal
// matters: textEdited, editingFinished and activated answer the user and not setText or
// setCurrentIndex, so a handler can write into other fields without setting off their handlers in
// turn.
void TFFaturanew::tuslariKur() {
    for (QPushButton* b : {d->BSiparis, d->BIrsaliye, d->BSatiriskonto})
        b->setFocusPolicy(Qt::NoFocus);
    // Registers a key for the whole window, whichever page is in front. A held key fires once, so
    // it cannot open the same picker over and over. Database errors are caught here and shown,
    // because an exception must not travel out of a slot into Qt's event loop; other exceptions
    // are not caught.
    const auto tus = [this](const QKeySequence& k, std::function<void()> f) {
        auto* s = new QShortcut(k, this);
        s->setContext(Qt::WindowShortcut);
        s->setAutoRepeat(false);
        connect(s, &QShortcut::activated, this, [this, f = std::move(f)] {
            try {
                f();
            } catch (const ormo::db::DbError& e) {
                hooks().showError(e.message());
            }
        });
    };
    // A button counts while it is not hidden: the one of another page is merely not shown.
    const auto dugmeAcik = [](QWidget* b) { return !b->isHidden() && b->isEnabled(); };
    // The group is tested separately because isHidden() on the button tells only whether the
    // button itself was hidden, not whether the group around it was.
    tus(Qt::Key_F4, [this, dugmeAcik] {
        if (!d->GrDugmeler->isHidden() && dugmeAcik(d->BSatiriskonto))
            satirIskontosu();
    });
    // FormShow hides BSiparis when ProgramAyarlari.SiparisSec is off, and the test then silences
    // F5 as well; F6 follows BIrsaliye in the same way.
    tus(Qt::Key_F5, [this, dugmeAcik] {
        if (dugmeAcik(d->BSiparis))
            siparisSec();
    });
    tus(Qt::Key_F6, [this, dugmeAcik] {
        if (dugmeAcik(d->BIrsaliye))
            irsaliyeSec();
    });
    // The key suggests a number only while the cursor is in the number field; the button next to
    // that field calls the same method from anywhere.
    tus(Qt::Key_F8, [this] {
        if (focusWidget() == d->Ebelgeno)
            belgeNoOner();
    });
    // Jumps back and forth between the line grid and the document number. An open cell editor is a
    // child of the grid, so isAncestorOf counts it as being in the grid. On the way out
    // postPending comes first, so that a pending line is posted before the cursor leaves. The page
    // is brought to the front before setFocus, since a widget on a covered page cannot take the
    // focus at once.
    tus(Qt::Key_F12, [this] {
        if (d->DBsatirlar->hasFocus() || d->DBsatirlar->isAncestorOf(focusWidget())) {
            d->DBsatirlar->postPending();
            d->Sayfalar->setCurrentWidget(d->TsFatura);
            d->Ebelgeno->setFocus();
        } else {
            d->Sayfalar->setCurrentWidget(d->TsFatura);
            d->DBsatirlar->setFocus();
        }
    });
    tus(QKeySequence(Qt::ALT | Qt::Key_D), [this] {
        d->Sayfalar->setCurrentWidget(d->TsDiger);
        d->EDovcins->setFocus();
    });
    tus(QKeySequence(Qt::ALT | Qt::Key_S), [this] {
        d->Sayfalar->setCurrentWidget(d->TsFatura);
        d->Fiskor[0]->setFocus();
    });
    tus(QKeySequence(Qt::CTRL | Qt::Key_H), [this] { hesapMakinesi(); });

    connect(d->SBFatnover, &QToolButton::clicked, this, &TFFaturanew::belgeNoOner);
    connect(d->SbOnektanimla, &QToolButton::clicked, this, &TFFaturanew::onekListesi);
    connect(d->SBCarikod, &QToolButton::clicked, this, &TFFaturanew::cariSec);
    connect(d->SBCariunvan, &QToolButton::clicked, this, &TFFaturanew::cariSec);
    connect(d->SBTescari, &QToolButton::clicked, this, &TFFaturanew::teslimYeriSec);
    connect(d->SBTesunvan, &QToolButton::clicked, this, &TFFaturanew::teslimYeriSec);
    connect(d->SBPersonel, &QToolButton::clicked, this, &TFFaturanew::personelSec);
    // Clears key and name together. The change is marked by hand, because neither a label's
    // setText nor clear() on a line edit sends textEdited.
    connect(d->SBPersoneltemizle, &QToolButton::clicked, this, [this] {
        d->Psirano->setText(QStringLiteral("0"));
        d->Epersonel->clear();
        setChanged(true);
    });

    // editingFinished comes on Enter and again when the field loses focus, whether or not anything
    // was typed. isModified() lets only typed text through, and the mark is taken off before the
    // lookup so that a second signal, for instance from a dialog taking the focus, does not repeat
    // it. The argument tells which field was typed in: 1 the code, 2 the title.
    connect(d->Ecarikod, &QLineEdit::editingFinished, this, [this] {
        if (d->Ecarikod->isModified()) {
            d->Ecarikod->setModified(false);
            FaturaCariBilgiYukle(1);
        }
    });
    connect(d->ECariunvan, &QLineEdit::editingFinished, this, [this] {
        if (d->ECariunvan->isModified()) {
            d->ECariunvan->setModified(false);
            FaturaCariBilgiYukle(2);
        }
    });
    connect(d->ETarih, &QLineEdit::editingFinished, this, &TFFaturanew::tarihDegisti);
    // Day count and due date are worked out from each other. This does not go round in circles, as
    // a value set by the program sends no editingFinished.
    connect(d->EVadegun, &QLineEdit::editingFinished, this, &TFFaturanew::vadeTarihiHesapla);
    connect(d->EVade, &QLineEdit::editingFinished, this, &TFFaturanew::vadeGunuHesapla);
    connect(d->EGumrukvertar, &QLineEdit::editingFinished, this, &TFFaturanew::vadeGunuHesapla);
    connect(d->Ebelgeno, &QLineEdit::editingFinished, this, &TFFaturanew::aciklamaOner);
    // activated comes only from a choice by the user, so selecting the stored currency with
    // anahtarSec while loading does not count as a new choice. The number tells the two currency
    // rows apart.
    connect(d->EDovcins, &QComboBox::activated, this, [this] { dovizSecildi(1); });
    connect(d->EDovcins2, &QComboBox::activated, this, [this] { dovizSecildi(2); });
    connect(d->EKur, &QLineEdit::textEdited, this, [this] { kurDegisti(1); });
    connect(d->EKur2, &QLineEdit::textEdited, this, [this] { kurDegisti(2); });
    // A rate is followed with each keystroke, an amount only once its field is left or Enter is
    // pressed, so a half-typed amount is not worked with. i is captured by value, as the lambdas
    // outlive the loop.
    for (int i = 0; i < 5; ++i) {
        connect(d->Fiskor[i], &QLineEdit::textEdited, this,
                [this, i] { sonIskontoOraniDegisti(i + 1); });
        connect(d->Fisktop[i], &QLineEdit::editingFinished, this,
                [this, i] { sonIskontoTutariBirakildi(i + 1); });
    }
    connect(d->ETevkifator, &QLineEdit::textEdited, this, &TFFaturanew::tevkifatDegisti);
    connect(d->ETevkifpayda, &QLineEdit::textEdited, this, &TFFaturanew::tevkifatDegisti);
    connect(d->EVersongid, &QLineEdit::textEdited, this, &TFFaturanew::tevkifatDegisti);
}

// Takes Enter and F10 from the watched widgets before they handle them; returning true ends the
// key there. Other events, and other keys, go on to EntryDialog.
bool TFFaturanew::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return EntryDialog::eventFilter(watched, event);
    const auto* tus = static_cast<QKeyEvent*>(event);
    if (watched == d->DBsatirlar) {
        if (tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter) {
            // From an open cell editor the key comes on here as well; the cell moves on once
            // the editor has handed its value over.
            if (!d->DBsatirlar->indexWidget(d->DBsatirlar->currentIndex()))
                sonrakiHucre();
            return true;
        }
        // In the grid F10 depends on the column: on Dffiyat it opens the price choice, or the
        // price analysis with Ctrl; on another column, or with no current one, it opens the stock
        // choice and passes Ctrl along.
        if (tus->key() == Qt::Key_F10) {
            const bool ctrl = tus->modifiers() & Qt::ControlModifier;
            const ormo::ui::GridColumn* sutun = d->DBsatirlar->currentColumn();
            if (sutun && sutun->field == QLatin1String("Dffiyat")) {
                if (ctrl)
                    stokFiyatAnalizi();
                else
                    stokFiyatSec();
            } else {
                stokSec(ctrl);
            }
            return true;
        }
    } else if (tus->key() == Qt::Key_F10) {
        // F10 in a header field opens its picker.
        if (watched == d->Ecarikod || watched == d->ECariunvan)
            cariSec();
        else if (watched == d->Epersonel)
            personelSec();
        else if (watched == d->Etescari || watched == d->ETesunvan)
            teslimYeriSec();
        // F10 ends here for a watched widget outside the grid even when no picker belongs to it,
        // so EntryDialog does not see the key.
        return true;
    }
    return EntryDialog::eventFilter(watched, event);
}

// FormShow lowers d->Hazir early and raises it only as its last steps, so an exception in between
// would leave it down; this wrapper raises it in that case.
void TFFaturanew::prepareFields() {
    try {
        FormShow();
    } catch (...) {
        // The window takes commands even after a showing that failed.
        d->Hazir = true;
        // Passed on unchanged, so the caller still learns that the loading failed.
        throw;
    }
}

// Brings the window to the state for KayitTipi and TipKodu. What the settings allow is shown or
// hidden first, then leftovers of an earlier showing are cleared, then the record is loaded with
// d->Hazir down. Of KayitTipi, 1 is a new invoice, 4 an inspection and 6 a new invoice from an
// order, which becomes 1 on the way.
void TFFaturanew::FormShow() {
    d->BSiparis->setVisible(ProgramAyarlari.SiparisSec);
    d->BIrsaliye->setVisible(ProgramAyarlari.IrsaliyeSec);
    // Hides the tab only: the page and its fields still exist, so code that fills or reads them
    // needs no test for this type.
    d->Sayfalar->setTabVisible(d->Sayfalar->indexOf(d->TsDiger), TipKodu != 11);
    FaturaSutunlariniAyarla();
    d->GrIskonto->show();
    d->Hazir = false;
    d->Sayfalar->setCurrentWidget(d->TsFatura);
    for (int i = 0; i < 5; ++i) {
        d->Fiskor[i]->setValue(0);
        d->Fisktop[i]->setValue(0);
    }
    d->LSirano->clear();
    d->Ecarikod->clear();
    d->ECariunvan->clear();
    d->Epersonel->clear();
    d->Psirano->setText(QStringLiteral("0"));
    d->LBelnoonek->clear();
    d->OnerilenBelgeno.clear();
    d->SatirSayaci = 1;
    d->Lstokadi->clear();
    d->Lmiktar->clear();
    const bool otv = Ayarlar.Otvvaryok == 1;
    d->Lotvtoplam->setVisible(otv);
    d->LOtvbaslik->setVisible(otv);
    if (KayitTipi == 1)
        d->Eaciklama1->clear();
    d->LDepo->setVisible(ProgramAyarlari.Depo);
    d->EDepokod->setVisible(ProgramAyarlari.Depo);
    d->SbOnektanimla->setVisible(Ayarlar.Fatbelno == 1);

    // An inspection is loaded as an edit, without any save command.
    for (QPushButton* b : d->BKaydet)
        b->setVisible(KayitTipi != 4);
    FaturaTanimlariniAc();
    FaturaFormuDoldur();
    FaturaSatirlariniYukle();
    toplamlariHesapla();
    // A new invoice from an order: its open lines and header values, then as any new invoice.
    if (KayitTipi == 6) {
        // The order number goes in as a list of one. KayitTipi turns to 1 only after the transfer
        // has succeeded: if it throws, the type stays 6, and once it is 1 a further FormShow does
        // not bring the order in a second time.
        aktar([this] { SecilenSiparisleriEkle({}, {SiparisNo}); });
        KayitTipi = 1;
    }

    satirlariAc(0, 0);
    d->DBsatirlar->setFocus();
    // Raised only after the loading, the totals and the move to the grid, so that none of these
    // counts as an entry by the user.
    d->Hazir = true;
    d->KaydetSayaci = 0;
}

// The flag has to go down before the base class closes the window: closing takes the focus from
// the current field, which can send editingFinished and start its handler once more. Results other
// than -1 leave it as it is.
void TFFaturanew::done(int result) {
    // Leaving: what the closing does to the fields and cells is not followed up.
    if (result == -1)
        d->Hazir = false;
    EntryDialog::done(result);
}
