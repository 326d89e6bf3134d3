/*
 * Lets the user pick which files of one customer go on an invoice. The choice lives in the
 * database and not in the grid: prepare has the work list filled and all files marked as chosen,
 * the buttons change the marks there, and secimSonrasi rereads grid and sums. Saving hands the
 * last computed chosen total to TFDegfathazirla, whose result 1 closes this window with 1 too. The
 * opener must set Crsirano, Carikod and Unvan before showing it.
 */
#include "appraisal/windows/tfdegerfaturanew.h"

#include "appraisal/windows/tfdegfathazirla.h"
#include "platform/db/connection.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/shell_hooks.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

using ormo::ui::ColumnKind;
using ormo::ui::ListAction;

TFDegerfaturanew::TFDegerfaturanew(QWidget* parent) : ListWindow(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FDegerfaturanew"));
    setWindowTitle(QStringLiteral("Rapor Faturalandırma ..."));
    setPlacementSection(QStringLiteral("Degerfatnew"));
    grid()->setObjectName(QStringLiteral("DbDosyalar"));
    addColumn(QStringLiteral("Raporno"), QStringLiteral("Rapor No"), ColumnKind::Text, 110);
    addColumn(QStringLiteral("Gontarih"), QStringLiteral("Tarih"), ColumnKind::Date, 80);
    addColumn(QStringLiteral("Gayil"), QStringLiteral("İl"), ColumnKind::Text, 80);
    addColumn(QStringLiteral("Gayilce"), QStringLiteral("İlçe"), ColumnKind::Text, 80);
    addColumn(QStringLiteral("Gaypafta"), QStringLiteral("Pafta"), ColumnKind::Text, 60);
    addColumn(QStringLiteral("Gayada"), QStringLiteral("Ada"), ColumnKind::Text, 60);
    addColumn(QStringLiteral("Gayparsel"), QStringLiteral("Parsel"), ColumnKind::Text, 60);
    addColumn(QStringLiteral("Deger"), QStringLiteral("Gay.Değeri"), ColumnKind::Float, 100);
    addColumn(QStringLiteral("Hizbedel"), QStringLiteral("Hizmet Bedeli"), ColumnKind::Float, 100);
    addColumn(QStringLiteral("Durumack"), QStringLiteral("Durumu"), ColumnKind::Text, 90);

    // The labels start empty: prepare writes the customer, SecilenToplamHesapla the sums.
    const auto etiket = [this](const char* ad) {
        auto* l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(ad));
        return l;
    };
    LCarikod = etiket("LCarikod");
    LUnvan = etiket("LUnvan");
    SbYenile = new QToolButton(this);
    SbYenile->setObjectName(QStringLiteral("SbYenile"));
    SbYenile->setText(QStringLiteral("Yenile"));
    SbYenile->setFocusPolicy(Qt::NoFocus);
    connect(SbYenile, &QToolButton::clicked, this, [this] { guarded([this] { refresh(); }); });
    auto* ust = new QHBoxLayout;
    ust->addWidget(LCarikod);
    ust->addWidget(LUnvan, 1);
    ust->addWidget(SbYenile);
    topLayout()->addLayout(ust);

    LToplam = etiket("LToplam");
    LSecilen = etiket("LSecilen");
    LKalan = etiket("LKalan");
    auto* toplamlar = new QFormLayout;
    toplamlar->addRow(QStringLiteral("Toplam"), LToplam);
    toplamlar->addRow(QStringLiteral("Seçilen Toplam"), LSecilen);
    toplamlar->addRow(QStringLiteral("Kalan Toplam"), LKalan);
    // This row goes in at index count() - 1, in front of the last item: with three items in the
    // window's layout it takes index 2 and the last one moves to 3. The cast needs that layout to
    // be a QBoxLayout.
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addLayout(toplamlar);
    // Below the grid, above the buttons.
    static_cast<QBoxLayout*>(layout())->insertLayout(layout()->count() - 1, alt);

    BKaydet = addButton(
        QStringLiteral("BKaydet"), QStringLiteral("Kaydet"), [this] { BKaydetClick(); },
        QKeySequence(Qt::Key_F9));
    BCik = addAction(ListAction::Exit, QStringLiteral("BCik"), QStringLiteral("Çık"), {});
    BTumsec = addButton(QStringLiteral("BTumsec"), QStringLiteral("Tümünü Seç"),
                        [this] { BTumsecClick(); });
    BTumbirak = addButton(QStringLiteral("BTumbirak"), QStringLiteral("Tümünü Bırak"),
                          [this] { BTumbirakClick(); });
    BSecbirak = addAction(ListAction::Choose, QStringLiteral("BSecbirak"),
                          QStringLiteral("Seç / Bırak"), [this] { BSecbirakClick(); });
    setActivateButton(BSecbirak);
    resize(860, 460);
}

void TFDegerfaturanew::prepare() {
    LCarikod->setText(Carikod);
    LUnvan->setText(Unvan);
    ormo::db::Connection& c = hooks().database();
    // The table name is whatever work returns for this connection, so the query text is built at
    // run time.
    setQuery(QStringLiteral("SELECT * FROM ") + c.work(QStringLiteral("Degerfatsectmp")),
             QStringLiteral("Sirano"));
    setDefaultOrder(QStringLiteral("Raporsira"));
    // The order matters: marks can only be set on rows already filled in, and the sums must see
    // those marks. The 0 in place of a file number addresses all files of the list.
    FaturalanacakDosyalariDoldur(c, Crsirano);
    DosyaSecimDurumuYaz(c, 0, DosyaSecili);
    SecilenToplamHesapla();
}

void TFDegerfaturanew::SecilenToplamHesapla() {
    // The leading :: reaches the free function; without it the name would resolve to this method,
    // which takes no argument. The result is kept because BKaydetClick passes Secilen on.
    Toplamlar = ::SecilenToplamHesapla(hooks().database());
    LToplam->setText(ormo::numeric::groupedNumber(Toplamlar.Toplam, 2));
    LSecilen->setText(ormo::numeric::groupedNumber(Toplamlar.Secilen, 2));
    LKalan->setText(ormo::numeric::groupedNumber(Toplamlar.Kalan, 2));
}

// Each change of marks ends here. Focus goes back from the clicked button to the grid so that
// choosing can go on by keyboard, and the sums are recomputed so that BKaydetClick finds a current
// Toplamlar.
void TFDegerfaturanew::secimSonrasi() {
    refresh();
    grid()->setFocus();
    SecilenToplamHesapla();
}

void TFDegerfaturanew::BTumsecClick() {
    DosyaSecimDurumuYaz(hooks().database(), 0, DosyaSecili);
    secimSonrasi();
}

void TFDegerfaturanew::BTumbirakClick() {
    DosyaSecimDurumuYaz(hooks().database(), 0, DosyaBirakili);
    secimSonrasi();
}

void TFDegerfaturanew::BSecbirakClick() {
    if (isEmpty())
        return;
    // Changes the mark of the current row alone, found by its Sirano, the key column given to
    // setQuery.
    DosyaSecimDegistir(hooks().database(), currentKey().toInt());
    secimSonrasi();
}

void TFDegerfaturanew::BKaydetClick() {
    TFDegfathazirla hazirla(this);
    // The total is not queried again here; it is the one from the last change of marks.
    hazirla.SecilenToplam = Toplamlar.Secilen;
    hazirla.Crsirano = Crsirano;
    if (hazirla.exec() == 1)
        leave(1);
}
