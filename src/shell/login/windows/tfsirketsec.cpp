/*
 * Runs the login dialog from its first show to a confirmed login. The first show connects the
 * general database, fills the company box and offers the last user and company. Buttons and the
 * keys caught by the event filter lead to the same handlers. BKaydetClick passes the entered texts
 * to GirisDenetle, which fills giris_; a refusal keeps the dialog open, while success applies
 * giris_ to the session, writes the ini values and closes with 1.
 */
#include "shell/login/windows/tfsirketsec.h"

#include "platform/db/db_error.h"
#include "shell/core/process_values.h"
#include "shell/core/program_folder.h"
#include "shell/login/bolgesel_ayar.h"
#include "shell/login/veri_dosyasi.h"
#include "shell/messages/ormo_mesaj.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/settings/ormo_ini.h"

#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <memory>

namespace {

const QString kLisansMetni = QStringLiteral(
    "YAZILIM LİSANS ANTLAŞMASI\n\n"
    "1. Bu yazılım, lisansı satın alan kuruluşun kendi işlerinde kullanılması için "
    "lisanslanmıştır; mülkiyeti yazılımı geliştirene aittir.\n"
    "2. Lisans, satın alınan kullanıcı sayısı kadar eş zamanlı kullanıma izin verir. Yazılım "
    "kiralanamaz, satılamaz, başkalarına devredilemez.\n"
    "3. Yazılımın kaynak kodunu elde etmeye, değiştirmeye veya tersine mühendislik yapmaya "
    "çalışmak yasaktır.\n"
    "4. Verilerin düzenli olarak yedeklenmesi kullanıcının sorumluluğundadır. Yazılımın "
    "kullanımından doğabilecek veri kaybı ve dolaylı zararlardan geliştirici sorumlu "
    "tutulamaz.\n"
    "5. Programı kullanmaya devam etmeniz bu antlaşmanın koşullarını kabul ettiğiniz anlamına "
    "gelir.");

QLabel* etiket(QWidget* parent, const QString& text, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->move(x, y);
    l->adjustSize();
    return l;
}

} // namespace

TFSirketSec::TFSirketSec(const QString& SirketKoduVerilen, const QString& KullaniciVerilen,
                         QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      sirketKodu_(SirketKoduVerilen), kullanici_(KullaniciVerilen) {
    setObjectName(QStringLiteral("FSirketSec"));
    setWindowTitle(QStringLiteral("Şirket Seçimi..."));
    setFixedSize(316, 169);

    etiket(this, QStringLiteral("Kullanıcı"), 16, 22);
    EUser = new QLineEdit(this);
    EUser->setObjectName(QStringLiteral("EUser"));
    EUser->setGeometry(96, 18, 200, 24);

    etiket(this, QStringLiteral("Şifre"), 16, 54);
    Epass = new QLineEdit(this);
    Epass->setObjectName(QStringLiteral("Epass"));
    Epass->setGeometry(96, 50, 200, 24);
    Epass->setEchoMode(QLineEdit::Password);
    // 42 is the character code of the asterisk, shown in place of each typed character.
    Epass->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));

    etiket(this, QStringLiteral("Şirket"), 16, 86);
    EFirma = new QComboBox(this);
    EFirma->setObjectName(QStringLiteral("EFirma"));
    EFirma->setGeometry(96, 82, 200, 24);
    EFirma->setEditable(true);
    // Typed text never becomes an entry, so the box holds just the codes of firmalar_.
    EFirma->setInsertPolicy(QComboBox::NoInsert);

    BKaydet = new QPushButton(QStringLiteral("Devam - F9"), this);
    BKaydet->setObjectName(QStringLiteral("BKaydet"));
    BKaydet->setGeometry(96, 124, 96, 30);
    BCikis = new QPushButton(QStringLiteral("Çık - ESC"), this);
    BCikis->setObjectName(QStringLiteral("BCikis"));
    BCikis->setGeometry(200, 124, 96, 30);
    BLisans = new QPushButton(QStringLiteral("Lisans Antlaşması"), this);
    BLisans->setObjectName(QStringLiteral("BLisans"));
    BLisans->setGeometry(4, 146, 86, 18);
    QFont kucuk = BLisans->font();
    kucuk.setPointSize(6);
    BLisans->setFont(kucuk);

    Ltemdizin = new QLabel(this);
    Ltemdizin->setObjectName(QStringLiteral("Ltemdizin"));
    Ltemdizin->hide();

    // Beside the visible area: seen once the dialog grows for the agreement.
    GrLisan = new QGroupBox(QStringLiteral(" Lisans Antlaşması "), this);
    GrLisan->setObjectName(QStringLiteral("GrLisan"));
    GrLisan->setGeometry(320, 8, 322, 270);
    MLisans = new QPlainTextEdit(kLisansMetni, GrLisan);
    MLisans->setObjectName(QStringLiteral("MLisans"));
    MLisans->setReadOnly(true);
    MLisans->setGeometry(8, 20, 306, 242);
    GrLisan->hide();
    // At 180 and 200 both labels lie below the dialog's first height of 169, so they come into
    // view when it grows to 285 for the agreement.
    for (const QString& metin : {QStringLiteral("Dikkat !.."), QString()}) {
        QLabel* l = etiket(this, metin, 16, metin.isEmpty() ? 200 : 180);
        l->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    }

    setTabOrder(EUser, Epass);
    setTabOrder(Epass, EFirma);
    setTabOrder(EFirma, BKaydet);
    setTabOrder(BKaydet, BCikis);
    setTabOrder(BCikis, BLisans);
    // The editable box has a line edit inside that takes the keyboard focus, so the filter goes on
    // both the box and that line edit.
    for (QObject* o : std::initializer_list<QObject*>{EUser, Epass, EFirma, EFirma->lineEdit(),
                                                      BKaydet, BCikis, BLisans})
        o->installEventFilter(this);

    connect(BKaydet, &QPushButton::clicked, this, &TFSirketSec::BKaydetClick);
    connect(BCikis, &QPushButton::clicked, this, &TFSirketSec::BCikisClick);
    connect(BLisans, &QPushButton::clicked, this, &TFSirketSec::BLisansClick);
}

TFSirketSec::~TFSirketSec() {
    FormDestroy();
}

void TFSirketSec::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (gosterildi_)
        return;
    gosterildi_ = true;
    if (const QScreen* ekran = screen())
        move(ekran->availableGeometry().center() - rect().center());
    // FormShow goes first: it loads the companies among which FormActivate looks for the last one.
    FormShow();
    FormActivate();
}

void TFSirketSec::FormShow() {
    // Reads the ini only when the caller passed neither a company nor a user; at a user switch the
    // given values are offered instead.
    if (sirketKodu_.isEmpty() && kullanici_.isEmpty()) {
        // Entry colouring works before any settings are loaded.
        EkranRenkleri.Aktedrenk = AcikSariRenk;
        // The last company and user are only offered here; the session's values change when
        // a login is confirmed.
        const QString sirket = SirketKodu;
        // IniGirisOku leaves its values in the globals, so these are saved, copied into the
        // members and put back.
        const QString kullanici = Kullanici;
        IniGirisOku();
        sirketKodu_ = SirketKodu;
        kullanici_ = Kullanici;
        SirketKodu = sirket;
        Kullanici = kullanici;
    }
    const QString common = ProgramKlasoru() + QStringLiteral("Common/");
    QString genel = common + QStringLiteral("Zodozez.mdb");
    // The .mdb name wins when both files exist. If neither does, the dialog stays open with an
    // empty company list.
    if (!QFileInfo::exists(genel))
        genel = common + QStringLiteral("Zodozez.tdb");
    if (!QFileInfo::exists(genel)) {
        UyariMesaj(QStringLiteral("Zodozez Dosyası bulunamadı !.."), 0);
        return;
    }
    ormo::db::ConnectionTarget hedef;
    hedef.path = genel;
    DB_Genel.setTarget(hedef);
    try {
        QString hata;
        // A refused connection is raised as DbError so that it ends in the same message as a
        // failed list read.
        if (!DB_Genel.connect(&hata))
            throw ormo::db::DbError(hata);
        firmaKutusunuDoldur(1);
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 0);
    }
}

void TFSirketSec::FormActivate() {
    EUser->setText(kullanici_);
    const TFirmaKaydi* firma = FirmaBul(firmalar_, sirketKodu_);
    // At the first start no company was used yet; the only one there is stands ready.
    if (!firma && firmalar_.size() == 1)
        firma = &firmalar_.front();
    // Index -1 means no selection; the edit text is then emptied separately, because an editable
    // box has text of its own.
    EFirma->setCurrentIndex(firma ? EFirma->findText(firma->Firmakod) : -1);
    if (!firma)
        EFirma->setEditText(QString());
    (EUser->text().isEmpty() ? EUser : Epass)->setFocus();
}

void TFSirketSec::firmaKutusunuDoldur(int Mod) {
    // Kept because clear() also wipes the edit field.
    const QString yazilan = EFirma->currentText();
    // Read before the box is cleared: if this throws, the old list and the old entries both remain
    // and still match.
    firmalar_ = FirmaListesiAc(K_Firma, Mod);
    EFirma->clear();
    for (const TFirmaKaydi& f : firmalar_)
        EFirma->addItem(f.Firmakod);
    // Text that matches a code selects it again; other text gives -1 and is put back as typed, so
    // a reload with F5 does not lose the entry.
    const int sira = EFirma->findText(yazilan);
    EFirma->setCurrentIndex(sira);
    if (sira < 0)
        EFirma->setEditText(yazilan);
}

void TFSirketSec::FormDestroy() {
    // The query is closed before the database is disconnected.
    K_Firma.close();
    DB_Genel.disconnect();
    // This runs from the destructor, where an escaping exception would end the program.
    try {
        BolgeselAyarKontrol();
    } catch (...) {
        // A message that cannot be shown while the dialog goes changes nothing.
    }
}

bool TFSirketSec::alanMi(QObject* o) const {
    return o == EUser || o == Epass || o == EFirma || o == EFirma->lineEdit();
}

void TFSirketSec::sonrakiAlan(QObject* o) {
    if (o == EUser)
        Epass->setFocus();
    else if (o == Epass)
        EFirma->setFocus();
    else
        BKaydet->setFocus();
}

// Takes over Enter in the entry fields and Esc, F5 and F9 on every watched widget. Returning true
// stops the event from reaching the widget or the dialog; the rest goes the normal way.
bool TFSirketSec::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return QDialog::eventFilter(watched, event);
    const auto* tus = static_cast<QKeyEvent*>(event);
    const bool enter = tus->key() == Qt::Key_Return || tus->key() == Qt::Key_Enter;
    const bool komut =
        tus->key() == Qt::Key_Escape || tus->key() == Qt::Key_F5 || tus->key() == Qt::Key_F9;
    // Enter on a button presses it as usual; the other keys act when they are let go, and
    // their press goes nowhere (Enter would confirm, Esc would close the dialog at once).
    if (!komut && !(enter && alanMi(watched)))
        return QDialog::eventFilter(watched, event);
    // A held key sends repeated releases marked as auto-repeat. Skipping them means that holding
    // F9 starts one login, when the key is let go.
    if (event->type() == QEvent::KeyRelease && !tus->isAutoRepeat())
        TusBasildi(watched, tus->key());
    return true;
}

void TFSirketSec::TusBasildi(QObject* Alan, int Tus) {
    switch (Tus) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        sonrakiAlan(Alan);
        break;
    case Qt::Key_Escape:
        BCikisClick();
        break;
    case Qt::Key_F5:
        try {
            // Mode 2 here, where the first fill uses mode 1. A failed read is caught at once,
            // since an exception must not leave through Qt's event handling.
            firmaKutusunuDoldur(2);
        } catch (const ormo::db::DbError& e) {
            HataMesaj(e.message(), 0);
        }
        break;
    case Qt::Key_F9:
        BKaydetClick();
        break;
    default:
        break;
    }
}

void TFSirketSec::BKaydetClick() {
    // F9 calls this method directly, so disabling the button is not enough: the flag stops a
    // second check while one is running, and the visibility test stops a late key after the dialog
    // has closed.
    if (denetleniyor_ || !isVisible())
        return;
    denetleniyor_ = true;
    BKaydet->setEnabled(false);
    bool tamam = false;
    // At the first login the shared wait window does not exist yet: the dialog has its own.
    std::unique_ptr<TFBekleMesaj> bekle;
    const auto kilitBekleniyor = [this, &bekle](bool basladi) {
        // Runs at both the start and the end of a wait: the old window always goes, and a new one
        // is made only for a start. If the check throws while waiting, the unique_ptr removes the
        // window when this method ends.
        bekle.reset();
        if (!basladi)
            return;
        bekle = std::make_unique<TFBekleMesaj>(this);
        bekle->Rmesajtip->setText(KilitBeklemeMetni());
        bekle->ProgBekle->hide();
        bekle->show();
        // Painted now, without an event-loop turn that would let a click into the login.
        bekle->repaint();
    };
    try {
        tamam = GirisDenetle(K_Users, DBSirket, firmalar_, EUser->text(), Epass->text(),
                             EFirma->currentText(), giris_, kilitBekleniyor);
    } catch (const ormo::db::DbError& e) {
        HataMesaj(e.message(), 0);
    }
    // Reached after a refusal and after a DbError alike, so the user can try again.
    BKaydet->setEnabled(true);
    denetleniyor_ = false;
    if (!tamam)
        return;
    // The session changes from here on, after the check has passed; a refused login returns above
    // and leaves it as it was.
    GirisiUygula(giris_);
    Ltemdizin->setText(giris_.GeciciHedef.path);
    SirketDosyasi = giris_.SirketDosyasi;
    IniGirisYaz();
    done(1);
}

void TFSirketSec::BCikisClick() {
    done(-1);
}

void TFSirketSec::reject() {
    // Qt's own ways of closing a dialog come through reject(), so they end with -1 like the exit
    // button and not with Qt's usual 0.
    BCikisClick();
}

void TFSirketSec::BLisansClick() {
    // The first width of 316 is under 350, so the dialog grows once; at 650 a further call would
    // neither resize nor move it again.
    if (width() < 350) {
        setFixedSize(650, 285);
        move(x() - 50, y() - 30);
        BLisans->hide();
    }
    GrLisan->show();
}
