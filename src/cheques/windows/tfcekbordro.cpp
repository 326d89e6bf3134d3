/*
 * Lists the cheque bordereaux with their account, bank, kind and ledger voucher, and runs the
 * commands on the current row. The constructor sets up columns, sorts, buttons, menu entries and
 * rights; prepare supplies the kind box and the query. New and edit fill a TFCBorNew, show it and
 * hand result 1 to one shared save, which takes the lines from the work table. Commands that
 * change data end with a refresh at a key, so the list shows the new state with a fitting row
 * current. Printing chooses a layout first, then gives it the bordereau and its lines.
 */
#include "cheques/windows/tfcekbordro.h"

#include "accounts/windows/cari_pencereleri.h"
#include "accounts/windows/komsu_bolumler.h"
#include "cheques/bordro_calisma.h"
#include "cheques/bordro_servisi.h"
#include "cheques/windows/tfcbornew.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/report/report.h"
#include "platform/report_data/report_variables.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "reporting/windows/rapor_yukle.h"
#include "reporting/windows/tfkulrapors.h"
#include "shell/mainform/window_registry.h"
#include "shell/ui/alan_secimi.h"
#include "shell/ui/anahtar_kutusu.h"
#include "shell/ui/shell_hooks.h"
#include "shell/util/amounts_in_words.h"
#include "shell/util/lookups_rates.h"
#include "shell/util/numbers_text_dates.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

namespace {

const QString kBordroAnahtari = QStringLiteral("Sirano");
const QString kBordroBasligi = QStringLiteral("Çek Bordroları");
const QString kBordroEkrani = QStringLiteral("CekBordro");
constexpr int kMakbuzTipi = 39;

// Each first name has to be a column of the query set in prepare, since the grid takes its values
// from there. Kisaadi, Unvan and Bankaadi come from joined tables and have no entry in the sort
// list below.
const ormo::ui::ColumnSpec kBordroSutunlari[] = {
    {"Sirano", "Sıra No", ColumnKind::Integer, 60},
    {"Bordrono", "Bordro No", ColumnKind::Text, 80},
    {"Tarih", "Tarih", ColumnKind::Date, 80},
    {"Saat", "Saat", ColumnKind::Text, 50},
    {"Kisaadi", "Bordro Tipi", ColumnKind::Text, 80},
    {"Carikod", "Cari Kod", ColumnKind::Text, 80},
    {"Unvan", "Unvan", ColumnKind::Text, 160},
    {"Bankakod", "Banka", ColumnKind::Text, 70},
    {"Bankaadi", "Banka Adı", ColumnKind::Text, 110},
    {"Tutar", "Tutar", ColumnKind::Float, 100},
    {"Ceksayisi", "Çek Sayısı", ColumnKind::Integer, 60},
    {"Belgeno", "Belgeno", ColumnKind::Text, 80},
    {"Aciklama", "Açıklama", ColumnKind::Text, 140},
    {"Ortvade", "Ortalama Vade", ColumnKind::Date, 80},
    {"Muhasebe", "Muhasebe", ColumnKind::Text, 40},
    {"Yevmiyeno", "Yevmiyeno", ColumnKind::Text, 70},
};

// The sorts of the bordereau's own columns, each closed by the key and served by its index.
const char* const kBordroSiralari[][2] = {
    {"Tarih", "Borbas.Tarih, Borbas.Sirano"},       {"Sirano", "Borbas.Sirano"},
    {"Belgeno", "Borbas.Belgeno, Borbas.Sirano"},   {"Aciklama", "Borbas.Aciklama, Borbas.Sirano"},
    {"Bordrono", "Borbas.Bordrono, Borbas.Sirano"}, {"Tutar", "Borbas.Tutar, Borbas.Sirano"},
    {"Ortvade", "Borbas.Ortvade, Borbas.Sirano"},
};

// Returns void, so a handler can warn and leave in a single return statement.
void bordroUyar(ormo::ui::WindowHooks& h, const QString& metin) {
    h.warn(metin, 10001);
}

} // namespace

TFCekbordro::TFCekbordro(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FCekbordro"));
    setWindowTitle(kBordroBasligi);
    setPlacementSection(QStringLiteral("Cekbordro"));
    setScreenName(kBordroEkrani);
    grid()->setObjectName(QStringLiteral("DBCekbordro"));
    addColumns(kBordroSutunlari);
    for (const auto& s : kBordroSiralari)
        addSortColumn(QLatin1String(s[0]), QLatin1String(s[1]));

    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral(" Bordro Tipi "), this));
    // The box gives the kind of the next new bordereau. It does not filter the list, whose query
    // has no condition on it.
    Bortip = ormo::ui::comboField(this, QStringLiteral("Bortip"));
    ust->addWidget(Bortip, 1);
    Sbrefresh = ormo::ui::toolButton(this, QStringLiteral("Sbrefresh"), QStringLiteral("Yenile"));
    ust->addWidget(Sbrefresh);
    topLayout()->addLayout(ust);

    BYeni = addAction(ListAction::New, QStringLiteral("BYeni"), QStringLiteral("Yeni - F7"),
                      [this] { BYeniClick(); });
    BDuzelt = addAction(ListAction::Edit, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt - F8"),
                        [this] { BDuzeltClick(); });
    BSil = addAction(ListAction::Delete, QStringLiteral("BSil"), QStringLiteral("Sil - F3"),
                     [this] { BSilClick(); });
    BYazdir = addAction(ListAction::Print, QStringLiteral("BYazdir"), QStringLiteral("Yazdır - F2"),
                        [this] { Yazdir(false); });
    BCikis =
        addAction(ListAction::Exit, QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"), {});
    setActivateButton(BDuzelt);

    // The returned actions are kept so that setRight below can put each menu entry under the same
    // right as its button. With the button alone listed there, the menu would stay a second way to
    // the command.
    QAction* mYeni = addButtonEntry(QStringLiteral("Yeni Hareket"), BYeni);
    QAction* mDuzelt = addButtonEntry(QStringLiteral("Düzelt"), BDuzelt);
    QAction* mSil = addButtonEntry(QStringLiteral("Sil"), BSil);
    addButtonEntry(QStringLiteral("Bordroyu Yazdır"), BYazdir);
    addPopupEntry(QStringLiteral("Bordro Yazım Makbuzunu Tasarla"), [this] { Yazdir(true); });
    addPopupEntry(QStringLiteral("Muhasebeleştir"), QKeySequence(Qt::CTRL | Qt::Key_M),
                  [this] { Muhasebelestir(); });
    addPopupEntry(QStringLiteral("Muhasebe Fişi İptal"), QKeySequence(Qt::CTRL | Qt::Key_P),
                  [this] { MuhasebeFisiIptal(); });
    // Crsirano is not a grid column, but the query selects it so that this entry can open the
    // window for the account of the current bordereau.
    addPopupEntry(QStringLiteral("Ayrıntılı Hesap Kapama"), [this] {
        if (!isEmpty())
            CariPenceresiAc(QStringLiteral("TFHeskapat"), this,
                            currentValue(QStringLiteral("Crsirano")).toInt());
    });
    // The screen name has to be the one prepare passes to AlanlariUygula, or the user's choice of
    // columns would not be found again.
    addPopupEntry(QStringLiteral("Ekranda Gösterilecek Bilgiler"),
                  [this] { EkrandaGosterilecekAlanlar(*grid(), kBordroEkrani, this); });

    setRightsField(QStringLiteral("Cek"));
    setRight(8, {BYeni, mYeni});
    setRight(9, {BDuzelt, mDuzelt});
    setRight(11, {BSil, mSil});

    connect(Sbrefresh, &QToolButton::clicked, this, [this] { guarded([this] { refresh(); }); });
    refreshOnReturn();
    // Paired with the call in the destructor, 1 here and 2 there. Both pass the same title, which
    // is what ties the two calls together.
    PencereMenuGuncelle(1, kBordroBasligi);
    // Comes after the setRight calls, because it works from the buttons and entries registered
    // there.
    guarded([this] { applyRights(); });
    resize(900, 500);
}

TFCekbordro::~TFCekbordro() {
    PencereMenuGuncelle(2, kBordroBasligi);
}

// Applies the user's column choice, fills the kind box, and sets the default sort and the query
// with its key. The sort names Borbas columns with their table, because the joined query has more
// than one Sirano to choose from.
void TFCekbordro::prepare() {
    AlanlariUygula(*grid(), kBordroEkrani);
    ormo::db::Query q(hooks().database(),
                      QStringLiteral("SELECT Bortip, Tipprompt FROM Bortip ORDER BY Bortip"));
    q.open();
    anahtarKutusuDoldur(Bortip, q, QStringLiteral("Bortip"), QStringLiteral("Tipprompt"));
    // Drops the first entry left by the fill, then starts on the second of those remaining when
    // there are at least two. With kinds A, B and C left, B is selected; with only A left, index 0
    // is.
    Bortip->removeItem(0);
    Bortip->setCurrentIndex(Bortip->count() > 1 ? 1 : 0);
    setDefaultOrder(QStringLiteral("Borbas.Tarih, Borbas.Sirano"));
    // The left joins keep a bordereau in the list when it has no account, bank or voucher; those
    // columns are then null. Btur, Crsirano and Muhfisno are not shown, but the posting, account
    // and cancel commands read them from the current row, so they must stay in the select.
    setQuery(QStringLiteral(
                 "SELECT Borbas.Sirano, Borbas.Bansirano, Borbas.Tarih, Borbas.Bordrono, "
                 "Borbas.Btur, Borbas.Saat, Borbas.Crsirano, Borbas.Belgeno, Borbas.Aciklama, "
                 "Borbas.Tutar, Borbas.Ceksayisi, Borbas.Ortvade, Borbas.Crharno, "
                 "Borbas.Ozelkod, Borbas.Muhasebe, Borbas.Muhfisno, Carikart.Carikod, "
                 "Carikart.Unvan, Bortip.Tipprompt, Bortip.Kisaadi, Bankalar.Bankakod, "
                 "Bankalar.Bankaadi, Fishead.Yevmiyeno FROM Borbas LEFT JOIN Carikart ON "
                 "Borbas.Crsirano = Carikart.Crsirano LEFT JOIN Bortip ON Borbas.Btur = "
                 "Bortip.Bortip LEFT JOIN Bankalar ON Borbas.Bansirano = Bankalar.Sirano LEFT "
                 "JOIN Fishead ON Borbas.Muhfisno = Fishead.Sirano"),
             kBordroAnahtari);
}

void TFCekbordro::showEvent(QShowEvent* event) {
    ListWindow::showEvent(event);
    // Under the default sort by date and then key, the last row is the latest bordereau, so the
    // window comes up there instead of on the oldest.
    moveToLast();
}

// The save shared by new and edit; F.Mod tells the service which of the two it is. The dialog is
// passed by reference and is still alive here, which the work table needs, as its lines are read
// now and not when the dialog closed.
void TFCekbordro::kaydet(TFCBorNew& F) {
    std::vector<BordroSatiri> satirlar = BordroSatirlari(hooks().database());
    BordroServisi(hooks().database()).BordroKaydet(F.Mod, F.Kayit, satirlar);
    // The key is taken from F.Kayit after the save. A new bordereau has none beforehand, so
    // finding its row depends on the save having put it there.
    refreshAt(kBordroAnahtari, F.Kayit.Sirano);
    grid()->setFocus();
}

// The kind is looked up before the dialog exists, so an unknown one ends in a message with nothing
// opened. The record is cleared first and the kind set afterwards, as clearing later would wipe
// it.
void TFCekbordro::BYeniClick() {
    BordroServisi s(hooks().database());
    const BordroTipi t = s.BordroTipYukle(anahtarKutusuSecili(Bortip));
    if (!t.Bulundu)
        return bordroUyar(hooks(), BordroTipiBulunamadiMesaji());
    TFCBorNew F(this);
    BorbasTemizle(F.Kayit);
    F.Kayit.Btur = t.Bortip;
    F.Kayit.Calistipi = t.Calistipi;
    F.Tipprompt = t.Tipprompt;
    F.Mod = 1;
    if (F.exec() == 1)
        kaydet(F);
}

// Reads the bordereau from the database again instead of using the grid row, so the found and
// posted checks judge the stored record. All the checks come before exec, so a refused bordereau
// never appears in the dialog.
void TFCekbordro::BDuzeltClick() {
    if (isEmpty())
        return;
    BordroServisi s(hooks().database());
    TFCBorNew F(this);
    BorbasTemizle(F.Kayit);
    s.BorbasOku(currentKey().toInt(), F.Kayit);
    const BordroTipi t = s.BordroTipYukle(F.Kayit.Btur);
    if (!t.Bulundu)
        return bordroUyar(hooks(), BordroTipiBulunamadiMesaji());
    if (F.Kayit.Bulundu == -1)
        return bordroUyar(hooks(), BordroBulunamadiMesaji());
    // "M" marks a posted bordereau. Its voucher has to be cancelled before it can be edited, or
    // ledger and bordereau would differ.
    if (F.Kayit.Muhasebe == QStringLiteral("M"))
        return bordroUyar(hooks(),
                          QStringLiteral("Bu Bordro Muhasebeleştirilmiş. Düzeltemezsiniz !.."));
    F.Kayit.Calistipi = t.Calistipi;
    F.Tipprompt = t.Tipprompt;
    F.Mod = 2;
    if (F.exec() == 1)
        kaydet(F);
}

void TFCekbordro::BSilClick() {
    if (isEmpty())
        return;
    BordroServisi s(hooks().database());
    // The service answers with the reason against deleting, and an empty text means there is none.
    // It is asked before the confirmation, so the user is not made to confirm something that will
    // be refused.
    const QString engel = s.BordroSilmeEngeli(currentKey().toInt());
    if (!engel.isEmpty())
        return bordroUyar(hooks(), engel);
    if (SilmeOnayi() != 1)
        return;
    // Taken while the row still exists; after the delete there would be no current row from which
    // to find a neighbour.
    const QVariant sonraki = neighbourKey();
    s.BordroSil(currentKey().toInt());
    refreshAt(kBordroAnahtari, sonraki);
}

// Loads the layout first and stops if that fails, before any report variable is changed. Then it
// sets the variables and attaches two data sets, the bordereau and its lines, both selected by the
// current key.
bool TFCekbordro::MakbuzHazirla(ormo::report::Report& Rapor, const QString& Aciklama) {
    if (isEmpty() || !RaporYukle(Rapor, Aciklama))
        return false;
    ormo::db::Connection& c = hooks().database();
    const int bordro = currentKey().toInt();
    // The general variables go in first, and the two of this receipt are added to the same global
    // map after them.
    RaporDegiskenAta();
    QVariantMap& v = ormo::report::globalVariables();
    // Amount and line count are read from the tables by key, not from the grid row, so the receipt
    // shows the stored values even if the list is behind.
    const double tutar = c.scalar(QStringLiteral("SELECT Tutar FROM Borbas WHERE Sirano = :S"),
                                  {{QStringLiteral("S"), bordro}})
                             .toDouble();
    v.insert(QStringLiteral("Cektutyazi"), YaziyaCevir(QString(), QString(), tutar));
    v.insert(QStringLiteral("CekAdedi"),
             c.scalar(QStringLiteral("SELECT COUNT(*) FROM Borsatir WHERE Bordrosira = :S"),
                      {{QStringLiteral("S"), bordro}})
                 .toString());
    // Runs a query on the bordereau's key, which each statement must name :S, and copies the
    // result into a data set. The one list of date columns serves both queries.
    const auto veri = [&](const QString& Sql) {
        ormo::db::Query q(c, Sql);
        q.bind(QStringLiteral("S"), bordro);
        q.open();
        return ormo::report::DataSet::fromQuery(
            q, {QStringLiteral("Tarih"), QStringLiteral("Ortvade"), QStringLiteral("Vade")});
    };
    Rapor.setDataSet(
        QStringLiteral("frDbBorbas"),
        veri(QStringLiteral("SELECT Borbas.*, Carikart.Carikod, Carikart.Unvan, Carikart.Yetkili, "
                            "Bortip.Tipprompt, Bankalar.Bankakod, Bankalar.Bankaadi, "
                            "Bankalar.Sube, Bankalar.Hesapno FROM Borbas LEFT JOIN Carikart ON "
                            "Borbas.Crsirano = Carikart.Crsirano LEFT JOIN Bortip ON Borbas.Btur "
                            "= Bortip.Bortip LEFT JOIN Bankalar ON Borbas.Bansirano = "
                            "Bankalar.Sirano WHERE Borbas.Sirano = :S")));
    // Layouts reach the data through the names frDbBorbas and frDbBorsatir, so renaming either
    // breaks the saved ones. Lines come in Satirno order, with Sirano settling equal numbers.
    Rapor.setDataSet(QStringLiteral("frDbBorsatir"),
                     veri(QStringLiteral("SELECT * FROM Borsatir WHERE Bordrosira = :S ORDER BY "
                                         "Satirno, Sirano")));
    return true;
}

// Print and design share this path up to the last call; Tasarla only decides how the finished
// report is opened. Designing therefore also needs a current bordereau, whose data fills the
// layout.
void TFCekbordro::Yazdir(bool Tasarla) {
    if (isEmpty())
        return;
    TFkulrapors K(this);
    K.RaporTipi = kMakbuzTipi;
    K.SecGoster = true;
    // Result 2 means that a layout was chosen, unlike the entry dialog, where 1 is the accepting
    // result. Any other value ends here.
    if (K.exec() != 2)
        return;
    ormo::report::Report rapor;
    if (!MakbuzHazirla(rapor, K.SecilenRapor))
        return;
    RaporuAc(rapor, Tasarla, this);
}

// Fills a posting request from the current row and refreshes only if a voucher was made. A
// bordereau already marked "M" is turned away first, so it is not posted twice.
void TFCekbordro::Muhasebelestir() {
    if (isEmpty())
        return;
    if (currentValue(QStringLiteral("Muhasebe")).toString() == QStringLiteral("M"))
        return bordroUyar(hooks(), QStringLiteral("Bu Bordro Muhasebeleştirilmiş !.."));
    // The posting's save marks the bordereau and its history rows.
    const int bordro = currentKey().toInt();
    int Muhfisno = 0;
    MuhasebeFisiIstegi i;
    // Posting kind 7 stands for bordereaux here and in MuhasebeFisiIptal. The two must agree, as
    // the kind and the key together say which record the voucher belongs to.
    i.IslemTipi = 7;
    i.BelgeSirano = bordro;
    i.AltTip = currentValue(QStringLiteral("Btur")).toInt();
    i.OlmasiGerekenTutar = Yuvarla(2, currentValue(QStringLiteral("Tutar")).toDouble());
    if (MuhasebeFisiKes(this, i, Muhfisno))
        refreshAt(kBordroAnahtari, bordro);
}

void TFCekbordro::MuhasebeFisiIptal() {
    if (isEmpty())
        return;
    if (EvetHayirIptalSor(
            QStringLiteral("Muhasebe Fişini İptal Etmek İstediğinize Emin misiniz ?..")) != 1)
        return;
    // The key is kept in a local so that the refresh can return to the same bordereau after its
    // voucher has been detached.
    const int bordro = currentKey().toInt();
    MuhFisBaglantiKopar(7, currentValue(QStringLiteral("Muhfisno")).toInt(), bordro,
                        currentValue(QStringLiteral("Tutar")).toDouble());
    refreshAt(kBordroAnahtari, bordro);
}
