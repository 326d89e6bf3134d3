/*
 * Shows the cheques and notes that have fallen due, with the sums to collect and to pay, in a
 * window the login can open modally. The constructor lays out the pages and gives the base its
 * cheque query; prepare then opens the note list and starts the sums, which run in the background
 * and fill their labels when done. The lists and the sums bind the same parameter, today's date,
 * through bugun. Girisde has to be set before the window is shown, because prepare reads it to
 * decide whether the check box is offered.
 */
#include "cheques/windows/trcekvadegec.h"

#include "platform/db/background_work.h"
#include "platform/db/connection.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "shell/login/vade_hatirlatma.h"
#include "shell/settings/ayar_yaz.h"
#include "shell/ui/shell_hooks.h"

#include <QCheckBox>
#include <QDate>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>

using ormo::ui::ColumnKind;
using ormo::ui::GridColumn;

namespace {

// Ends at WHERE, so it is only a statement once the due condition is appended. The inner join
// drops a cheque whose kind and status have no row in Cekdurtip; a missing account or kind only
// leaves those columns empty.
const QString kVadeCekSecimi = QStringLiteral(
    "SELECT Cek.Csirano, Cek.Cvade, Cek.Ctutar, Cek.Ccekno, Cek.Chesapno, Cek.Cbanka, Cek.Csube, "
    "Cek.Casilsahip, Cek.Ccekacik, Carikart.Carikod, Carikart.Unvan, Cekdurtip.Tipprompt, "
    "Cektip.Kisaadi FROM Cek LEFT JOIN Carikart ON Cek.Ccrsirano = Carikart.Crsirano INNER JOIN "
    "Cekdurtip ON Cek.Ctur = Cekdurtip.Cektip AND Cek.Cdurum = Cekdurtip.Cekdurtip LEFT JOIN "
    "Cektip ON Cek.Ctur = Cektip.Cektip WHERE ");
// The same shape for notes. The kind's column is called Sentip in Sendurtip but Senettip in the
// table Sentip.
const QString kVadeSenetSecimi = QStringLiteral(
    "SELECT Senet.Ssirano, Senet.Svade, Senet.Stutar, Senet.Ssenetno, Senet.Sasilsahip, "
    "Senet.Ssenetacik, Carikart.Carikod, Carikart.Unvan, Sendurtip.Tipprompt, Sentip.Kisaadi "
    "FROM Senet LEFT JOIN Carikart ON Senet.Scrsirano = Carikart.Crsirano INNER JOIN Sendurtip "
    "ON Senet.Stur = Sendurtip.Sentip AND Senet.Sdurum = Sendurtip.Sendurtip LEFT JOIN Sentip ON "
    "Senet.Stur = Sentip.Senettip WHERE ");

// The field names must match the columns of kVadeCekSecimi.
const ormo::ui::ColumnSpec kVadeCekSutunlari[] = {
    {"Carikod", "Cari Kod", ColumnKind::Text, 80},
    {"Unvan", "Ünvan", ColumnKind::Text, 180},
    {"Cvade", "Vade", ColumnKind::Date, 80},
    {"Ctutar", "Tutar", ColumnKind::Float, 100},
    {"Ccekno", "Çek No", ColumnKind::Text, 90},
    {"Chesapno", "Hesap No", ColumnKind::Text, 90},
    {"Cbanka", "Banka", ColumnKind::Text, 90},
    {"Csube", "Şube", ColumnKind::Text, 90},
    {"Casilsahip", "Asıl Sahip", ColumnKind::Text, 120},
    {"Tipprompt", "Çek Durumu", ColumnKind::Text, 130},
    {"Kisaadi", "Çek Türü", ColumnKind::Text, 70},
};

// Handed to both list queries as their binding step and called directly for the sums. The day is
// read when a query is bound, not when the window is built.
void bugun(ormo::db::Query& q) {
    q.bindDate(QStringLiteral("Gun"), QDate::currentDate());
}

// Summed without the status names: a status without its name row counts here, though the list
// leaves it out.
TRCekvadegec::VadeToplami vadeToplami(ormo::db::Connection& on, const QString& Tablo) {
    // Runs on the connection it is given, as it is called from background work. Without a result
    // row both sums stay 0.
    ormo::db::Query q(on, VadesiGelenToplamlari(Tablo));
    bugun(q);
    q.open();
    TRCekvadegec::VadeToplami t;
    if (!q.eof()) {
        t.tahsil = q.asDouble(QStringLiteral("Tahsil"));
        t.odeme = q.asDouble(QStringLiteral("Odeme"));
    }
    q.close();
    return t;
}

// The "0" is what the user sees until the background sums arrive.
QLabel* tutarEtiketi(QWidget* parent, const char* ad) {
    auto* l = new QLabel(QStringLiteral("0"), parent);
    l->setObjectName(QString::fromLatin1(ad));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

} // namespace

TRCekvadegec::TRCekvadegec(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("RCekvadegec"));
    setWindowTitle(QStringLiteral("Vadesi Gelmiş veya Geçmiş Çek/Senet Dökümü..."));
    setPlacementSection(QStringLiteral("Rcekvarmi"));
    grid()->setObjectName(QStringLiteral("DBCekler"));
    addColumns(kVadeCekSutunlari);

    QTabWidget* sayfalar = gridPages();
    sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    // The base's own grid page is still at index 0 here. It has to be named before the totals page
    // is inserted in front of it, or the title would land on the wrong tab.
    sayfalar->setTabText(0, QStringLiteral("Çekler"));
    auto* toplamlar = new QWidget(sayfalar);
    toplamlar->setObjectName(QStringLiteral("TSToplamlar"));
    auto* toplamDuzeni = new QHBoxLayout(toplamlar);
    // Fills the three label members through references and names the labels from the prefix:
    // "LCek" gives LCektahsil, LCekodenecek and LCekfark.
    const auto grup = [&](const QString& baslik, QLabel*& tahsil, QLabel*& odenecek, QLabel*& fark,
                          const char* on) {
        auto* g = new QGroupBox(baslik, toplamlar);
        auto* f = new QFormLayout(g);
        tahsil = tutarEtiketi(g, (std::string(on) + "tahsil").c_str());
        odenecek = tutarEtiketi(g, (std::string(on) + "odenecek").c_str());
        fark = tutarEtiketi(g, (std::string(on) + "fark").c_str());
        f->addRow(QStringLiteral("Tahsil Edilecek"), tahsil);
        f->addRow(QStringLiteral("Ödenecek"), odenecek);
        f->addRow(QStringLiteral("Fark"), fark);
        toplamDuzeni->addWidget(g);
    };
    grup(QStringLiteral(" Çekler "), LCektahsil, LCekodenecek, LCekfark, "LCek");
    grup(QStringLiteral(" Senetler "), LSentahsil, LSenodenecek, LSenfark, "LSen");
    sayfalar->insertTab(0, toplamlar, QStringLiteral("Toplamlar"));

    auto* senetler = new QWidget(sayfalar);
    senetler->setObjectName(QStringLiteral("TSSenetler"));
    DBSenetler = addGrid(
        senetler, QStringLiteral("DBSenetler"),
        {{QStringLiteral("Carikod"), QStringLiteral("Cari Kod"), ColumnKind::Text, 80},
         {QStringLiteral("Unvan"), QStringLiteral("Ünvan"), ColumnKind::Text, 180},
         {QStringLiteral("Svade"), QStringLiteral("Vade"), ColumnKind::Date, 80},
         {QStringLiteral("Tipprompt"), QStringLiteral("Senet Durumu"), ColumnKind::Text, 130},
         {QStringLiteral("Ssenetno"), QStringLiteral("Senet No"), ColumnKind::Text, 90},
         {QStringLiteral("Sasilsahip"), QStringLiteral("Asıl Sahip"), ColumnKind::Text, 120},
         {QStringLiteral("Stutar"), QStringLiteral("Tutar"), ColumnKind::Float, 100},
         {QStringLiteral("Kisaadi"), QStringLiteral("Senet Tipi"), ColumnKind::Text, 70}});
    auto* senetDuzeni = new QVBoxLayout(senetler);
    senetDuzeni->setContentsMargins(0, 0, 0, 0);
    senetDuzeni->addWidget(DBSenetler, 1);
    sayfalar->addTab(senetler, QStringLiteral("Senetler"));
    // Inserting a tab in front leaves the old page current, so the totals page has to be selected
    // explicitly.
    sayfalar->setCurrentIndex(0);

    LCeksayisi = addFooterLine(QStringLiteral("LCeksayisi"));
    LSenetsayisi = addFooterLine(QStringLiteral("LSenetsayisi"));
    CGosterme =
        ormo::ui::checkField(this, QStringLiteral("CGosterme"),
                             QStringLiteral("Programa Bir Sonraki Girişte Bu Ekranı Gösterme"));
    buttonRow()->addWidget(CGosterme);
    // Ticking the box stores nothing by itself; this button does. The flag is written before
    // leaving, because CekgosterIsaretle counts the tick only while the box is still visible.
    BCikis = addAction(ormo::ui::ListAction::Exit, QStringLiteral("BCikis"),
                       QStringLiteral("Çıkış"), [this] {
                           CekgosterIsaretle();
                           leave(-1);
                       });
    setQuery(kVadeCekSecimi + VadesiGelenKosulu(QStringLiteral("Cek")), QStringLiteral("Csirano"),
             bugun);
    // Csirano settles the order of cheques that share a due date.
    setDefaultOrder(QStringLiteral("Cek.Cvade, Cek.Csirano"));
    resize(900, 480);
}

// The check box is handled here and not in the constructor, because the opener sets Girisde only
// after construction.
void TRCekvadegec::prepare() {
    CGosterme->setVisible(Girisde);
    gridPages()->setCurrentIndex(0);
    toplamlariOku();
    // The model takes over the query object. The row count below is read after this call, so it
    // belongs to the list just opened.
    DBSenetler->gridModel().open(std::make_unique<ormo::db::ListQuery>(
        hooks().database(), kVadeSenetSecimi + VadesiGelenKosulu(QStringLiteral("Senet")),
        QStringLiteral("Senet.Svade, Senet.Ssirano"), QStringLiteral("Ssirano"), bugun));
    LSenetsayisi->setText(QStringLiteral("Senet Sayısı : ") +
                          QString::number(DBSenetler->gridModel().rowCount()));
}

void TRCekvadegec::toplamlariOku() {
    // Both tables' due rows are summed (a hundred thousand cheques take a twentieth of a
    // second each way): the lists answer meanwhile, the totals shown once summed. Closed
    // mid-sum, the window closes at once: the sum is left to end on its own.
    toplayan_.readThenShow(
        hooks().database(),
        [](ormo::db::Connection& on) {
            // Uses only the connection passed in and touches no widget, since it runs off the
            // window's thread; the labels are written in the next callback. The order matters:
            // element 0 is cheques and element 1 notes, and that callback reads them by position.
            return std::array{vadeToplami(on, QStringLiteral("Cek")),
                              vadeToplami(on, QStringLiteral("Senet"))};
        },
        this,
        [this](const std::array<VadeToplami, 2>& t) {
            toplamiGoster(t[0], LCektahsil, LCekodenecek, LCekfark);
            toplamiGoster(t[1], LSentahsil, LSenodenecek, LSenfark);
        },
        [](const QString& hata) { HataMesaj(hata, 10001); });
}

// The difference comes from the sums, not from the texts shown: 1500 to collect and 2000 to pay
// give -500, a negative figure meaning more to pay than to collect.
void TRCekvadegec::toplamiGoster(const VadeToplami& Toplam, QLabel* Tahsil, QLabel* Odenecek,
                                 QLabel* Fark) {
    Tahsil->setText(ormo::numeric::groupedNumber(Toplam.tahsil, 0));
    Odenecek->setText(ormo::numeric::groupedNumber(Toplam.odeme, 0));
    Fark->setText(ormo::numeric::groupedNumber(Toplam.tahsil - Toplam.odeme, 0));
}

// The cheque count is read after the base's show handling and again at each showing, while the
// note count is set in prepare.
void TRCekvadegec::showEvent(QShowEvent* event) {
    ListWindow::showEvent(event);
    LCeksayisi->setText(QStringLiteral("Çek Sayısı : ") + QString::number(rows().rowCount()));
}

// Outside a login opening the box is hidden, so nothing is written. An unticked box writes nothing
// either: the stored setting stays as it is and is not reset to 0.
void TRCekvadegec::CekgosterIsaretle() {
    if (CGosterme->isVisible() && CGosterme->isChecked())
        ParametreleriYaz(hooks().database(), QStringLiteral("Params"),
                         {{QStringLiteral("Cekgoster"), 1}});
}

// Girisde is set between construction and showModal, in time for prepare. The window lives on the
// stack and is destroyed when the modal call returns.
void VadesiGelenleriGoster() {
    TRCekvadegec F;
    F.Girisde = true;
    F.showModal();
}
