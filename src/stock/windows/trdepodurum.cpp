#include "stock/windows/trdepodurum.h"

#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/ordered_parts.h"
#include "platform/db/query.h"
#include "platform/messages/messages.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "shell/data/tdm.h"
#include "shell/messages/ui/tfbeklemesaj.h"
#include "shell/ui/anahtar_kutusu.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>

namespace {
// The group entry that applies no group condition.
constexpr int kTumGruplar = -2;
} // namespace

TRDepodurum::TRDepodurum(QWidget* parent)
    : ReportWindow(Shape{.caption = QStringLiteral("Depo Durum Raporu"),
                         .kind = 155,
                         .placement = QStringLiteral("RDepodurumu")},
                   parent) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("RDepodurum"));
    QFormLayout* f = filterForm();
    f->addRow(QStringLiteral("Başlangıç Stok Kodu"),
              Kodbas.olustur(Sayfa1, QStringLiteral("EKodbas"), false));
    f->addRow(QStringLiteral("Bitiş Stok Kodu"),
              Kodbit.olustur(Sayfa1, QStringLiteral("EKodbit"), false));
    f->addRow(QStringLiteral("Başlangıç Stok Adı"),
              Adbas.olustur(Sayfa1, QStringLiteral("EAdbas"), true));
    f->addRow(QStringLiteral("Bitiş Stok Adı"),
              Adbit.olustur(Sayfa1, QStringLiteral("EAdbit"), true));
    for (int i = 0; i < 3; ++i)
        EOzkod[i] = ormo::ui::textField(Sayfa1, QStringLiteral("EOzkod%1").arg(i + 1), 10);
    f->addRow(QStringLiteral(" Özel Kodlar "),
              ormo::ui::sideBySide({EOzkod[0], EOzkod[1], EOzkod[2]}, Sayfa1));
    for (int i = 0; i < 3; ++i)
        EFarkli[i] = ormo::ui::textField(Sayfa1, QStringLiteral("EFarkli%1").arg(i + 1), 10);
    f->addRow(QStringLiteral(" Özel Kodu Farklı Olanlar "),
              ormo::ui::sideBySide({EFarkli[0], EFarkli[1], EFarkli[2]}, Sayfa1));
    Tarbas = ormo::ui::dateField(Sayfa1, QStringLiteral("Tarbas"));
    Tarbit = ormo::ui::dateField(Sayfa1, QStringLiteral("Tarbit"));
    f->addRow(QStringLiteral(" Hareket Tarih Aralığı "),
              ormo::ui::sideBySide({Tarbas, Tarbit}, Sayfa1));
    EDurum = ormo::ui::comboField(Sayfa1, QStringLiteral("EDurum"), DepoRaporuDurumlari());
    f->addRow(QStringLiteral(" Durum "), EDurum);
    EGrup = ormo::ui::comboField(Sayfa1, QStringLiteral("EGrup"));
    f->addRow(QStringLiteral(" Stok Grubu "), EGrup);
    EDepo = ormo::ui::comboField(Sayfa1, QStringLiteral("EDepo"));
    f->addRow(QStringLiteral(" Depo "), EDepo);
    setOrderings({{QStringLiteral("Stok Kod"), QStringLiteral("ORDER BY Stokkod, Stsirano")},
                  {QStringLiteral("Stok Adı"), QStringLiteral("ORDER BY Stokadi, Stsirano")},
                  {QStringLiteral("Sıra Numarası"), QStringLiteral("ORDER BY Stsirano")}});
    BSonra->setText(QStringLiteral("İleri"));
    Gridgrup->setTitle(QStringLiteral(" Stok Kayıtları "));
    finishFilters();
    resize(900, 620);
}

void TRDepodurum::firstShown() {
    ormo::db::Connection& c = Dm->DBK_Ormodb;
    DepoKutusuDoldur(c, EDepo, QStringLiteral("Depoadi"));
    EGrup->clear();
    EGrup->addItem(QStringLiteral("___TÜM KAYITLAR___"), kTumGruplar);
    if (c.tableExists(QStringLiteral("Stokgrup"))) {
        ormo::db::Query q(
            c, QStringLiteral("SELECT Stokgrup.Sirano, Stokgrup.Aciklama, COUNT(Stokkart.Stsirano) "
                              "AS Stoksayisi FROM Stokgrup LEFT JOIN Stokkart ON "
                              "Stokkart.Stokgrup = Stokgrup.Sirano GROUP BY Stokgrup.Sirano, "
                              "Stokgrup.Aciklama ORDER BY ") +
                   c.dialect().collateTurkish(QStringLiteral("Stokgrup.Aciklama")));
        for (q.open(); !q.eof(); q.next())
            EGrup->addItem(QStringLiteral("%1 (%2)").arg(q.asText(QStringLiteral("Aciklama")),
                                                         q.asText(QStringLiteral("Stoksayisi"))),
                           q.asInt(QStringLiteral("Sirano")));
    }
    clearFilters();
    Kodbas.Alan->setFocus();
}

void TRDepodurum::clearFilters() {
    SiralamaIlki(RSiralama);
    for (const StokRaporAlani* a : {&Kodbas, &Kodbit, &Adbas, &Adbit})
        a->Alan->clear();
    for (int i = 0; i < 3; ++i) {
        EOzkod[i]->clear();
        EFarkli[i]->clear();
    }
    Tarbas->setDate({});
    Tarbit->setDate({});
    EDurum->setCurrentIndex(0);
    EGrup->setCurrentIndex(-1);
    EDepo->setCurrentIndex(-1);
}

DepoRaporuFiltresi TRDepodurum::filtre() const {
    DepoRaporuFiltresi f;
    f.Depo = anahtarKutusuSecili(EDepo);
    f.Kodbas = Kodbas.Alan->text();
    f.Kodbit = Kodbit.Alan->text();
    f.Adbas = Adbas.Alan->text();
    f.Adbit = Adbit.Alan->text();
    for (int i = 0; i < 3; ++i) {
        f.Ozkod[i] = EOzkod[i]->text();
        f.FarkliOzkod[i] = EFarkli[i]->text();
    }
    f.Grup = anahtarKutusuSecili(EGrup);
    f.Bastar = Tarbas->date();
    f.Bittar = Tarbit->date();
    f.Durum = std::max(EDurum->currentIndex(), 0);
    return f;
}

bool TRDepodurum::parametersComplete() {
    if (anahtarKutusuSecili(EDepo) > 0)
        return true;
    UyariMesaj(QStringLiteral("Bir Depo Seçmelisiniz !.."), 10001);
    EDepo->setFocus();
    return false;
}

DepoRaporuSirasi TRDepodurum::sira() const {
    // In the order the orderings are set in.
    switch (chosenOrderIndex()) {
    case 1:
        return DepoRaporuSirasi::Ad;
    case 2:
        return DepoRaporuSirasi::Sirano;
    default:
        return DepoRaporuSirasi::Kod;
    }
}

std::optional<ormo::reporting::ReportWindow::OffThreadBuild> TRDepodurum::offThreadBuild() {
    // The first part of the chosen cards' sums over the warehouse's movements and transfers:
    // off the window's thread; the rest once its rows are listed (restStep, or a part a turn).
    ilkParcaYazilacak_ = true;
    return OffThreadBuild{.work =
                              [y = yazici_, f = filtre(), s = sira()](ormo::db::Connection& c,
                                                                      ormo::report::DataSet&) {
                                  y->basla(c, f, s, ormo::db::OrderedParts::firstRows);
                                  return false;
                              },
                          .before = DepoRaporuTablosunuBosalt};
}

void TRDepodurum::moreRows() {
    ormo::db::Connection& c = Dm->DBK_Ormodb;
    yazici_->devam(c, DepoRaporuYazici::parcaSatiri(c.dialect()));
}

ormo::reporting::ReportWindow::RestStep TRDepodurum::restStep() {
    // Off the window's thread, the rest by ranges of the cards' keys, each range's sums in one
    // grouped pass: a million cards' rest in seconds, where part after part on the window's
    // thread read each card's sums by its key. Every row left, as printing asks for them: no
    // more ranges, restOfRows writes every row again on the window's connection outside any
    // transaction, where the server empties the table at once and loads it in bulk (inside the
    // step's transaction it placed each row in the index as it came, a third longer).
    return [y = yazici_](ormo::db::Connection& c, bool hepsi) {
        if (!hepsi)
            y->kalaniYaz(c, DepoRaporuYazici::kalanKarti(c.dialect()));
        return hepsi || y->bitti();
    };
}

void TRDepodurum::restOfRows() {
    // On the window's thread after parts (or ranges that failed): written again whole, in one
    // grouped pass over every card (seconds at a million).
    if (yazici_->bitti())
        return;
    const WaitWindow wait(QStringLiteral("Rapor kayıtları hazırlanıyor..."));
    yazici_->bitir(Dm->DBK_Ormodb);
}

std::optional<ormo::reporting::ReportWindow::QueryParts> TRDepodurum::unbuiltRows() {
    // Every card's sums read by its key, over ranges of the order side by side, or on the server
    // grouped in one pass read in one walk: far sooner than the rest written and read back (a
    // million rows through the work table twice).
    QueryParts q;
    const std::optional<DepoRaporuSecimi> s = yazici_->satirSecimi(Dm->DBK_Ormodb, q.parameters);
    if (!s)
        return std::nullopt;
    q.select = s->sutunlar;
    q.from = s->kaynak;
    q.conditions = s->kosullar;
    q.countSource = s->sayim;
    q.readAsOneRange = s->tekAralik;
    q.orderBy = yazici_->siraSecimi();
    q.key = QStringLiteral("Stsirano");
    return q;
}

ormo::reporting::ReportWindow::QueryParts TRDepodurum::buildQuery() {
    QueryParts q;
    q.select = QStringLiteral("SELECT *");
    // Over the order's index: filled in bulk, the table's statistics on the server say too
    // little for it to take the index, and the first and the last page sorted every row.
    ormo::db::Connection& c = Dm->DBK_Ormodb;
    q.from = QStringLiteral("FROM ") + c.work(DepoRaporuYazici::tablo(sira())) +
             c.dialect().pageOverIndex(DepoRaporuYazici::dizin(sira()));
    q.key = QStringLiteral("Stsirano");
    // While the rest is written, the rows of the first part.
    if (ilkParcaYazilacak_) {
        // The first part is written after this, off the window's thread: its last row's values
        // read once it is written.
        ilkParcaYazilacak_ = false;
        q.conditions << DepoRaporuYazici::ilkParca(sira());
        q.readValues = [y = yazici_](ormo::db::Connection&, QVariantMap& p) {
            y->ilkParcaDegerleri(p);
        };
    } else if (!yazici_->bitti()) {
        q.conditions << DepoRaporuYazici::ilkParca(sira());
        yazici_->ilkParcaDegerleri(q.parameters);
    }
    return q;
}

void TRDepodurum::pickFor(QWidget* field) {
    for (const StokRaporAlani* a : {&Kodbas, &Kodbit, &Adbas, &Adbit})
        if (field == a->Alan)
            a->sec(this);
}

QString TRDepodurum::captionFor(const QString& field) const {
    static const QHash<QString, QString> basliklar = {
        {QStringLiteral("Stsirano"), QStringLiteral("Sıra No")},
        {QStringLiteral("Stokkod"), QStringLiteral("Stok Kod")},
        {QStringLiteral("Stokadi"), QStringLiteral("Stok Adı")},
        {QStringLiteral("Fiyat1"), QStringLiteral("Fiyat-1")},
        {QStringLiteral("Fiyat2"), QStringLiteral("Fiyat-2")},
        {QStringLiteral("Fiyat3"), QStringLiteral("Fiyat-3")},
        {QStringLiteral("Fiyat4"), QStringLiteral("Fiyat-4")},
        {QStringLiteral("Fiyat5"), QStringLiteral("Fiyat-5")},
        {QStringLiteral("Fiyat6"), QStringLiteral("Fiyat-6")},
        {QStringLiteral("Sonalfiy"), QStringLiteral("Son Alış Fiyatı")},
        {QStringLiteral("Sonsatfiy"), QStringLiteral("Son Satış Fiyatı")},
        {QStringLiteral("Kdvorani"), QStringLiteral("Kdv Oranı")},
        {QStringLiteral("Cikan"), QStringLiteral("Çıkan")},
    };
    return basliklar.value(field, field);
}

void TRDepodurum::setVariables(ormo::report::Report& Rapor) {
    Rapor.setVariable(QStringLiteral("Bastar"), Tarbas->date());
    Rapor.setVariable(QStringLiteral("Bittar"), Tarbit->date());
    const int depo = anahtarKutusuSecili(EDepo);
    Rapor.setVariable(QStringLiteral("DepoKod"), depo);
    Rapor.setVariable(QStringLiteral("DepoAdi"), depo > 0 ? EDepo->currentText() : QString());
}
