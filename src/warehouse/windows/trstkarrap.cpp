/*
 * Puts up a stock profitability report: the filter fields are gathered into one settings object, a
 * writer fills the work table Dstokrap from it, and the grid lists that table. The build starts
 * off the window's thread with a first part of the cards; moreRows then adds further parts, and
 * restOfRows finishes the table in one go where all rows are needed. The writer yazici_ is the
 * state these steps share: buildQuery asks it which rows may be listed yet, and setVariables takes
 * the report's totals from it. The filters therefore act while the table is written, not in the
 * grid's own query.
 */
#include "warehouse/windows/trstkarrap.h"

#include "platform/db/connection.h"
#include "platform/ui/fields.h"
#include "shell/data/tdm.h"
#include "shell/messages/ui/tfbeklemesaj.h"

#include <QComboBox>
#include <QFormLayout>
#include <QRadioButton>

namespace {

// Goes through UTF-8 by name because the texts hold Turkish letters in plain char literals.
QStringList metinler(std::initializer_list<const char*> s) {
    QStringList l;
    for (const char* m : s)
        l << QString::fromUtf8(m);
    return l;
}

} // namespace

TRStkarrap::TRStkarrap(QWidget* parent)
    : StokRaporPenceresi(*StokRaporAyarlari(QStringLiteral("TRStkarrap")), parent) {
    setObjectName(QStringLiteral("RStkarrap"));
    QWidget* sayfa = filterForm()->parentWidget();
    Filtre = std::make_unique<StokFiltreBlogu>(sayfa, filterForm(),
                                               StokFiltreBlogu::Kart | StokFiltreBlogu::Cari |
                                                   StokFiltreBlogu::Personel);
    Tarbas = ormo::ui::dateField(sayfa, QStringLiteral("Tarbas"));
    Tarbit = ormo::ui::dateField(sayfa, QStringLiteral("Tarbit"));
    filterForm()->addRow(QStringLiteral(" Hareket Tarih Aralığı "),
                         ormo::ui::sideBySide({Tarbas, Tarbit}, sayfa));
    // The position in this list is what suzgec() hands on as Durum and what clearFilters() sets by
    // number, so an entry put in the middle would shift the meaning of those after it.
    RDurum = ormo::ui::comboField(
        sayfa, QStringLiteral("RDurum"),
        metinler({"Hepsi", "Genel Ortalamada Zarar Edilmiş Ürünler",
                  "Dönemsel Ortalamada Zarar Edilmiş Ürünler",
                  "Genel Ortalama İle Dönemde Zarar Edilmiş Ürünler",
                  "Dönem İçinde Alınmayanları Gösterme", "Dönem İçinde Satılmayanları Gösterme",
                  "Toplamda Alınmayanları Gösterme", "Toplamda Satılmayanları Gösterme"}));
    filterForm()->addRow(QStringLiteral(" Durum "), RDurum);
    // "Dahil" stands at 0 and "Hariç" at 1, so SayimDahil and IadeDahil are 0 when the counts or
    // returns are included, the reverse of a yes/no flag.
    const QStringList dahil = metinler({"Dahil", "Hariç"});
    RSaydahil = ormo::ui::comboField(sayfa, QStringLiteral("RSaydahil"), dahil);
    Eiaderap = ormo::ui::comboField(sayfa, QStringLiteral("Eiaderap"), dahil);
    filterForm()->addRow(QStringLiteral(" Sayımlar Rapora "), RSaydahil);
    filterForm()->addRow(QStringLiteral(" İadeler Rapora "), Eiaderap);
    RKarlilik = ormo::ui::comboField(sayfa, QStringLiteral("RKarlilik"),
                                     metinler({"Satış-Alış / Alış", "Satış-Alış / Satış"}));
    filterForm()->addRow(QStringLiteral(" Karlılık Hesapla Şekli "), RKarlilik);
    EStkdvdurum = ormo::ui::comboField(sayfa, QStringLiteral("EStkdvdurum"),
                                       metinler({"Kdv Dahil Hesapla", "Kdv Hariç Hesapla"}));
    filterForm()->addRow(QStringLiteral(" Kdv Durumu"), EStkdvdurum);
    EOrtmin = ormo::ui::numberField(sayfa, QStringLiteral("EOrtmin"));
    EOrtmax = ormo::ui::numberField(sayfa, QStringLiteral("EOrtmax"));
    EDonmin = ormo::ui::numberField(sayfa, QStringLiteral("EDonmin"));
    EDonmax = ormo::ui::numberField(sayfa, QStringLiteral("EDonmax"));
    filterForm()->addRow(QStringLiteral(" Ortama Karlılık "),
                         ormo::ui::sideBySide({EOrtmin, EOrtmax}, sayfa));
    filterForm()->addRow(QStringLiteral(" Dönemsel Karlılık "),
                         ormo::ui::sideBySide({EDonmin, EDonmax}, sayfa));
    // sira() casts the chosen position straight to KarlilikSirasi, so these rows must keep the
    // order of that enum. The columns are those of the work table and so carry no table name.
    setOrderings(
        {{QStringLiteral("Stok Kod"), QStringLiteral("ORDER BY Stokkod")},
         {QStringLiteral("Stok Adı"), QStringLiteral("ORDER BY Stokadi")},
         {QStringLiteral("Sıra Numarası (Giriş Sırası)"), QStringLiteral("ORDER BY Stsirano")},
         {QStringLiteral("Dönemsel Satış Tutarına Göre"), QStringLiteral("ORDER BY Donsattut")},
         {QStringLiteral("Dönemsel Satış Miktarına Göre"), QStringLiteral("ORDER BY Donsatmik")}});
    finishFilters();
    resize(960, 700);
}

// The groups are filled before the defaults are set, since clearFilters() reads the group's index
// and puts it back.
void TRStkarrap::firstShown() {
    Filtre->GruplariAc(Dm->DBK_Ormodb);
    clearFilters();
    Filtre->Kodbas.Alan->setFocus();
}

void TRStkarrap::clearFilters() {
    // The group keeps its value; only its clear button empties it.
    const int grup = Filtre->EStokgrubu->currentIndex();
    // Empties the group along with the other fields, which is why its index is read before this
    // call and set again after it.
    Filtre->Temizle();
    Filtre->EStokgrubu->setCurrentIndex(grup);
    Tarbas->setDate(QDate::currentDate());
    Tarbit->setDate(QDate::currentDate());
    EOrtmin->setValue(-500);
    EOrtmax->setValue(500);
    EDonmin->setValue(-500);
    EDonmax->setValue(500);
    EStkdvdurum->setCurrentIndex(0);
    RKarlilik->setCurrentIndex(1);
    // Positions count from 0: 5 is "Dönem İçinde Satılmayanları Gösterme", and the 1 given to the
    // two lists below is "Hariç".
    RDurum->setCurrentIndex(5);
    RSaydahil->setCurrentIndex(1);
    Eiaderap->setCurrentIndex(1);
    const QList<QRadioButton*> siralar = RSiralama->findChildren<QRadioButton*>();
    // The second ordering button becomes the default; the size check keeps at(1) within the list.
    if (siralar.size() > 1)
        siralar.at(1)->setChecked(true);
}

void TRStkarrap::pickFor(QWidget* field) {
    Filtre->Sec(field, this);
}

// Copies the fields into a plain value, so the settings can be carried to another thread without
// touching a widget there.
KarlilikSuzgeci TRStkarrap::suzgec() const {
    KarlilikSuzgeci s;
    Filtre->Kosullar(s.KartKosullari, s.KartParametreleri);
    s.Tarbas = Tarbas->date();
    s.Tarbit = Tarbit->date();
    s.Crsirano = Filtre->CariSirano();
    s.Persirano = Filtre->PersonelSirano();
    // A combo box with nothing chosen gives -1, which becomes 0, the first entry: here "Hepsi".
    s.Durum = std::max(RDurum->currentIndex(), 0);
    s.SayimDahil = std::max(RSaydahil->currentIndex(), 0);
    s.IadeDahil = std::max(Eiaderap->currentIndex(), 0);
    s.Karlilik = std::max(RKarlilik->currentIndex(), 0);
    s.KdvDurumu = std::max(EStkdvdurum->currentIndex(), 0);
    s.Ortmin = EOrtmin->value();
    s.Ortmax = EOrtmax->value();
    s.Donmin = EDonmin->value();
    s.Donmax = EDonmax->value();
    return s;
}

KarlilikSirasi TRStkarrap::sira() const {
    // In the order the orderings are set in.
    const int i = chosenOrderIndex();
    // Position 1 gives the enum's value 1; no choice (-1) or a position past DonemMiktari falls
    // back to the order by code.
    return i >= 0 && i <= static_cast<int>(KarlilikSirasi::DonemMiktari)
               ? static_cast<KarlilikSirasi>(i)
               : KarlilikSirasi::Kod;
}

// suzgec() and sira() run in the capture list, while still on the calling thread, as widgets may
// not be read from another. The query waits for the work because buildQuery() needs the state
// basla() leaves in yazici_.
std::optional<ormo::reporting::ReportWindow::OffThreadBuild> TRStkarrap::offThreadBuild() {
    // The first part of the cards' margins: off the window's thread; the rest a part a turn
    // once its rows are listed.
    return OffThreadBuild{
        .work =
            [this, s = suzgec(), o = sira()](ormo::db::Connection& c, ormo::report::DataSet&) {
                yazici_.basla(c, s, o, KarlilikYazici::parcaKarti);
                return false;
            },
        .before = KarlilikTablosunuBosalt,
        .queryAfterWork = true};
}

void TRStkarrap::moreRows() {
    yazici_.devam(Dm->DBK_Ormodb, KarlilikYazici::parcaKarti);
}

void TRStkarrap::restOfRows() {
    // Written again whole, in one grouped pass over every card's movements (seconds at a
    // million).
    if (yazici_.bitti())
        return;
    // Needs a name: an unnamed window would be gone at the end of this statement, before the long
    // write starts.
    const WaitWindow wait(QStringLiteral("Rapor kayıtları hazırlanıyor..."));
    yazici_.bitir(Dm->DBK_Ormodb);
}

// ilkParca() returns the condition and puts its values into the same parameters; an empty text
// means no limit on the rows.
ormo::reporting::ReportWindow::QueryParts TRStkarrap::buildQuery() {
    QueryParts p;
    p.select = QStringLiteral("SELECT *");
    p.from = QStringLiteral("FROM ") + Dm->DBK_Ormodb.work(QStringLiteral("Dstokrap"));
    p.key = QStringLiteral("Sirano");
    // While the rest is written, the rows of the first part.
    if (const QString ilk = yazici_.ilkParca(p.parameters); !ilk.isEmpty())
        p.conditions << ilk;
    return p;
}

void TRStkarrap::setVariables(ormo::report::Report& Rapor) {
    // A blank date goes to the layout as an empty text, not as an invalid date. The first pair
    // spells out its type so that the braced one after it can take it.
    for (const auto& [ad, alan] : {std::pair{"BasTar", Tarbas}, {"BitTar", Tarbit}})
        Rapor.setVariable(QLatin1String(ad),
                          alan->date().isValid() ? QVariant(alan->date()) : QVariant(QString()));
    // The chosen account's title and member's name, else "Hepsi".
    const auto ad = [](const char* sql, int sirano) {
        // Zero or less means none is chosen, so no query is run.
        if (sirano <= 0)
            return QStringLiteral("Hepsi");
        return Dm->DBK_Ormodb.scalar(QLatin1String(sql), {{QStringLiteral("S"), sirano}})
            .toString();
    };
    Rapor.setVariable(
        QStringLiteral("Personel"),
        ad("SELECT Perissoy FROM Personel WHERE Persirano = :S", Filtre->PersonelSirano()));
    Rapor.setVariable(QStringLiteral("CariHesap"),
                      ad("SELECT Unvan FROM Carikart WHERE Crsirano = :S", Filtre->CariSirano()));
    const KarlilikToplamlari t = yazici_.toplamlar();
    Rapor.setVariable(QStringLiteral("TopSatilan"), t.TopSatilan);
    Rapor.setVariable(QStringLiteral("TopSatMaliyet"), t.TopSatMaliyet);
    Rapor.setVariable(QStringLiteral("TopDonSat"), t.TopDonSat);
    Rapor.setVariable(QStringLiteral("TopDonMal"), t.TopDonMal);
    Rapor.setVariable(QStringLiteral("TopDevir"), t.TopDevir);
    Rapor.setVariable(QStringLiteral("DonemKarlilik"), t.DonemKarlilik);
    Rapor.setVariable(QStringLiteral("ToplamKarlilik"), t.ToplamKarlilik);
}

void TRStkarrap::prepareReport(ormo::report::Report& Rapor) {
    // The extra data sets are read by the same kind of settings as the cards, taken from the
    // fields at the time of this call.
    const KarlilikSuzgeci s = suzgec();
    for (const auto& [ad, ek] : {std::pair{"frDBGider", KarlilikEki::Gider},
                                 {"frDBPersonel", KarlilikEki::Personel},
                                 {"frDBTahsilat", KarlilikEki::Tahsilat},
                                 {"frDBOdeme", KarlilikEki::Odeme},
                                 {"frDBAlcek", KarlilikEki::AlinanCek},
                                 {"frDBVercek", KarlilikEki::VerilenCek}})
        Rapor.setDataSet(QLatin1String(ad), KarlilikEkVerisi(Dm->DBK_Ormodb, ek, s));
}
