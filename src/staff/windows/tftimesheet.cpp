/*
 * Shows the appointments of the planned staff as a day grid, week and month views and a list, and
 * passes additions, changes and deletions on to the database. Changes of date, person, day count
 * or side-by-side mode end in gorunumKur, which sets up the grid, reloads it through the loader
 * given in the constructor and then moves the two calendars. Ekle and Duzelt build a record from
 * the grid's selection and hand it to diyalogAc, which puts the saved result back on the grid. The
 * list runs its own query and is opened again after a deletion.
 */
#include "staff/windows/tftimesheet.h"

#include "platform/db/connection.h"
#include "platform/db/list_query.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_view.h"
#include "platform/ui/planner.h"
#include "platform/ui/window_hooks.h"
#include "platform/ui/window_placement.h"
#include "shell/ui/shell_hooks.h"
#include "staff/windows/tftimeshnew.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using ormo::ui::PlannerAppointment;

namespace {

// The text form of the times in AjandaKaydi. Reading and writing share it, so "09:30:00" becomes
// 09:30 in the planner and goes back as "09:30:00"; without an AM/PM part hh runs from 00 to 23.
const QString kSaat = QStringLiteral("hh:mm:ss");
// Saving and restoring must name the same section, or the window would not find the place it left.
const QString kYerlesim = QStringLiteral("Planlama");

ormo::ui::WindowHooks& hooks() {
    return ormo::ui::shellHooks();
}

// Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a field could
// then press one; that is switched off here.
QPushButton* dugme(QWidget* parent, QLayout* yer, const QString& ad, const QString& baslik) {
    auto* b = new QPushButton(baslik, parent);
    b->setObjectName(ad);
    b->setAutoDefault(false);
    yer->addWidget(b);
    return b;
}

} // namespace

// The stored dates and times are read as they are written, with no time zone: a month's
// appointments are made without asking the zone for each.
PlannerAppointment PlanlayiciRandevusu(const AjandaKaydi& k, const QString& Metin, int Persirano) {
    // Alarmvar is 2 for a reminder and 1 for none, as TFTimeshnew::write stores it. The person's
    // number goes in as text because personelYukle names the planner's schedules so: person 7 is
    // filed under "7". A time text that does not fit the pattern ends up as midnight, which is
    // what QDateTime makes of a valid date with an invalid time.
    return {k.Appid,
            QDateTime(k.Bastar, QTime::fromString(k.Bassaat, kSaat), Qt::UTC),
            QDateTime(k.Bittar, QTime::fromString(k.Bitsaat, kSaat), Qt::UTC),
            Metin,
            k.Alarmvar == 2,
            k.Alarmonce,
            QString::number(Persirano)};
}

TFTimekisisec::TFTimekisisec(const QStringList& Kisiler, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FTimekisisec"));
    setWindowTitle(QStringLiteral("Kişi Seçim ..."));
    auto* d = new QVBoxLayout(this);
    d->addWidget(new QLabel(QStringLiteral("Lütfen Aynı Anda Görmek İstedğiniz Kişileri Seçiniz")));
    EKisiler = new QListWidget(this);
    EKisiler->setObjectName(QStringLiteral("EKisiler"));
    d->addWidget(EKisiler);
    // Rows are added in the order of Kisiler, so a row number is also a position in the caller's
    // list. Sorting the widget would break what Secilenler returns.
    for (const QString& k : Kisiler) {
        auto* i = new QListWidgetItem(k, EKisiler);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Checked);
    }
    auto* satir = new QHBoxLayout;
    d->addLayout(satir);
    BIzle = dugme(this, satir, QStringLiteral("BIzle"), QStringLiteral("İzle"));
    BIptal = dugme(this, satir, QStringLiteral("BIptal"), QStringLiteral("İptal"));
    BHepsiniSec = dugme(this, satir, QStringLiteral("BHepsiniSec"), QStringLiteral("Hepsini Seç"));
    BHepsiniBirak =
        dugme(this, satir, QStringLiteral("BHepsiniBirak"), QStringLiteral("Hepsini Bırak"));
    auto isaretle = [this](bool Hepsi) {
        for (int i = 0; i < EKisiler->count(); ++i)
            EKisiler->item(i)->setCheckState(Hepsi ? Qt::Checked : Qt::Unchecked);
    };
    connect(BHepsiniSec, &QPushButton::clicked, this, [isaretle] { isaretle(true); });
    connect(BHepsiniBirak, &QPushButton::clicked, this, [isaretle] { isaretle(false); });
    connect(BIptal, &QPushButton::clicked, this, &QDialog::reject);
    // With fewer than two ticked the dialog stays open after the warning, so an accepted one holds
    // at least two persons.
    connect(BIzle, &QPushButton::clicked, this, [this] {
        if (Secilenler().size() < 2) {
            hooks().warn(QStringLiteral("En Azından İki Kişi Seçmelisiniz !.."), 10001);
            return;
        }
        accept();
    });
}

// Gives ascending positions, not person keys: with rows 0, 1 and 2 and only the middle one
// unticked the result is 0, 2. The keys are looked up in kisiler_ by gorunumKur.
QList<int> TFTimekisisec::Secilenler() const {
    QList<int> s;
    for (int i = 0; i < EKisiler->count(); ++i)
        if (EKisiler->item(i)->checkState() == Qt::Checked)
            s << i;
    return s;
}

// The order of building matters. The tabs are added before currentChanged is connected, so adding
// them does not run its handler, and the loader is set before the first gorunumKur, which reloads
// through it.
TFTimesheet::TFTimesheet(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FTimesheet"));
    setWindowTitle(QStringLiteral("Ormo Esnek Ajanda ..."));
    auto* ana = new QVBoxLayout(this);
    auto* ust = new QHBoxLayout;
    ana->addLayout(ust);
    Ekisi = ormo::ui::comboField(this, QStringLiteral("Ekisi"));
    Ekisi->setToolTip(QStringLiteral(
        "Personel Tanımında İsmi Planlamada Geçsin İşaretli Kişiler Burada Görülebilir."));
    ust->addWidget(Ekisi, 1);
    ETarih = ormo::ui::dateField(this, QStringLiteral("ETarih"));
    ETarih->setToolTip(QStringLiteral("Başlangıç Tarihi"));
    ust->addWidget(ETarih);
    BOnceki = dugme(this, ust, QStringLiteral("BOnceki"), QStringLiteral("Önceki Gün"));
    BSonraki = dugme(this, ust, QStringLiteral("BSonraki"), QStringLiteral("Sonraki Gün"));
    EKisisayisi = dugme(this, ust, QStringLiteral("EKisisayisi"), QStringLiteral("Çok Kişi"));
    EKisisayisi->setCheckable(true);
    LPerhatirlat = new QLabel(
        QStringLiteral(
            "(Personel Tanımında İsmi Planlamada Geçsin İşaretli Kişiler Burada Görülebilir !..)"),
        this);
    LPerhatirlat->setObjectName(QStringLiteral("LPerhatirlat"));
    ana->addWidget(LPerhatirlat);

    auto* satirlar = new QHBoxLayout;
    ana->addLayout(satirlar);
    Grgranul = new QWidget(this);
    auto* g = new QHBoxLayout(Grgranul);
    g->setContentsMargins(0, 0, 0, 0);
    // GunlukPlan is created further down; the lambda reads the member only when a button is
    // clicked, and by then it exists.
    for (int dk : {60, 30, 20, 15, 10, 5, 1})
        connect(
            dugme(Grgranul, g, QStringLiteral("BDk%1").arg(dk), QStringLiteral("%1 Dk").arg(dk)),
            &QPushButton::clicked, this, [this, dk] { GunlukPlan->setGranularity(dk); });
    satirlar->addWidget(Grgranul);
    Grgridgunler = new QWidget(this);
    Grgridgunler->setObjectName(QStringLiteral("Grgridgunler"));
    auto* gg = new QHBoxLayout(Grgridgunler);
    gg->setContentsMargins(0, 0, 0, 0);
    for (int gun : {1, 2, 3, 5, 7, 14, 31})
        connect(dugme(Grgridgunler, gg, QStringLiteral("BGun%1").arg(gun),
                      QStringLiteral("%1 Gün").arg(gun)),
                &QPushButton::clicked, this, [this, gun] { gunSayisi(gun); });
    satirlar->addWidget(Grgridgunler);
    satirlar->addStretch();

    Sayfalar = new QTabWidget(this);
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    ana->addWidget(Sayfalar, 1);
    GunlukPlan = new ormo::ui::PlannerDayGrid(this);
    GunlukPlan->setObjectName(QStringLiteral("GunlukPlan"));
    Sayfalar->addTab(GunlukPlan, QStringLiteral("Gün"));
    // Both calendars are built on the day grid's store, so the grid has to be created first. They
    // have no loader of their own here; gorunumKur reloads the grid and then only tells them the
    // date and the schedules.
    HaftalikPlan = new ormo::ui::PlannerCalendarView(GunlukPlan->store(), false, this);
    HaftalikPlan->setObjectName(QStringLiteral("HaftalikPlan"));
    Sayfalar->addTab(HaftalikPlan, QStringLiteral("Hafta"));
    AylikPlan = new ormo::ui::PlannerCalendarView(GunlukPlan->store(), true, this);
    AylikPlan->setObjectName(QStringLiteral("AylikPlan"));
    Sayfalar->addTab(AylikPlan, QStringLiteral("Ay"));
    auto* tum = new QWidget(this);
    auto* td = new QVBoxLayout(tum);
    DbTumApp = new ormo::ui::GridView(tum);
    DbTumApp->setObjectName(QStringLiteral("DbTumApp"));
    DbTumApp->setLook(hooks().gridLook());
    // ListeSil also reads Appid and Persirano from a row by name. They have no column here, but
    // the list's query has to deliver them.
    DbTumApp->gridModel().setColumns(
        {{QStringLiteral("Sirano"), QStringLiteral("Sıra No"), ormo::ui::ColumnKind::Integer, 60},
         {QStringLiteral("Bastar"), QStringLiteral("Tarih"), ormo::ui::ColumnKind::Date, 80},
         {QStringLiteral("Bassaat"), QStringLiteral("Saat"), ormo::ui::ColumnKind::Text, 60},
         {QStringLiteral("Acik"), QStringLiteral("Açıklama"), ormo::ui::ColumnKind::Text, 320},
         {QStringLiteral("Perissoy"), QStringLiteral("Personel"), ormo::ui::ColumnKind::Text, 150},
         {QStringLiteral("Ad"), QStringLiteral("İsim"), ormo::ui::ColumnKind::Text, 150}});
    td->addWidget(DbTumApp, 1);
    auto* tt = new QHBoxLayout;
    td->addLayout(tt);
    BListeSil = dugme(tum, tt, QStringLiteral("BListeSil"), QStringLiteral("Sil"));
    BTumu = dugme(tum, tt, QStringLiteral("BTumu"), QStringLiteral("Tümünü Göster"));
    BSecili =
        dugme(tum, tt, QStringLiteral("BSecili"), QStringLiteral("Seçili Kişininkileri Göster"));
    tt->addStretch();
    // The list has to stay the last tab and the day grid the first: the currentChanged handler
    // tells them apart by position alone.
    Sayfalar->addTab(tum, QStringLiteral("Tümü"));

    auto* alt = new QHBoxLayout;
    ana->addLayout(alt);
    Grtuslar = new QWidget(this);
    auto* gt = new QHBoxLayout(Grtuslar);
    gt->setContentsMargins(0, 0, 0, 0);
    BEkle = dugme(Grtuslar, gt, QStringLiteral("BEkle"), QStringLiteral("Ekle"));
    BDuzelt = dugme(Grtuslar, gt, QStringLiteral("BDuzelt"), QStringLiteral("Düzelt"));
    BSil = dugme(Grtuslar, gt, QStringLiteral("BSil"), QStringLiteral("Sil"));
    alt->addWidget(Grtuslar);
    alt->addStretch();
    BYazdir = dugme(this, alt, QStringLiteral("BYazdir"), QStringLiteral("Yazdır"));
    BCikis = dugme(this, alt, QStringLiteral("BCikis"), QStringLiteral("Çıkış"));

    // The grid's pop-up menu repeats the buttons.
    GunlukPlan->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(GunlukPlan->addAction(QStringLiteral("&Yeni Kayıt Ekle")), &QAction::triggered, this,
            &TFTimesheet::Ekle);
    connect(GunlukPlan->addAction(QStringLiteral("Mevcut Kaydı &Değiştir")), &QAction::triggered,
            this, &TFTimesheet::Duzelt);
    connect(GunlukPlan->addAction(QStringLiteral("Mevcut Kaydı İptal Et")), &QAction::triggered,
            this, &TFTimesheet::Sil);
    connect(BEkle, &QPushButton::clicked, this, &TFTimesheet::Ekle);
    connect(BDuzelt, &QPushButton::clicked, this, &TFTimesheet::Duzelt);
    connect(BSil, &QPushButton::clicked, this, &TFTimesheet::Sil);
    connect(BListeSil, &QPushButton::clicked, this, &TFTimesheet::ListeSil);
    connect(BTumu, &QPushButton::clicked, this, [this] { AjandaListesiGetir(1); });
    connect(BSecili, &QPushButton::clicked, this, [this] { AjandaListesiGetir(2); });
    connect(BCikis, &QPushButton::clicked, this, [this] { window()->close(); });
    // The printer passed on carries the choices made in the dialog; leaving the dialog prints
    // nothing.
    connect(BYazdir, &QPushButton::clicked, this, [this] {
        QPrinter yazici;
        QPrintDialog d(&yazici, this);
        if (d.exec() == QDialog::Accepted)
            Yazdir(yazici);
    });
    // Setting the date from code does not send editingFinished, which comes from the user's Enter
    // or from leaving the field, so the two day buttons refresh the view themselves.
    connect(BOnceki, &QPushButton::clicked, this, [this] {
        ETarih->setDate(ETarih->date().addDays(-1));
        gorunumKur();
    });
    connect(BSonraki, &QPushButton::clicked, this, [this] {
        ETarih->setDate(ETarih->date().addDays(1));
        gorunumKur();
    });
    connect(ETarih, &QLineEdit::editingFinished, this, [this] { gorunumKur(); });
    connect(Ekisi, &QComboBox::currentIndexChanged, this, [this] { gorunumKur(); });
    connect(EKisisayisi, &QPushButton::clicked, this, &TFTimesheet::CokKisiAc);
    // An empty id means the double click met no appointment, and a new one is started there.
    // Otherwise the id is not passed on: Duzelt works from the appointment selected in the grid.
    connect(GunlukPlan, &ormo::ui::PlannerDayGrid::doubleClicked, this,
            [this](const QString& id) { id.isEmpty() ? Ekle() : Duzelt(); });
    // The entry buttons and the side-by-side switch act on the day grid, so they show on its tab
    // only. The list is read each time its tab is entered and emptied when another tab is chosen.
    // It opens with the combo's person (2), or with everyone (1) in side-by-side mode, where the
    // combo is hidden and the two list filters are hidden with it.
    connect(Sayfalar, &QTabWidget::currentChanged, this, [this](int Sayfa) {
        const bool gun = Sayfa == 0;
        Grtuslar->setVisible(gun);
        EKisisayisi->setVisible(gun);
        BTumu->setVisible(!EKisisayisi->isChecked());
        BSecili->setVisible(!EKisisayisi->isChecked());
        if (Sayfa == Sayfalar->count() - 1)
            AjandaListesiGetir(EKisisayisi->isChecked() ? 1 : 2);
        else
            DbTumApp->gridModel().clear();
    });

    ETarih->setDate(QDate::currentDate());
    personelYukle();
    // Runs at each reload and reads the mode and the person at that moment. Side-by-side mode
    // passes 0 in place of one person's key; each appointment brings its own Persirano, which
    // decides the schedule it is filed under.
    GunlukPlan->setLoader([this](const QDate& Ilk, const QDate& Son) {
        QList<PlannerAppointment> l;
        const int kisi = EKisisayisi->isChecked() ? 0 : seciliKisi();
        for (const AjandaRandevusu& r : AjandaDonemiYukle(hooks().database(), Ilk, Son, kisi))
            l.append(PlanlayiciRandevusu(r.Kayit, r.Metin(), r.Persirano));
        return l;
    });
    gorunumKur();
    resize(1000, 640);
}

// A spontaneous event comes from the window system, for instance when a minimised window returns,
// and must not move the window. yerlesti_ limits the restore to the first real showing, so a
// window hidden and shown again stays where the user put it.
void TFTimesheet::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (event->spontaneous() || yerlesti_)
        return;
    yerlesti_ = true;
    // Inside an MDI area the frame is what moves and resizes, so its place is restored, not this
    // widget's. Embedded in some other parent the widget has no place of its own and neither
    // branch runs.
    if (auto* cerceve = qobject_cast<QMdiSubWindow*>(parentWidget()))
        ormo::ui::restoreFramePlacement(cerceve, hooks().placementFile(), kYerlesim);
    else if (isWindow())
        ormo::ui::restorePlacement(this, hooks().placementFile(), kYerlesim);
}

// The place is saved at every hide made by the program, closing included, but not when the window
// system hides the window, as in minimising. The branches mirror those of showEvent, so what is
// saved is what gets restored.
void TFTimesheet::hideEvent(QHideEvent* event) {
    if (!event->spontaneous()) {
        if (auto* cerceve = qobject_cast<QMdiSubWindow*>(parentWidget()))
            ormo::ui::saveFramePlacement(cerceve, hooks().placementFile(), kYerlesim);
        else if (isWindow())
            ormo::ui::savePlacement(this, hooks().placementFile(), kYerlesim);
    }
    QWidget::hideEvent(event);
}

// Fills the combo and the planner's schedules from one list, so that both know the same persons.
// cokKisi_ holds positions in kisiler_, so a new list would make an earlier side-by-side choice
// point at other people.
void TFTimesheet::personelYukle() {
    kisiler_ = PlanlamaPersonelleri(hooks().database());
    QList<ormo::ui::PlannerSchedule> takvimler;
    // Clearing and filling move the combo's current index, and each move would run gorunumKur on a
    // half-filled list.
    const QSignalBlocker b(Ekisi);
    Ekisi->clear();
    for (const PlanlamaPersoneli& p : kisiler_) {
        Ekisi->addItem(p.Perissoy, p.Persirano);
        takvimler.append({QString::number(p.Persirano), p.Perissoy});
    }
    GunlukPlan->setSchedules(takvimler);
    LPerhatirlat->setVisible(kisiler_.isEmpty());
}

// The key is the item's data, not its position. 0 stands for nobody, the result while the combo is
// empty.
int TFTimesheet::seciliKisi() const {
    return Ekisi->currentIndex() < 0 ? 0 : Ekisi->currentData().toInt();
}

QString TFTimesheet::kisiAdi(int Persirano) const {
    for (const PlanlamaPersoneli& p : kisiler_)
        if (p.Persirano == Persirano)
            return p.Perissoy;
    return {};
}

// The grid names a column's schedule in the text form personelYukle gave it; a text that is no
// number gives 0, the same as nobody.
int TFTimesheet::kolonKisisi(int Kolon) const {
    return GunlukPlan->columnSchedule(Kolon).toInt();
}

// The count is kept apart from the view: the day buttons are hidden in side-by-side mode, and on
// return to one person the grid again shows as many days as before.
void TFTimesheet::gunSayisi(int Gun) {
    gunSayisi_ = Gun;
    gorunumKur();
}

// One person's days from the date, or the persons chosen side by side on it; the periods are
// loaded anew for the person or persons shown.
void TFTimesheet::gorunumKur() {
    QStringList takvimler;
    if (EKisisayisi->isChecked()) {
        // Positions are turned into schedule names here: with keys 7, 9 and 12 in kisiler_ and 0,
        // 2 chosen, the grid gets "7" and "12".
        for (int i : cokKisi_)
            takvimler << QString::number(kisiler_.at(i).Persirano);
        GunlukPlan->showComparative(ETarih->date(), takvimler);
    } else {
        takvimler << QString::number(seciliKisi());
        GunlukPlan->showLinear(ETarih->date(), gunSayisi_, takvimler.first());
    }
    // What was loaded for the previous person does not answer for the new one, since the loader
    // asks for the person chosen when it runs. The mode, date and persons are therefore set before
    // this call.
    GunlukPlan->reload();
    HaftalikPlan->showDate(ETarih->date(), takvimler);
    AylikPlan->showDate(ETarih->date(), takvimler);
}

// The button has already changed its state when clicked arrives, so Ac is the new state.
// Cancelling the choice has to switch it back, and setChecked does not send clicked, so this does
// not run again. The earlier cokKisi_ and the layout of the window are then left as they were.
void TFTimesheet::CokKisiAc(bool Ac) {
    if (Ac) {
        QStringList adlar;
        for (const PlanlamaPersoneli& p : kisiler_)
            adlar << p.Perissoy;
        TFTimekisisec d(adlar, this);
        if (d.exec() != QDialog::Accepted) {
            EKisisayisi->setChecked(false);
            return;
        }
        cokKisi_ = d.Secilenler();
    }
    // gorunumKur and the loader read the mode from the button, so it has to be set before the
    // refresh, also when the call does not come from a click.
    EKisisayisi->setChecked(Ac);
    EKisisayisi->setText(Ac ? QStringLiteral("Tek Kişi") : QStringLiteral("Çok Kişi"));
    Grgridgunler->setVisible(!Ac);
    Ekisi->setVisible(!Ac);
    gorunumKur();
}

// The dialog's public members are its input and, after saving, its output; they must be filled
// before exec. Any result other than 1 means nothing was saved, and the grid is left alone.
void TFTimesheet::diyalogAc(const AjandaKaydi& Kayit, int Mod, int Secili) {
    TFTimeshnew d(this);
    d.Kayit = Kayit;
    d.Mod = Mod;
    d.Kisiler = kisiler_;
    d.Secili = Secili;
    if (d.exec() != 1)
        return;
    // The box goes to the person it is filed under now.
    GunlukPlan->putAppointment(PlanlayiciRandevusu(
        d.Kayit, d.Isim + QStringLiteral(" - ") + d.Kayit.Aciklama, d.Persirano));
}

// The identifier is made before the dialog opens, so the record written and the box put on the
// grid share it.
void TFTimesheet::Ekle() {
    AjandaKaydi k;
    k.Appid = YeniAjandaKimligi();
    QDateTime bas = GunlukPlan->selectionStart();
    QDateTime bit = GunlukPlan->selectionEnd();
    // With nothing selected the appointment runs from now for 25 minutes, the same span the dialog
    // starts with: 14:10 to 14:35. Both ends are full date-times, so 23:50 ends at 00:15 with the
    // next day in Bittar.
    if (!GunlukPlan->hasSelection()) {
        bas = QDateTime::currentDateTime();
        bit = bas.addSecs(25 * 60);
    }
    k.Bastar = bas.date();
    k.Bittar = bit.date();
    k.Bassaat = bas.time().toString(kSaat);
    k.Bitsaat = bit.time().toString(kSaat);
    k.Alarmonce = 15;
    // Side by side each column is a person, so the first selected column tells whose appointment
    // it is. Without a selection, or in the one-person view, the combo's person is offered.
    const int secili = EKisisayisi->isChecked() && GunlukPlan->hasSelection()
                           ? kolonKisisi(GunlukPlan->selectionFirstColumn())
                           : seciliKisi();
    diyalogAc(k, 1, secili);
}

// Only what the box knows is filled in. Its text is the one shown on the grid; the dialog replaces
// it with the stored description when it finds the row, and takes the linked card and the reminder
// from there too. The box's schedule is handed over as the person the appointment belonged to.
void TFTimesheet::Duzelt() {
    const PlannerAppointment* a = GunlukPlan->appointment(GunlukPlan->selectedAppointment());
    if (!a)
        return;
    AjandaKaydi k;
    k.Appid = a->id;
    k.Bastar = a->start.date();
    k.Bittar = a->end.date();
    k.Bassaat = a->start.time().toString(kSaat);
    k.Bitsaat = a->end.time().toString(kSaat);
    k.Aciklama = a->text;
    diyalogAc(k, 2, a->schedule.toInt());
}

void TFTimesheet::Sil() {
    const PlannerAppointment* a = GunlukPlan->appointment(GunlukPlan->selectedAppointment());
    if (!a || !hooks().confirmDelete())
        return;
    // The identifier is copied because a points at the grid's own appointment, which must not be
    // relied on once it is being removed.
    const QString id = a->id;
    AjandaBaglantiSil(hooks().database(), id, a->schedule.toInt());
    GunlukPlan->removeAppointment(id);
}

void TFTimesheet::AjandaListesiGetir(int Tip) {
    listeAc(Tip, {}, 0);
}

// The kind is remembered so that ListeSil can open the same list again after a deletion.
void TFTimesheet::listeAc(int Tip, const QVariant& Sirano, int Satir) {
    listeTipi_ = Tip;
    // The leading :: is needed: inside the class the member of the same name hides the free
    // function that builds the SQL.
    const AjandaListesi l = ::AjandaListesiGetir(hooks().database().dialect(), Tip, seciliKisi());
    // The binder takes its own copy of the values, since l ends with this function while the query
    // is handed over to the grid.
    const QVariantMap degerler = l.Degerler;
    DbTumApp->open(std::make_unique<ormo::db::ListQuery>(
                       hooks().database(), l.Sql, l.Siralama, QStringLiteral("Sirano"),
                       [degerler](ormo::db::Query& q) {
                           for (auto it = degerler.begin(); it != degerler.end(); ++it)
                               q.bind(it.key(), it.value());
                       }),
                   QStringLiteral("Sirano"), Sirano, Satir);
}

// The keys and the neighbour are read before anything is deleted, because reopening the list
// replaces the rows. Deleting row 3 of ten passes the Sirano of row 4, which then stands on row 3;
// the last row has no neighbour, so only its row number is left to go by.
void TFTimesheet::ListeSil() {
    const int satir = DbTumApp->currentRow();
    if (satir < 0)
        return;
    const ormo::ui::GridModel& m = DbTumApp->gridModel();
    const QString id = m.value(satir, QStringLiteral("Appid")).toString();
    const int kisi = m.value(satir, QStringLiteral("Persirano")).toInt();
    if (!hooks().confirmDelete())
        return;
    // The list stands on the row that followed the deleted one.
    const QVariant sonraki =
        satir + 1 < m.rowCount() ? m.value(satir + 1, QStringLiteral("Sirano")) : QVariant();
    AjandaBaglantiSil(hooks().database(), id, kisi);
    // The day grid is not reloaded here and would go on showing the deleted appointment.
    GunlukPlan->removeAppointment(id);
    listeAc(listeTipi_, sonraki, satir);
}

// The margins are left 31, top 25, right 19 and bottom 50 mm, set after the print dialog has
// closed. At 30 minutes a row, 48 rows make 24 hours; at 15 minutes they make 12.
void TFTimesheet::Yazdir(QPrinter& Yazici) {
    Yazici.setPageMargins(QMarginsF(31, 25, 19, 50), QPageLayout::Millimeter);
    GunlukPlan->print(&Yazici, 48);
}
