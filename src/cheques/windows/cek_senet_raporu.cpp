/*
 * Builds the filter page and the query parts that cheque and note reports have in common. A
 * CekSenetRaporTanimi supplies the table and the labels, and sutun() derives the column names from
 * that table, so the same conditions serve both. cariKosullari() and belgeKosullari() append
 * conditions and their bound values to the caller's list and map. ilkSayfaIcin() then reworks the
 * parts for a quick first page, so the conditions must be in place before it runs. gridColumns()
 * sets which columns resultShown() leaves visible and how captionFor() names them, so it has to
 * come before a result is shown.
 */
#include "cheques/windows/cek_senet_raporu.h"

#include "accounts/windows/cari_hareket_filtreleri.h"
#include "accounts/windows/cari_rapor_penceresi.h"
#include "platform/db/dialect.h"
#include "platform/ui/fields.h"
#include "shell/data/tdm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>
#include <vector>

namespace {

// Labels carry Turkish letters in UTF-8, which a Latin-1 conversion would break up.
QString metni(const char* t) {
    return QString::fromUtf8(t);
}

// The position of an entry is its index in the RVerDurum box, so the order here is the order on
// screen. An empty list of statuses means no condition.
const DurumSecimi kVerilenDurumlar[] = {
    {"Tümü", {}}, {"Beklemede", {0}}, {"Ödendi", {1}}, {"Geri Alındı", {2}}};

// Writes the statuses for an SQL IN list: 0 and 3 become "0, 3". An empty list gives an empty
// text, which IN cannot take, so belgeKosullari() checks for that before it uses the condition.
QString liste(const QList<int>& Durumlar) {
    QStringList s;
    for (int d : Durumlar)
        s << QString::number(d);
    return s.join(QStringLiteral(", "));
}

} // namespace

// Choice 10 stands for the portfolio and the bank's collection together. Built on first use,
// as the report definitions of other files take them while they are set up.
std::span<const DurumSecimi> CekRaporuAlinanDurumlari() {
    // belgeKosullari() takes an entry by the index of the RAlDurum box, without any other key, so
    // entries must keep the order the box was filled in.
    static const DurumSecimi secimler[] = {
        {"Tümü", {}},
        {"Beklemede", {0}},
        {"Tahsil Edildi", {1}},
        {"Ciro Edildi", {2}},
        {"Bankaya Tahsile Verilenler", {3}},
        {"Tahsil (Banka Hesabına)", {4}},
        {"İade Edildi", {5}},
        {"Cirolunun İadesi", {6}},
        {"Teminata Verildi", {7}},
        {"Karşılıksız", {8}},
        {"Beklemede + Ban.Tah. Verilenler", {0, 3}},
    };
    return secimler;
}

// The cheque choices without status 7, compared as a whole list. The entries after it move up by
// one: status 8 goes from index 9 to 8, and the pair 0 and 3 from 10 to 9. The vector is static
// because the returned span only points into it.
std::span<const DurumSecimi> SenetRaporuAlinanDurumlari() {
    static const std::vector<DurumSecimi> secimler = [] {
        std::vector<DurumSecimi> s;
        for (const DurumSecimi& d : CekRaporuAlinanDurumlari())
            if (d.Durumlar != QList<int>{7})
                s.push_back(d);
        return s;
    }();
    return secimler;
}

// Cheque reports differ in the five arguments; the table, the labels and the received statuses are
// fixed here. The values go in by position, so their order must follow the fields of
// CekSenetRaporTanimi. Texts are passed on as bare pointers, so give string literals.
CekSenetRaporTanimi CekRaporuTanimi(const char* Nesne, const char* Baslik, int Tur,
                                    const char* Yerlesim, const char* Aktarim) {
    return {Nesne,
            Baslik,
            Tur,
            Yerlesim,
            "Cek",
            true,
            "Alınan Çekler",
            "Verilen Çekler",
            "Çek Özel Kod",
            "Çek Vade Aralığı",
            " Alınan Çek Durumu ",
            " Verilen Çek Durumu ",
            CekRaporuAlinanDurumlari(),
            Aktarim};
}

CekSenetRaporu::CekSenetRaporu(const CekSenetRaporTanimi& Tanim, QWidget* parent)
    : ReportWindow(Shape{.caption = metni(Tanim.Baslik),
                         .kind = Tanim.Tur,
                         .placement = QLatin1String(Tanim.Yerlesim)},
                   parent),
      tanim_(Tanim) {
    // The window deletes itself when closed, so it must be created with new and not be used after
    // closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QLatin1String(Tanim.Nesne));
    QWidget* sayfa = filterForm()->parentWidget();
    QFormLayout* form = filterForm();
    // The account title joins the code and special code filters only where the definition asks for
    // it.
    Filtre = std::make_unique<CariFiltreBlogu>(sayfa, form,
                                               CariFiltreBlogu::Kod | CariFiltreBlogu::Ozkod |
                                                   (Tanim.Unvanli ? CariFiltreBlogu::Ad : 0));
    HAlinanlar = ormo::ui::checkField(sayfa, QStringLiteral("HAlinanlar"), metni(Tanim.Alinanlar));
    HVerilenler =
        ormo::ui::checkField(sayfa, QStringLiteral("HVerilenler"), metni(Tanim.Verilenler));
    form->addRow(QStringLiteral(" Hareket Türleri "),
                 ormo::ui::sideBySide({HAlinanlar, HVerilenler}, sayfa));
    Tarbas = ormo::ui::dateField(sayfa, QStringLiteral("Tarbas"));
    Tarbit = ormo::ui::dateField(sayfa, QStringLiteral("Tarbit"));
    form->addRow(QStringLiteral(" Alındığı/Verildiği Tarihi Aralığı"),
                 ormo::ui::sideBySide({Tarbas, Tarbit}, sayfa));
    EOzkod = ormo::ui::textField(sayfa, QStringLiteral("EOzkod"), 5);
    form->addRow(metni(Tanim.OzkodBasligi), EOzkod);
    EVadebas = ormo::ui::dateField(sayfa, QStringLiteral("EVadebas"));
    EVadebit = ormo::ui::dateField(sayfa, QStringLiteral("EVadebit"));
    form->addRow(metni(Tanim.VadeBasligi), ormo::ui::sideBySide({EVadebas, EVadebit}, sayfa));
    Personel = std::make_unique<PersonelSecimi>(sayfa, form, QStringLiteral("Eperkod"),
                                                QStringLiteral("LPerSirano"));
    // Fills a box with the captions in list order, so the box index is also the index into the
    // same list of choices.
    const auto kutu = [&](const char* ad, std::span<const DurumSecimi> secimler,
                          const char* baslik) {
        QStringList basliklar;
        for (const DurumSecimi& d : secimler)
            basliklar << metni(d.Baslik);
        QComboBox* c = ormo::ui::comboField(sayfa, QLatin1String(ad), basliklar);
        form->addRow(metni(baslik), c);
        return c;
    };
    RAlDurum = kutu("RAlDurum", Tanim.AlinanDurumlar, Tanim.AlinanDurumBasligi);
    RVerDurum = kutu("RVerDurum", kVerilenDurumlar, Tanim.VerilenDurumBasligi);
    // Result columns come without a table name, so the part after the dot is taken:
    // "Cek.Calvertar" gives "Calvertar".
    dateColumns_ << sutun("alvertar").section(u'.', 1) << sutun("vade").section(u'.', 1)
                 << QStringLiteral("Actarih") << QStringLiteral("Degtarih");
}

CekSenetRaporu::~CekSenetRaporu() = default;

// Column names start with the first letter of their table: for the table Cek, "vade" becomes
// "Cek.Cvade", and for Senet "Senet.Svade". A table that does not follow this pattern cannot use
// this class.
QString CekSenetRaporu::sutun(const char* Ad) const {
    const QString tablo = QLatin1String(tanim_.Tablo);
    return tablo + u'.' + tablo.left(1) + QLatin1String(Ad);
}

// The name is handed to the dialect as an index to read over, so the database must have an index
// of exactly this name.
QString CekSenetRaporu::islemTarihiDizini() const {
    // Cek_CalvertarCsirano, Senet_SalvertarSsirano.
    return QLatin1String(tanim_.Tablo) + u'_' + sutun("alvertar").section(u'.', 1) +
           sutun("sirano").section(u'.', 1);
}

// Gives an empty text when the document table does not lead the FROM or when no condition names
// the entry date, as the index would then be of no help.
QString CekSenetRaporu::islemTarihindenKaynak(const QueryParts& q) const {
    const QString tablo = QLatin1String(tanim_.Tablo);
    // The closing space keeps a longer table name from matching. For Cek the text is 9 characters
    // long, and cutting from position 8 keeps that space between the index hint and whatever
    // follows.
    const QString bas = QStringLiteral("FROM ") + tablo + u' ';
    if (!q.from.startsWith(bas) || !q.conditions.join(u' ').contains(sutun("alvertar")))
        return {};
    return QStringLiteral("FROM ") + tablo +
           Dm->DBK_Ormodb.dialect().lookUpOverIndex(islemTarihiDizini()) +
           q.from.mid(bas.size() - 1) + QStringLiteral(" WHERE ") +
           q.conditions.join(QStringLiteral(" AND "));
}

void CekSenetRaporu::ilkSayfaIcin(QueryParts& q) const {
    q.countAfterFirstRows = true;
    // The order of these steps matters. siraSiniri() adds its bound to q.conditions, which
    // islemTarihindenKaynak() then copies. That in turn must see q.from before the index hint
    // below is put in, or the table name would no longer be followed by its space.
    const QString dizin = siraSiniri(q);
    q.anyRowSource = islemTarihindenKaynak(q);
    // The file engine, weighing no rows, took the entry date's range and sorted it with the
    // bound beside it: the page reads the order's index.
    const QString tablo = QLatin1String(tanim_.Tablo);
    const QString bas = QStringLiteral("FROM ") + tablo + u' ';
    if (!dizin.isEmpty() && q.from.startsWith(bas))
        q.from = QStringLiteral("FROM ") + tablo + Dm->DBK_Ormodb.dialect().readOverIndex(dizin) +
                 q.from.mid(bas.size() - 1);
}

// Adds a lower bound on the sort column and returns the index that serves the sort, or an empty
// text when no bound applies. Without the bound, reading in index order would pass through all the
// older documents before reaching the period asked for.
QString CekSenetRaporu::siraSiniri(QueryParts& q) const {
    const auto siralama = [&](const char* Ad) {
        // The whole ORDER BY must match, so a descending order or one with a second column gets no
        // bound.
        return chosenOrder().compare(QStringLiteral("ORDER BY ") + sutun(Ad),
                                     Qt::CaseInsensitive) == 0;
    };
    const bool anahtar = siralama("sirano");
    if (!anahtar && !siralama("vade"))
        return {};
    // The entry date conditions are built again into a list and map of their own, because the
    // query for the least value runs by itself and needs only these.
    QStringList tarih;
    QVariantMap deger;
    TarihAraligi(tarih, deger, sutun("alvertar"), Tarbas, Tarbit, QStringLiteral("Islem"));
    if (tarih.isEmpty())
        return {};
    const ormo::db::Dialect& d = Dm->DBK_Ormodb.dialect();
    const QString tablo = QLatin1String(tanim_.Tablo);
    const QString alan = sutun(anahtar ? "sirano" : "vade");
    // If the least key in the period is 5200, the condition reads "Cek.Csirano >= 5200" and no
    // document of the period is lost, as none has a lower key. The parameter keeps the name
    // Siranilk when it carries a due date.
    const QString sinir = alan + QStringLiteral(" >= :Siranilk");
    // The documents without a due date lead that order, before the bound.
    q.conditions << (anahtar ? sinir : u'(' + alan + QStringLiteral(" IS NULL OR ") + sinir + u')');
    // The least key over the entry date's index alone, which holds it; the least due date as
    // the engine finds best (the server reads the documents whole: the period's 80,000 looked
    // up over that index took twice as long).
    const QString sql = QStringLiteral("SELECT MIN(") + alan + QStringLiteral(") FROM ") + tablo +
                        (anahtar ? d.lookUpOverIndex(islemTarihiDizini()) : QString()) +
                        QStringLiteral(" WHERE ") + tarih.join(QStringLiteral(" AND "));
    // None in the period: no bound, and no document with the value passes it.
    q.readValues = [sql, deger](ormo::db::Connection& c, QVariantMap& p) {
        // Runs later, on the connection it is given, so the SQL and its values are captured as
        // copies.
        p.insert(QStringLiteral("Siranilk"), c.scalar(sql, deger));
    };
    // Cek_CvadeCsirano, Cek_Csirano.
    return tablo + u'_' + alan.section(u'.', 1) +
           (anahtar ? QString() : sutun("sirano").section(u'.', 1));
}

// A sort on an account column gets a plain join, which leaves the engine free to begin with
// Carikart. Other orders ask the dialect for a join that looks the account up through its key
// index.
QString CekSenetRaporu::hesapBaglantisi() const {
    if (chosenOrder().startsWith(QLatin1String("ORDER BY Carikart.")))
        return QStringLiteral("INNER JOIN Carikart");
    return Dm->DBK_Ormodb.dialect().lookedUpJoin(QStringLiteral("Carikart"),
                                                 QStringLiteral("Carikart_Crsirano"));
}

void CekSenetRaporu::cariKosullari(QStringList& k, QVariantMap& p) const {
    Filtre->Kosullar(k, p);
}

// Empty fields add nothing. Values are bound by name, so Ozelkod, Persirano and the names
// TarihAraligi() makes from Islem and Vade must not be used for anything else in the same query.
void CekSenetRaporu::belgeKosullari(QStringList& k, QVariantMap& p) const {
    if (!EOzkod->text().isEmpty()) {
        k << sutun("ozkod") + QStringLiteral(" = :Ozelkod");
        p.insert(QStringLiteral("Ozelkod"), EOzkod->text());
    }
    TarihAraligi(k, p, sutun("alvertar"), Tarbas, Tarbit, QStringLiteral("Islem"));
    TarihAraligi(k, p, sutun("vade"), EVadebas, EVadebit, QStringLiteral("Vade"));
    // Kinds 2 and 4 are received, 1 and 3 given. A cleared box excludes its own two kinds, so with
    // both cleared none of the four is left.
    const QString tur = sutun("tur");
    if (!HAlinanlar->isChecked())
        k << tur + QStringLiteral(" <> 2 AND ") + tur + QStringLiteral(" <> 4");
    if (!HVerilenler->isChecked())
        k << tur + QStringLiteral(" <> 1 AND ") + tur + QStringLiteral(" <> 3");
    // The typed code only decides whether to filter; the value compared is the key from Anahtar(),
    // since the document column is matched by key.
    if (!Personel->Kod->text().isEmpty()) {
        k << sutun("persirano") + QStringLiteral(" = :Persirano");
        p.insert(QStringLiteral("Persirano"), Personel->Anahtar());
    }
    // The statuses of each side's choice, from the code lists: no user text.
    const QList<int> alinan = tanim_.AlinanDurumlar[std::max(RAlDurum->currentIndex(), 0)].Durumlar;
    const QList<int> verilen = kVerilenDurumlar[std::max(RVerDurum->currentIndex(), 0)].Durumlar;
    const QString durum = sutun("durum");
    // For cheques, received choice 10 gives "(Cek.Ctur IN (2, 4) AND Cek.Cdurum IN (0, 3))". The
    // kinds stand beside the statuses because both sides use the same status numbers with
    // different meanings.
    const QString a =
        QStringLiteral("(%1 IN (2, 4) AND %2 IN (%3))").arg(tur, durum, liste(alinan));
    const QString v =
        QStringLiteral("(%1 IN (1, 3) AND %2 IN (%3))").arg(tur, durum, liste(verilen));
    if (!alinan.isEmpty() && !verilen.isEmpty())
        k << a + QStringLiteral(" OR ") + v;
    else if (!alinan.isEmpty())
        k << a;
    else if (!verilen.isEmpty())
        k << v;
}

void CekSenetRaporu::clearFilters() {
    Filtre->Temizle();
    EOzkod->clear();
    for (ormo::ui::DateEdit* d : {Tarbas, Tarbit, EVadebas, EVadebit})
        d->setDate({});
    // With both boxes ticked, belgeKosullari() adds no condition on the kind.
    HAlinanlar->setChecked(true);
    HVerilenler->setChecked(true);
    Personel->Bosalt();
    // RSiralama must hold at least one radio button by now, as front() on an empty list is
    // undefined.
    RSiralama->findChildren<QRadioButton*>().front()->setChecked(true);
}

// The staff code has its own picker; any other field is passed on to the account filter.
void CekSenetRaporu::pickFor(QWidget* field) {
    if (field == Personel->Kod)
        Personel->Secici(this);
    else
        Filtre->Sec(field, this);
}

void CekSenetRaporu::firstShown() {
    Filtre->EKodbas->setFocus();
}

QString CekSenetRaporu::exportName() const {
    return QLatin1String(tanim_.Aktarim);
}

// Replaces the earlier list, so a report can change its columns between two results.
void CekSenetRaporu::gridColumns(std::span<const std::pair<const char*, const char*>> Sutunlar) {
    sutunlar_.clear();
    for (const auto& [alan, baslik] : Sutunlar)
        sutunlar_.emplace_back(QLatin1String(alan), metni(baslik));
}

// Columns not listed stay in the result and are only hidden. The state is set for each column both
// ways, so one hidden for an earlier result appears again when listed. With an empty list all of
// them are hidden.
void CekSenetRaporu::resultShown() {
    const QStringList alanlar = resultColumns();
    for (int i = 0; i < alanlar.size(); ++i) {
        bool listeli = false;
        for (const auto& s : sutunlar_)
            listeli = listeli || s.first.compare(alanlar[i], Qt::CaseInsensitive) == 0;
        RxRapor->setColumnHidden(i, !listeli);
    }
}

// Field names are compared without case, as in resultShown(); a field that is not listed is shown
// under its own name.
QString CekSenetRaporu::captionFor(const QString& field) const {
    for (const auto& s : sutunlar_)
        if (s.first.compare(field, Qt::CaseInsensitive) == 0)
            return s.second;
    return field;
}
