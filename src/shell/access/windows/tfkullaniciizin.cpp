/*
 * Lets the user tick who may not enter the open company and saves the choice. exec fills the
 * window through FormShow before it appears and gives up when fewer than two users exist.
 * KullaniciListesiDoldur keeps the records in kullanicilar_ and adds one list row for each, in the
 * same order; secim depends on that order to bring the ticks back. BKaydetClick checks and writes
 * that copy, and the ways of leaving an open window meet in done.
 */
#include "shell/access/windows/tfkullaniciizin.h"

#include "platform/db/db_error.h"
#include "shell/core/process_values.h"
#include "shell/data/tdm.h"
#include "shell/messages/ormo_mesaj.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

// Dm must exist before the dialog is built: the two queries are bound here to the general database
// and to the open company's connection.
TFKullaniciizin::TFKullaniciizin(QWidget* parent)
    : QDialog(parent), Q_Kullanici(Dm->DBK_Zodozezel), Q_Sirket(Dm->DBK_Ormodb) {
    setObjectName(QStringLiteral("FKullaniciizin"));
    setWindowTitle(QStringLiteral("Kullanıcı - Şirket İzni Tanımlama ..."));
    auto* layout = new QVBoxLayout(this);
    auto* baslik = new QFormLayout;
    LSirketKodu = new QLabel(this);
    LSirketAdi = new QLabel(this);
    for (QLabel* l : {LSirketKodu, LSirketAdi}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    baslik->addRow(QStringLiteral("Şirket Kodu"), LSirketKodu);
    baslik->addRow(QStringLiteral("Şirket Ünvanı"), LSirketAdi);
    layout->addLayout(baslik);

    auto* grup = new QGroupBox(QStringLiteral(" Kullanıcılar "), this);
    auto* grupDuzeni = new QHBoxLayout(grup);
    EKullanicilar = new QListWidget(grup);
    EKullanicilar->setObjectName(QStringLiteral("EKullanicilar"));
    grupDuzeni->addWidget(EKullanicilar, 1);
    auto* not_ = new QLabel(QStringLiteral("Yukarıda Belirtilen Şirkete \nYanında İşaret Bulunan "
                                           "\nKullanıcılar Giremeyecektir. \nSeçiminizi Buna Göre "
                                           "Yapınız."),
                            grup);
    not_->setStyleSheet(QStringLiteral("color: maroon; font-weight: bold;"));
    grupDuzeni->addWidget(not_);
    layout->addWidget(grup, 1);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    BKaydet = new QPushButton(QStringLiteral("Kaydet"), this);
    BCikis = new QPushButton(QStringLiteral("Çıkış"), this);
    dugmeler->addWidget(BKaydet);
    dugmeler->addWidget(BCikis);
    layout->addLayout(dugmeler);
    connect(BKaydet, &QPushButton::clicked, this, &TFKullaniciizin::BKaydetClick);
    connect(BCikis, &QPushButton::clicked, this, &TFKullaniciizin::BCikisClick);
    resize(460, 360);
}

TFKullaniciizin::~TFKullaniciizin() = default;

// The window has to be opened through exec, as show alone would leave it unfilled. On a refusal
// setResult makes result() agree with the returned -1.
int TFKullaniciizin::exec() {
    if (!FormShow()) {
        setResult(-1);
        return -1;
    }
    return QDialog::exec();
}

bool TFKullaniciizin::FormShow() {
    LSirketKodu->setText(SirketKodu);
    LSirketAdi->setText(SirketAdi);
    KullaniciListesiDoldur();
    // One user is refused, two are enough. The list must be filled first, since its rows are what
    // is counted.
    if (EKullanicilar->count() < 2) {
        UyariMesaj(QStringLiteral("Kullanıcı Hakkı Belirlemek İçin En Azından 2 Kullanıcı Tanımlı "
                                  "Olmalıdır."),
                   10001);
        return false;
    }
    return true;
}

// Row i of the list stands for kullanicilar_[i], so the list must not be sorted or filtered on its
// own. The loop works on references: a code put in place of an empty name stays in the record and
// goes on to the check and the save.
void TFKullaniciizin::KullaniciListesiDoldur() {
    EKullanicilar->clear();
    kullanicilar_ = KullaniciIzinleriOku(Q_Kullanici, Q_Sirket);
    for (TIzinKullanici& k : kullanicilar_) {
        // A user without a name is listed by code rather than as an empty line.
        if (k.Username.isEmpty())
            k.Username = k.Userkod;
        auto* oge = new QListWidgetItem(k.Username, EKullanicilar);
        oge->setFlags(oge->flags() | Qt::ItemIsUserCheckable);
        oge->setCheckState(k.Engelli ? Qt::Checked : Qt::Unchecked);
    }
}

// Works on a copy, so a refused or failed save leaves the records as they were read; the ticks
// stay in the list.
std::vector<TIzinKullanici> TFKullaniciizin::secim() const {
    std::vector<TIzinKullanici> s = kullanicilar_;
    for (size_t i = 0; i < s.size(); ++i)
        s[i].Engelli = EKullanicilar->item(static_cast<int>(i))->checkState() == Qt::Checked;
    return s;
}

void TFKullaniciizin::BKaydetClick() {
    const std::vector<TIzinKullanici> s = secim();
    // IzinleriDenetle has already told the reason, so nothing more is shown and the window stays
    // open for another choice.
    if (!IzinleriDenetle(s))
        return;
    try {
        IzinleriKaydet(Dm->DBK_Ormodb, s);
    } catch (const ormo::db::DbError& e) {
        // The window stays open with its ticks, and result 1 is given only when the write went
        // through.
        HataMesaj(e.message(), 10001);
        return;
    }
    done(1);
}

void TFKullaniciizin::BCikisClick() {
    done(-1);
}

// Esc and the window's close button come here; QDialog's own version would give 0 instead of -1.
void TFKullaniciizin::reject() {
    done(-1);
}

void TFKullaniciizin::done(int sonuc) {
    Q_Kullanici.close();
    QDialog::done(sonuc);
}
