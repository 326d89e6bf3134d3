/*
 * Lets the user pick a source company, opens it on the dialog's own connection and copies one kind
 * of record from it into the open company. KaynakSirketAc is the gate: it resets the pages, opens
 * the source, fills in the three counts and only then enables the copy buttons. The click methods
 * all lead to kopyala, which relies on that open connection and on the count shown in the page's
 * field. Database errors end as messages and leave the dialog open.
 */
#include "exchange/windows/tfbilgikopyala.h"

#include "exchange/bilgi_kopyala.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/ui/fields.h"
#include "shell/core/process_values.h"
#include "shell/core/program_folder.h"
#include "shell/data/tdm.h"
#include "shell/messages/ui/tfbeklemesaj.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <QVBoxLayout>

namespace {

// Builds one tab page and returns its count field and button through the two reference parameters.
// The page has no parent yet; addTab gives it one.
QWidget* sayfa(QLineEdit*& Sayi, QPushButton*& Dugme, const QString& Etiket, const char* SayiAdi,
               const QString& Baslik, const char* DugmeAdi) {
    auto* w = new QWidget;
    auto* f = new QFormLayout(w);
    Sayi = ormo::ui::textField(w, QString::fromLatin1(SayiAdi));
    Sayi->setReadOnly(true);
    Sayi->setText(QStringLiteral("0"));
    f->addRow(Etiket, Sayi);
    Dugme = ormo::ui::button(w, QString::fromLatin1(DugmeAdi), Baslik);
    // Off until a source is open and counted.
    Dugme->setEnabled(false);
    f->addRow(QString(), Dugme);
    return w;
}

} // namespace

TFBilgikopyala::TFBilgikopyala(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FBilgikopyala"));
    setWindowTitle(QStringLiteral("Başka Bir Şirketden Bilgi Kopyala ..."));
    EEskisirket = ormo::ui::comboField(this, QStringLiteral("EEskisirket"));
    Sayfalar = ormo::ui::named(new QTabWidget(this), QStringLiteral("Sayfalar"));
    auto* bilgi = new QWidget;
    auto* ipucu = new QLabel(
        QStringLiteral("Lütfen Yukarıdan Aktarımın Hangi Şirketden Yapılacağını Seçin"), bilgi);
    ipucu->setWordWrap(true);
    (new QVBoxLayout(bilgi))->addWidget(ipucu);
    Sayfalar->addTab(bilgi, QStringLiteral("Bilgi Aktarımı"));
    // The calls to sayfa are what set the field and button pointers, so they must come before the
    // connect calls below.
    Sayfalar->addTab(sayfa(ECarisay, BCariaktar, QStringLiteral("Cari Kart Sayısı"), "ECarisay",
                           QStringLiteral("Cari Kartları Aktar"), "BCariaktar"),
                     QStringLiteral("Cari Kartlar"));
    Sayfalar->addTab(sayfa(EStoksay, BStokaktar, QStringLiteral("Stok Kart Sayısı"), "EStoksay",
                           QStringLiteral("Stok Kartları Aktar"), "BStokaktar"),
                     QStringLiteral("Stok Kartlar"));
    Sayfalar->addTab(sayfa(EHesapsay, BHesplaktar, QStringLiteral("Hesap Sayısı"), "EHesapsay",
                           QStringLiteral("Hesapları Aktar"), "BHesplaktar"),
                     QStringLiteral("Hesap Planı"));
    BCik = ormo::ui::button(this, QStringLiteral("BCik"), QStringLiteral("Çık"));
    auto* ust = new QHBoxLayout;
    ust->addWidget(new QLabel(QStringLiteral(" Bilgilerin Kopyalanacağı Şirket "), this));
    ust->addWidget(EEskisirket, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch(1);
    alt->addWidget(BCik);
    auto* l = new QVBoxLayout(this);
    l->addLayout(ust);
    l->addWidget(Sayfalar, 1);
    l->addLayout(alt);

    // The companies of the general database, the first entry none.
    try {
        // A failed read leaves the list empty; the dialog still opens, with the blank entry alone.
        ormo::db::Query q(Dm->DBK_Zodozezel);
        firmalar_ = FirmaListesiAc(q, 0);
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 0);
    }
    // Because of this entry the combo rows run one ahead of firmalar_: row 1 shows firmalar_[0].
    // The source is therefore looked up by its text, not by row number.
    EEskisirket->addItem(QString());
    for (const TFirmaKaydi& f : firmalar_)
        EEskisirket->addItem(f.Firmakod);
    // The activated signal comes only from a user's choice and also when the same entry is picked
    // again, so picking it again reopens the source and refreshes the counts.
    connect(EEskisirket, &QComboBox::activated, this, &TFBilgikopyala::KaynakSirketAc);
    connect(BCariaktar, &QPushButton::clicked, this, &TFBilgikopyala::BCariaktarClick);
    connect(BStokaktar, &QPushButton::clicked, this, &TFBilgikopyala::BStokaktarClick);
    connect(BHesplaktar, &QPushButton::clicked, this, &TFBilgikopyala::BHesplaktarClick);
    connect(BCik, &QPushButton::clicked, this, &QDialog::reject);
    resize(520, 300);
}

TFBilgikopyala::~TFBilgikopyala() {
    kaynak_.disconnect();
}

void TFBilgikopyala::KaynakSirketAc() {
    // Buttons and counts are reset before anything can fail, so each early return below leaves no
    // button enabled and no count of the previous company on show.
    for (QPushButton* b : {BCariaktar, BStokaktar, BHesplaktar})
        b->setEnabled(false);
    for (QLineEdit* e : {ECarisay, EStoksay, EHesapsay})
        e->setText(QStringLiteral("0"));
    try {
        // The leading :: is needed: inside the class the plain name means this method, not the
        // free function that opens the source.
        const KaynakAcilisi a = ::KaynakSirketAc(SurecOturumu, kaynak_, firmalar_,
                                                 EEskisirket->currentText(), ProgramKlasoru());
        if (!a.Acildi) {
            // A refusal without a text ends silently, with the pages already reset.
            if (!a.Red.isEmpty())
                HataMesaj(a.Red, 0);
            return;
        }
        ECarisay->setText(QString::number(KaynakKayitSayisi(kaynak_, KopyaTuru::CariKart)));
        EStoksay->setText(QString::number(KaynakKayitSayisi(kaynak_, KopyaTuru::StokKart)));
        EHesapsay->setText(QString::number(KaynakKayitSayisi(kaynak_, KopyaTuru::Hesap)));
    } catch (const ormo::db::DbError& e) {
        // Opening may have succeeded before a count failed, so the connection is dropped rather
        // than left open behind disabled buttons.
        kaynak_.disconnect();
        HataMesaj(e.message(), 0);
        return;
    }
    // Reached only when the source is open and all three counts were read.
    for (QPushButton* b : {BCariaktar, BStokaktar, BHesplaktar})
        b->setEnabled(true);
}

// The shared body of the three buttons; Dugme and Sayi must belong to the page of Tur, since the
// count decides whether there is anything to copy.
void TFBilgikopyala::kopyala(KopyaTuru Tur, QPushButton* Dugme, QLineEdit* Sayi) {
    // The click methods are public and can be called without the button, so its disabled state
    // alone does not guarantee an open source.
    if (!kaynak_.connected()) {
        UyariMesaj(QStringLiteral("Önce Bilgilerin Alınacağı Şirketi Açmalısınız !.."), 0);
        return;
    }
    // This is the number of records in the source, read when it was chosen, not the number still
    // lacking here.
    if (Sayi->text().toInt() == 0) {
        UyariMesaj(Tur == KopyaTuru::Hesap ? QStringLiteral("Aktarılacak Hesap Yok !..")
                                           : QStringLiteral("Aktarılacak Kart Yok !.."),
                   0);
        return;
    }
    // Stays disabled after an error too; choosing the source again is what enables it.
    Dugme->setEnabled(false);
    const QString metin =
        Tur == KopyaTuru::CariKart   ? QStringLiteral("Tanımsız Cari Kartlar Aktarılıyor...")
        : Tur == KopyaTuru::StokKart ? QStringLiteral("Tanımsız Stok Kartlar Aktarılıyor...")
                                     : QStringLiteral("Tanımsız Hesaplar Aktarılıyor...");
    KopyaSayilari s;
    try {
        // The wait window lives only inside the try block, so it is gone before the error message
        // or the barcode warning appears.
        WaitWindow bekle(metin, true);
        // The user name is cut to 8 characters, so "muhasebeci" is passed as "muhasebe"; the time
        // is passed as hours and minutes, such as 09:05.
        BilgiKopyalama k(Dm->DBK_Ormodb, kaynak_,
                         {Kullanici.left(8), QDate::currentDate(),
                          QTime::currentTime().toString(QStringLiteral("hh:mm"))});
        s = k.Kopyala(Tur,
                      [&bekle](int Yapilan, int Toplam) { bekle.setProgress(Yapilan, Toplam); });
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 0);
        return;
    }
    // Cards skipped for their barcode do not stop the copy; they are reported once at the end, so
    // 3 skipped cards give one message with the number 3.
    if (s.BarkodAtlanan > 0)
        UyariMesaj(QStringLiteral("Barkodu Bu Şirkette Başka Bir Kartta Olan %1 Stok Kart "
                                  "Aktarılmadı !..")
                       .arg(s.BarkodAtlanan),
                   0);
}

void TFBilgikopyala::BCariaktarClick() {
    kopyala(KopyaTuru::CariKart, BCariaktar, ECarisay);
}

void TFBilgikopyala::BStokaktarClick() {
    kopyala(KopyaTuru::StokKart, BStokaktar, EStoksay);
}

void TFBilgikopyala::BHesplaktarClick() {
    kopyala(KopyaTuru::Hesap, BHesplaktar, EHesapsay);
}
