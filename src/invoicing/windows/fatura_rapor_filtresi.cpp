/*
 * Builds the filter fields that invoice reports share and turns them into SQL conditions with
 * bound parameters. The constructor lays out the fields, Ac fills the lists from the database,
 * Temizle sets the starting values, and Kosullar adds conditions for the fields in use. KosullaAc
 * then joins them behind a select and opens the query. The Alanlar flags decide at construction
 * which optional fields exist, so later code tests those pointers first.
 */
#include "invoicing/windows/fatura_rapor_filtresi.h"

#include "accounts/windows/secim_kutusu.h"
#include "invoicing/windows/tffatura_sorgu.h"
#include "platform/db/query.h"
#include "platform/ui/fields.h"
#include "platform/ui/filter_groups.h"
#include "reporting/windows/tur_listesi.h"
#include "shell/data/tdm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QToolButton>

FaturaRaporFiltresi::FaturaRaporFiltresi(QWidget* Sayfa, QFormLayout* Sol, QFormLayout* Sag,
                                         int Alanlar, const QString& VadeBasligi)
    : Alanlar_(Alanlar) {
    // Creates a from/to pair of dates in one row. The pointers are taken by reference, so the call
    // fills the class's own fields.
    const auto tarihler = [&](ormo::ui::DateEdit*& a, ormo::ui::DateEdit*& b, const char* ad1,
                              const char* ad2, const QString& baslik) {
        a = ormo::ui::dateField(Sayfa, QString::fromLatin1(ad1));
        b = ormo::ui::dateField(Sayfa, QString::fromLatin1(ad2));
        Sol->addRow(baslik, ormo::ui::sideBySide({a, b}, Sayfa));
    };
    tarihler(Tarbas, Tarbit, "Tarbas", "Tarbit", QStringLiteral(" Fatura Tarih Aralığı "));
    tarihler(EVadebas, EVadebit, "EVadebas", "EVadebit", VadeBasligi);
    // Without this flag ETEsbas and ETEsbit are not created; Temizle and Kosullar skip them when
    // they are null.
    if (Alanlar & Teslim)
        tarihler(ETEsbas, ETEsbit, "ETEsbas", "ETEsbit", QStringLiteral(" Teslim Aralığı "));
    if (Alanlar & Is) {
        Eiskodu = ormo::ui::comboField(Sayfa, QStringLiteral("Eiskodu"));
        BIstemizle = ormo::ui::toolButton(Sayfa, QStringLiteral("BIstemizle"), QStringLiteral("X"),
                                          QStringLiteral("İş seçimini temizle"));
        Sol->addRow(QStringLiteral(" İş Kodu "),
                    ormo::ui::sideBySide({Eiskodu, BIstemizle}, Sayfa));
        // The lambda captures the box itself rather than this object, so the button does not
        // depend on the filter object's lifetime. Selecting key 0 means no job, since Kosullar
        // asks for a key above 0.
        QComboBox* k = Eiskodu;
        QObject::connect(BIstemizle, &QToolButton::clicked, Sayfa, [k] { KutuSec(k, 0); });
    }
    Ebelbas = ormo::ui::textField(Sayfa, QStringLiteral("Ebelbas"), 20);
    Ebelbit = ormo::ui::textField(Sayfa, QStringLiteral("Ebelbit"), 20);
    Sol->addRow(QStringLiteral(" Belge No "), ormo::ui::sideBySide({Ebelbas, Ebelbit}, Sayfa));
    Cari = std::make_unique<CariFiltreBlogu>(Sayfa, Sol, CariFiltreBlogu::Hareket);
    Personel = std::make_unique<PersonelSecimi>(Sayfa, Sag, QStringLiteral("Eperkod"),
                                                QStringLiteral("LPerSirano"));
    EFatOzkod = ormo::ui::textField(Sayfa, QStringLiteral("EFatOzkod"), 5);
    Sag->addRow(QStringLiteral(" Fatura Özel Kod"), EFatOzkod);
    TeslimYeri = std::make_unique<TeslimYeriSecimi>(Sayfa, Sag, false);
    EHartip = turListesiEkle(Sayfa, Sag, QStringLiteral(" Fatura Tipleri "));
    Riptal = ormo::ui::comboField(Sayfa, QStringLiteral("Riptal"),
                                  {QStringLiteral("Göster"), QStringLiteral("Gösterme"),
                                   QStringLiteral("Sadece İptalleri Göster")});
    Sag->addRow(QStringLiteral("İptal Edilmişleri "), Riptal);
}

// Needs the data module Dm and its open connection, which is why the lists are not filled in the
// constructor.
void FaturaRaporFiltresi::Ac() {
    ormo::ui::fillTickList(EHartip, FaturaTipListesi(Dm->DBK_Ormodb));
    Cari->GruplariAc(Dm->DBK_Ormodb);
    if (Eiskodu) {
        ormo::db::Query is(
            Dm->DBK_Ormodb,
            QStringLiteral("SELECT Sirano, Aciklama FROM Istakip ORDER BY Aciklama"));
        KutuTablodanDoldur(Eiskodu, is, QStringLiteral("Istakip"), QStringLiteral("Sirano"),
                           QStringLiteral("Aciklama"));
    }
}

void FaturaRaporFiltresi::Temizle() {
    for (ormo::ui::DateEdit* d : {Tarbas, Tarbit, EVadebas, EVadebit, ETEsbas, ETEsbit})
        if (d)
            d->setDate({});
    for (QLineEdit* e : {Ebelbas, Ebelbit, EFatOzkod})
        e->clear();
    TeslimYeri->Bosalt();
    Cari->Temizle();
    Personel->Bosalt();
    // Index 1 leaves cancelled invoices out. With every type ticked as well, a freshly cleared
    // filter adds no condition on the invoice type.
    Riptal->setCurrentIndex(1);
    ormo::ui::tickAll(EHartip, true);
}

void FaturaRaporFiltresi::Kosullar(
    QStringList& k, QVariantMap& p,
    const std::function<void(QStringList&, QVariantMap&)>& Ara) const {
    // The name serves both as placeholder in the SQL and as key in p. It must be unique among all
    // conditions, those of Cari and Ara included, because a second insert under one name would
    // replace the first value.
    const auto ekle = [&](const QString& ifade, const QString& ad, const QVariant& deger) {
        k << ifade + QStringLiteral(" :") + ad;
        p.insert(ad, deger);
    };
    TarihAraligi(k, p, QStringLiteral("Fatura.Ftarih"), Tarbas, Tarbit, QStringLiteral("Tar"));
    TarihAraligi(k, p, QStringLiteral("Fatura.Fvade"), EVadebas, EVadebit, QStringLiteral("Vade"));
    if (ETEsbas)
        TarihAraligi(k, p, QStringLiteral("Fatura.Teslimtarihi"), ETEsbas, ETEsbit,
                     QStringLiteral("Tes"));
    if (Eiskodu && KutuSecili(Eiskodu) > 0)
        ekle(QStringLiteral("Fatura.Fiskodu ="), QStringLiteral("Iskodu"), KutuSecili(Eiskodu));
    // Either end may stay blank, which leaves the range open on that side.
    if (!Ebelbas->text().isEmpty())
        ekle(QStringLiteral("Fatura.Fbelgeno >="), QStringLiteral("Belbas"), Ebelbas->text());
    if (!Ebelbit->text().isEmpty())
        ekle(QStringLiteral("Fatura.Fbelgeno <="), QStringLiteral("Belbit"), Ebelbit->text());
    Cari->Kosullar(k, p);
    // The caller's own conditions go into the same list and map; an empty function is allowed.
    if (Ara)
        Ara(k, p);
    if (!Personel->Kod->text().isEmpty()) {
        // With this flag the typed code is compared with Personel.Perkod, so the caller's select
        // has to include the Personel table. Without it the chosen person's key is compared and
        // Fatura is enough.
        if (Alanlar_ & PersonelKodu)
            ekle(QStringLiteral("Personel.Perkod ="), QStringLiteral("Perkod"),
                 Personel->Kod->text());
        else
            ekle(QStringLiteral("Fatura.Fsatan ="), QStringLiteral("Fsatan"), Personel->Anahtar());
    }
    if (!EFatOzkod->text().isEmpty())
        ekle(QStringLiteral("Fatura.Fozelkod ="), QStringLiteral("Fozelkod"), EFatOzkod->text());
    if (const int tes = TeslimYeri->Anahtar(); tes != 0)
        ekle(QStringLiteral("Fatura.Ftescari ="), QStringLiteral("Ftescari"), tes);
    // The unticked types are excluded one by one, each with its own parameter. With types 3 and 4
    // unticked, the conditions are Fatura.Ftur <> :Tip0 and Fatura.Ftur <> :Tip1, with Tip0 = 3
    // and Tip1 = 4. A type that is not in the list at all is therefore not excluded.
    const QList<int> disarida = disaridakiTurler(EHartip);
    for (int i = 0; i < disarida.size(); ++i)
        ekle(QStringLiteral("Fatura.Ftur <>"), QStringLiteral("Tip%1").arg(i), disarida[i]);
    // Index 0 adds no condition, so cancelled and valid invoices both appear. The brackets around
    // the OR are needed because KosullaAc joins the conditions with AND.
    if (Riptal->currentIndex() == 1)
        k << QStringLiteral("(Fatura.Iptal IS NULL OR Fatura.Iptal = '')");
    else if (Riptal->currentIndex() == 2)
        k << QStringLiteral("Fatura.Iptal = 'x'");
}

// Opens the picker that belongs to the given field and returns true for the two handled here.
// Every other widget is passed on to Cari, whose answer is returned.
bool FaturaRaporFiltresi::Sec(QWidget* Secilen, QWidget* parent) {
    if (Secilen == Personel->Kod) {
        Personel->Secici(parent);
        return true;
    }
    if (Secilen == TeslimYeri->Alan) {
        TeslimYeri->Secici(parent);
        return true;
    }
    return Cari->Sec(Secilen, parent);
}

FiltreSutunlari FiltreSutunlariEkle(QWidget* Sayfa, QFormLayout* Form) {
    auto* kutu = new QWidget(Sayfa);
    auto* l = new QHBoxLayout(kutu);
    l->setContentsMargins(0, 0, 0, 0);
    auto* sol = new QFormLayout;
    auto* sag = new QFormLayout;
    l->addLayout(sol, 1);
    l->addLayout(sag, 1);
    // The row spans the whole form, and the two returned layouts, of equal width, suit the
    // constructor's Sol and Sag.
    Form->addRow(kutu);
    return {sol, sag};
}

void GridSutunlariniGoster(QTableView* Grid, const QStringList& Sutunlar,
                           std::initializer_list<const char*> Gosterilen) {
    // Entry i of Sutunlar must describe column i of the grid. Each of these columns is either
    // shown or hidden, so a grid used before for another report keeps nothing of its earlier
    // choice. Case is ignored, and a wanted name that is not in Sutunlar has no effect.
    for (int i = 0; i < Sutunlar.size(); ++i) {
        bool goster = false;
        for (const char* g : Gosterilen)
            goster = goster || Sutunlar[i].compare(QLatin1String(g), Qt::CaseInsensitive) == 0;
        Grid->setColumnHidden(i, !goster);
    }
}

void KosullaAc(ormo::db::Query& Sorgu, const QString& Secim, const QStringList& Kosul,
               const QVariantMap& Parametre, const QString& Son) {
    QString sql = Secim;
    // Secim must not bring a WHERE of its own at its end, and Son holds what follows the
    // conditions, such as an ORDER BY. Conditions a and b with Son "ORDER BY c" give "... WHERE a
    // AND b ORDER BY c".
    if (!Kosul.isEmpty())
        sql += QStringLiteral(" WHERE ") + Kosul.join(QStringLiteral(" AND "));
    if (!Son.isEmpty())
        sql += u' ' + Son;
    Sorgu.setSql(sql);
    // The values are bound after the text is set, because the placeholders come from that text,
    // and before the query is opened.
    for (auto it = Parametre.begin(); it != Parametre.end(); ++it)
        Sorgu.bind(it.key(), it.value());
    Sorgu.open();
}
