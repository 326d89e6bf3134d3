/*
 * Shows an account's monthly debit and credit as a table and as a chart. HesapAylikDurumunuKur
 * stores the account, the first show event triggers the calculation into Durum, and
 * AylikDurumGoster draws both pages from it. Row labels, table rows and the arrays in Durum share
 * one index from 0 to 13, so they have to change together.
 */
#include "ledger/windows/tfmuhhesaylik.h"

#include "platform/db/db_error.h"
#include "platform/messages/messages.h"
#include "platform/numeric/number_text.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "shell/data/tdm.h"
#include "shell/messages/ui/tfbeklemesaj.h"

#include "ledger/windows/aylik_grafik.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

// Set by the constructor and cleared by the destructor; HesapAylikDurumuAc tests it before it
// creates a window.
TFMuhhesaylik* TFMuhhesaylik::Acik = nullptr;

namespace {

// Index 0 is the opening row, 1 to 12 are the months and 13 is the closing row. The same labels
// serve as the table's row headers and as the names of the bars.
const QStringList& satirBasliklari() {
    static const QStringList b = {
        QStringLiteral("Açılış"),  QStringLiteral("Ocak"),   QStringLiteral("Şubat"),
        QStringLiteral("Mart"),    QStringLiteral("Nisan"),  QStringLiteral("Mayıs"),
        QStringLiteral("Haziran"), QStringLiteral("Temmuz"), QStringLiteral("Ağustos"),
        QStringLiteral("Eylül"),   QStringLiteral("Ekim"),   QStringLiteral("Kasım"),
        QStringLiteral("Aralık"),  QStringLiteral("Kapanış")};
    return b;
}

} // namespace

TFMuhhesaylik::TFMuhhesaylik(QWidget* parent) : QDialog(parent) {
    Acik = this;
    setObjectName(QStringLiteral("FMuhhesaylik"));
    setWindowTitle(QStringLiteral("Hesap Aylık Durumu ..."));
    EHesapkod = ormo::ui::textField(this, QStringLiteral("EHesapkod"), 20);
    EHesapadi = ormo::ui::textField(this, QStringLiteral("EHesapadi"), 50);
    for (QLineEdit* e : {EHesapkod, EHesapadi})
        e->setReadOnly(true);
    auto* ust = new QWidget(this);
    ormo::ui::Form(ust).row(QStringLiteral("Hesap"), {EHesapkod, EHesapadi});

    Sayfalar = ormo::ui::named(new QTabWidget(this), QStringLiteral("Sayfalar"));
    // The table and the chart are created without a parent; addTab hands them to the tab widget,
    // which then deletes them.
    SGBakiye = ormo::ui::named(new QTableWidget(14, 4), QStringLiteral("SGBakiye"));
    SGBakiye->setHorizontalHeaderLabels({QStringLiteral("Borç"), QStringLiteral("Alacak"),
                                         QStringLiteral("Borç Bakiye"),
                                         QStringLiteral("Alacak Bakiye")});
    SGBakiye->setVerticalHeaderLabels(satirBasliklari());
    SGBakiye->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGBakiye->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Sayfalar->addTab(SGBakiye, QStringLiteral("Bakiye"));
    Grafik = ormo::ui::named(new AylikGrafik, QStringLiteral("Grafik"));
    Sayfalar->addTab(Grafik, QStringLiteral("Bakiye Grafik"));

    auto* cikis = new QPushButton(QStringLiteral("Çıkış"), this);
    cikis->setObjectName(QStringLiteral("BCikis"));
    connect(cikis, &QPushButton::clicked, this, &QDialog::reject);
    auto* l = new QVBoxLayout(this);
    l->addWidget(ust);
    l->addWidget(Sayfalar, 1);
    l->addWidget(cikis, 0, Qt::AlignRight);
    resize(640, 520);
}

// Cleared only when it points to this window, so that destroying an older instance does not hide a
// newer one that has taken over the pointer.
TFMuhhesaylik::~TFMuhhesaylik() {
    if (Acik == this)
        Acik = nullptr;
}

// Qt sends a show event each time the window appears, and hesaplandi_ limits the work to the
// first. It is set before the calculation, so that a show event arriving meanwhile does not start
// a second one.
void TFMuhhesaylik::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (hesaplandi_)
        return;
    hesaplandi_ = true;
    AylikDurumHesapla();
    AylikDurumGoster();
}

// The leading :: is needed because this member hides the free function of the same name. On a
// database error Durum is emptied, since AylikDurumGoster runs next in any case and must not draw
// a partial or earlier result.
void TFMuhhesaylik::AylikDurumHesapla() {
    const WaitWindow bekle(QStringLiteral("Bakiye Hesaplanıyor !.."));
    try {
        Durum = ::AylikDurumHesapla(Dm->DBK_Ormodb, Sirano);
    } catch (const ormo::db::DbError& e) {
        Durum = {};
        HataMesaj(e.message(), 10001);
    }
}

// s carries the balance from row to row, and its sign picks the column. An opening debit of 1000
// gives a debit balance of 1000; a January with debit 200 and credit 1500 brings s to -300, so the
// debit balance shows 0 and the credit balance 300. A balance of exactly zero shows as zero in
// both. The bars get each row's own debit and credit, not the running balance.
void TFMuhhesaylik::AylikDurumGoster() {
    const auto hucre = [this](int satir, int sutun, const QString& metin) {
        auto* h = new QTableWidgetItem(metin);
        h->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // setItem takes ownership and deletes the item it replaces, so drawing the table again
        // does not leak.
        SGBakiye->setItem(satir, sutun, h);
    };
    double s = 0;
    std::vector<AylikGrafik::Cubuk> cubuklar;
    for (int i = 0; i < 14; ++i) {
        const double b = Durum.Borc[i], a = Durum.Alacak[i];
        s += b - a;
        hucre(i, 0, ormo::numeric::groupedNumber(b, 2));
        hucre(i, 1, ormo::numeric::groupedNumber(a, 2));
        hucre(i, 2, s >= 0 ? ormo::numeric::groupedNumber(s, 2) : QStringLiteral("0"));
        hucre(i, 3, s < 0 ? ormo::numeric::groupedNumber(-s, 2) : QStringLiteral("0"));
        cubuklar.push_back({satirBasliklari().at(i), b, a});
    }
    Grafik->Goster(QStringLiteral("Genel Durum Raporu"), cubuklar);
}

// F lives on the stack and exec blocks until it is closed, so Acik is set exactly for the length
// of this call. The account has to be filled in before exec, because the show event calculates at
// once.
void HesapAylikDurumuAc(QWidget* parent, int Sirano, const QString& Hesapkod,
                        const QString& Hesapadi) {
    if (TFMuhhesaylik::Acik)
        return;
    TFMuhhesaylik F(parent);
    HesapAylikDurumunuKur(F, Sirano, Hesapkod, Hesapadi);
    F.exec();
}

// Has to run before the window is first shown. A Sirano set later is not picked up by itself, as
// the calculation does not repeat.
void HesapAylikDurumunuKur(TFMuhhesaylik& F, int Sirano, const QString& Hesapkod,
                           const QString& Hesapadi) {
    F.Sirano = Sirano;
    F.EHesapkod->setText(Hesapkod);
    F.EHesapadi->setText(Hesapadi);
}
