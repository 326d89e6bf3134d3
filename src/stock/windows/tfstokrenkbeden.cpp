/*
 * Lets the user tick colours and choose a size set for one card, then hands the whole choice to
 * RenkBedenKaydet in a single call. StokNo has to be set before the dialog is shown, because
 * prepareFields() loads everything by it. The check marks in LRenkler are the working state: the
 * second tab, the check before saving and write() all derive from them. Two sets taken at loading
 * stand beside them, the colours ticked at the start and the colours that must stay ticked.
 */
#include "stock/windows/tfstokrenkbeden.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/window_hooks.h"
#include "shell/core/process_values.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/ui/shell_hooks.h"
#include "stock/renk_beden.h"
#include "stock/windows/tfbedenler.h"
#include "stock/windows/tfrenkler.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

TFStokrenkbeden::TFStokrenkbeden(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("FStokrenkbeden"));
    setWindowTitle(QStringLiteral("Stok - Renk Beden Tanımla ..."));
    auto* ana = new QVBoxLayout(body());
    auto* kart = new QFormLayout;
    LStokkod = new QLabel(body());
    LStokkod->setObjectName(QStringLiteral("LStokkod"));
    LStokadi = new QLabel(body());
    LStokadi->setObjectName(QStringLiteral("LStokadi"));
    kart->addRow(QStringLiteral("Stok Kod"), LStokkod);
    kart->addRow(QStringLiteral("Stok Adı"), LStokadi);
    ana->addLayout(kart);

    Sayfalar = new QTabWidget(body());
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    auto* ekleme = new QWidget(Sayfalar);
    auto* eklemeDuzen = new QVBoxLayout(ekleme);
    LRenkler = new QListWidget(ekleme);
    LRenkler->setObjectName(QStringLiteral("LRenkler"));
    BRenkTanimla =
        ormo::ui::button(ekleme, QStringLiteral("BRenkTanimla"), QStringLiteral("Tanımla"));
    eklemeDuzen->addWidget(LRenkler, 1);
    eklemeDuzen->addWidget(BRenkTanimla, 0, Qt::AlignLeft);
    Sayfalar->addTab(ekleme, QStringLiteral("Renk Ekleme"));
    LTanimlilar = new QListWidget(Sayfalar);
    LTanimlilar->setObjectName(QStringLiteral("LTanimlilar"));
    LTanimlilar->setViewMode(QListView::ListMode);
    LTanimlilar->setFlow(QListView::TopToBottom);
    LTanimlilar->setWrapping(true);
    LTanimlilar->setSelectionMode(QAbstractItemView::NoSelection);
    Sayfalar->addTab(LTanimlilar, QStringLiteral("Tanımlı Renkler"));
    ana->addWidget(Sayfalar, 1);

    auto* beden = new QGroupBox(QStringLiteral(" Beden "), body());
    auto* bedenDuzen = new QVBoxLayout(beden);
    auto* bedenSatiri = new QHBoxLayout;
    EBeden = ormo::ui::comboField(beden, QStringLiteral("EBeden"));
    BBedenTemizle = ormo::ui::button(beden, QStringLiteral("BBedenTemizle"), QStringLiteral("X"));
    BBedenTanimla =
        ormo::ui::button(beden, QStringLiteral("BBedenTanimla"), QStringLiteral("Tanımla"));
    bedenSatiri->addWidget(EBeden, 1);
    bedenSatiri->addWidget(BBedenTemizle);
    bedenSatiri->addWidget(BBedenTanimla);
    bedenDuzen->addLayout(bedenSatiri);
    LBedenler = new QLabel(beden);
    LBedenler->setObjectName(QStringLiteral("LBedenler"));
    bedenDuzen->addWidget(LBedenler);
    ana->addWidget(beden);

    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet - F9"));
    BCikis = addLeaveButton(QStringLiteral("BCikis"), QStringLiteral("Çıkış - ESC"));
    setFirstField(LRenkler);

    connect(EBeden, &QComboBox::currentIndexChanged, this, [this] { bedenDegisti(); });
    // Index 0 is the blank entry with value 0 that BedenTipleriniAc puts first, so this selects
    // "no size set".
    connect(BBedenTemizle, &QPushButton::clicked, this, [this] { EBeden->setCurrentIndex(0); });
    connect(BRenkTanimla, &QPushButton::clicked, this, [this] {
        TFRenkler F(this);
        F.showModal();
        RenkSecimListesiDoldur();
        LRenkler->setFocus();
    });
    // The chosen set is remembered before the definition window opens, since refilling the combo
    // would lose it.
    connect(BBedenTanimla, &QPushButton::clicked, this, [this] {
        const int secili = SeciliBeden();
        TFBedenler F(this);
        F.showModal();
        BedenTipleriniAc(secili);
    });
    // Fires when a check mark changes and keeps the second tab in step; RenkSecimListesiDoldur
    // blocks it while it fills the list.
    connect(LRenkler, &QListWidget::itemChanged, this, [this] { TanimliRenkleriDoldur(); });

    // The check holds while no protected colour is unticked. The message is built by a function
    // because the colour to name is known only when the check runs.
    addCheck(
        LRenkler, [this] { return korunanRenk().isEmpty(); },
        [this]() -> QString {
            return korunanRenk() +
                   QStringLiteral(" rengi ile işlem yapılmış. Bu rengi silemezsiniz !..");
        },
        0);
    resize(460, 520);
}

int TFStokrenkbeden::SeciliBeden() const {
    return EBeden->currentData().toInt();
}

// Refills the size sets and selects Secili. A number that is no longer in the table gives -1 from
// findData, which qMax turns into 0, the blank entry.
void TFStokrenkbeden::BedenTipleriniAc(int Secili) {
    // Clearing and filling would emit currentIndexChanged and query the sizes along the way;
    // bedenDegisti() is called once at the end instead.
    const QSignalBlocker kilit(EBeden);
    EBeden->clear();
    EBeden->addItem(QString(), 0);
    ormo::db::Query q(hooks().database(),
                      QStringLiteral("Select Sirano, Aciklama From Bedenler Order By Aciklama"));
    for (q.open(); !q.eof(); q.next())
        EBeden->addItem(q.asText(QStringLiteral("Aciklama")), q.asInt(QStringLiteral("Sirano")));
    EBeden->setCurrentIndex(qMax(0, EBeden->findData(Secili)));
    bedenDegisti();
}

// Shows the names of the chosen set. BedenSayisi is passed along here and write() hands it on
// later, so each change of the set has to come through this method.
void TFStokrenkbeden::bedenDegisti() {
    ormo::db::Query q(hooks().database());
    QString adlar;
    BedenListesiAl(q, SeciliBeden(), BedenSayisi, adlar);
    LBedenler->setText(adlar);
}

// Rebuilds the list with the ticks RenkSecimListesi gives for the card, replacing those on screen.
// The colour's number travels in UserRole, because the visible text is only its code.
void TFStokrenkbeden::RenkSecimListesiDoldur() {
    // Without the blocker each setCheckState could emit itemChanged and rebuild the second tab for
    // every row.
    const QSignalBlocker kilit(LRenkler);
    LRenkler->clear();
    for (const RenkSecenegi& r : RenkSecimListesi(hooks().database(), StokNo)) {
        auto* i = new QListWidgetItem(r.Kod, LRenkler);
        i->setData(Qt::UserRole, r.Sirano);
        i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        i->setCheckState(r.Isaretli ? Qt::Checked : Qt::Unchecked);
    }
    LRenkler->setCurrentRow(0);
    TanimliRenkleriDoldur();
}

void TFStokrenkbeden::TanimliRenkleriDoldur() {
    LTanimlilar->clear();
    QStringList kodlar;
    for (int r = 0; r < LRenkler->count(); ++r)
        if (LRenkler->item(r)->checkState() == Qt::Checked)
            kodlar << LRenkler->item(r)->text();
    kodlar.sort(Qt::CaseInsensitive);
    LTanimlilar->addItems(kodlar);
}

void TFStokrenkbeden::prepareFields() {
    LBedenler->clear();
    ormo::db::Connection& c = hooks().database();
    ormo::db::Query q(c,
                      QStringLiteral("Select Bedentip From Stokkart Where Stsirano = :Stsirano"));
    q.bind(QStringLiteral("Stsirano"), StokNo);
    q.open();
    // A card that is not found counts as having no size set.
    const int bedentip = q.eof() ? 0 : q.asInt(QStringLiteral("Bedentip"));
    q.close();
    BedenTipleriniAc(bedentip);
    RenkSecimListesiDoldur();
    // Taken right after the list is filled, while the ticks are still those loaded for the card;
    // write() passes them on as IlkRenkler beside the final ticks.
    ilkRenkler_.clear();
    for (int r = 0; r < LRenkler->count(); ++r)
        if (LRenkler->item(r)->checkState() == Qt::Checked)
            ilkRenkler_.insert(LRenkler->item(r)->data(Qt::UserRole).toInt());
    silinmezRenkler_ = SilinmezRenkler(c, StokNo);
    // Movements lock the size set only when one is already chosen: with Bedentip 0 the user may
    // still pick the first one.
    const bool bedenKilitli = bedentip > 0 && StokHareketiVar(c, StokNo);
    EBeden->setEnabled(!bedenKilitli);
    BBedenTemizle->setVisible(!bedenKilitli);
    // write() leaves both buttons disabled after a successful save, so they are set again here.
    // Saving also depends on the colour-size parameter.
    BKaydet->setEnabled(ProgramAyarlari.RenkBeden);
    BCikis->setEnabled(true);
    if (!ProgramAyarlari.RenkBeden)
        hooks().warn(QStringLiteral("Renk-Bedenle çalışma parametresi seçilmemiş. Önce stok "
                                    "parametrelerinden bu seçeneği onaylayın."),
                     10001);
}

// The code of the first protected colour that is no longer ticked, empty when there is none.
QString TFStokrenkbeden::korunanRenk() const {
    for (int r = 0; r < LRenkler->count(); ++r) {
        const QListWidgetItem* i = LRenkler->item(r);
        if (i->checkState() != Qt::Checked &&
            silinmezRenkler_.contains(i->data(Qt::UserRole).toInt()))
            return i->text();
    }
    return {};
}

// Collects all rows, ticked or not, so that RenkBedenKaydet gets the unticked colours too and can
// compare them with IlkRenkler.
bool TFStokrenkbeden::write() {
    RenkBedenSecimi s;
    s.Stsirano = StokNo;
    s.Bedentip = SeciliBeden();
    s.BedenSayisi = BedenSayisi;
    s.IlkRenkler = ilkRenkler_;
    for (int r = 0; r < LRenkler->count(); ++r) {
        const QListWidgetItem* i = LRenkler->item(r);
        s.Renkler << RenkSecenegi{i->data(Qt::UserRole).toInt(), i->text(),
                                  i->checkState() == Qt::Checked};
    }
    // Keeps a second save or a leave by button from starting while this one runs.
    BKaydet->setEnabled(false);
    BCikis->setEnabled(false);
    try {
        // The wait window lives inside the try block, so it is gone before the handler below runs.
        // The first callback shows the code being handled in it.
        WaitWindow bekle(QStringLiteral("Renk / Beden Bilgileri Kayıt Ediliyor..."));
        RenkBedenKaydet(
            hooks().database(), s, [&bekle](const QString& kod) { bekle.setResult(kod); },
            [this] { hooks().warn(QStringLiteral("Beden Kodu Bulunamadı !.."), 10001); });
    } catch (...) {
        // After a failure the user must be able to try again or leave; the error itself goes on to
        // the caller.
        BKaydet->setEnabled(true);
        BCikis->setEnabled(true);
        throw;
    }
    return true;
}
