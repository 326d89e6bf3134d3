/*
 * Lists account movements through a filter window and prints them with credit and debit totals.
 * kosullar turns the fields into SQL conditions and bound values, and both buildQuery for the grid
 * and setVariables for the totals call it, which keeps the two on the same filters. The grid's
 * query also joins staff and invoices and adapts its account key and date column to the chosen
 * order, while the totals use the plain columns. The lists are filled on first showing, before the
 * user can build a query from them.
 */
#include "accounts/windows/trcarihar.h"

#include "accounts/windows/secim_kutusu.h"
#include "platform/db/query.h"
#include "platform/report/report.h"
#include "platform/ui/fields.h"
#include "platform/ui/filter_groups.h"
#include "reporting/windows/tur_listesi.h"
#include "shell/data/tdm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The movements with their card and type; `hesap`: the movement's account key as the join
// names it.
QString kaynak(const QString& hesap = QStringLiteral("Carihar.Crsirano")) {
    // The inner join drops a movement whose account card does not exist; the left join keeps one
    // whose type is not in Chartip, with empty type columns.
    return QStringLiteral("FROM Carihar INNER JOIN Carikart ON ") + hesap +
           QStringLiteral(" = Carikart.Crsirano LEFT JOIN Chartip ON Carihar.Tur = "
                          "Chartip.Carhartip");
}

} // namespace

TRCarihar::TRCarihar(QWidget* parent)
    : CariRaporPenceresi(*CariRaporAyarlari(QStringLiteral("TRCarihar")), parent) {
    setObjectName(QStringLiteral("RCarihar"));
    QWidget* sayfa = filterForm()->parentWidget();
    QFormLayout* form = filterForm();
    Filtre = std::make_unique<CariFiltreBlogu>(sayfa, form, CariFiltreBlogu::Hareket);
    // Makes a from-to pair of fields on one form row and stores both in the members passed by
    // reference. `yap` creates the field, so the same steps serve date fields and text fields.
    // Rows appear in the order of the calls.
    const auto aralik = [&](auto*& a, auto*& b, const char* ad1, const char* ad2,
                            const QString& baslik, auto yap) {
        a = yap(sayfa, QString::fromLatin1(ad1));
        b = yap(sayfa, QString::fromLatin1(ad2));
        form->addRow(baslik, ormo::ui::sideBySide({a, b}, sayfa));
    };
    const auto tarih = [](QWidget* p, const QString& ad) { return ormo::ui::dateField(p, ad); };
    const auto metin = [](QWidget* p, const QString& ad) { return ormo::ui::textField(p, ad, 20); };
    aralik(Tarbas, Tarbit, "Tarbas", "Tarbit", QStringLiteral(" Hareket Tarih Aralığı "), tarih);
    aralik(EVadebas, EVadebit, "EVadebas", "EVadebit", QStringLiteral(" Vade Aralığı "), tarih);
    EFisOzkod = ormo::ui::textField(sayfa, QStringLiteral("EFisOzkod"), 5);
    form->addRow(QStringLiteral(" Hareket Özel Kod"), EFisOzkod);
    aralik(Ebelbas, Ebelbit, "Ebelbas", "Ebelbit", QStringLiteral(" Karşı Evrak No"), metin);
    Personel = std::make_unique<PersonelSecimi>(sayfa, form, QStringLiteral("Eperkod"),
                                                QStringLiteral("LPerSirano"));
    EHartip = turListesiEkle(sayfa, form);
    BGiren = ormo::ui::button(sayfa, QStringLiteral("BGiren"), QStringLiteral("Giren"));
    BCikan = ormo::ui::button(sayfa, QStringLiteral("BCikan"), QStringLiteral("Çıkan"));
    form->addRow(QString(), ormo::ui::sideBySide({BGiren, BCikan}, sayfa));
    Eiskodu = ormo::ui::comboField(sayfa, QStringLiteral("Eiskodu"));
    EBanka = ormo::ui::comboField(sayfa, QStringLiteral("EBanka"));
    ESirketkkarti = ormo::ui::comboField(sayfa, QStringLiteral("ESirketkkarti"));
    form->addRow(QStringLiteral(" İş Kodu "), Eiskodu);
    form->addRow(QStringLiteral(" K.K.Tahsil Pos Hesabı "), EBanka);
    form->addRow(QStringLiteral(" K.K.Ödeme Kart Hesabı "), ESirketkkarti);
    // The choice does more than sort: buildQuery hands it to the helpers that pick the account
    // key, the date column and the period limit.
    setOrderings(
        {{QStringLiteral("Cari Kod"), QStringLiteral("ORDER BY Carikart.Carikod")},
         {QStringLiteral("Ünvan"), QStringLiteral("ORDER BY Carikart.Unvan")},
         {QStringLiteral("Tarih"), QStringLiteral("ORDER BY Carihar.Tarih")},
         {QStringLiteral("Sıra Numarası (Giriş Sırası)"),
          QStringLiteral("ORDER BY Carihar.Cariharkod")},
         {QStringLiteral("Karşı Evrak Numarası"), QStringLiteral("ORDER BY Carihar.Karsievrak")},
         {QStringLiteral("Vade"), QStringLiteral("ORDER BY Carihar.Valor")}});
    dateColumns_ << QStringLiteral("Tarih") << QStringLiteral("Valor") << QStringLiteral("Actarih")
                 << QStringLiteral("Degtarih");
    finishFilters();
    // The buttons pass 1 and 2, the same numbers by which setVariables tells credits from debits
    // in Carihar.Islem.
    connect(BGiren, &QPushButton::clicked, this, [this] { CalismaTipineGoreIsaretle(EHartip, 1); });
    connect(BCikan, &QPushButton::clicked, this, [this] { CalismaTipineGoreIsaretle(EHartip, 2); });
    resize(980, 720);
}

void TRCarihar::firstShown() {
    HareketTipleriniDoldur(EHartip);
    KutuTablodanDoldur(Eiskodu, Dm->K_istakip, QStringLiteral("Istakip"), QStringLiteral("Sirano"),
                       QStringLiteral("Aciklama"));
    ormo::db::Query banka(
        Dm->DBK_Ormodb, QStringLiteral("SELECT Sirano, Bankaadi FROM Bankalar ORDER BY Bankaadi"));
    KutuTablodanDoldur(EBanka, banka, QStringLiteral("Bankalar"), QStringLiteral("Sirano"),
                       QStringLiteral("Bankaadi"));
    // This edition keeps no company cards: the list stays empty.
    ormo::db::Query kart(Dm->DBK_Ormodb,
                         QStringLiteral("SELECT Sirano, Banka FROM Sirketkkart ORDER BY Banka"));
    KutuTablodanDoldur(ESirketkkarti, kart, QStringLiteral("Sirketkkart"), QStringLiteral("Sirano"),
                       QStringLiteral("Banka"));
    Filtre->GruplariAc(Dm->DBK_Ormodb);
    Filtre->EKodbas->setFocus();
}

void TRCarihar::clearFilters() {
    Filtre->Temizle();
    for (QLineEdit* e : {Ebelbas, Ebelbit, EFisOzkod})
        e->clear();
    Personel->Bosalt();
    Tarbas->setDate({});
    Tarbit->setDate({});
    RSiralama->findChildren<QRadioButton*>().front()->setChecked(true);
    // With the whole list ticked no type is left out, so kosullar adds no condition on
    // Carihar.Tur.
    ormo::ui::tickAll(EHartip, true);
}

void TRCarihar::pickFor(QWidget* field) {
    // The staff code has its own picker; a request from another field goes to the account filter
    // block.
    if (field == Personel->Kod)
        Personel->Secici(this);
    else
        Filtre->Sec(field, this);
}

void TRCarihar::kosullar(QStringList& k, QVariantMap& p, const QString& Tarih) const {
    // Conditions and values grow in step, and the callers join the conditions with AND. The two
    // ranges get different names, Tar and Vade, because the map holds a single value per key.
    TarihAraligi(k, p, Tarih, Tarbas, Tarbit, QStringLiteral("Tar"));
    TarihAraligi(k, p, QStringLiteral("Carihar.Valor"), EVadebas, EVadebit, QStringLiteral("Vade"));
    // Adds an equality and its value under one name: job code 4 gives "Carihar.Iskodu = :Iskodu"
    // with Iskodu bound to 4. A name used twice would overwrite the earlier value.
    const auto esit = [&](const QString& alan, const QString& ad, const QVariant& deger) {
        k << alan + QStringLiteral(" = :") + ad;
        p.insert(ad, deger);
    };
    // A selection of 0 or less stands for no choice and adds nothing; the two card boxes below
    // follow the same rule.
    if (const int is = KutuSecili(Eiskodu); is > 0)
        esit(QStringLiteral("Carihar.Iskodu"), QStringLiteral("Iskodu"), is);
    Filtre->Kosullar(k, p);
    // A POS account and a company card together ask for both keys on the one column.
    if (const int banka = KutuSecili(EBanka); banka > 0)
        esit(QStringLiteral("Carihar.Kkbanka"), QStringLiteral("Kkbanka"), banka);
    // The parameter needs a name of its own, or it would replace the POS account's value. With
    // account 3 and card 5 chosen, Kkbanka would have to equal both, so no movement matches.
    if (const int kart = KutuSecili(ESirketkkarti); kart > 0)
        esit(QStringLiteral("Carihar.Kkbanka"), QStringLiteral("Sirketkkart"), kart);
    const QList<int> disarida = disaridakiTurler(EHartip);
    // Types left out are excluded one by one: 3 and 7 give "Carihar.Tur <> :Tip0" and "Carihar.Tur
    // <> :Tip1". In SQL a comparison with NULL is not true, so as soon as one type is excluded,
    // movements without a type drop out too.
    for (int i = 0; i < disarida.size(); ++i) {
        k << QStringLiteral("Carihar.Tur <> :Tip%1").arg(i);
        p.insert(QStringLiteral("Tip%1").arg(i), disarida[i]);
    }
    if (!EFisOzkod->text().isEmpty())
        esit(QStringLiteral("Carihar.Ozelkod"), QStringLiteral("Fisozkod"), EFisOzkod->text());
    // The typed code only decides whether the condition applies; the value compared is the staff
    // member's key from Anahtar().
    if (!Personel->Kod->text().isEmpty())
        esit(QStringLiteral("Carihar.Persirano"), QStringLiteral("Persirano"), Personel->Anahtar());
    // Either end may stand alone. The bounds are bound as text, and on a character column "9"
    // sorts after "10".
    if (!Ebelbas->text().isEmpty()) {
        k << QStringLiteral("Carihar.Karsievrak >= :Belbas");
        p.insert(QStringLiteral("Belbas"), Ebelbas->text());
    }
    if (!Ebelbit->text().isEmpty()) {
        k << QStringLiteral("Carihar.Karsievrak <= :Belbit");
        p.insert(QStringLiteral("Belbit"), Ebelbit->text());
    }
}

ormo::reporting::ReportWindow::QueryParts TRCarihar::buildQuery() {
    QueryParts q;
    q.select = QStringLiteral(
        "SELECT Carihar.*, Chartip.Tipprompt, Chartip.Kisaadi, Carikart.Carikod, Carikart.Unvan, "
        "Carikart.Yetkili, Carikart.Kurumadi, Carikart.Borc, Carikart.Alacak, Personel.Perkod, "
        "Personel.Perissoy");
    // The invoice whose number and key the movement carries, joined by its key alone so that
    // the grid counts and slices over the movements without it.
    for (const char* alan : {"Faratoplam", "Fkdvtop", "Ffatgisktop", "Ftutar"})
        q.select += QStringLiteral(", CASE WHEN Fatura.Fbelgeno = Carihar.Karsievrak THEN "
                                   "Fatura.%1 END AS %1")
                        .arg(QLatin1String(alan));
    // Left joins keep movements without a staff member or an invoice. Where the joined invoice has
    // another number than Karsievrak, the CASE gives NULL for its amounts and the row stays.
    // HareketinHesabi and HareketTarihiSartta must receive the same order, or the join and the
    // date condition would follow different ones.
    q.from = kaynak(HareketinHesabi(chosenOrder())) +
             QStringLiteral(" LEFT JOIN Personel ON Carihar.Persirano = "
                            "Personel.Persirano LEFT JOIN Fatura ON Carihar.Karsievrno "
                            "= Fatura.Sirano");
    // The conditions have to be complete at this point: DonemSiniri works from them and
    // anyRowSource copies their text. One added further down would restrict the grid but not that
    // sample row. Without conditions anyRowSource is left unset.
    kosullar(q.conditions, q.parameters, HareketTarihiSartta(chosenOrder()));
    q.readValues = DonemSiniri(q.conditions, chosenOrder(), Tarbas, Tarbit);
    q.key = QStringLiteral("Cariharkod");
    // A row of the period for the grid's fields over the date's index, the same values bound.
    if (!q.conditions.isEmpty())
        q.anyRowSource = TarihDizinindenKaynak(q.from + QStringLiteral(" WHERE ") +
                                                   q.conditions.join(QStringLiteral(" AND ")),
                                               chosenOrder());
    return q;
}

void TRCarihar::setVariables(ormo::report::Report& Rapor) {
    Rapor.setVariable(QStringLiteral("Bastar"), RaporTarihi(Tarbas, 0));
    Rapor.setVariable(QStringLiteral("Bittar"), RaporTarihi(Tarbit, 0));
    Rapor.setVariable(QStringLiteral("Personel"), Personel->Kod->text());
    // The credits (in) and the debits (out) of the movements listed.
    QStringList k;
    QVariantMap p;
    // Called with the default date column, as a sum has no order to follow. The totals query joins
    // only Carihar, Carikart and Chartip, so conditions from kosullar may name these tables alone;
    // one on Personel or Fatura would work in the grid and fail here.
    kosullar(k, p);
    // One pass yields both sums: a movement of 100 with Islem 1 and one of 40 with Islem 2 give
    // Girtoplam 100 and Ciktoplam 40. Another Islem counts in neither.
    ormo::db::Query t(Dm->DBK_Ormodb,
                      QStringLiteral("SELECT SUM(CASE WHEN Carihar.Islem = 1 THEN Carihar.Miktar "
                                     "ELSE 0 END) AS Girtoplam, SUM(CASE WHEN Carihar.Islem = 2 "
                                     "THEN Carihar.Miktar ELSE 0 END) AS Ciktoplam ") +
                          kaynak() +
                          (k.isEmpty()
                               ? QString()
                               : QStringLiteral(" WHERE ") + k.join(QStringLiteral(" AND "))));
    for (auto it = p.begin(); it != p.end(); ++it)
        t.bind(it.key(), it.value());
    t.open();
    Rapor.setVariable(QStringLiteral("Girentoplam"), t.asDouble(QStringLiteral("Girtoplam")));
    Rapor.setVariable(QStringLiteral("Cikantoplam"), t.asDouble(QStringLiteral("Ciktoplam")));
}
