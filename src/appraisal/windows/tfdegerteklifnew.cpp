/*
 * Takes in a new appraisal request or changes that of an existing file, and writes it as one
 * DegerTalep record. The caller sets Islem and Sirano before the dialog opens; prepareFields()
 * then resets the form and loads the file when Islem is 2, and write() collects the fields and
 * inserts or updates. Most fields are tied to their columns through talep_, but customer,
 * receiver, notes, status and report format are carried by hand in DegerTalepGetir() and write(),
 * so a change to one of these methods needs its match in the other.
 */
#include "appraisal/windows/tfdegerteklifnew.h"

#include "accounts/carikart_record.h"
#include "appraisal/degertalep.h"
#include "appraisal/windows/tanim_secimi.h"
#include "platform/db/query.h"
#include "platform/db/record_fields.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/record_binding.h"
#include "platform/ui/window_hooks.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/ui/cari_secici.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTime>
#include <QToolButton>
#include <QVBoxLayout>

using ormo::ui::ColumnKind;
using ormo::ui::textField;

namespace {

// Text made only of spaces counts as empty.
bool dolu(const QLineEdit* e) {
    return !e->text().trimmed().isEmpty();
}

} // namespace

TFDegerteklifnew::TFDegerteklifnew(QWidget* parent)
    : DegerDiyalog(parent),
      talep_(std::make_unique<ormo::ui::RecordBinding<DegerTalep>>(DegerTalepAlanlari())) {
    ormo::ui::RecordBinding<DegerTalep>& t = *talep_;
    // Needed only for the widths of the customer's code and title. These two fields are not bound
    // to the request, which keeps the customer as the number in CariSira; that is why they are
    // made with textField() and not through t.
    const ormo::ui::RecordBinding<CariKart> kart(CariKartAlanlari());
    setObjectName(QStringLiteral("FDegerteklifnew"));
    setWindowTitle(QStringLiteral("Talep Girişi ..."));

    auto* cari = new QGroupBox(QStringLiteral(" Cari Hesap "), body());
    cari->setObjectName(QStringLiteral("GCari"));
    ECarikod = textField(cari, QStringLiteral("ECarikod"), kart.width("Carikod"));
    EUnvan = textField(cari, QStringLiteral("EUnvan"), kart.width("Unvan"));
    ESube = t.text(cari, QStringLiteral("ESube"), "Sube");
    EMusteri = t.text(cari, QStringLiteral("EMusteri"), "Musteri");
    auto* cariForm = new QFormLayout(cari);
    cariForm->addRow(
        QStringLiteral("Kod"),
        ormo::ui::sideBySide(
            {ECarikod, secimDugmesi(ECarikod, QStringLiteral("BCarikod"), [this] { cariSec(); })}));
    cariForm->addRow(QStringLiteral("Ünvan"),
                     ormo::ui::sideBySide({EUnvan, secimDugmesi(EUnvan, QStringLiteral("BUnvan"),
                                                                [this] { cariSec(); })}));
    // CariSira is handed over by address, so it can change while the user works in these two
    // fields, without a call to cariSec().
    cariKoduIzle(ECarikod, EUnvan, &CariSira);
    cariForm->addRow(QStringLiteral("Şube"), ESube);
    cariForm->addRow(QStringLiteral("Müşteri"), EMusteri);

    Sayfalar = new QTabWidget(body());
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    auto* talep = new QWidget(Sayfalar);
    talep->setObjectName(QStringLiteral("STalep"));
    ETarih = t.date(talep, QStringLiteral("ETarih"), "Tarih");
    ETalebiveren = t.text(talep, QStringLiteral("ETalebiveren"), "Talebiveren");
    ETalebialan = ormo::ui::comboField(talep, QStringLiteral("ETalebialan"));
    SbTalebialanTemizle = ormo::ui::toolButton(talep, QStringLiteral("SbTalebialanTemizle"),
                                               QStringLiteral("Temizle"));
    connect(SbTalebialanTemizle, &QToolButton::clicked, this, [this] {
        // Index 0 is the blank entry with code 0 that prepareFields() adds first, so a save then
        // stores no receiver. The form is marked as changed by hand, as in cariSec() and
        // RaporNoUret().
        ETalebialan->setCurrentIndex(0);
        setChanged(true);
    });
    ERaporno = t.text(talep, QStringLiteral("ERaporno"), "Raporno");
    BRaporno = secimDugmesi(ERaporno, QStringLiteral("BRaporno"), [this] { RaporNoUret(); });
    auto* raporNotu = new QLabel(
        QStringLiteral("(Ortak sıra no vereceğiniz carilerin\notomasyon kodunu OZL girin)"), talep);
    raporNotu->setObjectName(QStringLiteral("LRapornoNot"));
    raporNotu->setStyleSheet(QStringLiteral("color: grey"));
    EGiristarih = t.date(talep, QStringLiteral("EGiristarih"), "Giristarih");
    // The user cannot edit the entry date, but it is bound like the other dates, so the value
    // shown is the one that a save takes.
    saltOkunur(EGiristarih);
    EGontarih = t.date(talep, QStringLiteral("EGontarih"), "Gontarih");
    ETaahtarih = t.date(talep, QStringLiteral("ETaahtarih"), "Taahtarih");
    auto* talepForm = new QFormLayout(talep);
    talepForm->addRow(QStringLiteral("Talep Tarihi"), ormo::ui::sideBySide({ETarih, EGiristarih}));
    talepForm->addRow(QStringLiteral("Talebi Veren Kişi"), ETalebiveren);
    talepForm->addRow(QStringLiteral("Talebi Alan"),
                      ormo::ui::sideBySide({ETalebialan, SbTalebialanTemizle}));
    talepForm->addRow(QStringLiteral("Rapor No"),
                      ormo::ui::sideBySide({ERaporno, BRaporno, raporNotu}));
    talepForm->addRow(QStringLiteral("Gönderildiği Tarih"), EGontarih);
    talepForm->addRow(QStringLiteral("Taahhüt Tarihi"), ETaahtarih);
    Sayfalar->addTab(talep, QStringLiteral("Talep Bilgileri"));

    auto* gayrimenkul = new QWidget(Sayfalar);
    gayrimenkul->setObjectName(QStringLiteral("SGayrimenkul"));
    EIl = t.text(gayrimenkul, QStringLiteral("EIl"), "Gayil");
    EIlce = t.text(gayrimenkul, QStringLiteral("EIlce"), "Gayilce");
    EPafta = t.text(gayrimenkul, QStringLiteral("EPafta"), "Gaypafta");
    EAda = t.text(gayrimenkul, QStringLiteral("EAda"), "Gayada");
    EParsel = t.text(gayrimenkul, QStringLiteral("EParsel"), "Gayparsel");
    EMahalle = t.text(gayrimenkul, QStringLiteral("EMahalle"), "Gaymahalle");
    ETapunit = t.text(gayrimenkul, QStringLiteral("ETapunit"), "Gaytapunit");
    auto* yerForm = new QFormLayout;
    yerForm->addRow(QStringLiteral("İl"), EIl);
    yerForm->addRow(QStringLiteral("İlçe"), EIlce);
    yerForm->addRow(QStringLiteral("Pafta"), EPafta);
    yerForm->addRow(QStringLiteral("Ada"), EAda);
    yerForm->addRow(QStringLiteral("Parsel"), EParsel);
    yerForm->addRow(QStringLiteral("Mahalle / Köy"), EMahalle);
    yerForm->addRow(QStringLiteral("Tapu Nitelik"), ETapunit);
    GrOnceki = new QGroupBox(gayrimenkul);
    GrOnceki->setObjectName(QStringLiteral("GrOnceki"));
    DbOnceki = new ormo::ui::GridView(GrOnceki);
    DbOnceki->setObjectName(QStringLiteral("DbOnceki"));
    DbOnceki->gridModel().setColumns(
        {{QStringLiteral("Tarih"), QStringLiteral("Tarih"), ColumnKind::Date, 80},
         {QStringLiteral("Raporno"), QStringLiteral("Rapor No"), ColumnKind::Text, 110},
         {QStringLiteral("Unvan"), QStringLiteral("Ünvan"), ColumnKind::Text, 180},
         {QStringLiteral("Sube"), QStringLiteral("Şube"), ColumnKind::Text, 120}});
    DbOnceki->setLook(hooks().gridLook());
    (new QVBoxLayout(GrOnceki))->addWidget(DbOnceki);
    // Stays hidden until AyniParselSorusu() finds earlier requests for the same parcel and the
    // user chooses not to go on.
    GrOnceki->hide();
    auto* yer = new QHBoxLayout(gayrimenkul);
    yer->addLayout(yerForm);
    yer->addWidget(GrOnceki, 1);
    // Added second and so has index 1, which AyniParselSorusu() uses to bring this page forward.
    // Moving the pages means changing that number too.
    Sayfalar->addTab(gayrimenkul, QStringLiteral("Gayrimenkul Bilgileri"));

    auto* notSayfasi = new QWidget(Sayfalar);
    notSayfasi->setObjectName(QStringLiteral("SNot"));
    ENotlar = ormo::ui::named(new QPlainTextEdit(notSayfasi), QStringLiteral("ENotlar"));
    BMetinsec = ormo::ui::button(notSayfasi, QStringLiteral("BMetinsec"),
                                 QStringLiteral("Standart Metin Seç"));
    connect(BMetinsec, &QPushButton::clicked, this, [this] {
        // An exception must not leave a slot and pass through Qt's event loop, so a failure while
        // choosing the text is shown as a message instead.
        try {
            standartMetin();
        } catch (const std::exception& e) {
            hooks().showError(QString::fromStdString(e.what()));
        }
    });
    auto* notDuzen = new QVBoxLayout(notSayfasi);
    notDuzen->addWidget(ENotlar, 1);
    notDuzen->addWidget(BMetinsec, 0, Qt::AlignLeft);
    Sayfalar->addTab(notSayfasi, QStringLiteral("Not"));

    EDurum = textField(body(), QStringLiteral("EDurum"));
    // Text and code form a pair: typing is blocked so that the text shown cannot drift away from
    // DurumKodu, which is what gets saved. The report format below works the same way with
    // RapformatKodu.
    EDurum->setReadOnly(true);
    auto* durumKutusu = ormo::ui::framed(
        body(), QStringLiteral("GDurum"), QStringLiteral(" Durum "),
        ormo::ui::sideBySide({EDurum, secimDugmesi(EDurum, QStringLiteral("BDurum"), [this] {
                                  QString metin;
                                  int kod = 0;
                                  // The number selects the list of definitions offered: 15 for the
                                  // status, 17 for the report format and 18 for the standard
                                  // texts. When nothing is chosen, both the text and the code keep
                                  // their former values.
                                  if (TanimSec(this, 15, metin, kod)) {
                                      EDurum->setText(metin);
                                      DurumKodu = kod;
                                  }
                              })}));
    ERapformati = textField(body(), QStringLiteral("ERapformati"));
    ERapformati->setReadOnly(true);
    auto* formatKutusu = ormo::ui::framed(
        body(), QStringLiteral("GRapformat"), QStringLiteral(" Rapor Formatı "),
        ormo::ui::sideBySide(
            {ERapformati, secimDugmesi(ERapformati, QStringLiteral("BRapformati"), [this] {
                 QString metin;
                 int kod = 0;
                 if (TanimSec(this, 17, metin, kod)) {
                     ERapformati->setText(metin);
                     RapformatKodu = kod;
                 }
             })}));

    auto* kodlar = new QHBoxLayout;
    kodlar->addWidget(durumKutusu);
    kodlar->addWidget(formatKutusu);
    auto* duzen = new QVBoxLayout(body());
    duzen->addWidget(cari);
    duzen->addWidget(Sayfalar, 1);
    duzen->addLayout(kodlar);

    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(ECarikod);

    addCheck(
        ERaporno, [this] { return dolu(ERaporno); },
        QStringLiteral("Rapor numarasını girmemişsiniz !.."));
    // Tests the hidden code rather than the text, since 0 means that no status was chosen.
    addCheck(
        EDurum, [this] { return DurumKodu != 0; }, QStringLiteral("Durumu seçmemişsiniz !.."));
    addCheck(
        ERaporno,
        [this] {
            // An edited file passes its own number so that its stored report number does not count
            // as taken by another: file 57 saved again with the same number passes. A new request
            // passes 0, as it has no number yet. The text is trimmed just as write() does, so the
            // value tested is the value stored.
            return !RaporNoKullaniliyor(hooks().database(), ERaporno->text().trimmed(),
                                        Islem == 2 ? Sirano : 0);
        },
        RaporNoMevcutMesaji());
    resize(640, 560);
}

// Defined here because talep_ points to a type that the header only declares; destroying it needs
// the full definition of RecordBinding, which this file includes.
TFDegerteklifnew::~TFDegerteklifnew() = default;

void TFDegerteklifnew::prepareFields() {
    Sayfalar->setCurrentIndex(0);
    GrOnceki->hide();
    ETalebialan->clear();
    // The blank entry comes first and carries code 0, meaning no receiver. Both the clear button
    // and the loading of a file fall back to index 0.
    ETalebialan->addItem(QString(), 0);
    ormo::db::Query q(hooks().database(),
                      QStringLiteral("SELECT Persirano, Perissoy FROM Personel ORDER BY Perissoy"));
    for (q.open(); !q.eof(); q.next())
        ETalebialan->addItem(q.asText(QStringLiteral("Perissoy")),
                             q.asInt(QStringLiteral("Persirano")));
    // Has to come after the personnel were read, because the receiver is looked up among the
    // entries of ETalebialan.
    DegerTalepGetir();
}

void TFDegerteklifnew::DegerTalepGetir() {
    // The defaults are set for both modes: no codes chosen, today as request and entry date, no
    // receiver. A new request stops after them; an existing file replaces them with its own data.
    CariSira = 0;
    DurumKodu = 0;
    RapformatKodu = 0;
    EGiristarih->setDate(QDate::currentDate());
    ETarih->setDate(QDate::currentDate());
    ETalebialan->setCurrentIndex(0);
    EDurum->clear();
    if (Islem != 2)
        return;
    const DegerTalep t = DegerTalepOku(hooks().database(), Sirano);
    if (t.Bulundu != 1)
        return;
    CariSira = t.Crsirano;
    ECarikod->setText(t.Carikod);
    EUnvan->setText(t.Unvan);
    // Fills only the fields bound to a column; the assignments around it cover the rest.
    talep_->show(t);
    // findData() gives -1 when the stored person is not in the list, for example someone no longer
    // in Personel. qMax turns that into 0, the blank entry, instead of leaving the box without a
    // selection.
    ETalebialan->setCurrentIndex(qMax(0, ETalebialan->findData(t.Talebialan)));
    ENotlar->setPlainText(t.Notlar);
    DurumKodu = t.Durum;
    EDurum->setText(t.Durumack);
    RapformatKodu = t.Rapformat;
    ERapformati->setText(t.Rapformatack);
}

// The shared picker searches by itself; what was typed into code or title is replaced.
void TFDegerteklifnew::cariSec() {
    int crsirano = 0;
    QString unvan;
    // Leaving the picker without a choice keeps the customer that was set before.
    if (!CariHesapSec(this, crsirano, unvan))
        return;
    CariSira = crsirano;
    // The picker gives back only the number and the title, so the code is read from the database
    // by the number.
    ECarikod->setText(CariKodu(hooks().database(), crsirano));
    EUnvan->setText(unvan);
    setChanged(true);
}

void TFDegerteklifnew::RaporNoUret() {
    // The report number is generated from the customer's automation code, so without a customer
    // there is nothing to start from.
    if (CariSira == 0) {
        UyariMesaj(QStringLiteral("Cari hesabı seçmemişsiniz !..."), 10001);
        return;
    }
    const QString kod = CariOtomasyonKodu(hooks().database(), CariSira);
    if (kod.isEmpty())
        UyariMesaj(QStringLiteral("Cari hesabın otomasyon kodunu girmemişsiniz !.."), 10001);
    // The leading :: is required: inside the class the plain name finds this method, which takes
    // no arguments, and hides the free function that generates the number.
    ERaporno->setText(::RaporNoUret(hooks().database(), kod, QDate::currentDate()));
    setChanged(true);
}

void TFDegerteklifnew::standartMetin() {
    QString metin;
    int kod = 0;
    if (!TanimSec(this, 18, metin, kod))
        return;
    // Added as a new paragraph under the existing notes, which stay untouched. The line reads
    // day.month.year, time and the chosen text, separated by " - ".
    ENotlar->appendPlainText(
        QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ") +
        QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral(" - ") + metin);
}

// Tells write() whether to go on. Province, district, block and parcel must all be filled for the
// search; if one is blank no question is asked and the save continues. Sheet and quarter are not
// compared.
bool TFDegerteklifnew::AyniParselSorusu() {
    if (!dolu(EIl) || !dolu(EIlce) || !dolu(EAda) || !dolu(EParsel))
        return true;
    ormo::db::Query q(hooks().database());
    // The helper fills q and leaves it on the first match, so eof() right afterwards means that
    // there is none. An edited file passes its own number, as in the report number check, so as
    // not to be reported as its own predecessor.
    AyniParselTalepleri(q, EIl->text(), EIlce->text(), EAda->text(), EParsel->text(),
                        Islem == 2 ? Sirano : 0);
    if (q.eof())
        return true;
    // Only the answer 1 continues; no and cancel are treated alike.
    if (EvetHayirIptalSor(QStringLiteral("Bu ada parsel için önceden bir talep girilmiş. Devam "
                                         "etmek istiyor musunuz ?.."),
                          10001) == 1)
        return true;
    // The query still stands on its first row, so the grid receives all the earlier requests. They
    // are shown on the property page, and the false result stops the save before anything is
    // written.
    DbOnceki->gridModel().load(q);
    GrOnceki->show();
    Sayfalar->setCurrentIndex(1);
    return false;
}

bool TFDegerteklifnew::write() {
    // Asked before the record is put together, so a refusal leaves the database as it was.
    if (!AyniParselSorusu())
        return false;
    DegerTalep t;
    t.Sirano = Sirano;
    t.Crsirano = CariSira;
    talep_->take(t);
    t.Talebialan = ETalebialan->currentData().toInt();
    // Has to follow take(), which puts the text of the field into the record as typed.
    t.Raporno = t.Raporno.trimmed();
    t.Notlar = ENotlar->toPlainText();
    t.Durum = DurumKodu;
    t.Rapformat = RapformatKodu;
    if (Islem == 1)
        Sirano = DegerTalepEkle(hooks().database(), t);
    else
        DegerTalepGuncelle(hooks().database(), t);
    return true;
}
