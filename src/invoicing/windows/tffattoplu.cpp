/*
 * Turns delivery notes chosen by a filter into invoices, in four pages: filter, matching notes,
 * totals per customer, and the run with its result. Ileri fills the following page from the filter
 * and then shows it, and BasaDon returns to the start. Basla hands the filter and the invoice
 * settings to TopluFaturaServisi, which creates the invoices and reports progress through a
 * callback. The filter fields are the shared state: the lists and the run each read them anew
 * through Filtre.
 */
#include "invoicing/windows/tffattoplu.h"

#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/rights/yetki_kontrol.h"
#include "shell/ui/grid_look.h"
#include "shell/ui/shell_hooks.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;

namespace {

// The values are tab indexes, so their order must be that of the addTab calls in the constructor.
// Ileri compares them with currentIndex, and sayfayaGit receives them.
enum Sayfa { kFiltre, kIrsaliyeler, kToplamlar, kSonuc };

ormo::db::Connection& baglanti() {
    return ormo::ui::shellHooks().database();
}

// The map is copied into the returned function, because the list query keeps that function beyond
// the call of Ileri whose local map it came from.
ormo::db::ListQuery::Binder baglayici(const QVariantMap& Degerler) {
    return [Degerler](ormo::db::Query& q) {
        for (auto it = Degerler.begin(); it != Degerler.end(); ++it)
            q.bind(it.key(), it.value());
    };
}

} // namespace

TFFattoplu::TFFattoplu(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Ftoplufat"));
    setWindowTitle(QStringLiteral("Toplu Faturalandır ..."));
    Sayfalar = new QTabWidget(this);
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    // The pages change by the buttons alone.
    Sayfalar->tabBar()->setEnabled(false);
    ormo::db::Connection& c = baglanti();

    auto* filtre = new QWidget;
    auto* form = new QFormLayout;
    const auto alan = [&](const QString& Baslik, QWidget* w, const char* Ad) {
        w->setObjectName(QString::fromLatin1(Ad));
        form->addRow(Baslik, w);
    };
    EBastar = new ormo::ui::DateEdit;
    // The period offered is the last week up to today: on the 15th it runs from the 8th to the
    // 15th.
    EBastar->setDate(QDate::currentDate().addDays(-7));
    alan(QStringLiteral("Başlangıç Tarihi"), EBastar, "EBastar");
    EBittar = new ormo::ui::DateEdit;
    EBittar->setDate(QDate::currentDate());
    alan(QStringLiteral("Bitiş Tarihi"), EBittar, "EBittar");
    EOnek = new QLineEdit;
    EOnek->setMaxLength(10);
    alan(QStringLiteral("İrsaliye Ön Eki"), EOnek, "EOnek");
    EOzelkod = new QLineEdit;
    EOzelkod->setMaxLength(5);
    alan(QStringLiteral("Özel Kod"), EOzelkod, "EOzelkod");
    ECarigrup = new QComboBox;
    // The blank first entry carries 0, which Filtre passes on as the group when none is chosen.
    // The clear button relies on it being at index 0.
    ECarigrup->addItem(QString(), 0);
    {
        ormo::db::Query q(c, QStringLiteral("Select Carigrup.* From Carigrup Order By Aciklama"));
        for (q.open(); !q.eof(); q.next())
            ECarigrup->addItem(q.asText(QStringLiteral("Aciklama")),
                               q.asInt(QStringLiteral("Sirano")));
    }
    auto* grup = new QWidget;
    auto* grupSatir = new QHBoxLayout(grup);
    grupSatir->setContentsMargins(0, 0, 0, 0);
    grupSatir->addWidget(ECarigrup, 1);
    auto* temizle = new QPushButton(QStringLiteral("Temizle"));
    temizle->setObjectName(QStringLiteral("BTemizle"));
    connect(temizle, &QPushButton::clicked, this, [this] { ECarigrup->setCurrentIndex(0); });
    grupSatir->addWidget(temizle);
    ECarigrup->setObjectName(QStringLiteral("ECarigrup"));
    form->addRow(QStringLiteral("Cari Grubu"), grup);
    EFattarih = new ormo::ui::DateEdit;
    EFattarih->setDate(QDate::currentDate());
    alan(QStringLiteral("Oluşturulacak Faturaların Tarihi"), EFattarih, "EFattarih");
    EFatsaat = new QLineEdit;
    // In the mask, 9 demands a digit and 0 lets one stay blank. The text goes to the service as it
    // stands in the field.
    EFatsaat->setInputMask(QStringLiteral("90:00;_"));
    EFatsaat->setText(QTime::currentTime().toString(QStringLiteral("hh:mm")));
    alan(QStringLiteral("Oluşturulacak Faturaların Saati"), EFatsaat, "EFatsaat");
    EFattip = new QComboBox;
    {
        ormo::db::Query q(c, QStringLiteral("Select Fattip.* From Fattip Order By Fattip"));
        for (q.open(); !q.eof(); q.next())
            EFattip->addItem(q.asText(QStringLiteral("Tipprompt")),
                             q.asInt(QStringLiteral("Fattip")));
    }
    // Type 2 is preselected by its stored number, not by its place in the list. If it is absent,
    // findData returns -1 and the first entry is taken.
    EFattip->setCurrentIndex(std::max(0, EFattip->findData(2)));
    alan(QStringLiteral("Oluşturulacak Faturaların Tipi"), EFattip, "EFattip");
    auto* fl = new QVBoxLayout(filtre);
    fl->addLayout(form);
    fl->addStretch(1);
    fl->addWidget(dugmeler(filtre, true, false));
    Sayfalar->addTab(filtre, QStringLiteral("Filitre"));

    // Builds one list page and returns its grid for Ileri to fill. The page is added as a tab at
    // once, so the order of the calls sets the tab index.
    const auto gridSayfasi = [&](const QString& Baslik, const char* Ad,
                                 std::vector<ormo::ui::GridColumn> Sutunlar) {
        auto* s = new QWidget;
        auto* l = new QVBoxLayout(s);
        auto* g = new ormo::ui::GridView(s);
        g->setObjectName(QString::fromLatin1(Ad));
        g->gridModel().setColumns(std::move(Sutunlar));
        GridFontAyarla(*g);
        l->addWidget(g, 1);
        l->addWidget(dugmeler(s, true, true));
        Sayfalar->addTab(s, Baslik);
        return g;
    };
    DbIrsaliye = gridSayfasi(
        QStringLiteral("İrsaliyeler"), "DbIrsaliye",
        {{QStringLiteral("Ibelgeno"), QStringLiteral("İrsaliye No"), ColumnKind::Text, 90},
         {QStringLiteral("Itarih"), QStringLiteral("Tarih"), ColumnKind::Date, 80},
         {QStringLiteral("Carikod"), QStringLiteral("Cari Kod"), ColumnKind::Text, 90},
         {QStringLiteral("Unvan"), QStringLiteral("Ünvan"), ColumnKind::Text, 220},
         {QStringLiteral("Iaratoplam"), QStringLiteral("Ara Toplam"), ColumnKind::Float, 90},
         {QStringLiteral("Ikdvtop"), QStringLiteral("Kdv"), ColumnKind::Float, 80},
         {QStringLiteral("Itutar"), QStringLiteral("Tutar"), ColumnKind::Float, 90}});
    DbToplam = gridSayfasi(
        QStringLiteral("Toplamlar"), "DbToplam",
        {{QStringLiteral("Carikod"), QStringLiteral("Cari Kod"), ColumnKind::Text, 90},
         {QStringLiteral("Unvan"), QStringLiteral("Ünvan"), ColumnKind::Text, 220},
         {QStringLiteral("TopAratoplam"), QStringLiteral("Ara Toplam"), ColumnKind::Float, 90},
         {QStringLiteral("TopIskonto"), QStringLiteral("İskonto"), ColumnKind::Float, 80},
         {QStringLiteral("TopKdv"), QStringLiteral("Kdv"), ColumnKind::Float, 80},
         {QStringLiteral("TopTutar"), QStringLiteral("Tutar"), ColumnKind::Float, 90}});

    auto* sonuc = new QWidget;
    auto* sl = new QFormLayout;
    LOlusacak = new QLabel;
    LOlusacak->setObjectName(QStringLiteral("LOlusacak"));
    sl->addRow(QStringLiteral("Oluşacak Fatura Sayısı"), LOlusacak);
    LOlusan = new QLabel;
    LOlusan->setObjectName(QStringLiteral("LOlusan"));
    sl->addRow(QStringLiteral("Oluşan Fatura Sayısı"), LOlusan);
    Bar = new QProgressBar;
    Bar->setVisible(false);
    auto* sv = new QVBoxLayout(sonuc);
    sv->addLayout(sl);
    sv->addWidget(Bar);
    sv->addStretch(1);
    BBasla = new QPushButton(QStringLiteral("Başla"));
    BBasla->setObjectName(QStringLiteral("BBasla"));
    connect(BBasla, &QPushButton::clicked, this, [this] { Basla(); });
    QWidget* d = dugmeler(sonuc, false, true);
    // The cast relies on dugmeler giving its widget a QHBoxLayout. Position 0 lies before the
    // stretch, so the start button stands at the left and the others at the right.
    static_cast<QHBoxLayout*>(d->layout())->insertWidget(0, BBasla);
    sv->addWidget(d);
    Sayfalar->addTab(sonuc, QStringLiteral("Sonuç"));

    auto* l = new QVBoxLayout(this);
    l->addWidget(Sayfalar);
    resize(760, 520);
}

TFFattoplu::~TFFattoplu() = default;

// Makes the button row of a page; the leave button is on each, the other two depend on the flags.
// The handlers call through this-> because the parameters Ileri and BasaDon hide the methods of
// the same names.
QWidget* TFFattoplu::dugmeler(QWidget* Sayfa, bool Ileri, bool BasaDon) {
    auto* w = new QWidget(Sayfa);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->addStretch(1);
    const auto dugme = [&](const QString& Baslik, const char* Ad, auto Islem) {
        auto* b = new QPushButton(Baslik, w);
        b->setObjectName(QString::fromLatin1(Ad));
        connect(b, &QPushButton::clicked, this, Islem);
        l->addWidget(b);
    };
    if (Ileri)
        dugme(QStringLiteral("İleri"), "BIleri", [this] { this->Ileri(); });
    dugme(QStringLiteral("Çık"), "BCik", [this] { reject(); });
    if (BasaDon)
        dugme(QStringLiteral("Başa Dön"), "BBasadon", [this] { this->BasaDon(); });
    return w;
}

TopluFaturaFiltresi TFFattoplu::Filtre() const {
    return {EBastar->date(), EBittar->date(), EOnek->text(), EOzelkod->text(),
            ECarigrup->currentData().toInt()};
}

void TFFattoplu::sayfayaGit(int Sayfa) {
    Sayfalar->setCurrentIndex(Sayfa);
}

// The condition and its bound values are made from one reading of the filter, so the placeholders
// and the values belong together. Each page is shown only after its list has opened: on a DbError
// the message appears and the user stays on the current page.
void TFFattoplu::Ileri() {
    ormo::db::Connection& c = baglanti();
    const TopluFaturaFiltresi f = Filtre();
    const QString kosul = TopluIrsaliyeKosulu(c, f);
    const QVariantMap degerler = TopluIrsaliyeDegerleri(f);
    try {
        switch (Sayfalar->currentIndex()) {
        case kFiltre:
            DbIrsaliye->gridModel().open(std::make_unique<ormo::db::ListQuery>(
                c, TopluIrsaliyeSecimi() + kosul, QStringLiteral("Irsaliye.Ibelgeno"),
                QStringLiteral("Sirano"), baglayici(degerler)));
            sayfayaGit(kIrsaliyeler);
            break;
        case kIrsaliyeler:
            // Uses the same condition as the list of notes, but grouped by customer: three notes
            // of one customer become one row. The sort expression is an aggregate because a
            // grouped row has no single Unvan of its own to order by.
            DbToplam->gridModel().open(std::make_unique<ormo::db::ListQuery>(
                c, TopluCariToplamSecimi() + kosul + QStringLiteral(" GROUP BY Irsaliye.Crsirano"),
                QStringLiteral("MIN(Carikart.Unvan)"), QStringLiteral("Crsirano"),
                baglayici(degerler)));
            sayfayaGit(kToplamlar);
            break;
        case kToplamlar:
            // One invoice is expected per customer, so the number of total rows is the number
            // announced.
            LOlusacak->setText(QString::number(DbToplam->gridModel().rowCount()));
            LOlusan->setVisible(false);
            // Basla leaves its button disabled, so coming here again through the pages is what
            // allows another run.
            BBasla->setEnabled(true);
            sayfayaGit(kSonuc);
            break;
        default:
            break;
        }
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 0);
    }
}

// Only the page changes; the filter keeps its entries, and the lists are opened afresh on the way
// forward.
void TFFattoplu::BasaDon() {
    sayfayaGit(kFiltre);
}

// The right, the invoice type and the date are checked before anything on the page changes, so a
// refusal leaves the start button usable. After that the button stays disabled whether the run
// succeeds or fails, which keeps a second click from starting the same run again.
void TFFattoplu::Basla() {
    ormo::ui::WindowHooks& h = ormo::ui::shellHooks();
    if (!h.rightGranted(QStringLiteral("Fatura"), 2))
        return;
    const int tur = EFattip->currentData().toInt();
    TopluFaturaServisi servis(h.database());
    if (!servis.SatisTipi(tur)) {
        UyariMesaj(QStringLiteral("Bu İşlemi Sadece Satış Faturaları İçin Yapabilirsiniz !.."),
                   10001);
        return;
    }
    // An invalid date stops at the first test and never reaches the range check.
    if (!EFattarih->date().isValid() || !TarihAraligiKontrol(true, EFattarih->date()))
        return;
    LOlusan->setVisible(true);
    LOlusan->setText(QStringLiteral("0"));
    BBasla->setEnabled(false);
    Bar->setVisible(true);
    // At least 1, because Qt shows a range of 0 to 0 as a busy indicator without an end.
    Bar->setRange(0, std::max(1, DbToplam->gridModel().rowCount()));
    Bar->setValue(0);
    const TopluFaturaAyarlari a{EFattarih->date(), EFatsaat->text(), tur, Kullanici};
    try {
        // The service receives the filter, not the rows of the grids. The count from the totals
        // page is therefore only a first estimate for the bar, and the Toplam reported by the
        // service replaces it at each step.
        servis.Olustur(Filtre(), a, [this](int Yapilan, int Toplam) {
            Bar->setRange(0, std::max(1, Toplam));
            Bar->setValue(Yapilan);
            LOlusan->setText(QString::number(Yapilan));
            // The progress painted at once; the event loop does not run inside the save.
            Bar->repaint();
            LOlusan->repaint();
        });
    } catch (const std::exception& e) {
        // The invoices of the customers before the failing one stay.
        Bar->setVisible(false);
        // The number of invoices reported so far remains in LOlusan beside the error, since only
        // the bar is hidden.
        HataMesaj(QString::fromUtf8(e.what()), 0);
        return;
    }
    Bar->setVisible(false);
    UyariMesaj(QStringLiteral("Faturalar oluşturuldu !.."), 0);
}
