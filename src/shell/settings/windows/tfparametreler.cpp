/*
 * Edits the company's settings in a tabbed window generated from ParametreSayfalari. The
 * constructor makes one control per field and files it in alanlar_ under its column name;
 * prepareFields reads the settings and fills the controls, and write collects them and saves.
 * Stock cards and current accounts show a code on screen, while their record numbers are held in
 * anahtarlar_. degerler_ keeps the settings as last read or saved and is the base that write
 * starts from.
 */
#include "shell/settings/windows/tfparametreler.h"

#include "platform/printing/sistem_yazicilari.h"

#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/ui/colour_box.h"
#include "platform/ui/fields.h"
#include "platform/ui/form.h"
#include "platform/ui/window_hooks.h"
#include "shell/data/tdm.h"
#include "shell/messages/ui/message_windows.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/ui/cari_secici.h"
#include "shell/ui/hesap_secici.h"
#include "shell/ui/shell_hooks.h"
#include "shell/ui/stok_secici.h"
#include "shell/util/lookups_rates.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <cmath>

using T = ParametreTuru;

namespace {

constexpr int kYardimKodu = 50003;
// The colours that the two "Varsayılan Renk" buttons on the SCari page put back.
constexpr quint32 kTahsilatRengi = 0xF8DADA;
constexpr quint32 kOdemeRengi = 0xCFC4FF;

QString ad(const ParametreAlani& a) {
    return QString::fromLatin1(a.Alan);
}

// Lists the names in order and attaches each record's Sirano as item data, so the stored value
// does not depend on the position in the list. A missing table leaves the list empty.
void tablodanDoldur(QComboBox* k, ormo::db::Connection& c, const QString& tablo,
                    const QString& metin) {
    k->clear();
    if (!c.tableExists(tablo))
        return;
    // Table and column names cannot be bound as parameters, so they are joined into the text; the
    // callers pass fixed literals.
    ormo::db::Query q(c, QStringLiteral("SELECT Sirano, ") + metin + QStringLiteral(" FROM ") +
                             tablo + QStringLiteral(" ORDER BY ") + metin);
    for (q.open(); !q.eof(); q.next())
        k->addItem(q.asText(metin), q.asInt(QStringLiteral("Sirano")));
}

} // namespace

TFparametreler::TFparametreler(QWidget* parent) : EntryDialog(ormo::ui::shellHooks(), parent) {
    setObjectName(QStringLiteral("Fparametreler"));
    setWindowTitle(QStringLiteral("Parametreler"));
    Sayfalar = addPages();
    for (const ParametreSayfasi& s : ParametreSayfalari()) {
        auto* kaydirma = new QScrollArea(Sayfalar);
        kaydirma->setObjectName(QString::fromLatin1(s.Ad));
        kaydirma->setWidgetResizable(true);
        auto* sayfa = new QWidget(kaydirma);
        ormo::ui::Form f(sayfa);
        for (const ParametreAlani& a : s.Alanlar)
            f.row(QString::fromUtf8(a.Baslik), {alanYap(sayfa, a)});
        const QString sayfaAdi = QString::fromLatin1(s.Ad);
        if (sayfaAdi == QLatin1String("SCari")) {
            // Each column named here must be a Renk field of this page, because the click handler
            // casts its control to ColourBox.
            const std::pair<const char*, quint32> sifirlar[] = {{"Tahekrrenk", kTahsilatRengi},
                                                                {"Odeekrrenk", kOdemeRengi}};
            for (const auto& [alan, renk] : sifirlar) {
                const QString a = QString::fromLatin1(alan);
                QPushButton* b = ormo::ui::button(sayfa, QStringLiteral("B") + a,
                                                  QStringLiteral("Varsayılan Renk"));
                // The init capture copies the colour under a new name, since a structured binding
                // cannot be captured directly before C++20.
                connect(b, &QPushButton::clicked, this, [this, a, r = renk] {
                    static_cast<ormo::ui::ColourBox*>(alanlar_.value(a))->setValue(r);
                });
                f.row({}, {b});
            }
        }
        if (sayfaAdi == QLatin1String("SFatura") || sayfaAdi == QLatin1String("SStekalan")) {
            QPushButton* yardim = ormo::ui::button(sayfa, QStringLiteral("BYardim") + sayfaAdi,
                                                   QStringLiteral("Yardım"));
            yardim->setToolTip(
                QStringLiteral("Yardım (Görüntülemek için internet bağlantınız olması gerekir)"));
            connect(yardim, &QPushButton::clicked, this,
                    [] { HataKoduGoster(Dm->K_TGTemp, kYardimKodu); });
            f.row(yardim);
        }
        if (sayfaAdi == QLatin1String("Sposkasa")) {
            EYazici = ormo::ui::comboField(sayfa, QStringLiteral("EYazici"));
            f.row(QStringLiteral("Yazıcı"), {EYazici});
            auto* bilgi = new QLabel(
                QStringLiteral("Pos Yazıcı alanına DEFAULT yazıp Windows yazıcısını Yazıcı "
                               "kutusundan seçiniz."),
                sayfa);
            bilgi->setWordWrap(true);
            f.row(bilgi);
        }
        // The scroll area takes the page only after its rows are in place; Qt wants the layout set
        // before setWidget.
        kaydirma->setWidget(sayfa);
        Sayfalar->addTab(kaydirma, QString::fromUtf8(s.Baslik));
    }
    // Connected after the tabs are added, so the change signal of the first addTab does not reach
    // it. The printers are read when the user opens their page, not when the window is built.
    connect(Sayfalar, &QTabWidget::currentChanged, this, [this](int i) {
        if (Sayfalar->widget(i)->objectName() == QLatin1String("Sposkasa"))
            yazicilariDoldur();
    });
    BKaydet = addSaveButton(QStringLiteral("BKaydet"), QStringLiteral("Kaydet"));
    Bcikis = addLeaveButton(QStringLiteral("Bcikis"), QStringLiteral("Çık"));
    resize(720, 560);
}

// Returns what goes into the form row, which may be a wrapper with buttons, but files the bare
// editor in alanlar_. The load and save methods cast that entry by kind, so the control made here
// and the casts in alaniDoldur and alanDegeri have to agree.
QWidget* TFparametreler::alanYap(QWidget* sayfa, const ParametreAlani& a) {
    QWidget* alan = nullptr;
    QWidget* satir = nullptr;
    switch (a.Tur) {
    case T::Secim:
        alan = ormo::ui::comboField(sayfa, ad(a),
                                    QString::fromUtf8(a.Secenekler).split(QLatin1Char('|')));
        break;
    case T::Sayi:
        alan = ormo::ui::numberField(sayfa, ad(a), a.Ondalik);
        break;
    case T::Metin:
        alan = ormo::ui::textField(sayfa, ad(a), a.Uzunluk);
        break;
    case T::Renk:
        alan = ormo::ui::named(new ormo::ui::ColourBox(sayfa), ad(a));
        break;
    case T::Kasa:
    case T::Depo: {
        auto* k = ormo::ui::comboField(sayfa, ad(a));
        QToolButton* sil = ormo::ui::toolButton(sayfa, ad(a) + QStringLiteral("Sil"),
                                                QStringLiteral("X"), QStringLiteral("Temizle"));
        // Index -1 has no item data, so alanDegeri then yields 0, the value for none.
        connect(sil, &QToolButton::clicked, k, [k] { k->setCurrentIndex(-1); });
        alan = k;
        satir = ormo::ui::sideBySide({k, sil}, sayfa);
        break;
    }
    case T::Dizin:
    case T::Stok:
    case T::Hesap:
    case T::Cari: {
        auto* e = ormo::ui::textField(sayfa, ad(a));
        alan = e;
        satir = seciciYap(sayfa, a, e);
        break;
    }
    }
    alanlar_.insert(ad(a), alan);
    return satir ? satir : alan;
}

// Adds the choose button to a text field. Folders and accounts stay editable, as their text is the
// value itself; accounts by Crsirano and stock cards are read-only, because their value is the
// number in anahtarlar_ and typed text would not change it.
QWidget* TFparametreler::seciciYap(QWidget* sayfa, const ParametreAlani& a, QLineEdit* e) {
    const QString alan = ad(a);
    QToolButton* sec =
        ormo::ui::toolButton(sayfa, alan + QStringLiteral("Sec"), QStringLiteral("..."));
    switch (a.Tur) {
    case T::Dizin:
        connect(sec, &QToolButton::clicked, this, [this, e] {
            const QString d = QFileDialog::getExistingDirectory(this, {}, e->text());
            // Cancelling returns an empty path, which leaves the old folder in place.
            if (!d.isEmpty())
                e->setText(d);
        });
        break;
    case T::Hesap:
        connect(sec, &QToolButton::clicked, this, [this, e] {
            SecilenHesap h;
            if (MuhasebeHesabiSec(this, e->text(), h))
                e->setText(h.Hesapkod);
        });
        break;
    case T::Cari:
        e->setReadOnly(true);
        connect(sec, &QToolButton::clicked, this, [this, a] {
            int Crsirano = 0;
            QString Unvan;
            // A cancelled choice clears the setting.
            anahtarlar_.insert(ad(a), CariHesapSec(this, Crsirano, Unvan) ? Crsirano : 0);
            kodGoster(a);
        });
        return ormo::ui::sideBySide({e, sec}, sayfa);
    case T::Stok: {
        e->setReadOnly(true);
        connect(sec, &QToolButton::clicked, this, [this, a] {
            StokSecimIstegi istek;
            istek.Siralama = QStringLiteral("STOKKOD");
            istek.SadeceSecim = true;
            const StokSecimSonucu s = StokKartSec(this, istek);
            // Unlike the Cari choice, a cancelled stock choice keeps the old card, hence the
            // separate clear button.
            if (s.Sonuc == 1) {
                anahtarlar_.insert(ad(a), s.Stsirano);
                kodGoster(a);
            }
        });
        QToolButton* sil = ormo::ui::toolButton(sayfa, alan + QStringLiteral("Sil"),
                                                QStringLiteral("X"), QStringLiteral("Temizle"));
        connect(sil, &QToolButton::clicked, this, [this, a] {
            anahtarlar_.insert(ad(a), 0);
            kodGoster(a);
        });
        return ormo::ui::sideBySide({e, sec, sil}, sayfa);
    }
    default:
        break;
    }
    return ormo::ui::sideBySide({e, sec}, sayfa);
}

// Shows the code for the number in anahtarlar_. With number 0 or without the card table the field
// goes blank, but the number itself is untouched and will still be saved.
void TFparametreler::kodGoster(const ParametreAlani& a) {
    auto* e = static_cast<QLineEdit*>(alanlar_.value(ad(a)));
    const int anahtar = anahtarlar_.value(ad(a));
    QString kod;
    QString adi;
    if (anahtar != 0 && a.Tur == T::Cari &&
        hooks().database().tableExists(QStringLiteral("Carikart")))
        CariKodAdiGetir(Dm->QK_Temp, anahtar, kod, adi);
    if (anahtar != 0 && a.Tur == T::Stok &&
        hooks().database().tableExists(QStringLiteral("Stokkart")))
        StokKodAdiGetir(Dm->QK_Temp, anahtar, kod, adi);
    e->setText(kod);
}

void TFparametreler::alaniDoldur(const ParametreAlani& a, const QVariant& v) {
    QWidget* w = alanlar_.value(ad(a));
    switch (a.Tur) {
    case T::Secim:
        // NULL selects no item, and alanDegeri later hands back the old value for that, so an
        // unset option stays NULL through a save.
        static_cast<QComboBox*>(w)->setCurrentIndex(v.isNull() ? -1 : v.toInt());
        break;
    case T::Sayi:
        static_cast<ormo::ui::NumberEdit*>(w)->setValue(v.toDouble());
        break;
    case T::Metin:
    case T::Dizin:
    case T::Hesap:
        static_cast<QLineEdit*>(w)->setText(v.toString());
        break;
    case T::Renk:
        // Going through 64 bits accepts the signed form: a stored -1 becomes 0xFFFFFFFF.
        static_cast<ormo::ui::ColourBox*>(w)->setValue(static_cast<quint32>(v.toLongLong()));
        break;
    case T::Kasa:
    case T::Depo: {
        auto* k = static_cast<QComboBox*>(w);
        // findData gives -1 for a number not in the list, so the box shows nothing.
        k->setCurrentIndex(k->findData(v.toInt()));
        break;
    }
    case T::Stok:
    case T::Cari:
        anahtarlar_.insert(ad(a), v.toInt());
        kodGoster(a);
        break;
    }
}

// The reverse of alaniDoldur: turns a control back into its column value. eski is the stored
// value, used when an option group has no choice.
QVariant TFparametreler::alanDegeri(const ParametreAlani& a, const QVariant& eski) const {
    const QWidget* w = alanlar_.value(ad(a));
    switch (a.Tur) {
    case T::Secim: {
        const int i = static_cast<const QComboBox*>(w)->currentIndex();
        return i < 0 ? eski : QVariant(i); // no item chosen keeps what was stored
    }
    case T::Sayi:
        return static_cast<const ormo::ui::NumberEdit*>(w)->value();
    case T::Metin:
    case T::Dizin:
    case T::Hesap: {
        const QString metin = static_cast<const QLineEdit*>(w)->text();
        return metin.isNull() ? QStringLiteral("") : metin; // empty text, not NULL
    }
    case T::Renk:
        // Narrowing to 32 signed bits first gives the stored form, so 0xFFFFFFFF is written as -1
        // and not as 4294967295.
        return static_cast<qint64>(
            static_cast<qint32>(static_cast<const ormo::ui::ColourBox*>(w)->value()));
    case T::Kasa:
    case T::Depo: {
        const QVariant d = static_cast<const QComboBox*>(w)->currentData();
        return d.isValid() ? d.toInt() : 0;
    }
    case T::Stok:
    case T::Cari:
        return anahtarlar_.value(ad(a));
    }
    return eski;
}

void TFparametreler::yazicilariDoldur() {
    EYazici->clear();
    int varsayilan = 0;
    EYazici->addItems(SistemYazicilari(varsayilan));
    // Starts without a choice, so write saves a printer only if the user picked one since the list
    // was last filled.
    EYazici->setCurrentIndex(-1);
}

void TFparametreler::prepareFields() {
    WaitWindow bekle(QStringLiteral("Parametreler Okunuyor..."));
    ormo::db::Connection& c = hooks().database();
    // Columns that no page lists are kept in here too, and write carries them along.
    degerler_ = ParametreleriOku(c);
    anahtarlar_.clear();
    // Drops a printer picked earlier, which write would otherwise save again.
    EYazici->clear();
    for (const ParametreSayfasi& s : ParametreSayfalari()) {
        for (const ParametreAlani& a : s.Alanlar) {
            // The lists must be filled before alaniDoldur runs, since it looks the stored number
            // up among their items.
            if (a.Tur == T::Kasa)
                tablodanDoldur(static_cast<QComboBox*>(alanlar_.value(ad(a))), c,
                               QStringLiteral("Kasa"), QStringLiteral("Kasaadi"));
            if (a.Tur == T::Depo)
                tablodanDoldur(static_cast<QComboBox*>(alanlar_.value(ad(a))), c,
                               QStringLiteral("Depolar"), QStringLiteral("Depoadi"));
            alaniDoldur(a, (a.Params2 ? degerler_.Params2 : degerler_.Params).value(ad(a)));
        }
    }
    Sayfalar->setCurrentIndex(0);
}

bool TFparametreler::write() {
    // Works on a copy, so degerler_ still holds the loaded settings if saving throws.
    TParametreler d = degerler_;
    for (const ParametreSayfasi& s : ParametreSayfalari()) {
        for (const ParametreAlani& a : s.Alanlar) {
            QVariantMap& m = a.Params2 ? d.Params2 : d.Params;
            // The old value is read from the same map that receives the new one, so the Params2
            // flag decides both.
            m.insert(ad(a), alanDegeri(a, m.value(ad(a))));
        }
    }
    // "Depo Olmadan Kayıt" follows a "Depo" of "Yok" on the screen as in the data.
    if (d.Params.value(QStringLiteral("Depo")).toInt() == 0)
        static_cast<QComboBox*>(alanlar_.value(QStringLiteral("Depokon")))->setCurrentIndex(0);
    ormo::db::Connection& c = hooks().database();
    ParametreleriKaydet(c, d);
    if (EYazici->currentIndex() >= 0)
        YaziciKaydet(Dm->DBK_Zodozezel, EYazici->currentText());
    // Runs after the save, so the running program takes over the new settings only once they have
    // been written.
    GenelAyarlariGuncelle(d);
    degerler_ = d;
    return true;
}
