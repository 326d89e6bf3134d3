/*
 * Builds the query of the appraisal file list from the filter record, and supplies what the list
 * needs around it: the sort expressions, the row colours and the entries of the filter's check
 * lists. The select part is made from the column list of Degertalep, and a small collector adds a
 * condition for each filter field in use while storing its value as a parameter. The sort
 * expressions rely on the table aliases of that select part, so an alias renamed in one place must
 * be renamed in the other. The order is not part of the query text; it is looked up separately by
 * the grid's field name.
 */
#include "appraisal/deger_listesi.h"

#include "appraisal/degertalep.h"
#include "platform/db/connection.h"
#include "platform/db/dialect.h"
#include "platform/db/query.h"
#include "platform/db/serial_date.h"

#include <QStringList>

namespace {

// The columns come from DegertalepKolonlari, so a field added there reaches the list by itself.
// Rapformat is the exception: its code is renamed to Rapformatkod, because the joined format text
// takes the name Rapformat and two result columns of one name could not be told apart.
QString secim() {
    QStringList kolonlar;
    for (const QString& k : DegertalepKolonlari())
        kolonlar << (k == QLatin1String("Rapformat")
                         ? QStringLiteral("Degertalep.Rapformat AS Rapformatkod")
                         : QStringLiteral("Degertalep.") + k);
    return QStringLiteral("SELECT ") + kolonlar.join(QStringLiteral(", ")) +
           QStringLiteral(
               ", SUBSTR(Degertalep.Notlar, 1, 40) AS Kisaeksnot, Carikart.Carikod, "
               "Carikart.Unvan, Talepalan.Perkod, Talepalan.Perissoy, Eksperper.Perissoy AS "
               "Eksperpersonel, Discari.Unvan AS Ekspercarihes, Degerrapor.Aciklama AS "
               "Rapformat, Degertip.Aciklama AS Degerdurum, Degertip.Deguyari, "
               "Degertip.Degerrenk FROM Degertalep "
               "LEFT JOIN Carikart ON Carikart.Crsirano = Degertalep.Crsirano "
               "LEFT JOIN Personel Talepalan ON Talepalan.Persirano = Degertalep.Talebialan "
               "LEFT JOIN Personel Eksperper ON Eksperper.Persirano = Degertalep.Eksper "
               "LEFT JOIN Carikart Discari ON Discari.Crsirano = Degertalep.Ekspercari "
               "LEFT JOIN Degerrapor ON Degerrapor.Rapsira = Degertalep.Rapformat "
               "LEFT JOIN Degertip ON Degertip.Degtipsira = Degertalep.Durum");
}

// Collects the WHERE conditions of one query. The values go straight into the Parametreler of the
// query record passed in, so that record must outlive the collector, and the text from metni has
// to be added to the Sql by the caller.
class Kosullar {
public:
    explicit Kosullar(DegerListeSorgusu& s) : s_(s) {}

    void ekle(const QString& kosul) { kosullar_ << kosul; }
    // The parameter is named after the number of values stored so far, which stays unique as long
    // as nothing is removed from the map. Customer 12 and status 3 give "Degertalep.Crsirano = :P0
    // AND Degertalep.Durum = :P1". Column and operator become part of the SQL text, so pass only
    // constants of the program for them.
    void deger(const QString& kolon, const char* islec, const QVariant& v) {
        const QString ad = QStringLiteral("P%1").arg(s_.Parametreler.size());
        s_.Parametreler.insert(ad, v);
        ekle(QStringLiteral("Degertalep.") + kolon + u' ' + QString::fromLatin1(islec) +
             QStringLiteral(" :") + ad);
    }
    void sayi(const QString& kolon, int v) {
        if (v != 0)
            deger(kolon, "=", v);
    }
    void metin(const QString& kolon, const QString& v) {
        if (!v.isEmpty())
            deger(kolon, "=", v);
    }
    // Each end works alone and both are inclusive; with only ilk set the range is open upwards.
    // The dates are compared as serial numbers, the form toSerial gives.
    void aralik(const QString& kolon, const QDate& ilk, const QDate& son) {
        if (ilk.isValid())
            deger(kolon, ">=", ormo::db::toSerial(ilk));
        if (son.isValid())
            deger(kolon, "<=", ormo::db::toSerial(son));
    }
    // Unticked entries are left out; for the experts also every file without that kind of
    // expert once one was left out.
    void liste(const QString& kolon, const std::vector<DegerFiltreSecimi>& l, bool bosuDa) {
        // With 3 and 7 unticked and 5 ticked the conditions are "<> 3 AND <> 7". Excluding instead
        // of listing the ticked codes keeps files with a code the list does not know. An entry of
        // code 0 sets no condition, even unticked.
        bool haric = false;
        for (const DegerFiltreSecimi& e : l) {
            if (e.Isaretli || e.Kod == 0)
                continue;
            deger(kolon, "<>", e.Kod);
            haric = true;
        }
        if (haric && bosuDa)
            ekle(QStringLiteral("Degertalep.") + kolon + QStringLiteral(" <> 0"));
    }
    // Without conditions the text is empty, so the query ends after its joins and stays valid.
    QString metni() const {
        return kosullar_.isEmpty()
                   ? QString()
                   : QStringLiteral(" WHERE ") + kosullar_.join(QStringLiteral(" AND "));
    }
    bool bos() const { return kosullar_.isEmpty(); }

private:
    DegerListeSorgusu& s_;
    QStringList kosullar_;
};

// Reads by position: the statement must select the code first and the text second.
std::vector<DegerSecenek> secenekler(ormo::db::Connection& c, const QString& sql) {
    ormo::db::Query q(c, sql);
    std::vector<DegerSecenek> out;
    for (q.open(); !q.eof(); q.next())
        out.push_back({q.value(0).toInt(), q.value(1).toString()});
    return out;
}

} // namespace

void DegerFiltreTemizle(TDegerFiltre& Filtre) {
    Filtre = TDegerFiltre{};
}

// If a code is stored twice, its first entry decides.
bool DegerFiltreIsareti(const std::vector<DegerFiltreSecimi>& Liste, int Kod) {
    for (const DegerFiltreSecimi& e : Liste)
        if (e.Kod == Kod)
            return e.Isaretli;
    return true;
}

// Every condition is joined with AND. Durum can be limited twice, by the status box and by the
// check list, so a status chosen in the box but unticked in the list finds nothing.
DegerListeSorgusu DegerTalepSorgusu(const TDegerFiltre& f) {
    DegerListeSorgusu s;
    Kosullar k(s);
    k.sayi(QStringLiteral("Crsirano"), f.Crsirano);
    k.sayi(QStringLiteral("Durum"), f.Durum);
    k.aralik(QStringLiteral("Tarih"), f.Tarih1, f.Tarih2);
    k.aralik(QStringLiteral("Gontarih"), f.Gontarih1, f.Gontarih2);
    k.aralik(QStringLiteral("Taahtarih"), f.Taahtarih1, f.Taahtarih2);
    k.aralik(QStringLiteral("Ekspertarih"), f.Ekstarih1, f.Ekstarih2);
    k.metin(QStringLiteral("Gayil"), f.Il);
    k.metin(QStringLiteral("Gayilce"), f.Ilce);
    k.metin(QStringLiteral("Gaypafta"), f.Pafta);
    k.metin(QStringLiteral("Gaymahalle"), f.Mahalle);
    k.metin(QStringLiteral("Gayada"), f.Ada);
    k.metin(QStringLiteral("Gayparsel"), f.Parsel);
    k.metin(QStringLiteral("Eksbelediye"), f.Belediye);
    k.sayi(QStringLiteral("Eksnitelik"), f.Nitelik);
    k.sayi(QStringLiteral("Rapformat"), f.Rapformat);
    // The bounds are compared as text, not as numbers: "9" lies above "10".
    if (!f.Raporno1.isEmpty())
        k.deger(QStringLiteral("Raporno"), ">=", f.Raporno1);
    if (!f.Raporno2.isEmpty())
        k.deger(QStringLiteral("Raporno"), "<=", f.Raporno2);
    // Files without a status stay in the list here, unlike files without an expert in the two
    // calls below.
    k.liste(QStringLiteral("Durum"), f.Durumlar, false);
    k.liste(QStringLiteral("Eksper"), f.Eksperler, true);
    k.liste(QStringLiteral("Ekspercari"), f.Diseksperler, true);
    // Comes after all conditions, since metni returns only what was collected up to then.
    s.Sql = secim() + k.metni();
    s.Filitreli = !k.bos();
    return s;
}

// The table is searched before the plain columns, and that order matters for Rapformat: it is also
// a column of Degertalep, and the fallback would sort by the format code instead of its text.
DegerSiralama DegerSiralamaBul(const ormo::db::Dialect& Dialect, const QString& Alan) {
    // A null ifade stands for the derived term of the notes; a null baslik means the column has no
    // caption, which makes Listeli false.
    struct Satir {
        const char* alan;
        const char* ifade;
        const char* baslik;
    };
    static const Satir satirlar[] = {
        {"Sirano", "Degertalep.Sirano", "Sıra Numarasına Göre"},
        {"Carikod", "Carikart.Carikod", "Cari Koda Göre"},
        {"Unvan", "Carikart.Unvan", "Ünvana Göre"},
        {"Kisaeksnot", nullptr, "Nota Göre"},
        {"Perissoy", "Talepalan.Perissoy", "Talebi Alana Göre"},
        {"Eksperpersonel", "Eksperper.Perissoy", "Ekspere Göre"},
        {"Ekspercarihes", "Discari.Unvan", "Dış Ekspere Göre"},
        {"Degerdurum", "Degertip.Aciklama", "Duruma Göre"},
        {"Tarih", "Degertalep.Tarih", "Tarihe Göre"},
        {"Sube", "Degertalep.Sube", "Şubeye Göre"},
        {"Musteri", "Degertalep.Musteri", "Müşteriye Göre"},
        {"Raporno", "Degertalep.Raporno", "Rapor Noya Göre"},
        {"Gontarih", "Degertalep.Gontarih", "Gönderildiği Tarihe Göre"},
        {"Taahtarih", "Degertalep.Taahtarih", "Taahhüt Tarihine Göre"},
        {"Gayil", "Degertalep.Gayil", "İle Göre"},
        {"Gayilce", "Degertalep.Gayilce", "İlçeye Göre"},
        {"Gaypafta", "Degertalep.Gaypafta", "Paftaya Göre"},
        {"Gayada", "Degertalep.Gayada", "Adaya Göre"},
        {"Gayparsel", "Degertalep.Gayparsel", "Parsele Göre"},
        // Columns of the grid without a caption of their own.
        {"Rapformat", "Degerrapor.Aciklama", nullptr},
    };
    for (const Satir& s : satirlar)
        if (Alan.compare(QLatin1String(s.alan), Qt::CaseInsensitive) == 0)
            return {s.ifade ? QString::fromLatin1(s.ifade)
                            : Dialect.derivedTerm(DegerNotSirasi(), QStringLiteral("Degertalep")),
                    s.baslik ? QString::fromUtf8(s.baslik) : QString(), s.baslik != nullptr};
    // Only the list's own column names get here (the grid's fields), never a typed text.
    if (DegertalepKolonlari().contains(Alan, Qt::CaseInsensitive))
        return {QStringLiteral("Degertalep.") + Alan, QString(), false};
    // An unknown name gives an empty expression.
    return {};
}

QStringList DegerListesiSiraKolonlari() {
    QStringList kolonlar;
    for (const char* k :
         {"Tarih",       "Sube",          "Musteri",       "Talebiveren",    "Gontarih",
          "Taahtarih",   "Gayil",         "Gayilce",       "Gaypafta",       "Gayada",
          "Gayparsel",   "Gaytapunit",    "Gaymahalle",    "Ekspertarih",    "Eksraptarih",
          "Ekshizbedel", "Ekskiradegeri", "Eksarsabedeli", "Eksemsaldegeri", "Ekskapitaloran",
          "Crsirano",    "Talebialan",    "Eksper",        "Ekspercari",     "Rapformat",
          "Durum"})
        kolonlar << QString::fromLatin1(k);
    return kolonlar;
}

// The static object lives until the program ends, so callers may keep the reference.
const ormo::db::DerivedDef& DegerNotSirasi() {
    static const ormo::db::DerivedDef notlar{QStringLiteral("Notsira"), QStringLiteral("%1.Notlar"),
                                             ormo::db::ColumnType::Text, 250};
    return notlar;
}

quint32 DegerSatirRengi(quint32 Degerrenk, int Deguyari, const QDate& Taahtarih,
                        const QDate& Bugun) {
    // The commitment day itself is still in time: with a commitment on the 10th the row turns red
    // on the 11th. An invalid date counts as past.
    if (Deguyari == 1 && (!Taahtarih.isValid() || Bugun > Taahtarih))
        return 0x0000FF;
    // Since 0 means no colour, a status set to pure black is shown white as well.
    return Degerrenk != 0 ? Degerrenk : 0xFFFFFF;
}

std::vector<DegerSecenek> DegerDurumSecenekleri(ormo::db::Connection& c) {
    return secenekler(c, QStringLiteral("SELECT Degtipsira, Aciklama FROM Degertip ORDER BY "
                                        "Aciklama"));
}

// The inner join leaves out files without a staff expert and experts whose row is gone; DISTINCT
// lists an expert of many files once.
std::vector<DegerSecenek> DegerEksperSecenekleri(ormo::db::Connection& c) {
    return secenekler(
        c, QStringLiteral("SELECT DISTINCT Personel.Persirano, Personel.Perissoy FROM Degertalep "
                          "INNER JOIN Personel ON Personel.Persirano = Degertalep.Eksper "
                          "ORDER BY Personel.Perissoy"));
}

std::vector<DegerSecenek> DegerDisEksperSecenekleri(ormo::db::Connection& c) {
    return secenekler(
        c, QStringLiteral("SELECT DISTINCT Carikart.Crsirano, Carikart.Unvan FROM Degertalep "
                          "INNER JOIN Carikart ON Carikart.Crsirano = Degertalep.Ekspercari "
                          "ORDER BY Carikart.Unvan"));
}
