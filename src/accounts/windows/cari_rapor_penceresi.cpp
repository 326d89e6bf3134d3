/*
 * Holds what the account reports have in common: a table of settings per report, a block of filter
 * fields on the account card, and a base window. A report finds its settings by class name through
 * CariRaporAyarlari and passes them to CariRaporPenceresi. CariFiltreBlogu builds only the fields
 * a report asks for, and its methods skip the others. Kosullar then turns the filled fields into
 * conditions with named parameters; they name Carikart, so the report's query must contain that
 * table under this name.
 */
#include "accounts/windows/cari_rapor_penceresi.h"

#include "accounts/windows/cari_secimi.h"
#include "platform/db/connection.h"
#include "platform/db/query.h"
#include "platform/report_data/format.h"
#include "platform/ui/fields.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// The values are positional, so a new setting has to be added at the same place in each row. The
// first one is the key that CariRaporAyarlari searches for and must not repeat, as the first match
// wins.
constexpr CariRaporAyari kAyarlar[] = {
    {"TRCarikart", "Cari Kartlar Raporu", 12, "RCarikart", false, " Cari Kayıtları (", " Kayıt) ",
     "RCarikart", ""},
    {"TRCarihar", "Cari Hareketler Raporu", 13, "RCarihareket", false, " Cari Hareket Kayıtları (",
     " Kayıt) ", "RCarihar", ""},
    {"TRCrstekstre", "Stoklu Ekstre ...", 146, "RStekstre", false, " Hareketler (", " Kayıt)",
     "RCrstekstre", "Stoklu Cari Hesap Ekstresi"},
    {"TRCarikarttarih", "İki Tarih Arası Cari Bakiye Raporu ...", 136, "RTarCarikart", true,
     " Cari Kayıtları (", " Kayıt) ", "RCariKartTarih", "Cari Hesap Raporu"},
    {"TRCariayciro", "Cari Ay Bazlı Ciro Raporu", 151, "RCariAyCiroRapor", true, "", "",
     "OrmoCariCiro", ""},
    {"TRCrhartop", "Cari Hareket Toplamları Raporu...", 112, "RCrhartop", false,
     " Cari Kayıtları (", " Kayıt)", "RCarikart", ""},
    {"TRAyrchar", "Ayrıntılı Cari Hareketler Raporu", 23, "RAyrCarihar", false,
     " Cari Hareket Kayıtları (", " Kayıt) ", "", ""},
    {"TRGorusmeler", "Cari Görüşme Raporları", 18, "Rcarigorusme", false,
     " Cari Görüşme Kayıtları (", " Kayıt) ", "RCrGorusme", ""},
};

// The captions hold Turkish letters in UTF-8 and would be garbled by fromLatin1, which is enough
// for the plain field names in alan.
QString metin(const char* s) {
    return QString::fromUtf8(s);
}

QLineEdit* alan(QWidget* parent, const char* ad, int uzunluk = 0) {
    return ormo::ui::textField(parent, QString::fromLatin1(ad), uzunluk);
}

} // namespace

// The result points into the constant table and stays valid for the whole run. It is null for a
// class without a row, so it must be checked before it is passed on as a reference.
const CariRaporAyari* CariRaporAyarlari(const QString& Sinif) {
    for (const CariRaporAyari& a : kAyarlar)
        if (Sinif == QLatin1String(a.Sinif))
            return &a;
    return nullptr;
}

// The choices get no data of their own here, so their order is part of the meaning for code that
// reads the index.
QComboBox* BakiyeDurumuKutusu(QWidget* parent) {
    return ormo::ui::comboField(
        parent, QStringLiteral("EDurum"),
        {QStringLiteral("Hepsi"), QStringLiteral("Bize Borçlu Cari Hesaplar"),
         QStringLiteral("Bizden Alacaklı Cari Hesaplar"),
         QStringLiteral("Bakiyesi Sıfırdan Farklı Olan Hesaplar"),
         QStringLiteral("Bakiyesi Sıfır Olan Hesaplar"),
         QStringLiteral("Hiç Hareket Görmemiş Kartlar"), QStringLiteral("Hareket Görmüş Kartlar")});
}

// Alanlar is a set of bits, and each bit builds its own row: Kod | Grup gives the code range and
// the group box and nothing else. The group box stays empty until GruplariAc is called.
CariFiltreBlogu::CariFiltreBlogu(QWidget* parent, QFormLayout* form, int Alanlar) {
    const auto cift = [&](QLineEdit*& a, QLineEdit*& b, const char* ad1, const char* ad2,
                          const QString& baslik) {
        a = alan(parent, ad1);
        b = alan(parent, ad2);
        form->addRow(baslik, ormo::ui::sideBySide({a, b}, parent));
    };
    if (Alanlar & Kod)
        cift(EKodbas, EKodbit, "EKodbas", "EKodbit", QStringLiteral("Cari Kodu"));
    if (Alanlar & Ad)
        cift(EAdbas, EAdbit, "EAdbas", "EAdbit", QStringLiteral("Ünvanı"));
    const auto uclu = [&](QLineEdit*& a, QLineEdit*& b, QLineEdit*& c, const QString& onek,
                          const QString& baslik) {
        // The pairs hold the addresses of the pointers, so the assignment sets the block's own
        // members. The number completes the name: "EOzkod" gives EOzkod1 to EOzkod3.
        for (auto [e, n] : {std::pair{&a, 1}, std::pair{&b, 2}, std::pair{&c, 3}})
            *e = ormo::ui::textField(parent, onek + QString::number(n), 25);
        form->addRow(baslik, ormo::ui::sideBySide({a, b, c}, parent));
    };
    if (Alanlar & Ozkod)
        uclu(EOzkod1, EOzkod2, EOzkod3, QStringLiteral("EOzkod"), QStringLiteral(" Özel Kodlar "));
    if (Alanlar & FarkliOzkod)
        uclu(ENozkod1, ENozkod2, ENozkod3, QStringLiteral("ENozkod"),
             QStringLiteral(" Özel Kodu Farklı Olanlar "));
    if (Alanlar & Calistip) {
        ECalistip = ormo::ui::comboField(
            parent, QStringLiteral("ECalistip"),
            {QStringLiteral("Alıcı+Satıcı"), QStringLiteral("Alıcı"), QStringLiteral("Satıcı")});
        form->addRow(QStringLiteral(" Cari Hesap Tipi "), ECalistip);
    }
    if (Alanlar & Durum) {
        ECarihesdur = ormo::ui::comboField(
            parent, QStringLiteral("ECarihesdur"),
            {QStringLiteral("Hepsi"), QStringLiteral("Aktif"), QStringLiteral("Pasif")});
        form->addRow(QStringLiteral(" Cari Hesap Durumu "), ECarihesdur);
    }
    if (Alanlar & Grup) {
        ECarigrubu = ormo::ui::comboField(parent, QStringLiteral("ECarigrubu"));
        form->addRow(QStringLiteral(" Cari Grubu "), ECarigrubu);
    }
}

// Can be called again to refresh the list, as the old entries are cleared first. The Sira column
// keeps the entry for all cards on top, and the groups follow in Turkish alphabetical order.
void CariFiltreBlogu::GruplariAc(ormo::db::Connection& Baglanti) {
    if (!ECarigrubu)
        return;
    ECarigrubu->clear();
    // One entry per description, under the first key it has.
    ormo::db::Query q(
        Baglanti,
        QStringLiteral("SELECT -2 AS Sirano, '___TÜM KAYITLAR___' AS GrupAdi, COUNT(*) AS "
                       "Carisayisi, 0 AS Sira FROM Carikart UNION ALL SELECT g.Sirano, g.Aciklama, "
                       "(SELECT COUNT(*) FROM Carikart WHERE Carikart.Carigrup = g.Sirano), 1 "
                       "FROM (SELECT MIN(Sirano) AS Sirano, Aciklama FROM Carigrup GROUP BY "
                       "Aciklama) g ORDER BY Sira, ") +
            Baglanti.dialect().collateTurkish(QStringLiteral("GrupAdi")));
    // The key is stored as the entry's data because the caption also carries the number of cards.
    // The entry for all cards has -2, which Kosullar treats as no condition.
    for (q.open(); !q.eof(); q.next())
        ECarigrubu->addItem(q.asText(QStringLiteral("GrupAdi")) + QStringLiteral("  (") +
                                QString::number(q.asInt(QStringLiteral("Carisayisi"))) +
                                QStringLiteral(")"),
                            q.asInt(QStringLiteral("Sirano")));
    // Adding to an empty box makes its first entry current, so the choice is taken back to show
    // that nothing is selected.
    ECarigrubu->setCurrentIndex(-1);
}

// Brings each field to the state in which Kosullar adds nothing for it: empty text, index 0, or no
// group chosen. The group entries themselves stay loaded.
void CariFiltreBlogu::Temizle() {
    for (QLineEdit* e : {EKodbas, EKodbit, EAdbas, EAdbit, EOzkod1, EOzkod2, EOzkod3, ENozkod1,
                         ENozkod2, ENozkod3})
        if (e)
            e->clear();
    for (QComboBox* c : {ECalistip, ECarihesdur})
        if (c)
            c->setCurrentIndex(0);
    if (ECarigrubu)
        ECarigrubu->setCurrentIndex(-1);
}

// Only adds to the list and the map, so the report can put its own conditions before or after. The
// parameter names are fixed, which means a report must not use them for other values, and a query
// can take the conditions of one block only.
void CariFiltreBlogu::Kosullar(QStringList& Kosul, QVariantMap& Parametre) const {
    const auto ekle = [&](QLineEdit* e, const QString& ifade, const QString& ad) {
        if (!e || e->text().isEmpty())
            return;
        // The placeholder goes into the SQL and the text goes into the map: "Carikart.Carikod >=
        // %1" becomes "Carikart.Carikod >= :Kodbas".
        Kosul << ifade.arg(QLatin1Char(':') + ad);
        Parametre.insert(ad, e->text());
    };
    ekle(EKodbas, QStringLiteral("Carikart.Carikod >= %1"), QStringLiteral("Kodbas"));
    // Codes compare as text, so an end of "129" leaves out "129.01", which sorts after it.
    ekle(EKodbit, QStringLiteral("Carikart.Carikod <= %1"), QStringLiteral("Kodbit"));
    ekle(EAdbas, QStringLiteral("Carikart.Unvan >= %1"), QStringLiteral("Adbas"));
    ekle(EAdbit, QStringLiteral("Carikart.Unvan <= %1"), QStringLiteral("Adbit"));
    const QLineEdit* esit[] = {EOzkod1, EOzkod2, EOzkod3};
    const QLineEdit* farkli[] = {ENozkod1, ENozkod2, ENozkod3};
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        ekle(const_cast<QLineEdit*>(esit[i]),
             QStringLiteral("Carikart.Crozkod") + n + QStringLiteral(" = %1"),
             QStringLiteral("Ozkod") + n);
        // A card without a special code has to count as different from the one entered. Without
        // COALESCE the comparison with NULL would be unknown and the card would drop out.
        ekle(const_cast<QLineEdit*>(farkli[i]),
             QStringLiteral("COALESCE(Carikart.Crozkod") + n + QStringLiteral(", '') <> %1"),
             QStringLiteral("Nozkod") + n);
    }
    if (ECalistip && ECalistip->currentIndex() > 0) {
        Kosul << QStringLiteral("Carikart.Calistip = :Calistip");
        // The position in the box is the value compared, 1 for the second choice and 2 for the
        // third, so the entries of ECalistip must keep their order.
        Parametre.insert(QStringLiteral("Calistip"), ECalistip->currentIndex());
    }
    if (ECarihesdur && ECarihesdur->currentIndex() > 0) {
        Kosul << QStringLiteral("Carikart.Aktif = :Aktif");
        Parametre.insert(QStringLiteral("Aktif"), ECarihesdur->currentIndex() - 1);
    }
    const int grup =
        ECarigrubu && ECarigrubu->currentIndex() >= 0 ? ECarigrubu->currentData().toInt() : 0;
    // Without a group box or a choice the key is 0, and for all cards it is -2; neither restricts
    // the cards.
    if (grup > 0) {
        Kosul << QStringLiteral("Carikart.Carigrup = :Carigrup");
        Parametre.insert(QStringLiteral("Carigrup"), grup);
    }
}

// Returns whether the widget was one of this block's code or title fields, not whether an account
// was chosen. It is still true when the user leaves the picker without a choice, and the field
// then keeps its text.
bool CariFiltreBlogu::Sec(QWidget* Secilen, QWidget* parent) {
    // The test for null comes first because fields that were not built are null too, and a missing
    // Secilen would otherwise match them.
    const bool kod = Secilen && (Secilen == EKodbas || Secilen == EKodbit);
    const bool ad = Secilen && (Secilen == EAdbas || Secilen == EAdbit);
    if (!kod && !ad)
        return false;
    // The cast is valid because the comparisons above have shown that the widget is one of the
    // block's line edits.
    auto* e = static_cast<QLineEdit*>(Secilen);
    CariSecimIstegi istek;
    istek.SiralamaTuru = kod ? 1 : 2;
    istek.Aranan = e->text();
    istek.SadeceSecim = true;
    const CariSecimSonucu s = CariSecKodlu(parent, istek);
    if (s.Secildi)
        e->setText(kod ? s.Carikod : s.Unvan);
    return true;
}

// The base class is constructed before the member Ayar, so the shape has to be filled from the
// parameter.
CariRaporPenceresi::CariRaporPenceresi(const CariRaporAyari& Ayar_, QWidget* parent)
    : ReportWindow(Shape{.caption = metin(Ayar_.Baslik),
                         .kind = Ayar_.RaporTipi,
                         .placement = metin(Ayar_.Yerlesim)},
                   parent),
      Ayar(Ayar_) {
    // The window deletes itself when closed, so it must be created with new, and a pointer to it
    // must not be used afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    if (Ayar.Secici)
        chooseLayoutsInCatalogue();
    // Settings mark a missing text with an empty string, and looking at the first character tests
    // for that. A null pointer is not allowed there.
    Baktar->setVisible(*Ayar.AktarimAdi != '\0');
}

// The title is put together from prefix, row count and suffix, for instance " Cari Kayıtları ("
// with 12 and " Kayıt) ". An empty prefix selects the fixed title without a count, and the suffix
// is then ignored.
void CariRaporPenceresi::resultShown() {
    if (*Ayar.GridOnek == '\0') {
        Gridgrup->setTitle(QStringLiteral(" Kayıtlar "));
        return;
    }
    Gridgrup->setTitle(metin(Ayar.GridOnek) +
                       ormo::report::formatNumber(resultRowCount(), QStringLiteral("#,##0.")) +
                       metin(Ayar.GridSonek));
}

// Empty for the reports whose export button the constructor hides.
QString CariRaporPenceresi::exportName() const {
    return metin(Ayar.AktarimAdi);
}
