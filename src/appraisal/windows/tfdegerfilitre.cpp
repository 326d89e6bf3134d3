/*
 * Edits the filter of the appraisal file list, held in the shared DegerFiltre. prepareFields
 * copies it into the widgets and write copies the widgets back; nothing in between touches it, so
 * leaving without write changes nothing. Customer, nature and report format are each held twice,
 * as a code in a member and as text in a read-only field, and code that changes one must change
 * the other. The three check lists are rebuilt from the database and saved as a code and a tick
 * per entry.
 */
#include "appraisal/windows/tfdegerfilitre.h"

#include "appraisal/deger_listesi.h"
#include "appraisal/windows/tanim_secimi.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/shell_hooks.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::ui::DateEdit;

namespace {

// NoFocus leaves the keyboard focus in the field the user was in when the button is clicked.
QToolButton* dugme(QWidget* parent, const char* ad, const QString& metin) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(ad));
    b->setText(metin);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A group of a ">=" and a "<=" field.
QGroupBox* aralik(QWidget* parent, const QString& baslik, QWidget* ilk, QWidget* son) {
    // Both fields arrive with another parent; adding them to this layout makes the group their
    // parent.
    auto* g = new QGroupBox(baslik, parent);
    auto* l = new QHBoxLayout(g);
    l->addWidget(new QLabel(QStringLiteral(">="), g));
    l->addWidget(ilk);
    l->addWidget(new QLabel(QStringLiteral("<="), g));
    l->addWidget(son);
    return g;
}

void listeDoldur(QListWidget* liste, const std::vector<DegerSecenek>& secenekler,
                 const std::vector<DegerFiltreSecimi>& kayit) {
    // Emptied first, so that filling the list again does not double its entries.
    liste->clear();
    for (const DegerSecenek& s : secenekler) {
        // Passing liste to the constructor already appends the item. Code 3 with the text "Abc"
        // shows as "3-Abc".
        auto* item = new QListWidgetItem(QString::number(s.Kod) + u'-' + s.Metin, liste);
        // The code is stored apart from the label, so listeOku need not take it out of the text.
        item->setData(Qt::UserRole, s.Kod);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // The tick is looked up by code and not by position, so it stays with its entry when
        // options are added or reordered.
        item->setCheckState(DegerFiltreIsareti(kayit, s.Kod) ? Qt::Checked : Qt::Unchecked);
    }
}

// Unticked entries are returned as well: a list of five with two ticks gives five pairs, two of
// them true.
std::vector<DegerFiltreSecimi> listeOku(const QListWidget* liste) {
    std::vector<DegerFiltreSecimi> out;
    for (int i = 0; i < liste->count(); ++i)
        out.push_back({liste->item(i)->data(Qt::UserRole).toInt(),
                       liste->item(i)->checkState() == Qt::Checked});
    return out;
}

} // namespace

TFDegerFilitre::TFDegerFilitre(QWidget* parent) : FilterDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FDegerFilitre"));
    setWindowTitle(QStringLiteral("Filitre ..."));
    QWidget* b = body();

    auto* musteri = new QGroupBox(QStringLiteral(" Müşteri "), b);
    EMusteri = ormo::ui::textField(musteri, "EMusteri", 40);
    // Read-only because the text must match CariSira; typing would change one without the other.
    EMusteri->setReadOnly(true);
    QToolButton* musteriSec = dugme(musteri, "BMusteri", QStringLiteral("..."));
    connect(musteriSec, &QToolButton::clicked, this, [this] {
        // Locals take the pick, so a cancelled choice leaves CariSira and the shown title
        // untouched.
        int sira = 0;
        QString unvan;
        if (!CariHesapSec(this, sira, unvan))
            return;
        CariSira = sira;
        EMusteri->setText(unvan);
    });
    auto* musteriDuzen = new QHBoxLayout(musteri);
    musteriDuzen->addWidget(EMusteri, 1);
    musteriDuzen->addWidget(musteriSec);

    ETarih1 = ormo::ui::dateField(b, QStringLiteral("ETarih1"));
    ETarih2 = ormo::ui::dateField(b, QStringLiteral("ETarih2"));
    EGontarih1 = ormo::ui::dateField(b, QStringLiteral("EGontarih1"));
    EGontarih2 = ormo::ui::dateField(b, QStringLiteral("EGontarih2"));
    ETaahtarih1 = ormo::ui::dateField(b, QStringLiteral("ETaahtarih1"));
    ETaahtarih2 = ormo::ui::dateField(b, QStringLiteral("ETaahtarih2"));
    EEkstarih1 = ormo::ui::dateField(b, QStringLiteral("EEkstarih1"));
    EEkstarih2 = ormo::ui::dateField(b, QStringLiteral("EEkstarih2"));

    EIl = ormo::ui::textField(b, "EIl", 20);
    EIlce = ormo::ui::textField(b, "EIlce", 20);
    EPafta = ormo::ui::textField(b, "EPafta", 20);
    EMahalle = ormo::ui::textField(b, "EMahalle", 20);
    EAda = ormo::ui::textField(b, "EAda", 20);
    EParsel = ormo::ui::textField(b, "EParsel", 20);
    EBelediye = ormo::ui::textField(b, "EBelediye", 20);
    auto* yer = new QFormLayout;
    yer->addRow(QStringLiteral("İl"), EIl);
    yer->addRow(QStringLiteral("İlçe"), EIlce);
    yer->addRow(QStringLiteral("Pafta"), EPafta);
    yer->addRow(QStringLiteral("Mah./Köy"), EMahalle);
    yer->addRow(QStringLiteral("Ada"), EAda);
    yer->addRow(QStringLiteral("Parsel"), EParsel);
    yer->addRow(QStringLiteral("Belediye"), EBelediye);

    // Builds a group with a read-only text and a picker button. e is a reference, so the new field
    // lands in the caller's member; kod points to the member that receives the code and must live
    // as long as the button, which it does as part of this dialog. tip goes to TanimSec unchanged.
    const auto secici = [this, b](const QString& baslik, const char* ad, QLineEdit*& e, int tip,
                                  int* kod) {
        auto* g = new QGroupBox(baslik, b);
        e = ormo::ui::textField(g, ad, 20);
        e->setReadOnly(true);
        QToolButton* sec = dugme(g, "BSec", QStringLiteral("..."));
        // Replaces the name given above by one taken from the field: "ENitelik" loses its first
        // letter and gives "BNitelik". Otherwise both picker buttons would be called "BSec".
        sec->setObjectName(QStringLiteral("B") + QString::fromLatin1(ad).mid(1));
        // The click comes after this lambda has returned, so the slot captures a copy of the
        // pointer and not the reference e.
        QLineEdit* hedef = e;
        connect(sec, &QToolButton::clicked, this, [this, hedef, tip, kod] {
            QString metin;
            int secilen = 0;
            if (!TanimSec(this, tip, metin, secilen))
                return;
            hedef->setText(metin);
            *kod = secilen;
        });
        auto* l = new QHBoxLayout(g);
        l->addWidget(e, 1);
        l->addWidget(sec);
        return g;
    };
    QGroupBox* nitelik =
        secici(QStringLiteral(" Nitelik "), "ENitelik", ENitelik, 16, &NitelikKodu);
    QGroupBox* format =
        secici(QStringLiteral(" Rapor Formatı "), "ERapformat", ERapformat, 17, &RapformatKodu);
    ERaporno1 = ormo::ui::textField(b, "ERaporno1", 20);
    ERaporno2 = ormo::ui::textField(b, "ERaporno2", 20);

    // Returns group and list as a pair, since the group goes into the layout and the list into a
    // member. The two buttons hold the list pointer and change ticks only; the filter learns of
    // them in write.
    const auto liste = [this, b](const QString& baslik, const char* ad) {
        auto* g = new QGroupBox(baslik, b);
        auto* l = new QListWidget(g);
        l->setObjectName(QString::fromLatin1(ad));
        QToolButton* hepsi = dugme(g, "SbHepsi", QStringLiteral("Tümünü İşaretle"));
        QToolButton* hicbiri = dugme(g, "SbHicbiri", QStringLiteral("İşaretleri Kaldır"));
        hepsi->setObjectName(QString::fromLatin1(ad) + QStringLiteral("Hepsi"));
        hicbiri->setObjectName(QString::fromLatin1(ad) + QStringLiteral("Hicbiri"));
        connect(hepsi, &QToolButton::clicked, this, [l] { ListeIsaretle(l, 1); });
        connect(hicbiri, &QToolButton::clicked, this, [l] { ListeIsaretle(l, 0); });
        auto* v = new QVBoxLayout(g);
        v->addWidget(l, 1);
        auto* h = new QHBoxLayout;
        h->addWidget(hepsi);
        h->addWidget(hicbiri);
        v->addLayout(h);
        return std::pair{g, l};
    };
    // A structured binding declares new names and cannot assign to members, so the lists are
    // copied into them afterwards.
    auto [durumKutusu, durumlar] = liste(QStringLiteral(" Durum "), "LDurumlar");
    auto [eksperKutusu, eksperler] = liste(QStringLiteral(" Kendi Eksperimiz "), "LEksperler");
    auto [disKutusu, diseksperler] = liste(QStringLiteral(" Dışarıdan Eksper "), "LDiseksperler");
    LDurumlar = durumlar;
    LEksperler = eksperler;
    LDiseksperler = diseksperler;

    auto* sol = new QVBoxLayout;
    sol->addWidget(musteri);
    sol->addWidget(aralik(b, QStringLiteral(" Talep Tarihi "), ETarih1, ETarih2));
    sol->addWidget(aralik(b, QStringLiteral(" Gönderildiği Tarih "), EGontarih1, EGontarih2));
    sol->addWidget(aralik(b, QStringLiteral(" Taahhüt Tarihi "), ETaahtarih1, ETaahtarih2));
    sol->addWidget(aralik(b, QStringLiteral(" Ekspertiz Tarihi "), EEkstarih1, EEkstarih2));
    sol->addWidget(aralik(b, QStringLiteral(" Rapor No "), ERaporno1, ERaporno2));
    sol->addWidget(nitelik);
    sol->addWidget(format);
    auto* duzen = new QHBoxLayout(b);
    duzen->addLayout(sol);
    duzen->addLayout(yer);
    duzen->addWidget(durumKutusu);
    duzen->addWidget(eksperKutusu);
    duzen->addWidget(disKutusu);

    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış"));
    setFirstField(ETarih1);
    resize(1000, 420);
}

// Disabled entries keep their tick. A value other than 1 unticks.
void TFDegerFilitre::ListeIsaretle(QListWidget* Liste, int Deger) {
    for (int i = 0; i < Liste->count(); ++i)
        if (Liste->item(i)->flags() & Qt::ItemIsEnabled)
            Liste->item(i)->setCheckState(Deger == 1 ? Qt::Checked : Qt::Unchecked);
}

void TFDegerFilitre::prepareFields() {
    FiltreListeleriniDoldur();
    const TDegerFiltre& f = DegerFiltre;
    CariSira = f.Crsirano;
    EMusteri->setText(f.Unvan);
    ETarih1->setDate(f.Tarih1);
    ETarih2->setDate(f.Tarih2);
    EGontarih1->setDate(f.Gontarih1);
    EGontarih2->setDate(f.Gontarih2);
    ETaahtarih1->setDate(f.Taahtarih1);
    ETaahtarih2->setDate(f.Taahtarih2);
    EEkstarih1->setDate(f.Ekstarih1);
    EEkstarih2->setDate(f.Ekstarih2);
    EIl->setText(f.Il);
    EIlce->setText(f.Ilce);
    EPafta->setText(f.Pafta);
    EMahalle->setText(f.Mahalle);
    EAda->setText(f.Ada);
    EParsel->setText(f.Parsel);
    EBelediye->setText(f.Belediye);
    // Code and text are loaded together, as for the customer above; write saves both, so a missing
    // half would be stored as a mismatch.
    NitelikKodu = f.Nitelik;
    ENitelik->setText(f.Nitelikack);
    RapformatKodu = f.Rapformat;
    ERapformat->setText(f.Rapformatack);
    ERaporno1->setText(f.Raporno1);
    ERaporno2->setText(f.Raporno2);
}

// The options are queried anew, the ticks come from DegerFiltre. An option gone from the database
// gets no entry, so the next write drops its saved tick.
void TFDegerFilitre::FiltreListeleriniDoldur() {
    ormo::db::Connection& c = hooks().database();
    listeDoldur(LDurumlar, DegerDurumSecenekleri(c), DegerFiltre.Durumlar);
    listeDoldur(LEksperler, DegerEksperSecenekleri(c), DegerFiltre.Eksperler);
    listeDoldur(LDiseksperler, DegerDisEksperSecenekleri(c), DegerFiltre.Diseksperler);
}

// Belediye, the nature and the check lists stay as they are.
void TFDegerFilitre::clearFields() {
    // Only widgets and codes are emptied here; DegerFiltre takes the new values when write runs.
    CariSira = 0;
    EMusteri->clear();
    for (DateEdit* e : {ETarih1, ETarih2, EGontarih1, EGontarih2, ETaahtarih1, ETaahtarih2,
                        EEkstarih1, EEkstarih2})
        e->setDate({});
    for (QLineEdit* e : {EIl, EIlce, EPafta, EAda, EParsel, EMahalle, ERaporno1, ERaporno2})
        e->clear();
    // With the text alone cleared, write would still store the old format code.
    RapformatKodu = 0;
    ERapformat->clear();
}

bool TFDegerFilitre::write() {
    TDegerFiltre& f = DegerFiltre;
    f.Crsirano = CariSira;
    // At most 40 characters of the title are stored: of one with 46, the last six are dropped.
    f.Unvan = EMusteri->text().left(40);
    f.Tarih1 = ETarih1->date();
    f.Tarih2 = ETarih2->date();
    f.Gontarih1 = EGontarih1->date();
    f.Gontarih2 = EGontarih2->date();
    f.Taahtarih1 = ETaahtarih1->date();
    f.Taahtarih2 = ETaahtarih2->date();
    f.Ekstarih1 = EEkstarih1->date();
    f.Ekstarih2 = EEkstarih2->date();
    f.Il = EIl->text();
    f.Ilce = EIlce->text();
    f.Pafta = EPafta->text();
    f.Mahalle = EMahalle->text();
    f.Ada = EAda->text();
    f.Parsel = EParsel->text();
    f.Belediye = EBelediye->text();
    f.Nitelik = NitelikKodu;
    // The text is cut to 20 characters; the code beside it is not affected.
    f.Nitelikack = ENitelik->text().left(20);
    f.Rapformat = RapformatKodu;
    f.Rapformatack = ERapformat->text().left(20);
    f.Raporno1 = ERaporno1->text();
    f.Raporno2 = ERaporno2->text();
    // Each saved list is replaced as a whole, ticked and unticked entries alike, which is what
    // listeDoldur looks up next time.
    f.Durumlar = listeOku(LDurumlar);
    f.Eksperler = listeOku(LEksperler);
    f.Diseksperler = listeOku(LDiseksperler);
    // No field is checked above, so write does not refuse any input.
    return true;
}
