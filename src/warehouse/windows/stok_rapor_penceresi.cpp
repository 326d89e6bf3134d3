/*
 * Holds what a family of stock report windows has in common: a table of settings per window class,
 * a block of filter fields, and a window base that captions the grid and hides columns. A window
 * takes its settings from StokRaporAyarlari and keeps a reference to them. The filter block
 * creates just the fields asked for, fills them through pickers in Sec, and turns the filled ones
 * into SQL conditions with bound parameters in Kosullar. Once a result is shown, the window writes
 * the row count and applies the column list.
 */
#include "warehouse/windows/stok_rapor_penceresi.h"

#include "accounts/windows/cari_secimi.h"
#include "platform/report_data/format.h"
#include "platform/ui/fields.h"
#include "platform/ui/grid_model.h"
#include "shell/definitions/windows/tftiptanimla.h"
#include "staff/windows/personel_secici.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

namespace {

constexpr int kStokOzelKodTipi = 7;

// One row per window class, in the member order of StokRaporAyari. Only TRStharrap gives the last
// member, Secici; the others keep its default of false.
constexpr StokRaporAyari kAyarlar[] = {
    {"TRStokkart", "Stok Raporu", 11, "RStokkart", " Stok Kayıtları (", " Kayıt)", "RStokkart"},
    {"TRStharrap", "Stok Hareketler Raporu", 20, "RStokhar", " Stok Hareketleri (", " Kayıt) ",
     "RSthareket", true},
    {"TRStokhartop", "Stok Hareket Toplamları Raporu ...", 111, "RSthartop", " Stok Kayıtları (",
     " Kayıt)", "RSthartop"},
    {"TRDepofis", "Depo Hareket Raporu ...", 64, "RDepofisi", " Depo Hareketleri (", " Kayıt) ",
     "RDepohar"},
    {"TRUremri", "Üretim Emirleri Raporu ...", 63, "RUremri", " Üretim Emirleri  (", " Kayıt) ",
     "RUremri"},
    {"TREnvanter", "Envanter Raporu ...", 113, "REnvanter", " Stoklar (", " Kayıt) ", "REnvanter"},
    {"TRStkarrap", "Stok Karlılık Raporu ...", 82, "RStkarrap", " Stok Kayıtları (", " Kayıt)",
     "RSkarrap"},
};

QString metin(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

// The pointer leads into a constant table that lasts as long as the program, so a window can keep
// a reference to the entry. The match is exact, including case.
const StokRaporAyari* StokRaporAyarlari(const QString& Sinif) {
    for (const StokRaporAyari& a : kAyarlar)
        if (Sinif == QLatin1String(a.Sinif))
            return &a;
    return nullptr;
}

// Fields not named in Alanlar stay null, and the other methods test for that. The clear button's
// handler captures this, so the block must stay at its address for as long as the button can be
// clicked.
StokFiltreBlogu::StokFiltreBlogu(QWidget* parent, QFormLayout* form, int Alanlar,
                                 const QString& Tablo)
    : tablo_(Tablo) {
    if (Alanlar & Kod) {
        form->addRow(QStringLiteral("Başlangıç Stok Kodu"),
                     Kodbas.olustur(parent, QStringLiteral("EKodbas"), false));
        form->addRow(QStringLiteral("Bitiş Stok Kodu"),
                     Kodbit.olustur(parent, QStringLiteral("EKodbit"), false));
    }
    if (Alanlar & Ad) {
        form->addRow(QStringLiteral("Başlangıç Stok Adı"),
                     Adbas.olustur(parent, QStringLiteral("EAdbas"), true));
        form->addRow(QStringLiteral("Bitiş Stok Adı"),
                     Adbit.olustur(parent, QStringLiteral("EAdbit"), true));
    }
    // Creates three fields named with the prefix and 1 to 3, such as EOzkod1, and stores them in
    // the caller's array.
    const auto uclu = [&](QLineEdit** alanlar, const QString& onek, const QString& baslik) {
        for (int i = 0; i < 3; ++i)
            alanlar[i] = ormo::ui::textField(parent, onek + QString::number(i + 1), 25);
        form->addRow(baslik, ormo::ui::sideBySide({alanlar[0], alanlar[1], alanlar[2]}, parent));
    };
    if (Alanlar & Ozkod)
        uclu(EOzkod, QStringLiteral("EOzkod"), QStringLiteral(" Stok Özel Kodları "));
    if (Alanlar & FarkliOzkod)
        uclu(ENozkod, QStringLiteral("ENozkod"), QStringLiteral(" Özel Kodu Farklı Olanlar "));
    if (Alanlar & Grup) {
        EStokgrubu = ormo::ui::comboField(parent, QStringLiteral("EStokgrubu"));
        QToolButton* temizle = ormo::ui::toolButton(parent, QStringLiteral("SbGrupTemizle"),
                                                    QStringLiteral("X"), QStringLiteral("Temizle"));
        QObject::connect(temizle, &QToolButton::clicked, parent,
                         [this] { EStokgrubu->setCurrentIndex(-1); });
        form->addRow(QStringLiteral(" Stok Grubu "),
                     ormo::ui::sideBySide({EStokgrubu, temizle}, parent));
    }
    if (Alanlar & Cari) {
        ECarikod = ormo::ui::textField(parent, QStringLiteral("ECarikod"), 20);
        // Read-only, so that the code shown changes only through Sec or Temizle, which also keep
        // the key in cari_ in step; the staff field works the same way.
        ECarikod->setReadOnly(true);
        form->addRow(QStringLiteral(" Cari Hesap "), ECarikod);
    }
    if (Alanlar & Personel) {
        EPersonel = ormo::ui::textField(parent, QStringLiteral("EPersonel"), 20);
        EPersonel->setReadOnly(true);
        form->addRow(QStringLiteral(" Personel "), EPersonel);
    }
}

void StokFiltreBlogu::GruplariAc(ormo::db::Connection& Baglanti) {
    if (EStokgrubu)
        StokGrupKutusuDoldur(Baglanti, EStokgrubu);
}

void StokFiltreBlogu::Temizle() {
    for (const StokRaporAlani* a : {&Kodbas, &Kodbit, &Adbas, &Adbit})
        if (a->Alan)
            a->Alan->clear();
    for (int i = 0; i < 3; ++i)
        for (QLineEdit* e : {EOzkod[i], ENozkod[i]})
            if (e)
                e->clear();
    if (EStokgrubu)
        EStokgrubu->setCurrentIndex(-1);
    for (QLineEdit* e : {ECarikod, EPersonel})
        if (e)
            e->clear();
    // The keys are held apart from the texts; without this reset CariSirano and PersonelSirano
    // would go on returning the old choice.
    cari_ = personel_ = 0;
}

void StokFiltreBlogu::Kosullar(QStringList& Kosul, QVariantMap& Parametre) const {
    // Adds a condition and its value together, or neither when the field is absent or empty. With
    // A100 in Kodbas and the default table, the condition is Stokkart.Stokkod >= :Kodbas and the
    // parameter Kodbas holds A100.
    const auto ekle = [&](const QLineEdit* e, const QString& ifade, const QString& ad) {
        if (!e || e->text().isEmpty())
            return;
        Kosul << ifade.arg(tablo_, QLatin1Char(':') + ad);
        Parametre.insert(ad, e->text());
    };
    ekle(Kodbas.Alan, QStringLiteral("%1.Stokkod >= %2"), QStringLiteral("Kodbas"));
    ekle(Kodbit.Alan, QStringLiteral("%1.Stokkod <= %2"), QStringLiteral("Kodbit"));
    ekle(Adbas.Alan, QStringLiteral("%1.Stokadi >= %2"), QStringLiteral("Adbas"));
    ekle(Adbit.Alan, QStringLiteral("%1.Stokadi <= %2"), QStringLiteral("Adbit"));
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        ekle(EOzkod[i], QStringLiteral("%1.Ozkod") + n + QStringLiteral(" = %2"),
             QStringLiteral("Ozkod") + n);
        // A bare NULL <> value is not true in SQL and would drop cards with no code in the column;
        // COALESCE gives them something to compare.
        ekle(ENozkod[i], QStringLiteral("COALESCE(%1.Ozkod") + n + QStringLiteral(", '') <> %2"),
             QStringLiteral("Nozkod") + n);
    }
    // No selection counts as 0 and the entry for every card has key -2, so neither passes the test
    // below.
    const int grup =
        EStokgrubu && EStokgrubu->currentIndex() >= 0 ? EStokgrubu->currentData().toInt() : 0;
    if (grup > 0) {
        Kosul << tablo_ + QStringLiteral(".Stokgrup = :Stokgrup");
        Parametre.insert(QStringLiteral("Stokgrup"), grup);
    }
}

bool StokFiltreBlogu::Sec(QWidget* Secilen, QWidget* parent) {
    // Must come first: fields that were not created are null, so a null Secilen would match one of
    // them below.
    if (!Secilen)
        return false;
    for (const StokRaporAlani* a : {&Kodbas, &Kodbit, &Adbas, &Adbit})
        if (Secilen == a->Alan) {
            a->sec(parent);
            return true;
        }
    for (int i = 0; i < 3; ++i)
        for (QLineEdit* e : {EOzkod[i], ENozkod[i]})
            if (e && Secilen == e) {
                // The result is true even when the list is cancelled, as it says that the field
                // has a picker, not that a value was chosen.
                TFTiptanimla F(parent);
                F.TipNo = kStokOzelKodTipi;
                F.BSec->show();
                if (F.showModal() == 1 && !F.isEmpty())
                    e->setText(F.currentValue(QStringLiteral("Aciklama")).toString());
                return true;
            }
    if (Secilen == ECarikod) {
        CariSecimIstegi istek;
        istek.SiralamaTuru = 1;
        istek.SadeceSecim = true;
        const CariSecimSonucu s = CariSecKodlu(parent, istek);
        // Text and key change together and only on a choice; cancelling keeps the former account.
        if (s.Secildi) {
            ECarikod->setText(s.Carikod);
            cari_ = s.Crsirano;
        }
        return true;
    }
    if (Secilen == EPersonel) {
        int sirano = 0;
        QString kod, ad;
        if (PersonelSec(parent, sirano, kod, ad)) {
            EPersonel->setText(kod);
            personel_ = sirano;
        }
        return true;
    }
    return false;
}

// The base class is built before the member Ayar, so the shape is taken from the parameter Ayar_.
// Ayar is a reference, and the settings must outlive the window.
StokRaporPenceresi::StokRaporPenceresi(const StokRaporAyari& Ayar_, QWidget* parent)
    : ReportWindow(Shape{.caption = metin(Ayar_.Baslik),
                         .kind = Ayar_.RaporTipi,
                         .placement = metin(Ayar_.Yerlesim)},
                   parent),
      Ayar(Ayar_) {
    // Qt deletes the window when it closes, so it has to be created with new and not used after
    // that.
    setAttribute(Qt::WA_DeleteOnClose);
    if (Ayar.Secici)
        chooseLayoutsInCatalogue();
    // Rows counted off the window's thread after the first ones were shown: the caption gives
    // their whole count once it is in.
    if (auto* satirlar = qobject_cast<ormo::ui::GridModel*>(RxRapor->model()))
        connect(satirlar, &ormo::ui::GridModel::countArrived, this,
                &StokRaporPenceresi::satirSayisiniYaz);
}

void StokRaporPenceresi::setShownColumns(
    std::vector<std::pair<const char*, const char*>> Sutunlar) {
    // Only the pointers are kept, so the names and captions must outlive the window, as string
    // literals do. The list has to be set before a result is shown to take effect on it.
    sutunlar_ = std::move(Sutunlar);
}

void StokRaporPenceresi::satirSayisiniYaz() {
    Gridgrup->setTitle(metin(Ayar.GridOnek) +
                       ormo::report::formatNumber(resultRowCount(), QStringLiteral("#,##0.")) +
                       metin(Ayar.GridSonek));
}

// Sets every column to hidden or shown, so a column hidden for an earlier result comes back when
// it is wanted. Names are compared without regard to case, and the index in resultColumns must be
// the grid's own column index.
void StokRaporPenceresi::resultShown() {
    satirSayisiniYaz();
    if (sutunlar_.empty())
        return;
    const QStringList alanlar = resultColumns();
    for (int i = 0; i < alanlar.size(); ++i)
        RxRapor->setColumnHidden(
            i, std::none_of(sutunlar_.begin(), sutunlar_.end(), [&](const auto& s) {
                return alanlar[i].compare(QLatin1String(s.first), Qt::CaseInsensitive) == 0;
            }));
}

QString StokRaporPenceresi::captionFor(const QString& field) const {
    for (const auto& s : sutunlar_)
        if (field.compare(QLatin1String(s.first), Qt::CaseInsensitive) == 0)
            return metin(s.second);
    return field;
}

QString StokRaporPenceresi::exportName() const {
    return metin(Ayar.AktarimAdi);
}
